// A draw as typed into the add and correct windows: normalising its fields, checking that each
// fits its fixed column of the archive line, building the line, and reading a pasted draw.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The fields in the windows' order: Edit1..Edit7 (six numbers and the Jolly), Edit8 (contest
// number), Edit9 (year), then the weekday, day and month combo boxes.
struct DrawEntry {
  std::array<std::string, 7> numbers;
  std::string contest;
  std::string year;
  std::string weekday;  // "Lu" .. "Do"
  std::string day;
  std::string month;
};

// Index of each field in that order, as FieldProblem::field reports it.
enum DrawEntryField : int {
  kFieldJolly = 6,
  kFieldContest = 7,
  kFieldYear = 8,
  kFieldWeekday = 9,
  kFieldDay = 10,
  kFieldMonth = 11,
};

// "1".."9" become "01".."09"; any other text stays.
std::string PadSingleDigit(const std::string& text);

// The contest number as three digits with leading zeros ("7" -> "007", "045" -> "045");
// throws ui::ConvertError for text that is not a whole number.
std::string ContestText(const std::string& text);

struct FieldProblem {
  int field;            // DrawEntryField order
  std::string message;  // what the user is told
};

// The first field that would break the fixed columns of the archive line (after normalising):
// numbers, day and month must be two digits, the contest three, the year four, the weekday one
// of the seven abbreviations.
std::optional<FieldProblem> FindUnfitField(const DrawEntry& entry);

// The first value no draw can have, in an entry whose fields all fit: a number outside 1..90, a
// number repeated among the seven (reported at its second place), a month outside 1..12, a day
// the month does not have, and, when `checkWeekday`, a weekday that is not the date's.
std::optional<FieldProblem> FindImpossibleDraw(const DrawEntry& entry, bool checkWeekday = true);

// The numbers and the date of a pasted draw (digit groups as pasted; a year of one or two digits
// reads as 20xx, as the add window completes it), checked as FindImpossibleDraw checks them.
std::optional<FieldProblem> FindImpossiblePaste(const std::array<std::string, 7>& numbers, const std::string& day,
                                                const std::string& month, const std::string& year);

// The 43-character archive line of a normalised entry whose fields all fit.
std::string BuildDrawLine(const DrawEntry& entry);

// The maximal runs of the digits 0-9 in `line`, in order.
std::vector<std::string> DigitTokens(std::string_view line);
