// The biorhythm: dates as the window reads them, the day reached in the three cycles, the phases,
// the numbers built on the shown draw, the chart's marker points and the reference-date texts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct CalendarDate {
  int day = 0;
  int month = 0;
  int year = 0;
  bool operator==(const CalendarDate&) const = default;
};

// Three whole numbers separated by "/", read as day, month and year with blanks around each allowed,
// that form a real date of the Gregorian calendar with a year 1..9999. The one date reader of the
// window: the validity test and the day count both use it.
std::optional<CalendarDate> ParseDate(std::string_view text);
bool IsValidDate(std::string_view text);
int DaysInMonth(int month, int year);
// The day number (see DayNumber) of a date text; nothing when it is no date.
std::optional<int> DateToDayNumber(std::string_view text);

// The day count on which 30 December 1899 is day 0 (01/01/1970 is 25569).
int DayNumber(const CalendarDate& date);

// The reference date as the computation writes it: "05/03/2007".
std::string ReferenceDateText(const CalendarDate& date);
// The reference date as its label shows it: "23 Novembre 2006".
std::string ReferenceDateLabel(const CalendarDate& date);
const char* ItalianMonthName(int month);

enum class BiorhythmCycle { Physical = 0, Emotional = 1, Intellectual = 2 };
inline constexpr std::array<int, 3> kCyclePeriods = {23, 28, 33};

struct CycleDays {
  int physical = 0;
  int emotional = 0;
  int intellectual = 0;
  int Day(BiorhythmCycle cycle) const;
};
// The day reached in each cycle after `dayCount` days (0 or more).
CycleDays CycleDaysFor(int dayCount);

enum class Mood { None, Critical, Positive, Negative };
enum class Trend { None, Rising, Falling };
struct Phase {
  Mood mood = Mood::None;
  Trend trend = Trend::None;
  // Positive and rising: the best moment to play the cycle's numbers.
  bool Favourable() const { return mood == Mood::Positive && trend == Trend::Rising; }
};
Phase PhaseOf(BiorhythmCycle cycle, int cycleDay);

// A draw number plus a cycle day, brought back into 1..90 by one subtraction of 90.
int BiorhythmNumber(int drawNumber, int cycleDay);

struct ChartPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ChartPoint&) const = default;
};
// The chart marker table: the point of a cycle day on the pictured curve of its cycle, in pixels of
// the chart; nothing for a day outside the cycle.
std::optional<ChartPoint> ChartMarkerTable(BiorhythmCycle cycle, int cycleDay);

// One month forward or back, landing on the 1st of that month.
CalendarDate MonthStep(const CalendarDate& date, bool forward);
