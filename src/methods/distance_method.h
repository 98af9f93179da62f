// The distance method: how far the number at each position moved between consecutive draws, the
// ranking of those distances, and the numbers proposed from them.
#pragma once

#include <array>
#include <string>

#include "archive/draw_table.h"

// Counters by distance -90..90, at index distance + 90 (the two ends stay 0).
using DistanceCounts = std::array<int, 181>;

struct RankedDistance {
  int distance = 0;
  int count = 0;
};
using DistanceRanking = std::array<RankedDistance, 179>;

// Pairs (d-1, d) for d from from+1 to to, the range cut to 1..DrawCount; a pair whose earlier draw
// has 0 as its first number is skipped, and a distance of 0 is not counted.
DistanceCounts CountDistances(const DrawTable& table, int from, int to);

// The counter of a distance; 0 for a distance outside -90..90.
int DistanceFrequencyOf(const DistanceCounts& counts, int distance);

// The distances -89..89 by count, descending, with the program's exchange sort.
DistanceRanking RankDistances(const DistanceCounts& counts);

// n + delta brought back into 1..90.
int WrapByDistance(int number, int delta);

struct DistanceMethodResult {
  int from = 1;  // the range as used, cut to 1..DrawCount
  int to = 0;
  DistanceCounts counts{};
  DistanceRanking ranking{};
  std::array<int, 7> best{};  // N1..N6 and the Jolly of draw `to`, each moved by the distance of its rank
  std::array<int, 3> rit{};   // the three numbers with the longest current delay within the range
};

// The whole method; the proposals rest on the range's last draw (none in an empty archive: then
// every number moved is 0).
DistanceMethodResult ComputeDistanceMethod(const DrawTable& table, int from, int to);

// The items of the results list: the ranked distances as decimal texts ("-3", "12").
std::array<std::string, 179> DistanceListItems(const DistanceRanking& ranking);
