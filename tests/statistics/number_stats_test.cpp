// The delays, frequencies and decade statistics as plain computations, and their sorts.
#include "statistics/number_stats.h"

#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "statistics/exchange_sort.h"
#include "stats_test_support.h"

namespace {

using statstest::MakeTable;

// Slot 0 of a column is unused, so the rows are slots 1 to 90.
std::vector<int> Rows(const NumberColumn& order) { return std::vector<int>(order.begin() + 1, order.end()); }

// Starting order for the sorts: slot k holds number k, and slot 0 keeps its 0.
NumberColumn Identity() {
  NumberColumn order{};
  std::iota(order.begin() + 1, order.end(), 1);
  return order;
}

// Ten draws: 7 only in the 1st and 5th, 1 in every draw, 2 in the last, 90 never.
DrawTable TenDraws() {
  return MakeTable({{7, 1, 11, 12, 13, 14},
                    {1, 21, 22, 23, 24, 25},
                    {1, 31, 32, 33, 34, 35},
                    {1, 41, 42, 43, 44, 45},
                    {7, 1, 51, 52, 53, 54},
                    {1, 61, 62, 63, 64, 65},
                    {1, 71, 72, 73, 74, 75},
                    {1, 81, 82, 83, 84, 85},
                    {1, 86, 87, 88, 89, 11},
                    {1, 2, 12, 13, 14, 15}});
}

TEST(Delays, CurrentAndMaximumDelays) {
  NumberColumn delay{};
  NumberColumn maxDelay{};
  ComputeDelays(TenDraws(), 1, 10, delay, maxDelay);
  // Number 7 last came in draw 5, so its delay is 10 - 5 = 5. Its maximum is 5 - 1 = 4, because a
  // stretch that is still open does not enter the maximum.
  EXPECT_EQ(delay[7], 5);  // first and fifth draw of ten
  EXPECT_EQ(maxDelay[7], 4);
  EXPECT_EQ(delay[1], 0);  // every draw
  EXPECT_EQ(maxDelay[1], 1);
  // A number that never came has the whole range as its delay but a maximum of 0, since only a hit
  // closes a stretch.
  EXPECT_EQ(delay[90], 10);  // never
  EXPECT_EQ(maxDelay[90], 0);
  EXPECT_EQ(delay[2], 0);  // only in the last draw: the stretch from the start counts
  EXPECT_EQ(maxDelay[2], 10);
}

// The stretch up to the first hit is counted from just before the range, so a hit in its only draw
// gives a maximum of 1.
TEST(Delays, RangeOfOneDrawAndEmptyRange) {
  NumberColumn delay{};
  NumberColumn maxDelay{};
  ComputeDelays(TenDraws(), 5, 5, delay, maxDelay);
  EXPECT_EQ(delay[7], 0);
  EXPECT_EQ(maxDelay[7], 1);
  EXPECT_EQ(delay[8], 1);
  EXPECT_EQ(maxDelay[8], 0);

  // The columns still hold the results of the call above, such as delay[8] = 1. The zeros below
  // show that an empty range also clears them.
  ComputeDelays(TenDraws(), 6, 5, delay, maxDelay);
  for (int n = 1; n <= 90; ++n) {
    EXPECT_EQ(delay[n], 0);
    EXPECT_EQ(maxDelay[n], 0);
  }
}

// A column has slots 0 to 90, so counting 91 would write past its end and counting 0 would fill
// the unused slot. Number 1 appears only in the second draw, hence its maximum of 2.
TEST(Delays, NeverReadOutsideTheTableNorCountStrayNumbers) {
  // A damaged draw holding 0 and 91: they count for nothing and touch nothing.
  const DrawTable table = MakeTable({{0, 91, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}});
  NumberColumn delay{};
  NumberColumn maxDelay{};
  ComputeDelays(table, -3, 99, delay, maxDelay);  // cut to 1..2
  EXPECT_EQ(delay[1], 0);
  EXPECT_EQ(maxDelay[1], 2);
  EXPECT_EQ(delay[3], 0);
  EXPECT_EQ(maxDelay[3], 1);
  EXPECT_EQ(delay[0], 0);
}

TEST(Delays, EqualDelaysComeInTheExchangeSortsOrder) {
  NumberColumn order = Identity();
  NumberColumn delay{};
  NumberColumn maxDelay{};
  delay[30] = 9;
  delay[10] = 5;
  delay[20] = 5;
  // The exchange swaps slots i and j only when the later key is strictly greater. Slot 1 first
  // takes 10, sending 1 to slot 10, then takes 30, sending 10 to slot 30. Slot 2 takes 20 and
  // leaves 2 in slot 20. Slot 3 takes 10 back from slot 30 and leaves 3 there. That is why 1, 2
  // and 3 end up between the untouched numbers.
  SortDelayRows(order, delay, maxDelay, DelaySortKey::Delay);
  std::vector<int> expected = {30, 20, 10, 4, 5, 6, 7, 8, 9, 1};
  for (int n = 11; n <= 19; ++n) expected.push_back(n);
  expected.push_back(2);
  for (int n = 21; n <= 29; ++n) expected.push_back(n);
  expected.push_back(3);
  for (int n = 31; n <= 90; ++n) expected.push_back(n);
  EXPECT_EQ(Rows(order), expected);
  // Every number keeps its own delay.
  for (int k = 1; k <= 90; ++k)
    EXPECT_EQ(delay[k], order[k] == 30 ? 9 : (order[k] % 10 == 0 && order[k] <= 20 ? 5 : 0));
}

TEST(Delays, ResortsKeepEachNumberWithItsOwnValues) {
  NumberColumn order = Identity();
  NumberColumn delay{};
  NumberColumn maxDelay{};
  ComputeDelays(TenDraws(), 1, 10, delay, maxDelay);
  // The sorts rearrange the value columns in place together with the order, so after a sort slot k
  // belongs to number order[k] and no longer to number k. These copies keep the values by number
  // for the final comparison.
  const NumberColumn delayByNumber = delay;
  const NumberColumn maxByNumber = maxDelay;
  // The key of this sort is the delay minus the maximum delay, largest first.
  SortDelayRows(order, delay, maxDelay, DelaySortKey::Probability);
  for (int k = 1; k < 90; ++k) {
    EXPECT_GE(delay[k] - maxDelay[k], delay[k + 1] - maxDelay[k + 1]);
  }
  EXPECT_EQ(delay[1] - maxDelay[1], 10);  // never drawn: delay 10 over maximum 0
  SortDelayRows(order, delay, maxDelay, DelaySortKey::MaxDelay);
  for (int k = 1; k < 90; ++k) EXPECT_GE(maxDelay[k], maxDelay[k + 1]);
  // Sorting by number has to bring back the starting columns exactly, which shows that no earlier
  // sort separated a number from its values.
  SortDelayRows(order, delay, maxDelay, DelaySortKey::Number);
  EXPECT_EQ(order, Identity());
  EXPECT_EQ(delay, delayByNumber);
  EXPECT_EQ(maxDelay, maxByNumber);
}

TEST(Frequencies, OneDrawGivesTheExchangeSortsOrder) {
  NumberColumn hits{};
  ComputeFrequencies(MakeTable({{3, 17, 25, 40, 66, 88}}), 1, 1, hits);
  NumberColumn order = Identity();
  // Each of the first six slots takes the next drawn number and leaves its own number in that
  // place. Slot 3 already holds 1, displaced there by 3, so slot 25 receives 1 and not 3.
  SortFrequencyRows(order, hits, FrequencySortKey::Hits);
  std::vector<int> expected = {3, 17, 25, 40, 66, 88, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 2};
  for (int n = 18; n <= 24; ++n) expected.push_back(n);
  expected.push_back(1);
  for (int n = 26; n <= 39; ++n) expected.push_back(n);
  expected.push_back(4);
  for (int n = 41; n <= 65; ++n) expected.push_back(n);
  expected.push_back(5);
  for (int n = 67; n <= 87; ++n) expected.push_back(n);
  expected.insert(expected.end(), {6, 89, 90});
  EXPECT_EQ(Rows(order), expected);
  // The hits moved along with the order: the six drawn numbers now fill the first six rows.
  for (int k = 1; k <= 90; ++k) EXPECT_EQ(hits[k], k <= 6 ? 1 : 0);
}

TEST(Frequencies, CountOnlyTheSixNumbers) {
  const DrawTable table = MakeTable({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {1, 10, 11, 12, 13, 14}}, {45, 45, 45});
  NumberColumn hits{};
  ComputeFrequencies(table, 1, 3, hits);
  EXPECT_EQ(hits[1], 3);
  EXPECT_EQ(hits[2], 2);
  EXPECT_EQ(hits[45], 0);  // the Jolly never counts
  // Three draws of six numbers make 18; counting the Jolly 45 would make it 21.
  EXPECT_EQ(std::accumulate(hits.begin(), hits.end(), 0), 18);
}

// The quotient is written with up to fifteen significant digits and without trailing zeros. A
// divisor of 0 gives "0".
TEST(Frequencies, FrequencyTextHasADecimalComma) {
  EXPECT_EQ(FrequencyText(1000, 67), "14,9253731343284");
  EXPECT_EQ(FrequencyText(1000, 100), "10");
  EXPECT_EQ(FrequencyText(1000, 8), "125");
  EXPECT_EQ(FrequencyText(1000, 0), "0");
  EXPECT_EQ(FrequencyText(3, 2), "1,5");
}

// Both bounds are inclusive, and the callback returns false so that nothing is exchanged. The
// order of equal keys in the sorts depends on this sequence of pairs.
TEST(ExchangeSort, VisitsEveryPairInOrder) {
  std::vector<std::pair<int, int>> visited;
  ExchangeSort(
      1, 4,
      [&](int i, int j) {
        visited.emplace_back(i, j);
        return false;
      },
      [](int, int) {});
  const std::vector<std::pair<int, int>> expected = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
  EXPECT_EQ(visited, expected);
}

// 90 belongs to the first decade, and the others follow from n / 10 + 1, so 89 gives 9. Numbers
// outside 1 to 90 give 0, which is no decade, as the rows start at 1.
TEST(Decades, DecadeOfEveryNumber) {
  EXPECT_EQ(DecadeOf(90), 1);
  EXPECT_EQ(DecadeOf(1), 1);
  EXPECT_EQ(DecadeOf(9), 1);
  EXPECT_EQ(DecadeOf(10), 2);
  EXPECT_EQ(DecadeOf(89), 9);
  EXPECT_EQ(DecadeOf(0), 0);
  EXPECT_EQ(DecadeOf(91), 0);
}

// Five draws; "90-09" reaches three numbers (with 90 and 5) in draws 1 and 4, "20-29" in draw 2 only
// with its Jolly, "40-49" in every draw.
DrawTable FiveDraws() {
  return MakeTable({{90, 5, 7, 41, 42, 43},
                    {21, 22, 44, 45, 46, 60},
                    {40, 41, 42, 11, 12, 70},
                    {1, 2, 3, 47, 48, 49},
                    {40, 44, 45, 50, 61, 80}},
                   {0, 25, 0, 0, 0});
}

TEST(Decades, HitsDelaysMaximaAndFrequency) {
  const DecadeRows rows = ComputeDecadeStats(FiveDraws(), 1, 5, 3, false);
  EXPECT_EQ(rows[1].name, "90-09");
  EXPECT_EQ(rows[1].hits, 2);
  EXPECT_EQ(rows[1].delay, 1);
  EXPECT_EQ(rows[1].maxDelay, 3);   // first hit at draw 1 (1), then three draws later
  EXPECT_EQ(rows[1].frequency, 2);  // (5 - 1) / 2
  EXPECT_EQ(rows[3].hits, 0);       // "20-29" without the Jolly
  EXPECT_EQ(rows[3].delay, 5);
  EXPECT_EQ(rows[3].frequency, 0);
  EXPECT_EQ(rows[5].name, "40-49");
  EXPECT_EQ(rows[5].hits, 5);
  EXPECT_EQ(rows[5].maxDelay, 1);
  EXPECT_EQ(rows[5].delay, 0);

  // With the Jolly 25, draw 2 reaches three numbers of "20-29" (21, 22, 25). The stretch from the
  // start of the range to that hit is 2.
  const DecadeRows withJolly = ComputeDecadeStats(FiveDraws(), 1, 5, 3, true);
  EXPECT_EQ(withJolly[3].hits, 1);
  EXPECT_EQ(withJolly[3].maxDelay, 2);
}

// The stretches are measured within the range: draw 2 is the first of 2 to 4, so the first hit
// counts as 1 and not as 2.
TEST(Decades, ThresholdZeroMakesEveryDrawAHit) {
  const DecadeRows rows = ComputeDecadeStats(FiveDraws(), 2, 4, 0, false);
  for (int j = 1; j <= 9; ++j) {
    EXPECT_EQ(rows[j].hits, 3);
    EXPECT_EQ(rows[j].delay, 0);
    EXPECT_EQ(rows[j].maxDelay, 1);
  }
}

// Only "90-09" and "40-49" have hits here, 2 and 5. The rows are computed afresh between the
// sorts, because an earlier sort would otherwise decide the order of equal keys.
TEST(Decades, SortsByEachCriterion) {
  DecadeRows rows = ComputeDecadeStats(FiveDraws(), 1, 5, 3, false);
  SortDecadeRows(rows, DecadeCriterion::Frequency);  // ascending: decades without hits first
  EXPECT_EQ(rows[1].frequency, 0);
  EXPECT_EQ(rows[9].name, "90-09");
  rows = ComputeDecadeStats(FiveDraws(), 1, 5, 3, false);
  SortDecadeRows(rows, DecadeCriterion::Hits);
  EXPECT_EQ(rows[1].name, "40-49");
  EXPECT_EQ(rows[2].name, "90-09");
  rows = ComputeDecadeStats(FiveDraws(), 1, 5, 3, false);
  const DecadeRows unsorted = rows;
  // Criterion None must leave the rows untouched.
  SortDecadeRows(rows, DecadeCriterion::None);
  for (int j = 1; j <= 9; ++j) EXPECT_EQ(rows[j].name, unsorted[j].name);
  SortDecadeRows(rows, DecadeCriterion::Delay);
  for (int j = 1; j < 9; ++j) EXPECT_GE(rows[j].delay, rows[j + 1].delay);
}

// The words match exactly, so the capitalised "Ritardo" selects no criterion. A threshold word
// that is not accepted returns the second argument: "sei" falls back to 4 here, although
// ThresholdOfText reads it as 6.
TEST(Decades, WordsOfTheCombos) {
  EXPECT_EQ(DecadeCriterionFromText("sortita"), DecadeCriterion::Hits);
  EXPECT_EQ(DecadeCriterionFromText("Ritardo"), DecadeCriterion::None);
  EXPECT_EQ(DecadeThresholdFromText("quattro", 3), 4);
  EXPECT_EQ(DecadeThresholdFromText("sei", 4), 4);
}

}  // namespace
