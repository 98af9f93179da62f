// The memorandum's random fill: 32 different numbers of 1..90 drawn with the program's own bias.
#pragma once

#include <array>
#include <functional>

#include "memorandum/memo_state.h"

using MemoDraw = std::array<int, kMemoSlots>;

// Makes the values distinct by 32 passes over the pairs i < j in rising order: when the earlier
// equals the later it is raised by one, 91 wrapping to 1; a raised value is compared on at once.
MemoDraw MakeMemoNumbersDistinct(MemoDraw values);

// Draws each value as random(90) (uniform 0..89) with 0 read as 1, so 1 comes twice as often and 90
// only from the repeats, then makes them distinct.
MemoDraw DrawMemoNumbers(const std::function<int(int)>& random);
