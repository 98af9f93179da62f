// The weekly best numbers among the decades and among all numbers, and their system.
#include "groups/weekly_best.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace groups {
namespace {

// Gives every draw the same Jolly, which lets a test show with one value whether the Jolly is left
// out of the counts.
DrawTable Table(const std::vector<std::array<int, 6>>& numbers, int jolly = 0) {
  DrawTable table;
  for (const auto& n : numbers) {
    Draw d;
    d.N = n;
    d.Jolly = jolly;
    table.draws.push_back(d);
  }
  return table;
}

// A draw counts for a decade when it holds at least decadeClass of its numbers. The result mixes
// two decades: places 1 to 3 and 7 to 9 come from the most frequent one, with the endings 1, 9, 3
// and 2, 4, 7; places 4 to 6 and 10 come from the most delayed one, with 5, 6, 8 and 0. For 50-59
// and 10-19 that gives 51 59 53, 15 16 18, 52 54 57, 10.
TEST(DecadeBest, WorkedExamples) {
  struct Case {
    const char* what;
    std::vector<std::array<int, 6>> draws;
    int decadeClass;
    WeeklyNumbers expected;
    const char* mostFrequent;
    const char* mostDelayed;
  };
  // Ties on frequency go to the lowest decade here. When 1-9 is also the most delayed decade, its
  // last place is 90, as it has no number ending in 0. In the fourth case 80-89 counts in draws 1
  // and 2 of 6, so its frequency of 2 and its delay of 4 are both the highest.
  const std::vector<Case> cases = {
      {"only the second draw counts; the delay sort leaves 20-29 first",
       {{11, 22, 33, 44, 66, 77},
        {50, 51, 52, 1, 2, 3},
        {12, 24, 36, 48, 60, 72},
        {5, 15, 25, 35, 45, 55},
        {13, 26, 39, 42, 65, 78}},
       3,
       {1, 9, 3, 25, 26, 28, 2, 4, 7, 20},
       "1-9",
       "20-29"},
      {"no draw counts",
       {{1, 2, 3, 10, 11, 12}, {20, 21, 30, 31, 40, 41}},
       6,
       {1, 9, 3, 5, 6, 8, 2, 4, 7, 90},
       "1-9",
       "1-9"},
      {"only 50-59 counts",
       {{50, 51, 52, 1, 10, 20}, {53, 54, 55, 2, 11, 21}},
       3,
       {51, 59, 53, 15, 16, 18, 52, 54, 57, 10},
       "50-59",
       "10-19"},
      {"80-89 most frequent and most delayed",
       {{80, 81, 82, 1, 10, 20},
        {83, 84, 85, 2, 11, 21},
        {1, 2, 3, 10, 11, 12},
        {20, 21, 22, 30, 31, 32},
        {40, 41, 42, 50, 51, 52},
        {60, 61, 62, 70, 71, 72}},
       3,
       {81, 89, 83, 85, 86, 88, 82, 84, 87, 80},
       "80-89",
       "80-89"},
      {"class 0 before the first run: every draw counts for every decade",
       {{80, 81, 82, 83, 84, 85}, {70, 71, 72, 73, 74, 75}},
       0,
       {1, 9, 3, 5, 6, 8, 2, 4, 7, 90},
       "1-9",
       "1-9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DrawTable table = Table(c.draws);
    const DecadeBestResult r = ComputeDecadeBest(table, 1, table.DrawCount(), c.decadeClass);
    EXPECT_EQ(r.BestNumbers, c.expected);
    EXPECT_EQ(r.MostFrequentDecade, c.mostFrequent);
    EXPECT_EQ(r.MostDelayedDecade, c.mostDelayed);
  }
}

TEST(DecadeBest, FrequenciesAndDelaysIgnoreJollyAndNinety) {
  // 90 and the Jolly would make 80-89 reach three numbers if they counted.
  const DrawTable table = Table({{80, 81, 90, 1, 2, 3}, {10, 20, 30, 40, 50, 60}}, 82);
  // In draw 1 the decade 80-89 has just 80 and 81, one short of class 3, so its frequency is 0 and
  // its delay is the full range, 2 draws. 1-9 counts in draw 1 and has waited one draw since.
  const DecadeBestResult r = ComputeDecadeBest(table, 1, 2, 3);
  EXPECT_EQ(r.Decades[8].Frequency, 0);
  EXPECT_EQ(r.Decades[8].Delay, 2);
  EXPECT_EQ(r.Decades[0].Frequency, 1);
  EXPECT_EQ(r.Decades[0].Delay, 1);
}

TEST(DecadeBest, DrawReachingTheClassInTwoDecadesCountsForBoth) {
  // Index 0 is 1-9 and index 4 is 40-49; each gets three of the six numbers.
  const DrawTable table = Table({{1, 2, 3, 41, 42, 43}});
  const DecadeBestResult r = ComputeDecadeBest(table, 1, 1, 3);
  EXPECT_EQ(r.Decades[0].Frequency, 1);
  EXPECT_EQ(r.Decades[4].Frequency, 1);
  EXPECT_EQ(r.Decades[4].Delay, 0);
}

// The second argument is the class in force, returned unchanged for a text that is not a list
// item. The match is exact: "tre" in small letters and the digit "5" both leave the class as it
// was.
TEST(DecadeClass, ListItemsSetTheClassOtherTextsKeepIt) {
  EXPECT_EQ(ReadDecadeClass("Tre", 0), 3);
  EXPECT_EQ(ReadDecadeClass("Quattro", 0), 4);
  EXPECT_EQ(ReadDecadeClass("Cinque", 0), 5);
  EXPECT_EQ(ReadDecadeClass("Sei", 3), 6);
  EXPECT_EQ(ReadDecadeClass("5", 0), 0);
  EXPECT_EQ(ReadDecadeClass("tre", 4), 4);
}

// The first four places are the numbers with the longest delay, the other six the most frequent
// ones not yet taken. After draws 1-6 and 4-9, numbers 10 to 13 have waited 2 draws, then come 4,
// 5, 6 with frequency 2 and 1, 2, 3 with frequency 1. Ties go upwards.
TEST(AllBest, WorkedExamples) {
  struct Case {
    const char* what;
    std::vector<std::array<int, 6>> draws;
    WeeklyNumbers expected;
  };
  const std::vector<Case> cases = {
      {"empty archive", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"one draw 1..6", {{1, 2, 3, 4, 5, 6}}, {7, 8, 9, 10, 1, 2, 3, 4, 5, 6}},
      {"one draw of tens", {{10, 20, 30, 40, 50, 60}}, {1, 2, 3, 4, 10, 20, 30, 40, 50, 60}},
      {"two draws", {{1, 2, 3, 4, 5, 6}, {4, 5, 6, 7, 8, 9}}, {10, 11, 12, 13, 4, 5, 6, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Jolly 11 checks that it is ignored: if it counted, 11 would have no delay and could not be
    // among the first four of the last case.
    const DrawTable table = Table(c.draws, 11);
    EXPECT_EQ(ComputeAllBest(table, 1, table.DrawCount()).BestNumbers, c.expected);
  }
}

TEST(AllBest, EmptyRangeGivesOneToTen) {
  const DrawTable table = Table({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
  // A start after the end is an empty range: the two draws in the table are not read and the
  // answer equals that of an empty archive.
  EXPECT_EQ(ComputeAllBest(table, 2, 1).BestNumbers, (WeeklyNumbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(AllBest, DelaysAndMaximumDelays) {
  // 5 in every draw; 9 only in the last; 33 only as the Jolly.
  const DrawTable table = Table({{5, 1, 2, 3, 4, 6}, {5, 10, 11, 12, 13, 14}, {5, 9, 20, 21, 22, 23}}, 33);
  const AllBestResult r = ComputeAllBest(table, 1, 3);
  EXPECT_EQ(r.Delay[5], 0);
  EXPECT_EQ(r.MaxDelay[5], 1);
  EXPECT_EQ(r.Frequency[5], 3);
  EXPECT_EQ(r.Delay[9], 0);
  // The wait before the first appearance counts towards the maximum: from the start of the range
  // to draw 3 makes 3.
  EXPECT_EQ(r.MaxDelay[9], 3);
  EXPECT_EQ(r.Delay[33], 3);
  EXPECT_EQ(r.MaxDelay[33], 3);
  EXPECT_EQ(r.Frequency[33], 0);
  EXPECT_EQ(r.Delay[1], 2);
  // 1 came out in draw 1, after a wait of 1. The two draws since then are in Delay but do not
  // raise MaxDelay, which a number that came out takes from waits already ended.
  EXPECT_EQ(r.MaxDelay[1], 1);
}

TEST(WeeklyResults, KeepTheDrawTheyWereComputedAtAndNeverReadOutsideTheTable) {
  // The third draw mixes values outside 1 to 90 with 10 and 11. The bad ones must be passed over
  // without an index out of bounds, while the good ones of the same draw still count.
  const DrawTable table = Table({{1, 2, 3, 4, 5, 6}, {4, 5, 6, 7, 8, 9}, {200, 0, -3, 91, 10, 11}});
  const AllBestResult all = ComputeAllBest(table, -5, 9000);
  // The end 9000 is cut to the last draw, 3, and the result stores this value, not the one asked
  // for.
  EXPECT_EQ(all.ComputedAtDraw, 3);
  EXPECT_EQ(all.Frequency[10], 1);
  const DecadeBestResult decades = ComputeDecadeBest(table, 0, 9000, 3);
  EXPECT_EQ(decades.ComputedAtDraw, 3);
  EXPECT_EQ(ComputeDecadeBest(table, 1, 2, 3).ComputedAtDraw, 2);
}

TEST(WeeklySystem, LinesAsTheWindowShowsThem) {
  // Each line holds two sestine with 13 spaces between them, built from places in the list and not
  // from sorted numbers: the first line takes places 1 to 6, then 1, 5, 6, 7, 8 and 9.
  const auto lines = WeeklySystemLines({7, 8, 9, 10, 1, 2, 3, 4, 5, 6});
  EXPECT_EQ(lines[0], "7 8 9 10 1 2             7 1 2 3 4 5");
  const auto decadeLines = WeeklySystemLines({1, 9, 3, 25, 26, 28, 2, 4, 7, 20});
  EXPECT_EQ(decadeLines[0], "1 9 3 25 26 28             1 26 28 2 4 7");
  EXPECT_EQ(decadeLines[4], "1 3 25 28 4 7             3 25 26 2 4 7");
}

TEST(WeeklySystem, EveryThreeOfTheTenAreInOneSestina) {
  // Using 1 to 10 as the numbers makes value and place the same, so covering all 120 threes here
  // proves it for any ten different numbers.
  const auto sestine = WeeklySystemSestine({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  for (int a = 1; a <= 10; ++a) {
    for (int b = a + 1; b <= 10; ++b) {
      for (int c = b + 1; c <= 10; ++c) {
        const bool covered = std::any_of(sestine.begin(), sestine.end(), [&](const auto& s) {
          auto has = [&s](int v) { return std::find(s.begin(), s.end(), v) != s.end(); };
          return has(a) && has(b) && has(c);
        });
        EXPECT_TRUE(covered) << a << " " << b << " " << c;
      }
    }
  }
}

}  // namespace
}  // namespace groups
