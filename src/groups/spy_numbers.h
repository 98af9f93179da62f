// The spy numbers: which numbers came out in the draw after a given number, their ranking and the
// eight suggested sestine.
#pragma once

#include <array>

#include "archive/draw_table.h"

namespace groups {

inline constexpr int kSpySestinaCount = 8;
inline constexpr int kSpyJollyPosition = 7;
using SpySestine = std::array<std::array<int, 6>, kSpySestinaCount>;

struct SpySearchResult {
  int SpyNumber = 0;       // 0 when the position of the range's last draw holds no number 1..90
  int ComputedAtDraw = 0;  // the range's last draw, the one the spy number was taken from
  int FirstDraw = 0;       // the range's first draw
  // Ranking places 1..90 (index 0 unused), by count descending with the program's exchange sort:
  // the number, how many times it was spied, and the last draw of the range that held the spy
  // number and was followed by a draw holding it (0 when it never was).
  std::array<int, 91> SpiedOrder{};
  std::array<int, 91> SpiedCount{};
  std::array<int, 91> SpiedLastDraw{};
  SpySestine Sestine{};
};

// Searches the draws from..to (cut to 1..DrawCount) for the spy number, the value at `position`
// (1..6 the numbers in drawing order, 7 the Jolly) of draw `to`. Each column of a draw k < to that
// equals it (N1..N6, then the Jolly only with `includeJolly`) counts every column of draw k + 1
// (the same columns) once. Archive values outside 1..90 are neither spy nor spied. Linear in draws.
SpySearchResult SearchSpyNumbers(const DrawTable& table, int from, int to, int position, bool includeJolly);

// The eight sestine of the spy number S and ranking places P1..P7.
SpySestine SpySestineOf(int spyNumber, const std::array<int, 91>& spiedOrder);

}  // namespace groups
