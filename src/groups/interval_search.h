// The interval search of the group windows (draws with three to six of an interval's numbers), the
// ranking of a group's intervals and the ranking of the best intervals of all groups.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "archive/draw_table.h"

namespace groups {

// The four classes: three, four, five and six of the interval's numbers drawn together.
enum GroupClass { kTre = 0, kQuattro = 1, kCinque = 2, kSei = 3 };
inline constexpr int kGroupClassCount = 4;

struct IntervalSearchResult {
  std::array<int, kGroupClassCount> counts{};  // combinations: a draw with k numbers adds C(k, 3), C(k, 4), ...
  std::array<int, kGroupClassCount> delays{};  // draws of the range after the last one reaching the class
  // Draws of the range divided by the count (integer division); 0 for a class that never came out.
  std::array<int, kGroupClassCount> frequencies{};
  std::array<std::vector<int>, kGroupClassCount> draws;  // the draws reaching each class, ascending
};

// Searches draws from..to (within the table; an empty range when to < from) for the numbers of
// `numbers` (0 and numbers outside 1..90 never match; each entry counts once per draw).
IntervalSearchResult SearchInterval(const DrawTable& table, const std::vector<int>& numbers, int from, int to);

// The ranking key and class chosen in a ranking panel.
enum class RankKey { Ritardo, Sortite };
enum class RankClass { Tre, Quattro };

struct RankSettings {
  RankKey key = RankKey::Ritardo;
  RankClass cls = RankClass::Tre;
};

// Only the four exact pairs "Ritardo"/"Sortite" with "Tre"/"Quattro" rank; any other text nothing.
std::optional<RankSettings> ParseRankSettings(const std::string& keyText, const std::string& classText);

// The texts around a ranked entry's two values.
struct RankLabels {
  std::string first;    // before the key value
  std::string second;   // before the second value
  std::string closing;  // after it, may be empty
};
RankLabels LabelsOf(RankSettings settings);

// What one interval's search left for the ranking.
struct IntervalTally {
  std::string name;
  int treDelay = 0;
  int quattroDelay = 0;
  int treCount = 0;
  int quattroCount = 0;
};

struct RankEntry {
  std::string label;  // the interval's name, or "group interval" among the best intervals
  int key = 0;
  int second = 0;
};

// The entries of `tallies` in the order of the ranking: descending key by the program's exchange
// sort, so that among equal keys the order is the one that sort leaves.
std::vector<RankEntry> RankIntervals(const std::vector<IntervalTally>& tallies, RankSettings settings);
// The same sort on entries already keyed (the best intervals of all groups).
void SortByKey(std::vector<RankEntry>& entries);

}  // namespace groups
