// The numbers of a date and of a name.
#include "methods/numerology.h"

#include <gtest/gtest.h>

namespace {

using Error = NumerologyResult::Error;

// A day, month and year, or a first and last name, are turned here into a small number by adding
// digits or letter values. Date cases run as table rows through one parameterised test, and names,
// the letter table, the reduction step and the caption are checked directly. The tests share no
// state, so they can run in any order.
struct DateCase {
  const char* name;
  const char* day;
  const char* month;
  const char* year;
  Error error;
  int value;
  friend void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }
};

class DateNumbers : public testing::TestWithParam<DateCase> {};

TEST_P(DateNumbers, ValueOrRefusal) {
  const DateCase& c = GetParam();
  const NumerologyResult r = DateNumber(c.day, c.month, c.year);
  EXPECT_EQ(r.error, c.error);
  // A refused row carries 0 as a filler, so the value is compared just for accepted dates.
  if (c.error == Error::None) {
    EXPECT_EQ(r.value, c.value);
  }
}

INSTANTIATE_TEST_SUITE_P(Numerology, DateNumbers,
                         testing::Values(DateCase{"Aug1975", "15", "08", "1975", Error::None, 9},
                                         DateCase{"TotalNineteenShowsTen", "09", "09", "2008", Error::None, 10},
                                         DateCase{"LastDayOfYear", "31", "12", "1999", Error::None, 8},
                                         DateCase{"OutOfRangeDayAndMonthCountZero", "40", "13", "2000", Error::None, 2},
                                         DateCase{"EmptyField", "", "1", "2000", Error::EmptyField, 0},
                                         DateCase{"ShortYear", "1", "1", "75", Error::ShortYear, 0},
                                         DateCase{"DayNotANumberBeforeYear", "a", "1", "75", Error::NotANumber, 0},
                                         DateCase{"YearDigitNotANumber", "1", "1", "19x5", Error::NotANumber, 0}),
                         [](const testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

TEST(Numerology, NamesCountOnlyLowerCaseLetters) {
  // With the letter values tested below, mario is 4+1+9+9+6=29 and rossi 9+6+1+1+9=26; their 55
  // gives 10 and then 1. A capital adds nothing, so Mario Rossi drops m and r to 42, which gives
  // 6.
  EXPECT_EQ(NameNumber("mario", "rossi").value, 1);
  EXPECT_EQ(NameNumber("Mario", "Rossi").value, 6);
  EXPECT_EQ(NameNumber("al", "bo").value, 3);
  EXPECT_EQ(NameNumber("MARIO", "ROSSI").value, 0);
  EXPECT_EQ(NameNumber("", "rossi").error, Error::EmptyField);
}

TEST(Numerology, LetterTableAndReduction) {
  const std::string byValue[9] = {"ajs", "bkt", "clu", "dmv", "enw", "fox", "gpy", "hqz", "ir"};
  for (int v = 1; v <= 9; ++v) {
    for (char c : byValue[v - 1]) EXPECT_EQ(NumerologyLetterValue(c), v) << c;
  }
  EXPECT_EQ(NumerologyLetterValue('A'), 0);
  EXPECT_EQ(NumerologyLetterValue('1'), 0);
  // The expected 1 is not the full digit sum 1+0+4=5; it fits adding the first two digits. 19
  // stays at 10, with no second pass.
  EXPECT_EQ(NumerologyReduce(104), 1);
  EXPECT_EQ(NumerologyReduce(19), 10);
  EXPECT_EQ(NumerologyReduce(7), 7);
}

TEST(Numerology, TodayCaption) { EXPECT_EQ(TodayNumberCaption(5, 3, 2026), "Il numero di oggi: 5/Marzo/2026"); }

}  // namespace
