// The astral count, its ranking and the ten-number wheel.
#include "methods/astral_method.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "methods_test_support.h"

namespace {

using methodstest::MakeTable;

TEST(AstralCount, InputsTogetherAddPerPositionAndRepeatedInputsOnce) {
  // 5 and 17 stand together in the first draw only, and 12 in the second only, so each expected
  // count comes from a single draw.
  const DrawTable table = MakeTable({{1, 5, 2, 17, 3, 4}, {12, 20, 21, 22, 23, 24}});
  const NumberColumn both = CountCompanions(table, {5, 17, 0}, 1, 2);
  // 1 gains one for the 5 and one for the 17. The inputs gain only from each other, so each of
  // them ends at 1, and the 0 adds nothing.
  EXPECT_EQ(both[1], 2);
  EXPECT_EQ(both[4], 2);
  EXPECT_EQ(both[5], 1);
  EXPECT_EQ(both[17], 1);
  const NumberColumn twice = CountCompanions(table, {12, 12, 95}, 1, 2);
  // Entered twice, 12 still counts once; 95 matches no draw, and an input is never its own
  // companion.
  EXPECT_EQ(twice[20], 1);
  EXPECT_EQ(twice[12], 0);
}

TEST(AstralCount, RangeIsCutToTheArchiveAndEmptyWhenReversed) {
  const DrawTable table = MakeTable({{1, 2, 3, 4, 5, 6}, {1, 7, 8, 9, 10, 11}});
  // -5 to 900 becomes draws 1 to 2, where 7 appears beside 1 only in the second.
  EXPECT_EQ(CountCompanions(table, {1}, -5, 900)[7], 1);
  EXPECT_EQ(CountCompanions(table, {1}, 2, 1), NumberColumn{});
  NumberColumn none{};
  const NumberColumn order = RankByCount(none);
  // With all counts equal nothing is exchanged, and the numbers keep their natural order.
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(order[static_cast<std::size_t>(k)], k);
}

TEST(AstralCount, TiesFollowTheExchangeSort) {
  NumberColumn counts{};
  counts[1] = 1;
  counts[2] = 1;
  counts[3] = 2;
  const NumberColumn order = RankByCount(counts);
  // Starting from 1, 2, 3, the larger count of 3 makes it change places with 1, giving 3, 2, 1.
  // The tie between 2 and 1 is then left alone; a stable sort would give 3, 1, 2.
  EXPECT_EQ(order[1], 3);
  EXPECT_EQ(order[2], 2);
  EXPECT_EQ(order[3], 1);
}

TEST(TenNumberWheel, LinesAndRepeatWarning) {
  const std::array<std::string, 10> distinct = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  const std::string gap(13, ' ');
  const std::vector<std::string> expected = {"",
                                             "",
                                             "1 2 3 4 5 6" + gap + "1 5 6 7 8 9",
                                             "1 2 3 5 7 10" + gap + "2 3 4 8 9 10",
                                             "1 2 7 8 9 10" + gap + "2 4 5 6 7 10",
                                             "1 3 4 6 7 10" + gap + "2 5 6 8 9 10",
                                             "1 3 4 6 8 9" + gap + "3 4 5 7 8 9"};
  EXPECT_EQ(TenNumberWheelLines(distinct), expected);
  std::array<std::string, 10> repeated = distinct;
  // Labels go in by position: the eighth becomes 3, so "1 5 6 7 8 9" turns into "1 5 6 7 3 9"
  // without being sorted again.
  repeated[7] = "3";
  const auto lines = TenNumberWheelLines(repeated);
  // Six lines instead of seven, because the warning replaces the two empty lines at the top.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "ATTENZIONE SONO PRESENTI UNO O PIU' NUMERI DOPPI");
  EXPECT_EQ(lines[1], "1 2 3 4 5 6" + gap + "1 5 6 7 3 9");
}

TEST(TenNumberWheel, EveryPositionStandsInSixSestine) {
  std::array<std::string, 10> labels;
  // Single letters, because counting characters would go wrong with a label such as "10".
  for (int i = 0; i < 10; ++i) labels[static_cast<std::size_t>(i)] = std::string(1, static_cast<char>('a' + i));
  const auto lines = TenNumberWheelLines(labels);
  for (char c = 'a'; c <= 'j'; ++c) {
    int seen = 0;
    for (const auto& line : lines) seen += static_cast<int>(std::count(line.begin(), line.end(), c));
    // Ten sestine of six places make 60, shared equally among the ten positions.
    EXPECT_EQ(seen, 6) << c;
  }
}

}  // namespace
