// The crossing of the six groups of suggested numbers and the marks of the crossed numbers.
#include "methods/crossed_results.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "methods_test_support.h"

namespace {

using methodstest::CrossedTexts;
using Texts = std::vector<std::string>;

// The groups hold 3, 3, 6, 6, 6 and 6 results. The index counts from 0, so the label numbered 7 in
// the cases below is index 6 and opens group 2.
TEST(CrossResults, TheGroupsOfTheThirtyResults) {
  const int expected[30] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5};
  for (std::size_t k = 0; k < 30; ++k) EXPECT_EQ(CrossedGroupOf(k), expected[k]) << k;
}

// Both maps are keyed by the label number, counted from 1, so a case names just the labels that
// matter. The numbers list is in the order in which the crossed numbers are first met.
struct CrossingCase {
  std::string name;
  std::map<int, std::string> at;
  Texts numbers;
  std::map<int, std::string> recorded;  // the non-empty slots of CrossedRecord
  friend void PrintTo(const CrossingCase& c, std::ostream* os) { *os << c.name; }
};

class CrossingTest : public ::testing::TestWithParam<CrossingCase> {};

// Looks at all thirty record slots and expects an empty text wherever the case names nothing, so a
// number recorded a second time fails as surely as a missing one.
TEST_P(CrossingTest, RecordsEachCrossedNumberOnceAtItsFirstResult) {
  const CrossingCase& c = GetParam();
  const Crossing crossing = CrossResults(CrossedTexts(c.at));
  EXPECT_EQ(crossing.numbers, c.numbers);
  for (std::size_t k = 0; k < 30; ++k) {
    const auto it = c.recorded.find(static_cast<int>(k) + 1);
    EXPECT_EQ(crossing.record[k], it == c.recorded.end() ? "" : it->second) << k + 1;
  }
}

// A number is crossed when it stands in two different groups; repeats inside one do not count.
// Labels 21 and 29 fall in groups 4 and 5 and cross, while 25 and 30 both fall in group 5 and do
// not. In RecordedEarlierInTheSameGroup labels 1 and 2 share group 0, and it is label 4 in group 1
// that makes the crossing, still recorded once at label 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrossingTest,
    ::testing::Values(CrossingCase{"Nothing", {}, {}, {}},
                      // Both weekly groups come from one window and still cross.
                      CrossingCase{"TheTwoWeeklyGroups", {{8, "33"}, {15, "33"}}, {"33"}, {{8, "33"}}},
                      CrossingCase{"ThreeGroupsRecordedOnce", {{2, "7"}, {22, "7"}, {25, "7"}}, {"7"}, {{2, "7"}}},
                      CrossingCase{"DelayWithFrequency", {{21, "9"}, {29, "9"}}, {"9"}, {{21, "9"}}},
                      CrossingCase{"OnlyAmongTheFrequencies", {{25, "9"}, {30, "9"}}, {}, {}},
                      CrossingCase{"TwiceInOneGroup", {{7, "9"}, {12, "9"}}, {}, {}},
                      CrossingCase{"InLabelOrder",
                                   {{1, "12"}, {30, "12"}, {5, "40"}, {15, "40"}},
                                   {"12", "40"},
                                   {{1, "12"}, {5, "40"}}},
                      // The second label of a number crossed again later is no new record.
                      CrossingCase{"RecordedEarlierInTheSameGroup", {{1, "5"}, {2, "5"}, {4, "5"}}, {"5"}, {{1, "5"}}},
                      CrossingCase{"EightCrossed",
                                   methodstest::kEightCrossed,
                                   {"1", "2", "3", "4", "5", "6", "7", "8"},
                                   {{1, "1"}, {2, "2"}, {3, "3"}, {7, "4"}, {8, "5"}, {9, "6"}, {19, "7"}, {20, "8"}}}),
    [](const ::testing::TestParamInfo<CrossingCase>& info) { return info.param.name; });

// The seventh text is the Jolly, so 40 is marked apart from the drawn 12, which marks both slots
// holding it. A slot reading "0" is free and stays unmarked even though the fourth text of the
// draw is "0" too.
TEST(CrossedHits, DrawnNumbersRedTheJollyYellowFreeSlotsNever) {
  const std::array<std::string, 6> slots = {"12", "40", "12", "77", "0", "0"};
  const std::array<std::string, 7> draw = {"3", "12", "50", "0", "61", "88", "40"};
  const CrossedHitMarks marks = FindCrossedHits(slots, draw);
  using M = CrossedMark;
  EXPECT_EQ(marks.slotMarks, (std::array<M, 6>{M::Drawn, M::Jolly, M::Drawn, M::Unmarked, M::Unmarked, M::Unmarked}));
  // A draw box reading "0" matches the free slots' caption, as texts are compared as they stand.
  EXPECT_EQ(marks.boxMarks,
            (std::array<M, 7>{M::Unmarked, M::Drawn, M::Unmarked, M::Drawn, M::Unmarked, M::Unmarked, M::Jolly}));
}

// A slot has room for one mark and the Jolly takes it over the drawn number. The boxes have a mark
// each, so both places holding the 5 keep their own.
TEST(CrossedHits, ANumberThatIsBothDrawnAndJollyShowsAsJolly) {
  const CrossedHitMarks marks = FindCrossedHits({"5", "0", "0", "0", "0", "0"}, {"5", "1", "2", "3", "4", "6", "5"});
  EXPECT_EQ(marks.slotMarks[0], CrossedMark::Jolly);
  EXPECT_EQ(marks.boxMarks[0], CrossedMark::Drawn);
  EXPECT_EQ(marks.boxMarks[6], CrossedMark::Jolly);
}

// Neither "07" nor " 7" equals "7": no text is turned into a number or trimmed first. The empty
// array stands for seven unmarked boxes, which relies on Unmarked being the zero value of the
// enum.
TEST(CrossedHits, TextsAreComparedAsTheyStand) {
  const CrossedHitMarks marks = FindCrossedHits({"7", "0", "0", "0", "0", "0"}, {"07", "1", "2", "3", "4", "6", " 7"});
  EXPECT_EQ(marks.slotMarks[0], CrossedMark::Unmarked);
  EXPECT_EQ(marks.boxMarks, (std::array<CrossedMark, 7>{}));
}

}  // namespace
