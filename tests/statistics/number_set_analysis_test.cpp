// Decades and final digits: their numbers, counts, scans, frequencies and the ranking with its tie order.
#include "statistics/number_set_analysis.h"

#include <gtest/gtest.h>

#include "analysis_fixture.h"

namespace {

using analysistest::MakeDraw;

// The first decade begins with 90 and goes on with 1 to 9, so its name runs "90-09". The vectors
// are compared element by element, which makes the position of 90 part of the check. Final digit 0
// starts at 10, because there is no number 0.
TEST(NumberSets, DecadesAndFinalDigitsHoldTheirNumbers) {
  ASSERT_EQ(Decades().size(), 9u);
  EXPECT_EQ(Decades()[0].name, "90-09");
  EXPECT_EQ(Decades()[0].numbers, (std::vector<int>{90, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Decades()[8].name, "80-89");
  EXPECT_EQ(Decades()[8].numbers.front(), 80);
  EXPECT_EQ(Decades()[8].numbers.back(), 89);
  ASSERT_EQ(FinalDigits().size(), 10u);
  EXPECT_EQ(FinalDigits()[0].numbers, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
  EXPECT_EQ(FinalDigits()[9].numbers, (std::vector<int>{9, 19, 29, 39, 49, 59, 69, 79, 89}));
  // The comparison is by address: FindNumberSet returns a pointer into the container it was given,
  // and repeated calls of Decades() must yield the same object. An unknown name gives a null
  // pointer.
  EXPECT_EQ(FindNumberSet(Decades(), "30-39"), &Decades()[3]);
  EXPECT_EQ(FindNumberSet(FinalDigits(), "12"), nullptr);
}

// The result is empty for a text that is no threshold word. The match is exact, so neither the
// digit "3" nor the capitalised "Tre" is accepted.
TEST(NumberSets, OnlyTheFourWordsNameAThreshold) {
  EXPECT_EQ(ThresholdOfText("tre"), 3);
  EXPECT_EQ(ThresholdOfText("quattro"), 4);
  EXPECT_EQ(ThresholdOfText("cinque"), 5);
  EXPECT_EQ(ThresholdOfText("sei"), 6);
  EXPECT_FALSE(ThresholdOfText("3"));
  EXPECT_FALSE(ThresholdOfText("Tre"));
}

struct CountCase {
  const char* name;
  const std::vector<NumberSet>* sets;
  const char* set;
  std::array<int, 6> numbers;
  int jolly;
  int count;
  // GoogleTest picks this up to print a failing parameter by its name.
  friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
};

class CountInDrawTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountInDrawTest, CountsTheSixNumbersNeverTheJolly) {
  const CountCase& c = GetParam();
  // The lookup is dereferenced unchecked, so each case has to name a set that exists in the list
  // it points to.
  EXPECT_EQ(CountInDraw(MakeDraw(c.numbers, c.jolly), FindNumberSet(*c.sets, c.set)->numbers), c.count);
}

// The Jolly is chosen from the tested set on purpose. In JollyInTheDecade 40 and 41 count while
// the Jolly 42 does not, which gives 2.
INSTANTIATE_TEST_SUITE_P(
    Counts, CountInDrawTest,
    ::testing::Values(CountCase{"NinetyAndFive", &Decades(), "90-09", {5, 12, 90, 33, 47, 61}, 1, 2},
                      CountCase{"NinetyAndTwoMore", &Decades(), "90-09", {3, 7, 90, 33, 47, 61}, 9, 3},
                      CountCase{"JollyInTheDecade", &Decades(), "40-49", {40, 41, 1, 2, 3, 4}, 42, 2},
                      CountCase{"DigitZero", &FinalDigits(), "0", {10, 20, 35, 47, 90, 61}, 30, 3},
                      CountCase{"DigitOneEverywhere", &FinalDigits(), "1", {1, 11, 21, 31, 41, 51}, 61, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberSets, ScanListsTheHitsAndCountsTheDelayFromTheLast) {
  DrawTable table;
  for (int d = 1; d <= 10; ++d) table.draws.push_back(MakeDraw({11, 22, 33, 44, 55, 66}, 77));
  table.draws[2] = MakeDraw({10, 12, 13, 44, 55, 66}, 77);  // draw 3: three of 10-19
  table.draws[6] = MakeDraw({10, 12, 13, 14, 55, 66}, 77);  // draw 7: four
  const auto& tens = FindNumberSet(Decades(), "10-19")->numbers;
  // The threshold is a minimum, so draw 7 with four numbers is also a hit for three. The filler
  // draws hold just 11 from this decade. The delay is 10 - 7 = 3.
  const SetScan three = ScanNumberSet(table, tens, 3, 1, 10);
  EXPECT_EQ(three.draws, (std::vector<int>{3, 7}));
  EXPECT_EQ(three.hits, 2);
  EXPECT_EQ(three.delay, 3);
  // Draw 7 lies outside 1 to 6, so no draw reaches four, and the delay becomes the length of the
  // range, 6.
  const SetScan four = ScanNumberSet(table, tens, 4, 1, 6);
  EXPECT_EQ(four.hits, 0);
  EXPECT_EQ(four.delay, 6);
  // A range whose start lies after its end holds no draws, so even the delay is 0.
  const SetScan none = ScanNumberSet(table, tens, 3, 8, 7);
  EXPECT_EQ(none.hits, 0);
  EXPECT_EQ(none.delay, 0);
}

// The division drops the remainder, as 10 / 3 gives 3, and zero hits yield 0 instead of a division
// by zero. NextExpected may go negative: 10 - 12 = -2.
TEST(NumberSets, FrequencyDividesTheRangeLength) {
  EXPECT_EQ(SetFrequency(4000, 400), 10);
  EXPECT_EQ(SetFrequency(500, 50), 10);
  EXPECT_EQ(SetFrequency(10, 3), 3);
  EXPECT_EQ(SetFrequency(10, 0), 0);
  EXPECT_EQ(NextExpected(10, 12), -2);
}

// Three sets over six draws: A hits draws 2 and 6, B draw 3, C draws 3 and 5.
class RankingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<std::array<int, 6>> draws = {{11, 22, 33, 44, 55, 66}, {1, 2, 3, 44, 55, 66},
                                                   {4, 5, 6, 7, 8, 9},       {11, 22, 33, 44, 55, 66},
                                                   {7, 8, 9, 44, 55, 66},    {1, 2, 3, 44, 55, 66}};
    for (const auto& n : draws) table.draws.push_back(MakeDraw(n, 90));
  }
  // Each set holds exactly three numbers and the threshold is 3, so a draw is a hit only when it
  // contains the whole set.
  std::vector<std::string> Order(const std::string& order) const {
    std::vector<std::string> names;
    for (const SetRow& row : RankNumberSets(table, sets, 3, 1, 6, order).rows) names.push_back(row.name);
    return names;
  }
  DrawTable table;
  const std::vector<NumberSet> sets = {{"A", {1, 2, 3}}, {"B", {4, 5, 6}}, {"C", {7, 8, 9}}};
};

// A and C both have 2 hits and frequency 6 / 2 = 3, yet C comes out ahead of A although the sets
// list A first. The ties are therefore not kept in input order, and a stable sort would break
// these expectations. The delays 3, 1 and 0 of B, C and A have no tie.
TEST_F(RankingTest, FourExchangePassesDecideTheOrderOfEqualKeys) {
  EXPECT_EQ(Order("sortite"), (std::vector<std::string>{"C", "A", "B"}));  // A and C tie on hits
  EXPECT_EQ(Order("ritardi"), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(Order("frequenze"), (std::vector<std::string>{"C", "A", "B"}));  // ascending; A and C tie
  EXPECT_EQ(Order("altro"), (std::vector<std::string>{"B", "C", "A"}));      // the order of the frequency pass
}

// The maxima are taken over the whole ranking and not from its first row: delay 3 and frequency 6
// both belong to B, which is ranked last by hits.
TEST_F(RankingTest, RowsKeepTheirValuesAndTheBarsTheirMaxima) {
  const SetRanking r = RankNumberSets(table, sets, 3, 1, 6, "sortite");
  EXPECT_EQ(r.rows[0].name, "C");
  EXPECT_EQ(r.rows[0].hits, 2);
  EXPECT_EQ(r.rows[0].delay, 1);
  EXPECT_EQ(r.rows[0].frequency, 3);
  EXPECT_EQ(r.rows[2].name, "B");
  EXPECT_EQ(r.rows[2].frequency, 6);
  EXPECT_EQ(r.maxHits, 2);
  EXPECT_EQ(r.maxDelay, 3);
  EXPECT_EQ(r.maxFrequency, 6);
}

// Draws 5 to 4 form an empty range, so the sort keys are equal and the nine rows must stay in the
// order of Decades().
TEST_F(RankingTest, AnEmptyRangeLeavesTheInitialOrderAndZeros) {
  const SetRanking r = RankNumberSets(table, Decades(), 3, 5, 4, "frequenze");
  ASSERT_EQ(r.rows.size(), 9u);
  for (std::size_t i = 0; i < r.rows.size(); ++i) {
    EXPECT_EQ(r.rows[i].name, Decades()[i].name);
    EXPECT_EQ(r.rows[i].hits + r.rows[i].delay + r.rows[i].frequency, 0);
  }
  EXPECT_EQ(r.maxHits + r.maxDelay + r.maxFrequency, 0);
}

}  // namespace
