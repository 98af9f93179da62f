// The distance method's counts, ranking and proposals.
#include "methods/distance_method.h"

#include <algorithm>
#include <utility>

#include "methods/astral_method.h"
#include "statistics/exchange_sort.h"
#include "statistics/number_stats.h"

// Counts how far each position moves between consecutive draws and turns the commonest moves into
// proposals. ComputeDistanceMethod cuts the range, passes it to CountDistances and the counts to
// RankDistances, then moves the numbers of the range's last draw by the top seven distances. The
// longest delays are worked out separately from the same range.
DistanceCounts CountDistances(const DrawTable& table, int from, int to) {
  DistanceCounts counts{};
  from = std::max(from, 1);
  to = std::min(to, table.DrawCount());
  for (int d = from + 1; d <= to; ++d) {
    const Draw& before = table.At(d - 1);
    const Draw& after = table.At(d);
    if (before.N[0] == 0) continue;
    for (std::size_t k = 0; k < 6; ++k) {
      // Going from 12 to 5 gives -7, counted at index 83.
      const int delta = after.N[k] - before.N[k];
      if (delta != 0 && delta >= -90 && delta <= 90) ++counts[static_cast<std::size_t>(delta + 90)];
    }
  }
  return counts;
}

int DistanceFrequencyOf(const DistanceCounts& counts, int distance) {
  if (distance < -90 || distance > 90) return 0;
  return counts[static_cast<std::size_t>(distance + 90)];
}

DistanceRanking RankDistances(const DistanceCounts& counts) {
  DistanceRanking ranking{};
  // Index 0 holds -89 and index 178 holds 89; distance 0 sits at index 89 with a count of 0.
  for (int i = 0; i < 179; ++i) {
    ranking[static_cast<std::size_t>(i)] = {i - 89, DistanceFrequencyOf(counts, i - 89)};
  }
  ExchangeSort(
      0, 178,
      [&](int i, int j) {
        return ranking[static_cast<std::size_t>(j)].count > ranking[static_cast<std::size_t>(i)].count;
      },
      [&](int i, int j) { std::swap(ranking[static_cast<std::size_t>(i)], ranking[static_cast<std::size_t>(j)]); });
  return ranking;
}

int WrapByDistance(int number, int delta) {
  int v = number + delta;
  // 85 + 12 = 97 gives 7, and 3 - 10 = -7 gives 83. One correction is enough for a number in 1..90
  // and a distance in -89..89.
  if (v > 90) v -= 90;
  if (v <= 0) v += 90;
  return v;
}

DistanceMethodResult ComputeDistanceMethod(const DrawTable& table, int from, int to) {
  DistanceMethodResult result;
  const int count = table.DrawCount();
  // The inner max and min keep each lower bound at or below its upper one, as clamp requires; an
  // empty table gives from 1 and to 0, and At is not called.
  result.from = std::clamp(from, 1, std::max(count, 1));
  result.to = std::clamp(to, std::min(count, 1), count);
  result.counts = CountDistances(table, result.from, result.to);
  result.ranking = RankDistances(result.counts);
  Draw base;
  if (result.to >= 1) base = table.At(result.to);
  for (std::size_t k = 0; k < 7; ++k) {
    // Position k takes the distance of rank k, so the Jolly gets the seventh.
    const int n = k < 6 ? base.N[k] : base.Jolly;
    result.best[k] = WrapByDistance(n, result.ranking[k].distance);
  }
  NumberColumn delay{};
  NumberColumn maxDelay{};
  ComputeDelays(table, result.from, result.to, delay, maxDelay);
  const NumberColumn order = RankByCount(delay);
  result.rit = {order[1], order[2], order[3]};
  return result;
}

std::array<std::string, 179> DistanceListItems(const DistanceRanking& ranking) {
  std::array<std::string, 179> items;
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = std::to_string(ranking[i].distance);
  return items;
}
