// The plain rules behind the main window's family: typed draw fields and their archive line,
// pasted tokens, moves by a number of draws, weekdays and the lucky numbers.
#include <gtest/gtest.h>

#include "mainwindow/draw_entry.h"
#include "mainwindow/draw_navigation.h"
#include "mainwindow/lucky_numbers.h"
#include "mainwindow/weekdays.h"
#include "ui/convert.h"

namespace {

// Calls free functions with literal input and compares the results with values written out by
// hand; no App or window is built. The field tests start from Example, an entry that passes the
// check, and alter it, so a failure points to the altered field. The parameterized suites pair a
// case struct with one test body, and the case's name or its numbers become part of the test's
// name. Text rules come first, then the arithmetic of moves, weekdays and lucky numbers.
DrawEntry Example() {
  DrawEntry e;
  e.numbers = {"05", "12", "33", "45", "67", "88", "09"};
  e.contest = "045";
  e.year = "2017";
  e.weekday = "Gi";
  e.day = "13";
  e.month = "04";
  return e;
}

TEST(DrawEntry, BuildsTheArchiveLine) {
  // The first "04" is the weekday code made from "Gi", the second is the month. The year field is
  // written twice, after the contest and at the end.
  EXPECT_EQ(BuildDrawLine(Example()), "05 12 33 45 67 88 09 045 2017 04 13 04 2017");
  // Seven numbers with their blanks take 21 characters, then 4 for the contest, 5 for the year, 3
  // each for weekday code, day and month, and 4 for the last year: 43.
  EXPECT_EQ(BuildDrawLine(Example()).size(), 43u);
}

TEST(DrawEntry, PadsSingleDigitsAndTheContest) {
  EXPECT_EQ(PadSingleDigit("5"), "05");
  // "0" is left at one character, unlike "5". A leading blank counts as a character, so " 5" is
  // already two long and stays as it is.
  EXPECT_EQ(PadSingleDigit("0"), "0");
  EXPECT_EQ(PadSingleDigit("12"), "12");
  EXPECT_EQ(PadSingleDigit(" 5"), " 5");
  EXPECT_EQ(ContestText("7"), "007");
  EXPECT_EQ(ContestText("45"), "045");
  EXPECT_EQ(ContestText("045"), "045");
  EXPECT_EQ(ContestText(" 45"), "045");
  EXPECT_THROW(ContestText("4a"), ui::ConvertError);
}

struct UnfitCase {
  const char* name;
  // A plain function pointer, so the lambdas in the case list must capture nothing.
  void (*change)(DrawEntry&);
  // Positions 0 to 5 stand for themselves; the seventh number, index 6, is reported as
  // kFieldJolly.
  int field;
  friend void PrintTo(const UnfitCase& c, std::ostream* os) { *os << c.name; }
};

class UnfitFields : public ::testing::TestWithParam<UnfitCase> {};

TEST_P(UnfitFields, AreFoundAndNamed) {
  DrawEntry e = Example();
  GetParam().change(e);
  const auto problem = FindUnfitField(e);
  // ASSERT rather than EXPECT: the lines below dereference the optional.
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->field, GetParam().field);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test and
  // the rest of the message stays free.
  EXPECT_EQ(problem->message.rfind("Attenzione: ", 0), 0u) << problem->message;
}

INSTANTIATE_TEST_SUITE_P(
    DrawEntry, UnfitFields,
    ::testing::Values(UnfitCase{"ThreeDigitNumber", [](DrawEntry& e) { e.numbers[2] = "123"; }, 2},
                      UnfitCase{"NumberWithBlank", [](DrawEntry& e) { e.numbers[0] = " 5"; }, 0},
                      UnfitCase{"SignedJolly", [](DrawEntry& e) { e.numbers[6] = "-1"; }, kFieldJolly},
                      UnfitCase{"FourDigitContest", [](DrawEntry& e) { e.contest = "1000"; }, kFieldContest},
                      UnfitCase{"NegativeContest", [](DrawEntry& e) { e.contest = "-05"; }, kFieldContest},
                      UnfitCase{"ThreeCharacterYear", [](DrawEntry& e) { e.year = "207"; }, kFieldYear},
                      UnfitCase{"TwoCharacterYear", [](DrawEntry& e) { e.year = "07"; }, kFieldYear},
                      UnfitCase{"UnknownWeekday", [](DrawEntry& e) { e.weekday = "gi"; }, kFieldWeekday},
                      UnfitCase{"EmptyDay", [](DrawEntry& e) { e.day = ""; }, kFieldDay},
                      UnfitCase{"LetterMonth", [](DrawEntry& e) { e.month = "0a"; }, kFieldMonth}),
    [](const auto& info) { return std::string(info.param.name); });

// A repeated number and a month 13 pass, so a caller cannot take a fitting entry for distinct
// numbers or a real date.
TEST(DrawEntry, AcceptsFieldsThatFitWithoutRangeTests) {
  DrawEntry e = Example();
  e.numbers[0] = "95";
  e.numbers[1] = "95";
  e.day = "31";
  e.month = "13";
  EXPECT_FALSE(FindUnfitField(e).has_value());
}

TEST(DrawEntry, SplitsPastedTextIntoDigitGroups) {
  // Anything that is not a digit ends a group, so the date gives three tokens. Tokens keep their
  // text: "04" is not shortened and "5" is not padded.
  EXPECT_EQ(DigitTokens("Concorso 45 del 13/04/2017: 5 12 33 45 67 88 Jolly 9"),
            (std::vector<std::string>{"45", "13", "04", "2017", "5", "12", "33", "45", "67", "88", "9"}));
  EXPECT_TRUE(DigitTokens("nessun numero").empty());
  EXPECT_EQ(DigitTokens("7"), (std::vector<std::string>{"7"}));
}

struct StepCase {
  int start;
  int step;
  bool forward;
  int draw;
  bool outside;
  friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.start << (c.forward ? " + " : " - ") << c.step; }
};

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, LandWithinTheArchive) {
  const StepCase& c = GetParam();
  // The archive has 100 draws in all the cases, so a landing is inside from 1 to 100.
  const StepTarget t = StepFrom(c.start, c.step, 100, c.forward);
  EXPECT_EQ(t.draw, c.draw);
  EXPECT_EQ(t.outside, c.outside);
}

// 10 back 15 would be -5 and 10 back 10 would be 0: both stop at 1 and count as outside, while 10
// back 9 lands on 1 and does not. A negative step turns the direction round, 10 - (-5) = 15. The
// last three cases pass the range of int, for example 100 + 2147483647, so the sum has to be made
// in a wider type.
INSTANTIATE_TEST_SUITE_P(DrawNavigation, Steps,
                         ::testing::Values(StepCase{10, 15, false, 1, true}, StepCase{10, 10, false, 1, true},
                                           StepCase{10, 9, false, 1, false}, StepCase{95, 5, true, 100, false},
                                           StepCase{95, 6, true, 100, true}, StepCase{10, -5, false, 15, false},
                                           StepCase{10, -20, true, 1, true}, StepCase{10, -200, false, 100, true},
                                           StepCase{100, 2147483647, true, 100, true},
                                           StepCase{1, 2147483647, false, 1, true},
                                           StepCase{1, -2147483647 - 1, false, 100, true}),
                         [](const ::testing::TestParamInfo<StepCase>& info) {
                           // "From10BackMinus5": a test's name takes letters, digits and '_' only.
                           const auto number = [](int n) {
                             // Widened before the sign change, because the negative of the lowest
                             // int does not fit an int.
                             return n < 0 ? "Minus" + std::to_string(-static_cast<long long>(n)) : std::to_string(n);
                           };
                           return "From" + number(info.param.start) + (info.param.forward ? "Forward" : "Back") +
                                  number(info.param.step);
                         });

TEST(Weekdays, NameAbbreviationAndCode) {
  EXPECT_EQ(WeekdayName(1), "lunedì");
  EXPECT_EQ(WeekdayName(7), "domenica");
  EXPECT_FALSE(WeekdayName(0));
  EXPECT_FALSE(WeekdayName(8));
  EXPECT_EQ(WeekdayAbbrevOfName("giovedì"), "Gi");
  EXPECT_FALSE(WeekdayAbbrevOfName("Giovedì"));
  EXPECT_EQ(WeekdayCodeOfAbbrev("Do"), "07");
  EXPECT_FALSE(WeekdayCodeOfAbbrev("do"));
  EXPECT_EQ(NextDrawWeekday("Ma"), "Gi");
  EXPECT_EQ(NextDrawWeekday("Gi"), "Sa");
  EXPECT_EQ(NextDrawWeekday("Sa"), "Ma");
  // "Lu" is outside the cycle Ma, Gi, Sa and comes back unchanged.
  EXPECT_EQ(NextDrawWeekday("Lu"), "Lu");
}

struct LuckyCase {
  std::array<int, 6> drawn;
  std::array<int, 6> shown;
  friend void PrintTo(const LuckyCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.drawn); }
};

class Lucky : public ::testing::TestWithParam<LuckyCase> {};

TEST_P(Lucky, OnePassAgainstRepeatsThenAscending) {
  EXPECT_EQ(ArrangeLuckyNumbers(GetParam().drawn), GetParam().shown);
}

// In the first case the second 5 is raised to 6, which now equals the third number, so that one
// goes to 7. In the second the last 5 becomes 6 beside the 6 already there.
INSTANTIATE_TEST_SUITE_P(LuckyNumbers, Lucky,
                         ::testing::Values(LuckyCase{{5, 5, 6, 20, 30, 40}, {5, 6, 7, 20, 30, 40}},
                                           // The pass is not repeated: a repeat can remain.
                                           LuckyCase{{5, 6, 5, 20, 30, 40}, {5, 6, 6, 20, 30, 40}},
                                           // 0 becomes 1, and a raised 89 reaches 90.
                                           LuckyCase{{89, 89, 0, 0, 45, 45}, {1, 2, 45, 46, 89, 90}}),
                         [](const ::testing::TestParamInfo<LuckyCase>& info) {
                           std::string name = "Drawn";
                           for (const int n : info.param.drawn) name += "_" + std::to_string(n);
                           return name;
                         });

}  // namespace
