// The hit check: distinct proposed numbers among the six, the Jolly's place and the classes won.
#include "methods/hit_check.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Pins how a proposal is scored against a draw of six numbers and a Jolly. ClassesForHits turns a
// hit count and a Jolly flag into five class counts, and the parameterised table checks it alone;
// the other tests go through CheckProposal, which also reports a flag per proposed position and
// where the Jolly stood. The shared draw uses multiples of 11, so the small filler numbers in the
// proposals cannot match it by accident.
constexpr SevenNumbers kDraw = {11, 22, 33, 44, 55, 66, 77};

struct ClassCase {
  int hits;
  bool jolly;
  HitClasses classes;
  friend void PrintTo(const ClassCase& c, std::ostream* os) {
    *os << c.hits << " hits" << (c.jolly ? " and the Jolly" : "");
  }
};

class HitClassTable : public ::testing::TestWithParam<ClassCase> {};

TEST_P(HitClassTable, CountsEveryChoiceOfTheHits) {
  EXPECT_EQ(ClassesForHits(GetParam().hits, GetParam().jolly), GetParam().classes);
}

// With h hits the first three classes count the choices of 3, 4 and 5 among them: 6 hits give 20,
// 15 and 6. The Jolly changes the result only at exactly 5 hits, where the fourth class becomes 1.
INSTANTIATE_TEST_SUITE_P(Classes, HitClassTable,
                         ::testing::Values(ClassCase{0, false, {}}, ClassCase{2, true, {}},
                                           ClassCase{3, false, {1, 0, 0, 0, 0}}, ClassCase{4, true, {4, 1, 0, 0, 0}},
                                           ClassCase{5, false, {10, 5, 1, 0, 0}}, ClassCase{5, true, {10, 5, 1, 1, 0}},
                                           ClassCase{6, true, {20, 15, 6, 0, 1}}),
                         [](const ::testing::TestParamInfo<ClassCase>& info) {
                           return std::to_string(info.param.hits) + "Hits" + (info.param.jolly ? "AndTheJolly" : "");
                         });

TEST(CheckProposal, ThreeMatchedNumbersNeverScoreAsASix) {
  // 11, 22 and 33 stand twice each (the custom method's numbers that are their own rivolto).
  const std::array<int, 8> proposal = {11, 22, 33, 44, 11, 22, 33, 44};
  // The Jolly here is 4, which is not proposed, so passing true adds nothing.
  const SevenNumbers draw = {11, 22, 33, 1, 2, 3, 4};
  const HitCheck check = CheckProposal(proposal, draw, true);
  EXPECT_EQ(check.hits, 3);
  EXPECT_EQ(check.classes, (HitClasses{1, 0, 0, 0, 0}));
  // Flags go by position, so six are set although only three distinct numbers matched.
  EXPECT_EQ(check.hit, (std::vector<bool>{true, true, true, false, true, true, true, false}));
}

TEST(CheckProposal, ColoursEveryHitLabelAndCountsDistinctNumbers) {
  const std::array<int, 10> proposal = {11, 5, 22, 6, 33, 7, 44, 8, 11, 9};
  const HitCheck check = CheckProposal(proposal, kDraw, false);
  EXPECT_EQ(check.hits, 4);
  EXPECT_EQ(check.classes, (HitClasses{4, 1, 0, 0, 0}));
  EXPECT_TRUE(check.hit[0]);
  EXPECT_TRUE(check.hit[8]);
  EXPECT_FALSE(check.hit[1]);
}

TEST(CheckProposal, TheJollyTakesNoPartButInTheCustomClass) {
  // 77 stands at indexes 5 and 7; the reported place counts from 1, hence 8.
  const std::array<int, 8> five = {11, 22, 33, 44, 55, 77, 1, 77};
  const HitCheck custom = CheckProposal(five, kDraw, true);
  EXPECT_EQ(custom.hits, 5);
  EXPECT_EQ(custom.jollyProposal, 8);  // the later of the two
  EXPECT_EQ(custom.classes, (HitClasses{10, 5, 1, 1, 0}));
  EXPECT_EQ(CheckProposal(five, kDraw, false).classes, (HitClasses{10, 5, 1, 0, 0}));

  const std::array<int, 10> twoAndJolly = {11, 22, 77, 1, 2, 3, 4, 5, 6, 7};
  const HitCheck fixed = CheckProposal(twoAndJolly, kDraw, false);
  EXPECT_EQ(fixed.hits, 2);
  EXPECT_FALSE(fixed.hit[2]);
  EXPECT_EQ(fixed.classes, HitClasses{});
}

TEST(CheckProposal, SixHits) {
  // Reversed order shows that a hit does not depend on its position.
  const std::array<int, 10> proposal = {66, 55, 44, 33, 22, 11, 1, 2, 3, 4};
  EXPECT_EQ(CheckProposal(proposal, kDraw, false).classes, (HitClasses{20, 15, 6, 0, 1}));
}

}  // namespace
