// Splitting list lines into tickets and turning the pages of a ticket list.
#include "tickets/ticket_paging.h"

#include <gtest/gtest.h>

namespace tickets {
namespace {

// Checks how a line of numbers is cut into optional texts, how a caption yields its number, and
// how a page turn follows from the list length, the end of the page on show and the direction. The
// tests share no state. The page turns come from a table with one test per row, and pages advance
// in steps of 20 lines.
TEST(SplitTicketLine, DropsLeadingZerosAndLeavesWhatIsMissingEmpty) {
  const auto six = SplitTicketLine("05 12 33 47 61 90", 6);
  const std::array<std::optional<std::string>, 6> expected = {"5", "12", "33", "47", "61", "90"};
  EXPECT_EQ(six, expected);

  const auto shortLine = SplitTicketLine("07 10", 6);
  EXPECT_EQ(shortLine[0], "7");
  EXPECT_EQ(shortLine[1], "10");
  // With the count at 6, positions the line does not reach hold an empty string, not a missing
  // value.
  EXPECT_EQ(shortLine[2], "");
  EXPECT_EQ(shortLine[5], "");
  EXPECT_EQ(SplitTicketLine("", 6)[0], "");
  // Dropping leading zeros stops at the last digit, so "00" becomes "0" and not an empty text.
  EXPECT_EQ(TicketLineNumber("00 01", 1), "0");
}

TEST(SplitTicketLine, WritesOnlyAsManyNumbersAsTheCountSays) {
  const auto four = SplitTicketLine("01 02 03 04 05 06", 4);
  EXPECT_EQ(four[3], "4");
  // Past the count an entry has no value at all, which a caller can tell apart from the empty text
  // of a short line.
  EXPECT_FALSE(four[4].has_value());
  EXPECT_FALSE(four[5].has_value());
  const auto none = SplitTicketLine("01 02 03 04 05 06", 0);
  EXPECT_EQ(none[2], "3");  // the first three always
  EXPECT_FALSE(none[3].has_value());
}

TEST(CaptionNumber, ReadsTheNumberAfterTheWord) {
  EXPECT_EQ(CaptionNumber("Scheda 7"), 7);
  EXPECT_EQ(CaptionNumber("Scheda 140"), 140);
  EXPECT_EQ(CaptionNumber("Scheda 1020"), 1020);
  EXPECT_EQ(CaptionNumber("Foglio 3"), 0);
}

struct PagingRow {
  const char* name;
  int length;
  // The end of the page on show in whole pages, not the last filled line: a 12-line list on its
  // first page still has 20 here.
  int lastShown;
  PageDirection direction;
  int first;
  bool back;
  bool forward;
  int scrollLine;
  friend void PrintTo(const PagingRow& c, std::ostream* os) { *os << c.name; }
};

class TurnPageTest : public ::testing::TestWithParam<PagingRow> {};

TEST_P(TurnPageTest, ShowsTheRightLinesAndButtons) {
  const PagingRow& r = GetParam();
  const Page page = TurnPage(r.length, r.lastShown, r.direction);
  EXPECT_EQ(page.first, r.first);
  EXPECT_EQ(page.backEnabled, r.back);
  EXPECT_EQ(page.forwardEnabled, r.forward);
  EXPECT_EQ(page.scrollLine, r.scrollLine);
}

constexpr auto kF = PageDirection::Forward;
constexpr auto kB = PageDirection::Back;

// Forward starts at lastShown; Back starts 40 lines before it, but not below 0, so 60 gives 20 and
// 20 gives 0. Forward stays enabled when the length reaches the new page's end: 40 lines turned
// from 20 end at 40, so it is on. The two scroll lines expected, 77 and 37, are both first + 37;
// the other rows expect -1.
INSTANTIATE_TEST_SUITE_P(Lists, TurnPageTest,
                         ::testing::Values(PagingRow{"Twelve_Forward", 12, 20, kF, 20, true, false, -1},
                                           PagingRow{"TwentyFive_Forward", 25, 20, kF, 20, true, false, -1},
                                           PagingRow{"TwentyFive_Back", 25, 40, kB, 0, false, true, -1},
                                           PagingRow{"Forty_Forward", 40, 20, kF, 20, true, true, -1},
                                           PagingRow{"Forty_ForwardAgain", 40, 40, kF, 40, true, false, -1},
                                           PagingRow{"Forty_BackFromThird", 40, 60, kB, 20, true, true, -1},
                                           PagingRow{"Hundred_ToThird", 100, 40, kF, 40, true, true, 77},
                                           PagingRow{"Fifty_ToSecond", 50, 20, kF, 20, true, true, -1},
                                           PagingRow{"BackBeforeTheStart", 100, 20, kB, 0, false, true, 37}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FirstPage, EnablesForwardOnlyForMoreThanAPage) {
  EXPECT_FALSE(FirstPage(12).forwardEnabled);
  EXPECT_FALSE(FirstPage(20).forwardEnabled);
  EXPECT_TRUE(FirstPage(21).forwardEnabled);
  EXPECT_FALSE(FirstPage(40).backEnabled);
  EXPECT_EQ(FirstPage(40).first, 0);
}

}  // namespace
}  // namespace tickets
