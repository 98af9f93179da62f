// The interval search, the ranking of intervals and the run estimate.
#include "groups/interval_search.h"

#include <utility>

#include "statistics/exchange_sort.h"

namespace groups {

namespace {

// C(k, m) for k up to 6 and m from 3 to 6: combinations of each class in a draw of k matches.
constexpr int kIncrements[7][kGroupClassCount] = {
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {4, 1, 0, 0}, {10, 5, 1, 0}, {20, 15, 6, 1},
};

}  // namespace

// Walks the range once, counts how many of the interval's numbers each draw holds and adds that
// row of kIncrements to the class counts. A draw with four matches adds 4 to Tre and 1 to Quattro,
// and enters the draw list of both.
IntervalSearchResult SearchInterval(const DrawTable& table, const std::vector<int>& numbers, int from, int to) {
  IntervalSearchResult r;
  if (from < 1) from = 1;
  if (to > table.DrawCount()) to = table.DrawCount();
  // Leaves every field at zero and also covers an empty table, where `to` has just been cut to 0.
  if (to < from) return r;
  const int length = to - from + 1;
  std::array<int, kGroupClassCount> last{};  // the last draw reaching each class, 0 for none
  for (int d = from; d <= to; ++d) {
    std::array<bool, 91> drawn{};
    for (int n : table.At(d).N) {
      if (n >= 1 && n <= 90) drawn[static_cast<std::size_t>(n)] = true;
    }
    int k = 0;
    for (int n : numbers) {
      if (n >= 1 && n <= 90 && drawn[static_cast<std::size_t>(n)]) ++k;
    }
    // A number repeated in `numbers` counts each time, so k can pass 6, the last row of the table.
    if (k > 6) k = 6;
    for (int c = 0; c < kGroupClassCount; ++c) {
      const int add = kIncrements[k][c];
      if (add == 0) continue;
      r.counts[static_cast<std::size_t>(c)] += add;
      r.draws[static_cast<std::size_t>(c)].push_back(d);
      last[static_cast<std::size_t>(c)] = d;
    }
  }
  for (std::size_t c = 0; c < kGroupClassCount; ++c) {
    // For the range 1..100, a class last reached at draw 90 has a delay of 10; one not reached
    // gets the full length, 100.
    r.delays[c] = last[c] == 0 ? length : to - last[c];
    // The divisor is combinations, not draws: 100 draws with 3 combinations give 33, and more
    // combinations than draws give 0.
    r.frequencies[c] = r.counts[c] == 0 ? 0 : length / r.counts[c];
  }
  return r;
}

std::optional<RankSettings> ParseRankSettings(const std::string& keyText, const std::string& classText) {
  RankSettings s;
  if (keyText == "Ritardo") {
    s.key = RankKey::Ritardo;
  } else if (keyText == "Sortite") {
    s.key = RankKey::Sortite;
  } else {
    return std::nullopt;
  }
  if (classText == "Tre") {
    s.cls = RankClass::Tre;
  } else if (classText == "Quattro") {
    s.cls = RankClass::Quattro;
  } else {
    return std::nullopt;
  }
  return s;
}

RankLabels LabelsOf(RankSettings settings) {
  const std::string cls = settings.cls == RankClass::Tre ? "Tre" : "Quattro";
  if (settings.key == RankKey::Ritardo) return {" - Ritardo " + cls + ": ", " - Sortito: ", " Volte"};
  return {" - " + cls + " Sortito: ", " Volte - Ritardo: ", ""};
}

// The chosen key goes first and the other value second, the same order in which LabelsOf words
// them.
std::vector<RankEntry> RankIntervals(const std::vector<IntervalTally>& tallies, RankSettings settings) {
  std::vector<RankEntry> entries;
  for (const IntervalTally& t : tallies) {
    const int delay = settings.cls == RankClass::Tre ? t.treDelay : t.quattroDelay;
    const int count = settings.cls == RankClass::Tre ? t.treCount : t.quattroCount;
    if (settings.key == RankKey::Ritardo) {
      entries.push_back({t.name, delay, count});
    } else {
      entries.push_back({t.name, count, delay});
    }
  }
  SortByKey(entries);
  return entries;
}

void SortByKey(std::vector<RankEntry>& entries) {
  // The bounds are inclusive, so an empty list passes 0 and -1. The comparison is strict: equal
  // keys do not ask for a swap.
  ExchangeSort(
      0, static_cast<int>(entries.size()) - 1,
      [&](int i, int j) { return entries[static_cast<std::size_t>(j)].key > entries[static_cast<std::size_t>(i)].key; },
      [&](int i, int j) { std::swap(entries[static_cast<std::size_t>(i)], entries[static_cast<std::size_t>(j)]); });
}

}  // namespace groups
