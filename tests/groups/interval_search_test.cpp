// The interval search, the ranking of a group's intervals and of the best intervals, and the
// co-occurrence count.
#include "groups/interval_search.h"

#include <gtest/gtest.h>

#include "groups/cooccurrence.h"

namespace {

using namespace groups;

// Gives every draw the Jolly 90, which is outside kTen, so a test meets the Jolly only when it
// puts 90 among the numbers searched. The results number the draws from 1 in the order given.
DrawTable Table(std::initializer_list<std::array<int, 6>> draws) {
  DrawTable t;
  for (const auto& n : draws) {
    Draw d;
    d.N = n;
    d.Jolly = 90;
    t.draws.push_back(d);
  }
  return t;
}

const std::vector<int> kTen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST(IntervalSearch, MatchesThreeToSixAddTheirCombinations) {
  const DrawTable t = Table({
      {1, 2, 3, 40, 50, 60},  // 3
      {11, 12, 13, 14, 15, 16},
      {1, 2, 3, 4, 50, 60},    // 4
      {1, 2, 3, 4, 5, 60},     // 5
      {1, 2, 3, 4, 5, 6},      // 6
      {1, 2, 70, 71, 72, 73},  // 2
  });
  const IntervalSearchResult r = SearchInterval(t, kTen, 1, 6);
  // Each draw adds the combinations contained in its hits. For the terni, draws with 3, 4, 5 and 6
  // hits add 1, 4, 10 and 20, which makes 35; the draw with two hits adds nothing.
  EXPECT_EQ(r.counts, (std::array<int, 4>{1 + 4 + 10 + 20, 1 + 5 + 15, 1 + 6, 1}));
  // Draw 5 has six hits and so counts for all four classes, which gives each the delay 6 - 5 = 1.
  EXPECT_EQ(r.delays, (std::array<int, 4>{1, 1, 1, 1}));
  // The frequency is an integer division of the draws examined by the count, so the first three
  // are 0 and only 6 / 1 gives 6.
  EXPECT_EQ(r.frequencies, (std::array<int, 4>{6 / 35, 6 / 21, 6 / 7, 6}));
  EXPECT_EQ(r.draws[kTre], (std::vector<int>{1, 3, 4, 5}));
  EXPECT_EQ(r.draws[kQuattro], (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(r.draws[kCinque], (std::vector<int>{4, 5}));
  EXPECT_EQ(r.draws[kSei], (std::vector<int>{5}));
}

TEST(IntervalSearch, NoHitGivesTheRangeAsDelayAndZeroFrequency) {
  const DrawTable t = Table({{1, 2, 30, 40, 50, 60}, {1, 2, 30, 40, 50, 60}, {1, 2, 3, 40, 50, 60}});
  // The range stops before draw 3, the only one with three hits, so a search that read one draw
  // too many would find a terno.
  const IntervalSearchResult r = SearchInterval(t, kTen, 1, 2);
  EXPECT_EQ(r.counts, (std::array<int, 4>{}));
  EXPECT_EQ(r.delays, (std::array<int, 4>{2, 2, 2, 2}));
  EXPECT_EQ(r.frequencies, (std::array<int, 4>{}));
  // The Jolly (90) and a zero slot never match; the range is kept inside the table.
  const IntervalSearchResult cut = SearchInterval(t, {1, 2, 90, 0}, -5, 99);
  EXPECT_EQ(cut.counts, (std::array<int, 4>{}));
  EXPECT_EQ(cut.delays[kTre], 3);
  // An end before the start examines no draws, and the delay is 0 rather than a negative number.
  EXPECT_EQ(SearchInterval(t, kTen, 3, 2).delays, (std::array<int, 4>{}));
}

// The sort swaps whenever a later key is strictly larger. With delays 2, 2, 3 the third entry
// changes places with the first, giving c, b, a, so the tied a and b end up reversed. A stable
// sort would give c, a, b and fail here.
TEST(IntervalRanking, TiesKeepTheExchangeSortsOrder) {
  const std::vector<IntervalTally> tallies = {{"a", 2, 0, 7, 0}, {"b", 2, 0, 5, 0}, {"c", 3, 0, 1, 0}};
  const auto ranked = RankIntervals(tallies, {RankKey::Ritardo, RankClass::Tre});
  ASSERT_EQ(ranked.size(), 3u);
  EXPECT_EQ(ranked[0].label, "c");
  EXPECT_EQ(ranked[1].label, "b");
  EXPECT_EQ(ranked[2].label, "a");
  EXPECT_EQ(ranked[1].second, 5);
  // The two figures change roles with the key: the hits become the key and the delay becomes the
  // second value.
  const auto byHits = RankIntervals(tallies, {RankKey::Sortite, RankClass::Tre});
  EXPECT_EQ(byHits[0].label, "a");
  EXPECT_EQ(byHits[0].key, 7);
  EXPECT_EQ(byHits[0].second, 2);
  // Two intervals sharing the largest key: the earlier comes first; all zeros keep catalogue order.
  std::vector<RankEntry> best = {{"x", 1, 0}, {"y", 4, 0}, {"z", 4, 0}};
  SortByKey(best);
  EXPECT_EQ(best[0].label, "y");
  std::vector<RankEntry> zeros = {{"x", 0, 0}, {"y", 0, 0}, {"z", 0, 0}};
  SortByKey(zeros);
  EXPECT_EQ(zeros[0].label + zeros[1].label + zeros[2].label, "xyz");
}

// The keys are matched by exact text, including case, and only the classes Tre and Quattro can be
// ranked.
TEST(IntervalRanking, OnlyTheFourExactPairsRank) {
  EXPECT_TRUE(ParseRankSettings("Sortite", "Quattro").has_value());
  EXPECT_FALSE(ParseRankSettings("ritardo", "Tre").has_value());
  EXPECT_FALSE(ParseRankSettings("Ritardo", "Cinque").has_value());
  const RankLabels l = LabelsOf({RankKey::Ritardo, RankClass::Quattro});
  // The parts surround the two figures: first, key, second, other figure, closing. With 20 and 0
  // in the Tre class the line reads " - Ritardo Tre: 20 - Sortito: 0 Volte".
  EXPECT_EQ(l.first + l.second + l.closing, " - Ritardo Quattro:  - Sortito:  Volte");
  const RankLabels s = LabelsOf({RankKey::Sortite, RankClass::Tre});
  // The bars mark where the parts meet and show that the closing part is empty for this key.
  EXPECT_EQ(s.first + "|" + s.second + "|" + s.closing, " - Tre Sortito: | Volte - Ritardo: |");
}

TEST(Cooccurrence, CompanionsAreTheDrawsOtherNumbersAfterTheFirstChosen) {
  const DrawTable t = Table({{5, 10, 20, 30, 40, 50}, {10, 5, 20, 30, 40, 60}, {1, 2, 3, 4, 6, 7}});
  // In each draw the chosen number met first opens the count and is not counted itself, while a
  // second chosen number is. Draw 1 starts with 5 and so counts 10; draw 2 starts with 10 and
  // counts 5. Draw 3 has neither, so its numbers stay at 0.
  const CooccurrenceResult r = CountCooccurrences(t, {5, 10, 0, 0, 0, 0}, 1, 3);
  EXPECT_EQ(r.count[10], 1);  // from draw 1 only
  EXPECT_EQ(r.count[5], 1);   // from draw 2 only
  EXPECT_EQ(r.count[20], 2);
  EXPECT_EQ(r.count[60], 1);
  EXPECT_EQ(r.count[1], 0);
  // Last seen as a companion in draw 2, so 3 - 2 = 1; 50 was last one in draw 1, so 3 - 1 = 2.
  EXPECT_EQ(r.delay[20], 1);
  EXPECT_EQ(r.delay[50], 2);
  EXPECT_EQ(r.delay[1], 3);  // never a companion: the whole range
  // The ranking starts at index 0, while count and delay are indexed by the number itself.
  EXPECT_EQ(r.order[0], 20);
  EXPECT_EQ(r.rankedCount[0], 2);
}

// Draw 3 has 8 without 7 and adds nothing, so 8 stays at 2 and its delay is measured from draw 2.
TEST(Cooccurrence, OneNumberCountsTheDrawsBothCameOutInAndNeverItself) {
  const DrawTable t = Table({{7, 8, 9, 10, 11, 12}, {8, 7, 1, 2, 3, 4}, {8, 1, 2, 3, 4, 5}});
  const CooccurrenceResult r = CountCooccurrences(t, {7, 0, 0, 0, 0, 0}, 1, 3);
  EXPECT_EQ(r.count[7], 0);
  EXPECT_EQ(r.count[8], 2);
  EXPECT_EQ(r.delay[8], 1);
}

TEST(Cooccurrence, RankingTiesFollowTheExchangeSort) {
  // count 2 for 3, 1 for 1 and 2: 3, 2, 1, 4, 5
  const DrawTable a = Table({{80, 3, 1, 70, 71, 72}, {80, 3, 2, 73, 74, 75}});
  CooccurrenceResult r = CountCooccurrences(a, {80, 0, 0, 0, 0, 0}, 1, 2);
  // 70..75 also have counts; what matters is the order among 1..5
  std::vector<int> small;
  for (int n : r.order) {
    if (n <= 5) small.push_back(n);
  }
  EXPECT_EQ(small, (std::vector<int>{3, 2, 1, 4, 5}));
  // count 3 for 2, 5 and 7: 2, 5, 7, 4, 1
  const DrawTable b = Table({{80, 2, 5, 7, 0, 0}, {80, 2, 5, 7, 0, 0}, {80, 2, 5, 7, 0, 0}});
  r = CountCooccurrences(b, {80, 0, 0, 0, 0, 0}, 1, 3);
  // Number 2 changes places with 1, then 5 with 1, then 7 with 3. That leaves 1 in fifth place,
  // behind 4, although both have no count.
  EXPECT_EQ(std::vector<int>(r.order.begin(), r.order.begin() + 5), (std::vector<int>{2, 5, 7, 4, 1}));
  // nothing examined: 1, 2, ..., 90
  r = CountCooccurrences(b, {80, 0, 0, 0, 0, 0}, 3, 2);
  EXPECT_EQ(r.order[0], 1);
  EXPECT_EQ(r.order[89], 90);
}

}  // namespace
