// The cabalistic and fortune methods over the worked draws, and their shared finishing step.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "methods/cabalistic_methods.h"
#include "methods/fortune_methods.h"

namespace {

// Pins the exact numbers the cabalistic and fortune methods show for known draws. Each row of the
// table names a method, a draw and the ten labels expected; one int holds either enum, and the
// cabalistic flag decides which family it is cast back to, so flag and method must agree. The
// remaining tests cover what the table leaves out: uniform draws, typed numbers outside 1 to 90,
// the GrandeCroce, the halving rule and the step that removes zeros and shifts repeats.
struct MethodCase {
  const char* name;
  bool cabalistic;
  int method;  // a CabalisticMethod or a FortuneMethod
  SevenNumbers draw;
  std::array<int, 10> shown;
  friend void PrintTo(const MethodCase& c, std::ostream* os) { *os << c.name; }
};

class MethodVectors : public ::testing::TestWithParam<MethodCase> {};

TEST_P(MethodVectors, ShowTheWorkedNumbers) {
  const MethodCase& c = GetParam();
  const auto got = c.cabalistic ? CabalisticNumbers(static_cast<CabalisticMethod>(c.method), c.draw)
                                : FortuneNumbers(static_cast<FortuneMethod>(c.method), c.draw);
  EXPECT_EQ(got, c.shown);
}

// Converts the enum to the int the shared case type stores; F does the same for the other family.
constexpr auto C = [](CabalisticMethod m) { return static_cast<int>(m); };
constexpr auto F = [](FortuneMethod m) { return static_cast<int>(m); };
using CM = CabalisticMethod;
using FM = FortuneMethod;
// Six numbers and then the Jolly, which the methods receive as the seventh value.
constexpr SevenNumbers kDrawA = {12, 25, 37, 48, 63, 81, 7};
constexpr SevenNumbers kDrawB = {12, 35, 47, 3, 81, 66, 20};
constexpr SevenNumbers kAll90 = {90, 90, 90, 90, 90, 90, 90};
constexpr SevenNumbers kAll1 = {1, 1, 1, 1, 1, 1, 1};

// Some expected rows repeat a number, such as 27 in PiccolaFreccia and 38 in Quadrato. That is the
// intended outcome of the finishing step, so code that uses a proposal must not count on ten
// different numbers. The order matters as well, since labels are compared one by one.
INSTANTIATE_TEST_SUITE_P(
    Worked, MethodVectors,
    ::testing::Values(
        // Repeats met after the fold, a fold of 108, a value that ends equal to a label already passed.
        MethodCase{"PiccolaCroce", true, C(CM::PiccolaCroce), kDrawA, {31, 66, 81, 38, 72, 57, 67, 45, 18, 86}},
        MethodCase{"GrandeFreccia", true, C(CM::GrandeFreccia), kDrawA, {8, 30, 50, 9, 69, 71, 31, 46, 1, 7}},
        MethodCase{"PiccolaFreccia", true, C(CM::PiccolaFreccia), kDrawA, {27, 48, 68, 26, 87, 89, 49, 65, 19, 27}},
        MethodCase{"Incognito", true, C(CM::Incognito), kDrawA, {47, 41, 52, 48, 6, 20, 36, 32, 79, 74}},
        MethodCase{"Palma", true, C(CM::Palma), kDrawA, {10, 4, 15, 11, 90, 77, 23, 25, 32, 44}},
        MethodCase{"Zeta", true, C(CM::Zeta), kDrawA, {70, 63, 18, 48, 45, 73, 82, 69, 36, 70}},
        MethodCase{"PiccolaCroceZero",
                   true,
                   C(CM::PiccolaCroce),
                   {68, 20, 3, 11, 72, 66, 51},
                   {1, 78, 66, 67, 69, 3, 2, 18, 40, 70}},
        MethodCase{"GrandeFrecciaRepeated90",
                   true,
                   C(CM::GrandeFreccia),
                   {66, 61, 81, 79, 24, 13, 58},
                   {90, 75, 60, 82, 40, 10, 41, 85, 13, 89}},
        MethodCase{
            "ZetaRepeated89", true, C(CM::Zeta), {39, 19, 12, 69, 89, 82, 6}, {76, 86, 29, 89, 31, 78, 90, 25, 22, 41}},
        MethodCase{
            "PalmaFarBelow", true, C(CM::Palma), {18, 1, 90, 2, 89, 42, 3}, {22, 23, 44, 9, 68, 88, 67, 49, 4, 27}},
        MethodCase{
            "ZetaFarAbove", true, C(CM::Zeta), {90, 82, 1, 89, 88, 87, 85}, {39, 43, 84, 85, 45, 35, 37, 76, 75, 1}},
        MethodCase{
            "Quadrato", false, F(FM::Quadrato), {89, 18, 35, 54, 33, 81, 86}, {20, 38, 73, 37, 1, 38, 39, 21, 66, 13}},
        MethodCase{"YExact90", false, F(FM::Y), {35, 53, 58, 32, 8, 6, 23}, {64, 50, 65, 90, 24, 26, 25, 89, 9, 87}},
        MethodCase{"AquiloneZero",
                   false,
                   F(FM::Aquilone),
                   {90, 40, 83, 74, 88, 58, 37},
                   {23, 34, 7, 16, 2, 32, 18, 39, 53, 1}},
        MethodCase{"QuadratoB", false, F(FM::Quadrato), kDrawB, {51, 25, 43, 8, 40, 75, 48, 28, 33, 4}},
        MethodCase{"AquiloneB", false, F(FM::Aquilone), kDrawB, {16, 9, 31, 75, 87, 12, 72, 43, 58, 66}},
        MethodCase{"ElleB", false, F(FM::Elle), kDrawB, {60, 53, 8, 52, 64, 79, 26, 87, 35, 43}},
        MethodCase{"YB", false, F(FM::Y), kDrawB, {36, 29, 86, 40, 52, 67, 2, 63, 23, 31}},
        MethodCase{"CavalliB", false, F(FM::Cavalli), kDrawB, {90, 12, 84, 6, 7, 8, 13, 89, 67, 75}},
        MethodCase{"RomboB", false, F(FM::Rombo), kDrawB, {51, 85, 18, 33, 79, 6, 22, 24, 52, 64}},
        MethodCase{"RettangoloB", false, F(FM::Rettangolo), kDrawB, {52, 54, 4, 48, 33, 21, 81, 25, 67, 79}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FortuneMethods, EveryMethodGivesTheSameNumbersOnUniformDraws) {
  for (FortuneMethod m : kFortuneMethods) {
    // The complement of 90 is 0, and sums or doubles of 0 stay 0. Each zero then shows as 1 and
    // moves up past the labels before it, which gives 1 to 10 whatever the method.
    EXPECT_EQ(FortuneNumbers(m, kAll90), (std::array<int, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << FortuneMethodName(m);
    // Near the top there is no room to move up: a repeated 90 steps back to 89 and a repeated 89
    // goes to 90, so the two alternate at the end.
    EXPECT_EQ(FortuneNumbers(m, kAll1), (std::array<int, 10>{86, 87, 88, 89, 90, 89, 90, 89, 90, 89}))
        << FortuneMethodName(m);
  }
}

TEST(FortuneMethods, ATypedNumberAbove90StaysNegative) {
  // Complement of 100 is -10: the Aquilone's sixth pair is twice it, and no reduction applies.
  const auto got = FortuneNumbers(FortuneMethod::Aquilone, {100, 40, 83, 74, 88, 58, 37});
  // The finishing step changes zeros and repeats but does not lift a negative value, so a fortune
  // number can lie outside 1 to 90 when the typed numbers do.
  EXPECT_EQ(got[9], -20);
}

TEST(CabalisticMethods, EveryNumberLiesIn1To90ForAnyTypedNumbers) {
  // Unlike the fortune methods, these must bring any input into range. Values such as 9000 and
  // -500 are too far out for a single step of 90 to be enough.
  const std::vector<SevenNumbers> draws = {{0, 0, 0, 0, 0, 0, 0}, {-500, 3, 9000, 12, -7, 32767, 1}, kAll90, kAll1};
  for (CabalisticMethod m : kCabalisticMethods) {
    for (const auto& d : draws) {
      for (int v : CabalisticNumbers(m, d)) {
        EXPECT_GE(v, 1) << CabalisticMethodName(m);
        EXPECT_LE(v, 90) << CabalisticMethodName(m);
      }
    }
  }
}

TEST(CabalisticMethods, GrandeCroceIsThePiccolaCroceOverMovedNumbers) {
  const SevenNumbers d = kDrawA;
  // For this draw the moved numbers are 12, 7, 37, 63, 25, 81, 48: the first, third and sixth stay
  // in place and the others change seats. The GrandeCroce has no row in the table, so this is what
  // pins its numbers.
  const SevenNumbers moved = {d[0], d[6], d[2], d[4], d[1], d[5], d[3]};
  EXPECT_EQ(CabalisticNumbers(CabalisticMethod::GrandeCroce, d),
            CabalisticNumbers(CabalisticMethod::PiccolaCroce, moved));
}

TEST(CabalisticMethods, HalvingLeavesSmallAndNegativeSumsAlone) {
  // The limit itself is left alone, and above it the division drops the remainder: 3 gives 1,
  // while 4 and 5 both give 2.
  EXPECT_EQ(HalveIfAbove2(2), 2);
  EXPECT_EQ(HalveIfAbove2(3), 1);
  EXPECT_EQ(HalveIfAbove2(4), 2);
  EXPECT_EQ(HalveIfAbove2(5), 2);
  EXPECT_EQ(HalveIfAbove2(-9), -9);
}

TEST(FinishProposal, ZeroShowsAsOneAndRepeatsMoveByOne) {
  // The leading 0 has to become 1 before the comparison, otherwise the 1 after it would not count
  // as a repeat. The last three values try the upper end, where moves go down as well as up.
  std::array<int, 5> v = {0, 1, 90, 90, 89};
  FinishProposal(v);
  // 1 meets 1 and becomes 2; the second 90 becomes 89, and the last 89 meets it and becomes 90, equal to
  // the third label, which it has already passed.
  EXPECT_EQ(v, (std::array<int, 5>{1, 2, 90, 89, 90}));
}

}  // namespace
