// The weekly best numbers: ten numbers among the decades or among all 90, and their ten-sestine system.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "archive/draw_table.h"

namespace groups {

inline constexpr int kWeeklyResultCount = 10;
inline constexpr int kDecadeCount = 9;
using WeeklyNumbers = std::array<int, kWeeklyResultCount>;  // results 1..10 at indexes 0..9

// Both computations scan the draws from..to of the table with their own work arrays; the ends are
// cut to 1..DrawCount and an end before the start scans nothing. Only N1..N6 count; a value
// outside 1..90 counts for nothing. `ComputedAtDraw` is the range's last draw after the cut: checks,
// reports and exports of a result use it, whatever draw is shown later.

struct DecadeRecord {
  std::string Name;  // "1-9", "10-19" .. "80-89"
  int TensDigit = 0;
  int Frequency = 0;  // draws of the range in which at least the class's count of numbers fell into the decade
  int Delay = 0;      // draws of the range after the last such draw
};

struct DecadeBestResult {
  WeeklyNumbers BestNumbers{};
  int ComputedAtDraw = 0;
  std::string MostFrequentDecade;
  std::string MostDelayedDecade;
  std::array<DecadeRecord, kDecadeCount> Decades{};  // in table order, before the sorts
};

// The class read from the class box: "Tre" 3 .. "Sei" 6; any other text keeps `previous`. The
// window's class starts at 0, for which every draw counts for every decade.
int ReadDecadeClass(std::string_view text, int previous);

DecadeBestResult ComputeDecadeBest(const DrawTable& table, int from, int to, int decadeClass);

struct AllBestResult {
  WeeklyNumbers BestNumbers{};
  int ComputedAtDraw = 0;
  // By number 1..90 (index 0 unused).
  std::array<int, 91> Delay{};
  std::array<int, 91> MaxDelay{};  // the current delay for a number without a hit in the range
  std::array<int, 91> Frequency{};
};

// Results 1, 2 by current delay; 3, 4 by current delay less maximum delay; 5..10 by frequency; each
// ranking sorted with the program's exchange sort, ties keeping the order it leaves.
AllBestResult ComputeAllBest(const DrawTable& table, int from, int to);

// The five lines of the ten-number system, two sestine each (six numbers separated by one blank,
// thirteen blanks, six numbers), numbers without leading zeros.
std::array<std::string, 5> WeeklySystemLines(const WeeklyNumbers& numbers);

// The ten sestine of the system, the five left ones first.
std::array<std::array<int, 6>, 10> WeeklySystemSestine(const WeeklyNumbers& numbers);

}  // namespace groups
