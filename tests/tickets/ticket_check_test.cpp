// Win classes and marks of twenty tickets against one draw.
#include "tickets/ticket_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tickets {
namespace {

// A ticket of the numbers given as texts ("" for an empty position).
Ticket T(std::vector<std::string> texts) {
  // Keeps the value and the written form apart: "05" gets the value 5 but plain stays false.
  // Positions that are empty or not listed remain absent.
  Ticket t;
  for (std::size_t p = 0; p < texts.size(); ++p) {
    if (texts[p].empty()) continue;
    t[p].present = true;
    t[p].value = std::stoi(texts[p]);
    t[p].plain = PlainNumber(texts[p]).has_value();
  }
  return t;
}

// A text that PlainNumber refuses, such as "05", leaves its box without a value. The seventh text
// is the Jolly.
DrawBoxes Boxes(std::vector<std::string> texts) {
  DrawBoxes b;
  for (std::size_t j = 0; j < texts.size(); ++j) b[j] = PlainNumber(texts[j]);
  return b;
}

const DrawBoxes kDraw = Boxes({"5", "12", "33", "47", "61", "90", "22"});

struct ClassRow {
  const char* name;
  int mainHits;
  bool jolly;
  ClassCounts expected;  // Sei, Tre, Quattro, Cinque, Cinque+1
  // Lets GoogleTest name the row in a failure message instead of dumping its bytes.
  friend void PrintTo(const ClassRow& c, std::ostream* os) { *os << c.name; }
};

class ClassIncrementsTest : public ::testing::TestWithParam<ClassRow> {};

TEST_P(ClassIncrementsTest, FollowsTheTable) {
  EXPECT_EQ(ClassIncrements(GetParam().mainHits, GetParam().jolly), GetParam().expected);
}

// Each class counts the combinations contained in the hits. Five hits hold 10 threes, 5 fours and
// 1 five; six hold 20, 15 and 6, plus the Sei itself. The Jolly adds something only at exactly
// five hits. Six hits and the Jolly would take seven numbers, more than a ticket has, and count as
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, ClassIncrementsTest,
    ::testing::Values(ClassRow{"Two", 2, false, {0, 0, 0, 0, 0}}, ClassRow{"TwoAndJolly", 2, true, {0, 0, 0, 0, 0}},
                      ClassRow{"Three", 3, false, {0, 1, 0, 0, 0}}, ClassRow{"ThreeAndJolly", 3, true, {0, 1, 0, 0, 0}},
                      ClassRow{"Four", 4, true, {0, 4, 1, 0, 0}}, ClassRow{"Five", 5, false, {0, 10, 5, 1, 0}},
                      ClassRow{"FiveAndJolly", 5, true, {0, 10, 5, 1, 1}}, ClassRow{"Six", 6, false, {1, 20, 15, 6, 0}},
                      ClassRow{"SixAndJolly", 6, true, {0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CheckRow {
  const char* name;
  std::vector<std::string> ticket;
  ClassCounts expected;
  friend void PrintTo(const CheckRow& c, std::ostream* os) { *os << c.name; }
};

class SingleTicketTest : public ::testing::TestWithParam<CheckRow> {};

TEST_P(SingleTicketTest, CountsItsClasses) {
  Tickets tickets{};
  // The other nineteen tickets stay empty, so the counts come from this one alone.
  tickets[3] = T(GetParam().ticket);
  const DrawCheck check = CheckDraw(tickets, kDraw);
  EXPECT_EQ(check.counts, GetParam().expected);
  EXPECT_EQ(check.win, GetParam().expected != ClassCounts{});
  // The count made from plain integers has to agree with the full check.
  EXPECT_EQ(CountDrawClasses(tickets, {5, 12, 33, 47, 61, 90, 22}), GetParam().expected);
}

// Six equal numbers meet a single drawn number and win nothing. A ticket of three numbers can
// still win, "05" counts by its value, and the reversed six shows that order does not matter.
INSTANTIATE_TEST_SUITE_P(
    Tickets, SingleTicketTest,
    ::testing::Values(CheckRow{"Nothing", {"1", "2", "3", "4", "6", "7"}, {0, 0, 0, 0, 0}},
                      CheckRow{"TwoAndJolly", {"5", "12", "22", "1", "2", "3"}, {0, 0, 0, 0, 0}},
                      CheckRow{"ThreeAndJolly", {"5", "12", "33", "22", "2", "3"}, {0, 1, 0, 0, 0}},
                      CheckRow{"FewerThanSix", {"5", "12", "33"}, {0, 1, 0, 0, 0}},
                      CheckRow{"SixEqual", {"5", "5", "5", "5", "5", "5"}, {0, 0, 0, 0, 0}},
                      CheckRow{"LeadingZero", {"05", "12", "33", "", "", ""}, {0, 1, 0, 0, 0}},
                      CheckRow{"FiveAndJolly", {"5", "12", "33", "47", "61", "22"}, {0, 10, 5, 1, 1}},
                      CheckRow{"Six", {"90", "61", "47", "33", "12", "5"}, {1, 20, 15, 6, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the first and the last of the twenty tickets, each with four hits: 4 + 4 threes and 1 + 1
// fours.
TEST(CheckDraw, AddsEveryTicket) {
  Tickets tickets{};
  tickets[0] = T({"5", "12", "33", "47", "1", "2"});
  tickets[19] = T({"47", "33", "12", "5", "3", "4"});
  const DrawCheck check = CheckDraw(tickets, kDraw);
  EXPECT_EQ(check.counts[kTre], 8);
  EXPECT_EQ(check.counts[kQuattro], 2);
  EXPECT_EQ(check.hitCounts[0], 4);
  EXPECT_EQ(check.hitFlags[19][3], 1);
}

// Two hits and the Jolly are no win. The drawn numbers turn red in the draw and yellow in the
// ticket, where the Jolly's number is yellow too; only the Jolly's own box is fuchsia.
TEST(CheckDraw, MarksHitsOfLosingTicketsRedAndYellow) {
  Tickets tickets{};
  tickets[0] = T({"5", "12", "22", "1", "2", "3"});
  const DrawCheck check = CheckDraw(tickets, kDraw);
  EXPECT_EQ(check.boxMarks[0], Mark::Red);
  EXPECT_EQ(check.boxMarks[1], Mark::Red);
  EXPECT_EQ(check.boxMarks[2], Mark::None);
  EXPECT_EQ(check.boxMarks[kJollyBox], Mark::Fuchsia);
  EXPECT_EQ(check.ticketMarks[0][0], Mark::Yellow);
  EXPECT_EQ(check.ticketMarks[0][2], Mark::Yellow);
  EXPECT_EQ(check.ticketMarks[0][3], Mark::None);
  EXPECT_FALSE(check.win);
}

TEST(CheckDraw, MarksWinningTicketsLimeAndTheirJollyFuchsia) {
  Tickets tickets{};
  tickets[0] = T({"5", "12", "33", "22", "2", "3"});
  tickets[1] = T({"33", "80", "81", "82", "83", "84"});
  const DrawCheck check = CheckDraw(tickets, kDraw);
  for (int p : {0, 1, 2}) EXPECT_EQ(check.ticketMarks[0][p], Mark::Lime) << p;
  EXPECT_EQ(check.ticketMarks[0][3], Mark::Fuchsia);
  EXPECT_EQ(check.ticketMarks[0][4], Mark::None);
  // The box of 33 is also hit by ticket 1, which loses and comes later. The lime of the winning
  // ticket must survive that.
  for (int j : {0, 1, 2}) EXPECT_EQ(check.boxMarks[j], Mark::Lime) << j;
  EXPECT_EQ(check.boxMarks[kJollyBox], Mark::Fuchsia);
  // The same drawn number stays yellow in a ticket that does not win.
  EXPECT_EQ(check.ticketMarks[1][0], Mark::Yellow);
}

TEST(CheckDraw, ComparesWrittenFormsForYellowAndValuesForHits) {
  Tickets tickets{};
  // Both tickets hit 5 by value, but the first has one hit and loses, while the second reaches
  // three and wins. So the same "05" is marked in one and not in the other.
  tickets[0] = T({"05", "1", "2"});
  tickets[1] = T({"05", "12", "33"});
  DrawCheck check = CheckDraw(tickets, kDraw);
  EXPECT_EQ(check.boxMarks[0], Mark::Lime);
  EXPECT_EQ(check.ticketMarks[0][0], Mark::None);  // not yellow: the texts differ
  EXPECT_EQ(check.ticketMarks[1][0], Mark::Lime);  // lime: the values agree

  // A draw box written with a leading zero matches nothing.
  check = CheckDraw(tickets, Boxes({"05", "12", "33", "47", "61", "90", "22"}));
  // The box has no value now, so the hit of "05" is lost although the ticket has not changed.
  EXPECT_EQ(check.hitFlags[0][0], 0);
  EXPECT_EQ(check.boxMarks[0], Mark::None);
}

TEST(CheckDraw, EmptyTicketsWinNothingAndMarkNothing) {
  // The drawn "0" checks that a position without a number is not taken for a zero.
  const DrawCheck check = CheckDraw(Tickets{}, Boxes({"0", "12", "33", "47", "61", "90", "22"}));
  EXPECT_EQ(check.counts, ClassCounts{});
  for (Mark m : check.boxMarks) EXPECT_EQ(m, Mark::None);
  EXPECT_FALSE(check.win);
}

// A text passes only if writing the number back gives the same text, which rules out "05", "+5"
// and "-0". The largest 32-bit integer is accepted, and one more is refused instead of wrapping
// round.
TEST(PlainNumber, AcceptsOnlyThePlainForm) {
  EXPECT_EQ(PlainNumber("5"), 5);
  EXPECT_EQ(PlainNumber("0"), 0);
  EXPECT_EQ(PlainNumber("-7"), -7);
  EXPECT_EQ(PlainNumber("2147483647"), 2147483647);
  for (const char* text : {"", "05", " 5", "+5", "-0", "-", "5a", "2147483648"}) {
    EXPECT_FALSE(PlainNumber(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace tickets
