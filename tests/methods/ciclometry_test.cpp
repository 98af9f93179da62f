// The ciclometric figure of a draw, the numbers derived from it and their hits.
#include "methods/ciclometry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Pairs one draw of six numbers plus the Jolly at the end with the figure it must give, where
// nullopt means no pair was found. PrintTo lets a failing case show its name instead of the raw
// object.
struct FigureCase {
  std::string name;
  SevenNumbers draw;
  bool includeJolly;
  std::optional<CiclometricFigure> figure;
  friend void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }
};

class FigureTest : public ::testing::TestWithParam<FigureCase> {};

// Comparing the whole optional covers the third number and the order of the pair too: for 70 ...
// 40 the figure is 70, 40, as drawn, and 40, 70 would fail.
TEST_P(FigureTest, FindsTheLastMatchingPair) {
  const FigureCase& c = GetParam();
  EXPECT_EQ(FindCiclometricFigure(c.draw, c.includeJolly), c.figure);
}

// A pair is two numbers 30 apart, and the third is the larger plus 30, less 90 once it passes 90:
// 80 gives 110 and so 20, while 60 gives exactly 90, which stays. In SixthWithJollyWinsLast three
// pairs match, 20-50, 3-33 and 33-63, so the case depends on the order of the tests and not on a
// single match.
INSTANTIATE_TEST_SUITE_P(
    Draws, FigureTest,
    ::testing::Values(
        // 20-50 matches first, 50-80 later and wins.
        FigureCase{"LastMatchWins", {20, 50, 80, 7, 33, 61, 0}, false, CiclometricFigure{50, 80, 20}},
        FigureCase{"SixtyApartIsNoPair", {20, 80, 1, 2, 3, 4, 5}, false, std::nullopt},
        FigureCase{"DrawOrderNotSize", {70, 1, 2, 40, 3, 4, 5}, false, CiclometricFigure{70, 40, 10}},
        FigureCase{"ThirdAboveWhenAtMostSixty", {12, 42, 1, 2, 3, 4, 5}, false, CiclometricFigure{12, 42, 72}},
        FigureCase{"ThirdAtNinety", {30, 60, 1, 2, 3, 4, 5}, false, CiclometricFigure{30, 60, 90}},
        FigureCase{"JollyLeftOut", {1, 2, 12, 3, 4, 5, 42}, false, std::nullopt},
        FigureCase{"JollyIncluded", {1, 2, 12, 3, 4, 5, 42}, true, CiclometricFigure{12, 42, 72}},
        // With the Jolly, the pair (6,7) is tested last and wins over every other match.
        FigureCase{"SixthWithJollyWinsLast", {20, 50, 3, 4, 5, 33, 63}, true, CiclometricFigure{33, 63, 3}},
        FigureCase{"JollyClosesButIsNoPart", {10, 40, 1, 2, 3, 4, 70}, false, CiclometricFigure{10, 40, 70}}),
    [](const ::testing::TestParamInfo<FigureCase>& info) { return info.param.name; });

// The opposite number lies 45 away on a circle of 90. The turn comes between 45 and 46: 45 + 45 is
// still 90, but 46 + 45 would be 91, so from 46 on 45 is taken off.
TEST(Ciclometry, DiametralNumbersAtTheBounds) {
  EXPECT_EQ(DiametralNumber(1), 46);
  EXPECT_EQ(DiametralNumber(45), 90);
  EXPECT_EQ(DiametralNumber(46), 1);
  EXPECT_EQ(DiametralNumber(90), 45);
}

// The ambi are four pairs laid flat, so entries 0-1, 2-3, 4-5 and 6-7 belong together. The
// exported six hold the same numbers without repeats: both ambate, the two of the pair, then their
// opposites.
struct DerivedCase {
  std::string name;
  CiclometricFigure figure;
  std::array<int, 8> ambi;
  std::array<int, 6> exported;
  friend void PrintTo(const DerivedCase& c, std::ostream* os) { *os << c.name; }
};

class DerivedTest : public ::testing::TestWithParam<DerivedCase> {};

// The figure is needed twice, for the derivation and again for the two lists, and both must get
// the same one because the lists mix its pair with the derived numbers.
TEST_P(DerivedTest, AmbateAmbiAndExportNumbers) {
  const DerivedCase& c = GetParam();
  const CiclometricNumbers numbers = DeriveCiclometricNumbers(c.figure);
  EXPECT_EQ(numbers.Ambi(c.figure), c.ambi);
  EXPECT_EQ(numbers.ExportNumbers(c.figure), c.exported);
}

// For 50 80 the first ambata is the middle, 65, and the second its opposite, 65 - 45 = 20; the
// opposites of the pair are 5 and 35. Middles of 45 and 47 sit on both sides of the turn: 45 gives
// 90, 47 gives 2.
INSTANTIATE_TEST_SUITE_P(
    Figures, DerivedTest,
    ::testing::Values(
        DerivedCase{"Example", {50, 80, 20}, {65, 50, 65, 80, 20, 5, 20, 35}, {65, 20, 50, 80, 5, 35}},
        DerivedCase{"Descending", {70, 40, 10}, {55, 70, 55, 40, 10, 25, 10, 85}, {55, 10, 70, 40, 25, 85}},
        DerivedCase{"AmbataAt45", {30, 60, 90}, {45, 30, 45, 60, 90, 75, 90, 15}, {45, 90, 30, 60, 75, 15}},
        DerivedCase{"AmbataAt47", {32, 62, 2}, {47, 32, 47, 62, 2, 77, 2, 17}, {47, 2, 32, 62, 77, 17}}),
    [](const ::testing::TestParamInfo<DerivedCase>& info) { return info.param.name; });

// A hit is flagged per entry and not per pair, so 65 in the last place marks both entries holding
// it, and 5 marks its own. Eight zeros, the state without a figure, hit nothing in a draw of real
// numbers.
TEST(Ciclometry, AmboHitsAreAmongTheSixDrawnNumbersInAnyPlace) {
  const std::array<int, 8> ambi = {65, 50, 65, 80, 20, 5, 20, 35};
  const auto hits = CiclometryAmboHits(ambi, {1, 2, 3, 4, 5, 65});
  EXPECT_EQ(hits, (std::array<bool, 8>{true, false, true, false, false, true, false, false}));
  EXPECT_EQ(CiclometryAmboHits({0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6}), (std::array<bool, 8>{}));
}

}  // namespace
