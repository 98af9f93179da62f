// The distance counts, their ranking, the wrap into 1..90 and the proposals.
#include "methods/distance_method.h"

#include <gtest/gtest.h>

#include "methods_test_support.h"

namespace {

using methodstest::MakeTable;

TEST(DistanceWrap, BringsEverySumIntoOneToNinety) {
  EXPECT_EQ(WrapByDistance(85, 12), 7);
  EXPECT_EQ(WrapByDistance(3, -5), 88);
  EXPECT_EQ(WrapByDistance(40, -40), 90);
  EXPECT_EQ(WrapByDistance(90, 89), 89);
  EXPECT_EQ(WrapByDistance(5, 1), 6);
}

TEST(DistanceCounts, ConsecutivePairsPerPositionWithoutZeroDistances) {
  const DrawTable table = MakeTable({{10, 20, 30, 40, 50, 60}, {15, 20, 25, 45, 55, 1}, {20, 25, 30, 50, 60, 6}});
  const DistanceCounts counts = CountDistances(table, 1, 3);
  EXPECT_EQ(DistanceFrequencyOf(counts, 5), 9);  // positions 1, 4, 5 of the first pair, all six of the second
  EXPECT_EQ(DistanceFrequencyOf(counts, -5), 1);
  EXPECT_EQ(DistanceFrequencyOf(counts, -59), 1);
  EXPECT_EQ(DistanceFrequencyOf(counts, 0), 0);
  EXPECT_EQ(DistanceFrequencyOf(counts, 91), 0);
  EXPECT_EQ(DistanceFrequencyOf(counts, -500), 0);
  // The range is cut to the archive: no pair with an empty place beyond the last draw.
  EXPECT_EQ(CountDistances(table, -4, 9000), counts);
  EXPECT_EQ(CountDistances(table, 2, 2), DistanceCounts{});
}

TEST(DistanceRanking, EmptyRangeKeepsAscendingDistances) {
  const DistanceRanking ranking = RankDistances(DistanceCounts{});
  EXPECT_EQ(ranking[0].distance, -89);
  EXPECT_EQ(ranking[9].distance, -80);
  EXPECT_EQ(ranking[178].distance, 89);
  const auto items = DistanceListItems(ranking);
  EXPECT_EQ(items[0], "-89");
  EXPECT_EQ(items[178], "89");
}

TEST(DistanceMethod, ProposalsRestOnTheRangesLastDraw) {
  const DrawTable table =
      MakeTable({{10, 20, 30, 40, 50, 60}, {11, 21, 31, 41, 51, 61}, {5, 6, 7, 8, 9, 90}}, {1, 2, 70});
  // Range 1..2: every distance is +1 and the base is draw 2, not the archive's last draw.
  const DistanceMethodResult r = ComputeDistanceMethod(table, 1, 2);
  EXPECT_EQ(r.ranking[0].distance, 1);
  EXPECT_EQ(r.ranking[0].count, 6);
  // Rank 1 is +1; the exchange sort leaves -88, -87 ... -83 as ranks 2 to 7.
  EXPECT_EQ(r.best, (std::array<int, 7>{12, 23, 34, 45, 56, 67, 9}));
  // An end beyond the archive is cut to the last draw, which then carries the proposals.
  const DistanceMethodResult cut = ComputeDistanceMethod(table, 3, 9000);
  EXPECT_EQ(cut.to, 3);
  EXPECT_EQ(cut.best[0], 5 + -89 + 90);
  EXPECT_EQ(cut.best[6], 70 - 83 + 90);
}

TEST(DistanceMethod, DelaysWithinTheRange) {
  const DrawTable table = MakeTable({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 5, 8}});
  const DistanceMethodResult r = ComputeDistanceMethod(table, 2, 3);
  // Numbers absent from the range have its length (2) and come first, in ascending order.
  EXPECT_EQ(r.rit, (std::array<int, 3>{6, 9, 10}));
}

}  // namespace
