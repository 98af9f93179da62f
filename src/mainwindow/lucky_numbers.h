// The six lucky numbers the main window draws at start.
#pragma once

#include <array>

// Turns six values drawn from 0..89 into the numbers shown: a 0 becomes 1; one pass over the
// pairs (i < j, in order) raises the earlier of two equal values by one, so a repeat can remain;
// then an ascending sort. The results stay within 1..90.
std::array<int, 6> ArrangeLuckyNumbers(std::array<int, 6> drawn);
