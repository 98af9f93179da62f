// The numbers a forecast method starts from and the finishing step shared by the fixed methods.
#pragma once

#include <array>
#include <cstdint>
#include <span>

struct Draw;

// The six numbers of a draw in drawing order, then the Jolly (index 6).
using SevenNumbers = std::array<int, 7>;

SevenNumbers SevenOf(const Draw& draw);

// The windows keep their working values in 16 bits: a value keeps its low 16 bits, sums wrap.
inline int Wrap16(int value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }

// The finishing step of the cabalistic and fortune methods, over the values in label order: 0 shows as 1,
// and a value equal to an earlier one moves by one (up when at most 89, else down), each comparison
// seeing the value as the earlier ones left it; a label already passed is not compared again.
void FinishProposal(std::span<int> values);
