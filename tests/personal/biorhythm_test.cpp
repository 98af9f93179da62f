// The biorhythm computation: dates, day counts, cycle days, phases, numbers, chart points, month steps.
#include "personal/biorhythm.h"

#include <gtest/gtest.h>

namespace {

// Dates are read and checked, turned into day numbers, and the days between birth and a reference
// date are split into positions within three cycles. From a position come the phase, the number
// derived from a drawn one, and the marker on the chart. The tests follow that path with a worked
// example, then check the tables and limits of its steps one at a time, and finally the date texts
// and month steps. They call plain functions and share no state.
struct DateCase {
  const char* text;
  bool valid;
  friend void PrintTo(const DateCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

// The text as a test's name, which takes letters, digits and '_' only: "01/01/1970" is "01_01_1970".
std::string DateCaseName(const ::testing::TestParamInfo<DateCase>& info) {
  std::string name;
  for (const char* c = info.param.text; *c; ++c) {
    // GoogleTest needs unique names, so a slash and a dash are replaced differently; otherwise
    // 01/01/1970 and 01-01-1970 would collide.
    if (*c == '/')
      name += '_';
    else if (*c == ' ')
      name += "Blank";
    else if (*c == '-')
      name += "Dash";
    else
      name += *c;
  }
  // The empty text is one of the cases, and a test name may not be empty.
  return name.empty() ? "Empty" : name;
}

class DateValidity : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateValidity, OneReaderDecides) { EXPECT_EQ(IsValidDate(GetParam().text), GetParam().valid) << GetParam().text; }

// A blank may stand for the leading zero of the day, but two blanks are no day. 2000 is a leap
// year and 1900 is not, being divisible by 100 but not by 400. Signs, other separators and
// trailing text are refused.
INSTANTIATE_TEST_SUITE_P(Dates, DateValidity,
                         ::testing::Values(DateCase{"01/01/1970", true}, DateCase{"29/02/2000", true},
                                           DateCase{" 5/03/2007", true}, DateCase{"31/12/9999", true},
                                           DateCase{"31/04/2001", false}, DateCase{"29/02/1900", false},
                                           DateCase{"29/02/2001", false}, DateCase{"00/01/1970", false},
                                           DateCase{"01/01/0000", false}, DateCase{"  /01/1970", false},
                                           DateCase{"01/13/1970", false}, DateCase{"1a/01/1970", false},
                                           DateCase{"01-01-1970", false}, DateCase{"", false},
                                           DateCase{"01/01/1970/1", false}, DateCase{"-1/01/1970", false}),
                         DateCaseName);

TEST(Biorhythm, DayNumbersCountFromTheEndOf1899) {
  EXPECT_EQ(DayNumber({30, 12, 1899}), 0);
  EXPECT_EQ(DayNumber({1, 1, 1970}), 25569);
  EXPECT_EQ(DayNumber({23, 11, 2006}), 39044);
  // The two days between 28 February and 1 March show that 29 February 2000 is counted.
  EXPECT_EQ(DayNumber({1, 3, 2000}) - DayNumber({28, 2, 2000}), 2);
}

TEST(Biorhythm, TheWorkedExample) {
  const auto birth = ParseDate("01/01/1970");
  ASSERT_TRUE(birth);
  const int count = DayNumber({23, 11, 2006}) - DayNumber(*birth);
  EXPECT_EQ(count, 13475);
  // Each position is the remainder of the day count by the cycle's length: 13475 is 585 times 23
  // plus 20, 481 times 28 plus 7, and 408 times 33 plus 11.
  const CycleDays days = CycleDaysFor(count);
  EXPECT_EQ(days.physical, 20);
  EXPECT_EQ(days.emotional, 7);
  EXPECT_EQ(days.intellectual, 11);

  const int drawn[3] = {22, 45, 88};
  // The rows follow the order of cycles and the columns that of the drawn numbers. A cell is the
  // drawn number plus the cycle day, less 90 when above it: 88+20=108 gives 18.
  const int expected[3][3] = {{42, 65, 18}, {29, 52, 5}, {33, 56, 9}};
  const BiorhythmCycle cycles[3] = {BiorhythmCycle::Physical, BiorhythmCycle::Emotional, BiorhythmCycle::Intellectual};
  for (int c = 0; c < 3; ++c) {
    for (int k = 0; k < 3; ++k) EXPECT_EQ(BiorhythmNumber(drawn[k], days.Day(cycles[c])), expected[c][k]);
  }

  EXPECT_EQ(PhaseOf(BiorhythmCycle::Physical, 20).mood, Mood::Negative);
  EXPECT_EQ(PhaseOf(BiorhythmCycle::Physical, 20).trend, Trend::Rising);
  EXPECT_EQ(PhaseOf(BiorhythmCycle::Emotional, 7).mood, Mood::Positive);
  EXPECT_EQ(PhaseOf(BiorhythmCycle::Emotional, 7).trend, Trend::Falling);
  EXPECT_EQ(PhaseOf(BiorhythmCycle::Intellectual, 11).trend, Trend::Falling);
  EXPECT_EQ(ChartMarkerTable(BiorhythmCycle::Physical, 20), (ChartPoint{484, 77}));
  EXPECT_EQ(ChartMarkerTable(BiorhythmCycle::Emotional, 7), (ChartPoint{150, 43}));
  EXPECT_EQ(ChartMarkerTable(BiorhythmCycle::Intellectual, 11), (ChartPoint{190, 82}));
}

// A run of days with the same phase; first and last both belong to it.
struct PhaseRow {
  BiorhythmCycle cycle;
  int first;
  int last;
  Mood mood;
  Trend trend;
};

TEST(Biorhythm, PhaseTableCoversEveryDayOfEachCycle) {
  using B = BiorhythmCycle;
  // The runs of a cycle must join without gaps, from 0 to 22, 27 or 32, because the loop tests
  // just the days listed and would not notice a missing one. The trend turns inside the positive
  // and negative runs, not where the mood changes.
  const PhaseRow rows[] = {
      {B::Physical, 0, 0, Mood::Critical, Trend::Rising},
      {B::Physical, 1, 5, Mood::Positive, Trend::Rising},
      {B::Physical, 6, 10, Mood::Positive, Trend::Falling},
      {B::Physical, 11, 11, Mood::Critical, Trend::Falling},
      {B::Physical, 12, 16, Mood::Negative, Trend::Falling},
      {B::Physical, 17, 22, Mood::Negative, Trend::Rising},
      {B::Emotional, 0, 0, Mood::Critical, Trend::Rising},
      {B::Emotional, 1, 6, Mood::Positive, Trend::Rising},
      {B::Emotional, 7, 12, Mood::Positive, Trend::Falling},
      {B::Emotional, 13, 13, Mood::Critical, Trend::Falling},
      {B::Emotional, 14, 20, Mood::Negative, Trend::Falling},
      {B::Emotional, 21, 27, Mood::Negative, Trend::Rising},
      {B::Intellectual, 0, 0, Mood::Critical, Trend::Rising},
      {B::Intellectual, 1, 7, Mood::Positive, Trend::Rising},
      {B::Intellectual, 8, 15, Mood::Positive, Trend::Falling},
      {B::Intellectual, 16, 16, Mood::Critical, Trend::Falling},
      {B::Intellectual, 17, 23, Mood::Negative, Trend::Falling},
      {B::Intellectual, 24, 32, Mood::Negative, Trend::Rising},
  };
  for (const PhaseRow& row : rows) {
    for (int day = row.first; day <= row.last; ++day) {
      const Phase phase = PhaseOf(row.cycle, day);
      EXPECT_EQ(phase.mood, row.mood) << static_cast<int>(row.cycle) << " day " << day;
      EXPECT_EQ(phase.trend, row.trend) << static_cast<int>(row.cycle) << " day " << day;
      // Favourable needs both conditions, so physical days 1 to 5 qualify while 6 to 10, positive
      // but falling, do not.
      EXPECT_EQ(phase.Favourable(), row.mood == Mood::Positive && row.trend == Trend::Rising);
    }
  }
  // The cycle's length is already outside it, since days count from 0; such a day gets None
  // instead of being wrapped round.
  EXPECT_EQ(PhaseOf(B::Physical, 23).mood, Mood::None);
  EXPECT_EQ(PhaseOf(B::Physical, -1).trend, Trend::None);
}

TEST(Biorhythm, NumbersWrapOnceAbove90) {
  // 90 is itself a valid number, so the subtraction starts at 91. The largest sum is 90 plus day
  // 32, or 122, so taking off 90 once is enough.
  EXPECT_EQ(BiorhythmNumber(88, 2), 90);
  EXPECT_EQ(BiorhythmNumber(88, 3), 1);
  EXPECT_EQ(BiorhythmNumber(90, 32), 32);
}

TEST(Biorhythm, ChartPointsStayInsideTheirTables) {
  EXPECT_EQ(ChartMarkerTable(BiorhythmCycle::Physical, 0), (ChartPoint{10, 53}));
  EXPECT_EQ(ChartMarkerTable(BiorhythmCycle::Physical, 22), (ChartPoint{529, 52}));
  EXPECT_EQ(ChartMarkerTable(BiorhythmCycle::Emotional, 27), (ChartPoint{529, 84}));
  EXPECT_EQ(ChartMarkerTable(BiorhythmCycle::Intellectual, 32), (ChartPoint{529, 116}));
  // A day outside the cycle gives no point, so a caller has to test the result before using its
  // coordinates.
  EXPECT_FALSE(ChartMarkerTable(BiorhythmCycle::Physical, 23));
  EXPECT_FALSE(ChartMarkerTable(BiorhythmCycle::Intellectual, -1));
}

TEST(Biorhythm, ReferenceDateTexts) {
  // The numeric form pads day and month with zeros, while the label with the month's name leaves
  // the day unpadded.
  EXPECT_EQ(ReferenceDateText({5, 3, 2007}), "05/03/2007");
  EXPECT_EQ(ReferenceDateLabel({23, 11, 2006}), "23 Novembre 2006");
  EXPECT_EQ(ReferenceDateLabel({5, 6, 2007}), "5 Giugno 2007");
}

TEST(Biorhythm, MonthStepsLandOnTheFirstAndCrossYears) {
  // Landing on day 1 avoids dates that do not exist, such as 31 February. A step back goes to the
  // previous month even from the middle of one, so 20 January gives 1 December and not 1 January.
  EXPECT_EQ(MonthStep({31, 1, 2007}, true), (CalendarDate{1, 2, 2007}));
  EXPECT_EQ(MonthStep({15, 3, 2007}, true), (CalendarDate{1, 4, 2007}));
  EXPECT_EQ(MonthStep({20, 12, 2006}, true), (CalendarDate{1, 1, 2007}));
  EXPECT_EQ(MonthStep({20, 1, 2007}, false), (CalendarDate{1, 12, 2006}));
  EXPECT_EQ(MonthStep({1, 5, 2007}, false), (CalendarDate{1, 4, 2007}));
}

}  // namespace
