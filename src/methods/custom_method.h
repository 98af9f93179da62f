// The user's own method: sixteen positions of a draw combined pairwise by twelve signs into four numbers,
// each completed by its rivolto.
#pragma once

#include <array>
#include <string>

#include "methods/method_numbers.h"

// Position codes: 1..6 the numbers of the draw in drawing order, 7 the Jolly.
inline constexpr int kFirstPositionCode = 1;
inline constexpr int kLastPositionCode = 7;

// The name a position label shows for a code ("1° Numero" .. "6° Numero", "Numero Jolly"); "" for others.
const char* PositionName(int code);

struct CustomMethod {
  // The sign texts in the order of the screen and of the method file: for each of the four groups, the sign
  // of its first pair, of its second pair, then the group's own. Exactly "+" adds; any other text subtracts.
  std::array<std::string, 12> signs;
  std::array<int, 16> PositionCodes{};  // codes 1..7

  CustomMethod();
  bool operator==(const CustomMethod&) const = default;
};

struct CustomNumbers {
  std::array<int, 4> q{};        // the four computed numbers
  std::array<int, 4> rivolti{};  // their rivolti
  // The eight numbers to play: the four, then their four rivolti.
  std::array<int, 8> Proposal() const;
};

// A result brought into 1..90 (a difference of 0 gives 90, a sum of 180 gives 90).
int WrapTo90(int value);
// The number with its two digits swapped (a one-digit number gains a zero), less 90 when above 90:
// 12 gives 21, 7 gives 70, 90 gives 9, 19 gives 1.
int Rivolto(int q);

CustomNumbers ComputeCustom(const CustomMethod& method, const SevenNumbers& draw);
