// The spy number search, its ranking and sestine.
#include "groups/spy_numbers.h"

#include <gtest/gtest.h>

#include <vector>

namespace groups {
namespace {

constexpr int kFiller = 80;  // numbers from 80 up fill draws that must not touch the numbers under test

Draw MakeDraw(std::array<int, 6> n, int jolly) {
  Draw d;
  d.N = n;
  d.Jolly = jolly;
  return d;
}

std::vector<int> FirstTen(const SpySearchResult& r) { return {r.SpiedOrder.begin() + 1, r.SpiedOrder.begin() + 11}; }

// An archive where the spy number 44 is followed only by the given successor draws; the filler
// numbers after 44 are kept out of the ranking by making the spy search's last draw a plain 44 draw.
DrawTable SpyArchive(const std::vector<std::vector<int>>& successors) {
  DrawTable t;
  for (const auto& after : successors) {
    t.draws.push_back(MakeDraw({44, 0, 0, 0, 0, 0}, 0));
    Draw next = MakeDraw({0, 0, 0, 0, 0, 0}, 0);
    for (std::size_t i = 0; i < after.size(); ++i) next.N[i] = after[i];
    t.draws.push_back(next);
  }
  t.draws.push_back(MakeDraw({44, 0, 0, 0, 0, 0}, 0));
  return t;
}

TEST(SpySearch, RankingTiesKeepTheExchangeSortOrder) {
  struct Case {
    const char* what;
    std::vector<std::vector<int>> successors;
    std::vector<int> ranking;
    int firstCount;
  };
  const std::vector<Case> cases = {
      {"nothing spied", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0},
      {"50 three times", {{50}, {50}, {50}}, {50, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 3},
      {"only 5", {{5}}, {5, 2, 3, 4, 1, 6, 7, 8, 9, 10}, 1},
      {"20, 30, 40 twice", {{20, 30, 40}, {20, 30, 40}}, {20, 30, 40, 4, 5, 6, 7, 8, 9, 10}, 2},
      {"7 twice and 3 once", {{7, 3}, {7}}, {7, 3, 1, 4, 5, 6, 2, 8, 9, 10}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DrawTable t = SpyArchive(c.successors);
    const SpySearchResult r = SearchSpyNumbers(t, 1, t.DrawCount(), 1, true);
    EXPECT_EQ(r.SpyNumber, 44);
    EXPECT_EQ(FirstTen(r), c.ranking);
    EXPECT_EQ(r.SpiedCount[1], c.firstCount);
  }
}

TEST(SpySearch, SuccessorCountsWithAndWithoutTheJolly) {
  DrawTable t;
  t.draws = {
      MakeDraw({17, 1, 2, 3, 4, 5}, 44),      // 1: spy only as the Jolly
      MakeDraw({6, 7, 8, 9, 10, 11}, 12),     // 2
      MakeDraw({44, 21, 22, 23, 24, 25}, 9),  // 3: spy among the six
      MakeDraw({6, 31, 32, 33, 34, 35}, 36),  // 4: 36 only as the Jolly
      MakeDraw({44, 40, 41, 42, 43, 45}, 1),  // 5: the draw the spy number is taken from
  };
  const SpySearchResult with = SearchSpyNumbers(t, 1, 5, 1, true);
  EXPECT_EQ(with.SpyNumber, 44);
  EXPECT_EQ(with.ComputedAtDraw, 5);
  const auto countOf = [](const SpySearchResult& r, int n) {
    for (int i = 1; i <= 90; ++i)
      if (r.SpiedOrder[std::size_t(i)] == n)
        return std::pair{r.SpiedCount[std::size_t(i)], r.SpiedLastDraw[std::size_t(i)]};
    return std::pair{-1, -1};
  };
  EXPECT_EQ(countOf(with, 6), (std::pair{2, 3}));
  EXPECT_EQ(countOf(with, 12), (std::pair{1, 1}));
  EXPECT_EQ(countOf(with, 36), (std::pair{1, 3}));
  EXPECT_EQ(countOf(with, 40), (std::pair{0, 0}));

  const SpySearchResult without = SearchSpyNumbers(t, 1, 5, 1, false);
  EXPECT_EQ(countOf(without, 6), (std::pair{1, 3}));
  EXPECT_EQ(countOf(without, 12), (std::pair{0, 0}));
  EXPECT_EQ(countOf(without, 36), (std::pair{0, 0}));
  EXPECT_EQ(countOf(without, 31), (std::pair{1, 3}));

  // The Jolly position with the box unticked: the Jolly of the last draw, sought among the six.
  const SpySearchResult jolly = SearchSpyNumbers(t, 1, 5, 7, false);
  EXPECT_EQ(jolly.SpyNumber, 1);
  EXPECT_EQ(countOf(jolly, 6), (std::pair{1, 1}));
}

TEST(SpySearch, SpyTwiceInADrawCountsItsSuccessorsTwice) {
  DrawTable t;
  t.draws = {MakeDraw({44, 44, 1, 2, 3, 4}, 5), MakeDraw({60, 61, 62, 63, 64, 65}, 66),
             MakeDraw({44, 1, 2, 3, 4, 5}, 6)};
  const SpySearchResult r = SearchSpyNumbers(t, 1, 3, 1, true);
  EXPECT_EQ(r.SpiedOrder[1], 60);
  EXPECT_EQ(r.SpiedCount[1], 2);
}

TEST(SpySearch, ArchiveValuesOutsideOneToNinetyAreIgnored) {
  DrawTable t;
  t.draws = {MakeDraw({44, 1, 2, 3, 4, 5}, 6), MakeDraw({0, 91, -4, 300, 32767, 7}, 95),
             MakeDraw({44, 1, 2, 3, 4, 5}, 6)};
  const SpySearchResult r = SearchSpyNumbers(t, 1, 3, 1, true);
  EXPECT_EQ(r.SpiedOrder[1], 7);
  EXPECT_EQ(r.SpiedCount[1], 1);
  EXPECT_EQ(r.SpiedCount[2], 0);
  // A spy position holding a broken value spies nothing.
  const SpySearchResult broken = SearchSpyNumbers(t, 1, 2, 2, true);
  EXPECT_EQ(broken.SpyNumber, 0);
  EXPECT_EQ(broken.SpiedCount[1], 0);
}

TEST(SpySearch, RangeIsCutToTheTable) {
  const DrawTable t = SpyArchive({{50}, {50}});
  const SpySearchResult r = SearchSpyNumbers(t, -7, 9000, 1, true);
  EXPECT_EQ(r.FirstDraw, 1);
  EXPECT_EQ(r.ComputedAtDraw, t.DrawCount());
  EXPECT_EQ(r.SpiedCount[1], 2);
  EXPECT_EQ(r.SpiedLastDraw[1], 3);
  const SpySearchResult empty = SearchSpyNumbers(DrawTable{}, 1, 0, 1, true);
  EXPECT_EQ(empty.SpyNumber, 0);
  EXPECT_EQ(empty.ComputedAtDraw, 0);
}

TEST(SpySestine, BuiltFromTheSpyNumberAndTheFirstSevenPlaces) {
  const DrawTable t = SpyArchive({});
  const SpySearchResult r = SearchSpyNumbers(t, 1, 1, 1, true);  // nothing scanned: places 1..10
  const SpySestine expected{{
      {44, 1, 2, 3, 4, 5},
      {44, 1, 3, 4, 5, 6},
      {44, 1, 4, 5, 6, 7},
      {44, 2, 3, 4, 5, 6},
      {1, 2, 3, 4, 5, 6},
      {1, 3, 4, 5, 6, 7},
      {1, 2, 4, 5, 6, 7},
      {2, 3, 4, 5, 6, 7},
  }};
  EXPECT_EQ(r.Sestine, expected);
}

}  // namespace
}  // namespace groups
