// The spy numbers: which numbers came out in the draw after a given number, their ranking, the eight
// suggested sestine and their check against a draw.
#pragma once

#include <array>
#include <string>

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

struct SpySestinaCheck {
  std::array<bool, 6> Hit{};         // equals one of the six drawn numbers
  std::array<bool, 6> JollyMatch{};  // equals the Jolly (not a hit)
  int SestinaHits = 0;
  int SestinaJollyHits = 0;
};

struct SpyCheckResult {
  std::array<SpySestinaCheck, kSpySestinaCount> Sestine{};
  int TallyTre = 0;
  int TallyQuattro = 0;
  int TallyCinque = 0;
  int TallyCinqueJolly = 0;
  int TallySei = 0;

  // The result line shows once some sestina has three hits or more.
  bool ShowsResultLine() const { return TallyTre >= 1; }
};

// Checks the eight sestine against `draw`: the terni, quaterne, cinquine, cinquine with the Jolly
// and sestine that they hit, summed over the eight.
SpyCheckResult CheckSpySestine(const SpySestine& sestine, const Draw& draw);

// "4 Tre - 1 Quattro - 0 Cinque - 0 Cinque + 1 - 0 Sei"
std::string SpyTallyText(const SpyCheckResult& check);

}  // namespace groups
