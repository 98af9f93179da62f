// Classes, combination counts, delays and frequencies of the twelve-number search.
#include "statistics/twelve_search.h"

#include <gtest/gtest.h>

#include "analysis_fixture.h"

namespace {

using analysistest::MakeDraw;

// Runs SearchTwelveNumbers over small hand-built draw tables and checks the hits, combinations,
// delay and frequency of each class. The parameterised cases vary the numbers played against one
// fixed draw, so they isolate the counting. The plain tests below vary the table and the range
// instead, which brings out delays, frequencies and an empty range. Draws are numbered from 1, so
// draw d sits at table.draws[d - 1].
struct ClassCase {
  const char* name;
  std::vector<int> numbers;
  std::array<int, kTwelveClassCount> combinations;  // Tre, Quattro, Cinque, Cinque+1, Sei
  friend void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }
};

class TwelveClassTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(TwelveClassTest, OneDrawCountsTheCombinationsOfTheNumbersFound) {
  DrawTable table;
  // The last argument is the Jolly, 11. It matters to Cinque+1 alone: three numbers plus 11 still
  // make one Tre and nothing more.
  table.draws.push_back(MakeDraw({5, 17, 33, 40, 62, 80}, 11));
  const ClassCase& c = GetParam();
  const TwelveSearchResult r = SearchTwelveNumbers(table, c.numbers, 1, 1);
  bool any = false;
  for (int k = 0; k < kTwelveClassCount; ++k) {
    const TwelveClassResult& cls = r.classes[k];
    const bool in = c.combinations[k] > 0;
    any = any || in;
    // With m numbers found, a class of size s gets C(m, s) combinations. Four found give C(4,3) =
    // 4 Tre and 1 Quattro. Six found plus the Jolly give C(6,5) = 6 Cinque+1.
    EXPECT_EQ(cls.combinations, c.combinations[k]) << "class " << k;
    EXPECT_EQ(cls.hits, in ? 1 : 0) << "class " << k;
    EXPECT_EQ(cls.draws, in ? std::vector<int>{1} : std::vector<int>{}) << "class " << k;
    // The range is one draw long, so a class that misses has a delay of 1, the whole range.
    EXPECT_EQ(cls.delay, in ? 0 : 1) << "class " << k;
  }
  EXPECT_EQ(r.lastHitDraw, any ? 1 : 0);
}

// A repeated number counts once and the typing order is irrelevant, which Six (reversed) and
// SixWithARepeat pin. The case names become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Classes, TwelveClassTest,
    ::testing::Values(ClassCase{"TwoNumbers", {5, 17, 90}, {0, 0, 0, 0, 0}},
                      ClassCase{"Three", {5, 17, 33}, {1, 0, 0, 0, 0}},
                      ClassCase{"ThreeWithJolly", {5, 17, 33, 11}, {1, 0, 0, 0, 0}},
                      ClassCase{"Four", {5, 17, 33, 40, 1, 2, 3}, {4, 1, 0, 0, 0}},
                      ClassCase{"Five", {5, 17, 33, 40, 62}, {10, 5, 1, 0, 0}},
                      ClassCase{"FiveAndJolly", {5, 17, 33, 40, 62, 11}, {10, 5, 1, 1, 0}},
                      ClassCase{"Six", {80, 62, 40, 33, 17, 5}, {20, 15, 6, 0, 1}},
                      ClassCase{"SixAndJolly", {5, 17, 33, 40, 62, 80, 11}, {20, 15, 6, 6, 1}},
                      ClassCase{"OneNumberTypedThrice", {5, 5, 5}, {0, 0, 0, 0, 0}},
                      ClassCase{"SixWithARepeat", {5, 17, 33, 40, 62, 80, 17}, {20, 15, 6, 0, 1}},
                      ClassCase{"TwelveNumbers", {1, 2, 3, 4, 5, 17, 33, 40, 62, 80, 88, 89}, {20, 15, 6, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TwelveSearch, DelaysRunFromEachClassesLastDrawAndFrequenciesDivideTheRangeLength) {
  DrawTable table;
  // The filler draws share no number with 50..53, so a hit can come from the replaced draws alone.
  for (int d = 1; d <= 12; ++d) table.draws.push_back(MakeDraw({1, 2, 3, 4, 5, 6}, 7));
  table.draws[1] = MakeDraw({50, 51, 52, 1, 2, 3}, 9);   // draw 2: a Tre
  table.draws[4] = MakeDraw({50, 51, 52, 53, 2, 3}, 9);  // draw 5: a Quattro
  table.draws[11] = MakeDraw({50, 51, 52, 1, 2, 3}, 9);  // draw 12: outside the range
  const TwelveSearchResult r = SearchTwelveNumbers(table, {50, 51, 52, 53}, 1, 10);
  const TwelveClassResult& tre = r.classes[kTre];
  EXPECT_EQ(tre.draws, (std::vector<int>{2, 5}));
  // Draw 2 holds three of the numbers (1 Tre), draw 5 four of them (C(4,3) = 4).
  EXPECT_EQ(tre.combinations, 1 + 4);
  EXPECT_EQ(tre.delay, 5);
  EXPECT_EQ(tre.frequency, 5);  // 10 draws / 2
  EXPECT_EQ(r.classes[kQuattro].frequency, 10);
  // A class without a hit has the range length as delay and 0 as frequency, not a division by
  // zero.
  EXPECT_EQ(r.classes[kCinque].delay, 10);
  EXPECT_EQ(r.classes[kCinque].frequency, 0);
  EXPECT_EQ(r.lastHitDraw, 5);

  const TwelveSearchResult later = SearchTwelveNumbers(table, {50, 51, 52, 53}, 3, 12);
  EXPECT_EQ(later.classes[kTre].draws, (std::vector<int>{5, 12}));
  EXPECT_EQ(later.classes[kTre].frequency, 5);  // draws 3..12: 10 draws / 2
}

TEST(TwelveSearch, FrequencyDropsTheRemainder) {
  DrawTable table;
  for (int d = 1; d <= 1000; ++d) {
    // Multiples of 140 up to 1000 are 140 to 980, seven hits; 1000 / 7 = 142.86 is cut to 142.
    table.draws.push_back(d % 140 == 0 ? MakeDraw({1, 2, 3, 40, 50, 60}, 7) : MakeDraw({11, 22, 33, 44, 55, 66}, 7));
  }
  const TwelveSearchResult r = SearchTwelveNumbers(table, {1, 2, 3}, 1, 1000);
  EXPECT_EQ(r.classes[kTre].hits, 7);
  EXPECT_EQ(r.classes[kTre].frequency, 142);
}

TEST(TwelveSearch, AnEndBelowTheStartScansNothing) {
  DrawTable table;
  for (int d = 1; d <= 5; ++d) table.draws.push_back(MakeDraw({1, 2, 3, 4, 5, 6}, 7));
  // Each draw here would be a Tre, so the zeros come from the empty range.
  const TwelveSearchResult r = SearchTwelveNumbers(table, {1, 2, 3}, 4, 3);
  for (const auto& cls : r.classes) {
    EXPECT_EQ(cls.hits, 0);
    EXPECT_EQ(cls.delay, 0);
    EXPECT_EQ(cls.frequency, 0);
    EXPECT_TRUE(cls.draws.empty());
  }
  EXPECT_EQ(r.lastHitDraw, 0);
}

}  // namespace
