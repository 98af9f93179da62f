// The archive's line format and the all-or-nothing parse of a list of lines.
#include "archive/archive_format.h"

#include <gtest/gtest.h>

#include "ui/convert.h"

namespace {

// A whole line is 43 characters: seven two-digit fields, a contest number of three digits, its
// year of four, then weekday, day, month and a four-digit year, with one separator column between
// neighbours.
constexpr const char* kExample = "05 12 33 45 67 88 09 045 2017 04 13 04 2017";
constexpr const char* kOther = "90 01 02 03 04 05 06 158 2025 06 27 12 2025";

// Turns the outcome of a parse into text. A line that parses gives "(parsed)", which equals none
// of the expected messages, so a wrongly accepted line fails its row.
std::string ConversionError(std::string_view line) {
  try {
    ParseDrawLine(line);
  } catch (const ui::ConvertError& e) {
    return e.what();
  }
  return "(parsed)";
}

TEST(DrawLine, ExampleLineGivesEveryField) {
  const Draw d = ParseDrawLine(kExample);
  EXPECT_EQ(d.N, (std::array<int, 6>{5, 12, 33, 45, 67, 88}));
  EXPECT_EQ(d.Jolly, 9);
  EXPECT_EQ(d.ContestNo, 45);
  EXPECT_EQ(d.ContestYear, 2017);
  EXPECT_EQ(d.WeekdayCode, 4);
  EXPECT_EQ(d.Day, 13);
  EXPECT_EQ(d.Month, 4);
  EXPECT_EQ(d.Year, 2017);
  // The integers 5, 9 and 45 must come back as "05", "09" and "045": formatting pads each field to
  // its width, or the columns after it would move.
  EXPECT_EQ(FormatDrawLine(d), kExample);
  EXPECT_EQ(FormatDrawLine(ParseDrawLine(kOther)), kOther);
}

TEST(DrawLine, OnlyTheFixedColumnsAreRead) {
  // Any character stands at a separator's column, text after column 43 is ignored, no range test.
  const Draw d = ParseDrawLine("95x12/33-45.67|88#09;045:2017,04_13*04 2017 and more");
  EXPECT_EQ(d.N[0], 95);
  EXPECT_EQ(d.Year, 2017);
  // Columns count characters: a non-ASCII separator (one byte on disk) does not shift the fields.
  EXPECT_EQ(ParseDrawLine("05è12 33 45 67 88 09 045 2017 04 13 04 2017àèìòù").N[1], 12);
  // Leading blanks and a sign, as the plain conversion accepts them.
  EXPECT_EQ(ParseDrawLine(" 5 12 33 45 67 88 +9 045 2017 04 13 04 2017").N[0], 5);
}

TEST(DrawLine, BadFieldStopsWithTheConversionErrorNamingIt) {
  struct Row {
    const char* line;
    const char* error;
  };
  // The line cut after "20" reports '' and not '20': the contest year at columns 26-29 still
  // converts from the two digits left, and the weekday at column 31 is the first field with
  // nothing in it.
  const Row rows[] = {
      // A two-digit contest number shifts every later field by one.
      {"05 12 33 45 67 88 09 45 2017 04 13 04 2017", "'45 ' is not a valid integer value"},
      {"05 12 33 45 67 88 09 045 20", "'' is not a valid integer value"},
      {"05 12 xx 45 67 88 09 045 2017 04 13 04 2017", "'xx' is not a valid integer value"},
      {"", "'' is not a valid integer value"},
  };
  for (const Row& row : rows) EXPECT_EQ(ConversionError(row.line), row.error) << row.line;
}

TEST(DrawLine, FitsOnlyValuesOfTheFieldsWidth) {
  const Draw good = ParseDrawLine(kExample);
  EXPECT_TRUE(FitsDrawLine(good));
  Draw d = good;
  d.N[2] = 100;
  EXPECT_FALSE(FitsDrawLine(d));
  d = good;
  d.ContestNo = 1000;
  EXPECT_FALSE(FitsDrawLine(d));
  d = good;
  // "-1" would fill the two columns of the day exactly, so the sign has to be refused as well as
  // the width.
  d.Day = -1;
  EXPECT_FALSE(FitsDrawLine(d));
  d = good;
  d.Year = 9999;
  EXPECT_TRUE(FitsDrawLine(d));
}

struct ListCase {
  const char* name;
  std::vector<std::string> lines;
  int draws;
  int badLine;
  const char* error;
  // GoogleTest finds this by argument-dependent lookup and prints the case name, not the raw bytes
  // of the struct, when a case fails.
  friend void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }
};

class ArchiveLines : public ::testing::TestWithParam<ListCase> {};

TEST_P(ArchiveLines, ParseAllOrNothing) {
  const ListCase& c = GetParam();
  const ArchiveParse parse = ParseArchiveLines(c.lines);
  EXPECT_EQ(parse.badLine, c.badLine);
  EXPECT_EQ(parse.error, c.error);
  EXPECT_EQ(parse.table.DrawCount(), c.draws);
  // Draws are numbered from 1 and the vector from 0, so draw 3 is compared with lines[2]. This
  // holds because the accepted lists have their draws first and empty lines only behind them.
  if (c.draws > 0) {
    EXPECT_EQ(parse.table.At(c.draws).Year, ParseDrawLine(c.lines[static_cast<std::size_t>(c.draws - 1)]).Year);
  }
}

const std::string kBadContest = "05 12 33 45 67 88 09 45 2017 04 13 04 2017";

// badLine counts from 1, and 0 means no line failed. Zero draws is no sign of failure by itself:
// "NoLines" and "OnlyEmptyLines" give 0 draws with an empty error. The names become part of the
// test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiveLines,
    ::testing::Values(
        ListCase{"ThreeDraws", {kExample, kOther, kExample}, 3, 0, ""},
        ListCase{"EmptyLinesAfterTheLastDraw", {kExample, kOther, "", ""}, 2, 0, ""},
        ListCase{"EmptyLineBetweenDraws", {kExample, "", kOther}, 0, 2, "'' is not a valid integer value"},
        ListCase{"BlankLineBetweenDraws", {kExample, "  ", kOther}, 0, 2, "'  ' is not a valid integer value"},
        ListCase{"BadLineInTheMiddle", {kExample, kBadContest, kOther}, 0, 2, "'45 ' is not a valid integer value"},
        ListCase{"LastLineCutShort",
                 {kExample, kOther, "05 12 33 45 67 88 09 045 20"},
                 0,
                 3,
                 "'' is not a valid integer value"},
        ListCase{"NoLines", {}, 0, 0, ""}, ListCase{"OnlyEmptyLines", {"", ""}, 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
