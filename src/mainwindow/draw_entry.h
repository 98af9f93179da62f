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

// The 43-character archive line of a normalised entry whose fields all fit.
std::string BuildDrawLine(const DrawEntry& entry);

// The maximal runs of the digits 0-9 in `line`, in order.
std::vector<std::string> DigitTokens(std::string_view line);
