// The biorhythm computation, its phases, numbers, chart points and date texts.
#include "personal/biorhythm.h"

#include <charconv>

#include "ui/convert.h"

namespace {

// One field of a date: blanks around it, digits only inside.
std::optional<int> DateField(std::string_view field) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t last = field.find_last_not_of(' ');
  const std::string_view digits = field.substr(first, last - first + 1);
  // Four digits are enough for the year 9999 and keep the value small; "00012" is refused although
  // it is worth 12.
  if (digits.size() > 4) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first character that is no digit, so "1a" parses as 1 but does not
  // reach the end of the field.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // from_chars also accepts a minus sign, which this test refuses.
  if (digits.front() < '0' || digits.front() > '9') return std::nullopt;
  return value;
}

// The points of the pictured curves, by cycle day.
constexpr std::array<ChartPoint, 23> kPhysicalPoints = {{
    {10, 53},   {30, 41},   {60, 28},  {93, 17},  {116, 12}, {139, 11}, {162, 12}, {185, 17},
    {208, 25},  {231, 36},  {254, 49}, {277, 62}, {300, 76}, {323, 87}, {346, 96}, {369, 101},
    {392, 102}, {415, 100}, {438, 96}, {461, 87}, {484, 77}, {507, 64}, {529, 52},
}};
// The index is the cycle day, from 0 to 27. Each of the three tables runs from x 10 to x 529, so a
// longer cycle has its days closer together; a smaller y lies higher on the chart.
constexpr std::array<ChartPoint, 28> kEmotionalPoints = {{
    {10, 84},   {30, 73},   {50, 63},   {70, 56},   {90, 49},   {110, 45},  {130, 44},
    {150, 43},  {170, 46},  {190, 50},  {210, 57},  {230, 67},  {250, 78},  {270, 90},
    {290, 102}, {310, 113}, {330, 123}, {350, 130}, {370, 134}, {390, 135}, {410, 133},
    {430, 129}, {450, 123}, {465, 118}, {480, 111}, {495, 104}, {510, 95},  {529, 84},
}};
constexpr std::array<ChartPoint, 33> kIntellectualPoints = {{
    {10, 116},  {30, 106},  {45, 99},   {60, 92},   {80, 85},   {95, 80},   {110, 77},  {125, 75},  {140, 74},
    {160, 76},  {175, 78},  {190, 82},  {205, 88},  {220, 94},  {240, 104}, {255, 113}, {270, 122}, {285, 131},
    {300, 140}, {320, 150}, {335, 156}, {350, 161}, {370, 166}, {385, 167}, {400, 166}, {420, 164}, {435, 160},
    {450, 155}, {470, 148}, {485, 142}, {500, 133}, {515, 124}, {529, 116},
}};

}  // namespace

int DaysInMonth(int month, int year) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  // Century years are leap only when 400 divides them: 1900 has 28 days in February, 2000 has 29.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

std::optional<CalendarDate> ParseDate(std::string_view text) {
  const std::size_t a = text.find('/');
  if (a == std::string_view::npos) return std::nullopt;
  const std::size_t b = text.find('/', a + 1);
  // Exactly two slashes are accepted, so "1/2/3/4" is no date.
  if (b == std::string_view::npos || text.find('/', b + 1) != std::string_view::npos) return std::nullopt;
  const auto day = DateField(text.substr(0, a));
  const auto month = DateField(text.substr(a + 1, b - a - 1));
  const auto year = DateField(text.substr(b + 1));
  if (!day || !month || !year) return std::nullopt;
  // The year is taken as written, so "05/03/07" is a day of the year 7.
  if (*year < 1 || *year > 9999 || *month < 1 || *month > 12) return std::nullopt;
  if (*day < 1 || *day > DaysInMonth(*month, *year)) return std::nullopt;
  return CalendarDate{*day, *month, *year};
}

bool IsValidDate(std::string_view text) { return ParseDate(text).has_value(); }

std::optional<int> DateToDayNumber(std::string_view text) {
  const auto date = ParseDate(text);
  if (!date) return std::nullopt;
  return DayNumber(*date);
}

int DayNumber(const CalendarDate& date) {
  // Days from 1 March of year 0 (proleptic Gregorian), shifted so that 30/12/1899 is 0.
  const int y = date.month <= 2 ? date.year - 1 : date.year;
  // Whole blocks of 400 years, rounded down for negative years too, so that `yoe` stays within
  // 0..399.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  // March counts as month 0 and February as month 11, which puts the leap day at the end of the
  // counted year.
  const int mp = (date.month + 9) % 12;
  // The fraction gives the days before the month: April is month 1, and (153 + 2) / 5 is 31, the
  // length of March.
  const int doy = (153 * mp + 2) / 5 + date.day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 01/01/1970, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468 is
  // 0, and the shift below makes it 25569.
  const int civil = era * 146097 + doe - 719468;  // days since 01/01/1970
  return civil + 25569;
}

std::string ReferenceDateText(const CalendarDate& date) {
  return ui::IntToStrPad(date.day, 2) + "/" + ui::IntToStrPad(date.month, 2) + "/" + ui::IntToStr(date.year);
}

const char* ItalianMonthName(int month) {
  static constexpr std::array<const char*, 12> kNames = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                                         "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                                         "Settembre", "Ottobre",  "Novembre", "Dicembre"};
  return month >= 1 && month <= 12 ? kNames[static_cast<std::size_t>(month - 1)] : "";
}

std::string ReferenceDateLabel(const CalendarDate& date) {
  return ui::IntToStr(date.day) + " " + ItalianMonthName(date.month) + " " + ui::IntToStr(date.year);
}

int CycleDays::Day(BiorhythmCycle cycle) const {
  switch (cycle) {
    case BiorhythmCycle::Physical:
      return physical;
    case BiorhythmCycle::Emotional:
      return emotional;
    case BiorhythmCycle::Intellectual:
      return intellectual;
  }
  return 0;
}

// Days count from 0, the birth date itself. After 10000 days the remainders are 18, 4 and 1. A
// negative count would leave negative remainders, for which PhaseOf and ChartMarkerTable have no
// answer, so the caller refuses it beforehand.
CycleDays CycleDaysFor(int dayCount) { return {dayCount % 23, dayCount % 28, dayCount % 33}; }

Phase PhaseOf(BiorhythmCycle cycle, int day) {
  // Last day of each stretch: positive rising, positive falling, the critical falling day,
  // negative falling; the negative rising stretch runs to the end of the period.
  struct Bounds {
    int posRising, posFalling, critical, negFalling;
  };
  // The rows follow the numeric values of BiorhythmCycle. The first one reads: days 1 to 5
  // positive rising, 6 to 10 positive falling, 11 critical, 12 to 16 negative falling, 17 to 22
  // negative rising.
  static constexpr std::array<Bounds, 3> kBounds = {{{5, 10, 11, 16}, {6, 12, 13, 20}, {7, 15, 16, 23}}};
  const Bounds& b = kBounds[static_cast<std::size_t>(cycle)];
  const int period = kCyclePeriods[static_cast<std::size_t>(cycle)];
  // Day 0 is the other critical day; the table does not hold it, and without this line it would
  // pass as positive rising.
  if (day == 0) return {Mood::Critical, Trend::Rising};
  if (day < 0 || day >= period) return {};
  // The tests depend on their order, since each compares only with the end of its own stretch.
  if (day <= b.posRising) return {Mood::Positive, Trend::Rising};
  if (day <= b.posFalling) return {Mood::Positive, Trend::Falling};
  if (day == b.critical) return {Mood::Critical, Trend::Falling};
  if (day <= b.negFalling) return {Mood::Negative, Trend::Falling};
  return {Mood::Negative, Trend::Rising};
}

// With a draw number in 1..90 the largest sum is 90 + 32 = 122, so one subtraction is enough: 85 +
// 10 gives 5, while a sum of exactly 90 stays 90.
int BiorhythmNumber(int drawNumber, int cycleDay) {
  const int v = drawNumber + cycleDay;
  return v > 90 ? v - 90 : v;
}

std::optional<ChartPoint> ChartMarkerTable(BiorhythmCycle cycle, int day) {
  // Refused before the cast, which would turn a negative day into a huge index.
  if (day < 0) return std::nullopt;
  const auto at = static_cast<std::size_t>(day);
  switch (cycle) {
    case BiorhythmCycle::Physical:
      if (at < kPhysicalPoints.size()) return kPhysicalPoints[at];
      break;
    case BiorhythmCycle::Emotional:
      if (at < kEmotionalPoints.size()) return kEmotionalPoints[at];
      break;
    case BiorhythmCycle::Intellectual:
      if (at < kIntellectualPoints.size()) return kIntellectualPoints[at];
      break;
  }
  return std::nullopt;
}

CalendarDate MonthStep(const CalendarDate& date, bool forward) {
  // The 1st exists in every month, so a step from 31 January cannot land on a day that February
  // lacks.
  CalendarDate next{1, date.month, date.year};
  if (forward) {
    if (++next.month > 12) {
      next.month = 1;
      ++next.year;
    }
  } else if (--next.month < 1) {
    // From January 2007 back is December 2006.
    next.month = 12;
    --next.year;
  }
  return next;
}
