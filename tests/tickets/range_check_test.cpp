// The range check against a direct count, draw by draw.
#include "tickets/range_check.h"

#include <gtest/gtest.h>

#include <vector>

namespace tickets {
namespace {

// 30 draws in which the tickets below win in some draws and not in others.
DrawTable ThirtyDraws() {
  // The remainder plus 1 keeps each number in 1..90, and the offsets 0, 11 to 55 keep the six of a
  // draw distinct. Draw 1, for example, is 8, 19, 30, 41, 52, 63.
  DrawTable table;
  for (int d = 1; d <= 30; ++d) {
    Draw draw;
    for (int i = 0; i < 6; ++i) draw.N[static_cast<std::size_t>(i)] = (d * 7 + i * 11) % 90 + 1;
    draw.Jolly = (d * 13) % 90 + 1;
    table.draws.push_back(draw);
  }
  return table;
}

// Ticket 0 has three numbers of draw 4, ticket 1 five of draw 9 plus its Jolly, ticket 2 all six
// of draw 9, and ticket 7 all six of draw 1. The table therefore needs at least nine draws.
Tickets SomeTickets(const DrawTable& table) {
  Tickets t{};
  auto set = [&t](int k, std::vector<int> numbers) {
    for (std::size_t p = 0; p < numbers.size(); ++p) t[k][p] = {true, numbers[p], true};
  };
  const Draw& d4 = table.At(4);
  const Draw& d9 = table.At(9);
  set(0, {d4.N[0], d4.N[1], d4.N[2], 1, 2, 3});
  set(1, {d9.N[0], d9.N[1], d9.N[2], d9.N[3], d9.N[4], d9.Jolly});
  set(2, {d9.N[0], d9.N[1], d9.N[2], d9.N[3], d9.N[4], d9.N[5]});
  set(7, {8, 19, 30, 41, 52, 63});
  return t;
}

// Counts one draw through CheckDraw, the reference that CheckRange is held against.
ClassCounts DirectCount(const DrawTable& table, const Tickets& tickets, int d) {
  const Draw& draw = table.At(d);
  DrawBoxes boxes;
  for (int j = 0; j < 6; ++j) boxes[j] = draw.N[static_cast<std::size_t>(j)];
  boxes[kJollyBox] = draw.Jolly;
  return CheckDraw(tickets, boxes).counts;
}

TEST(CheckRange, AgreesWithADirectCountOfEveryDraw) {
  const DrawTable table = ThirtyDraws();
  const Tickets tickets = SomeTickets(table);
  const RangeCheck range = CheckRange(table, tickets, 1, 30);

  ClassCounts totals{};
  std::array<std::vector<int>, kWinClassCount> draws;
  for (int d = 1; d <= 30; ++d) {
    const ClassCounts counts = DirectCount(table, tickets, d);
    for (int c = 0; c < kWinClassCount; ++c) {
      totals[c] += counts[c];
      // A draw is listed once per class, however many wins of that class it has.
      if (counts[c] != 0) draws[c].push_back(d);
    }
  }
  EXPECT_EQ(range.totals, totals);
  EXPECT_EQ(range.draws, draws);
  // These two keep the comparison from passing on tables full of zeros.
  EXPECT_GE(range.totals[kCinquePiu1], 1);
  EXPECT_GE(range.totals[kSei], 1);
  EXPECT_EQ(range.passes, 30);
  EXPECT_EQ(range.lastChecked, 30);
}

TEST(CheckRange, StaysWithinTheTable) {
  const DrawTable table = ThirtyDraws();
  const Tickets tickets = SomeTickets(table);
  RangeCheck range = CheckRange(table, tickets, 25, 1000);
  // Draws 25..30 are all that is left, hence six passes.
  EXPECT_EQ(range.passes, 6);
  EXPECT_EQ(range.lastChecked, 30);

  range = CheckRange(table, tickets, -5, 4);  // reads as draws 1..4
  EXPECT_EQ(range.lastChecked, 4);
  // Ticket 0 wins with three numbers in draw 4, so that draw must close the list.
  ASSERT_FALSE(range.draws[kTre].empty());
  EXPECT_EQ(range.draws[kTre].back(), 4);

  range = CheckRange(table, tickets, 9, 0);
  EXPECT_EQ(range.passes, 0);
  EXPECT_EQ(range.totals, ClassCounts{});

  // A start just past the last draw and an empty table both end without a pass.
  EXPECT_EQ(CheckRange(table, tickets, 31, 3).passes, 0);
  EXPECT_EQ(CheckRange(DrawTable{}, tickets, 1, 3).passes, 0);
}

TEST(CheckRange, ReportsProgressABoundedNumberOfTimes) {
  DrawTable table;
  for (int d = 0; d < 5000; ++d) table.draws.push_back(ThirtyDraws().draws[static_cast<std::size_t>(d % 30)]);
  std::vector<int> heard;
  // Empty tickets will do, since only the progress calls matter. Their number stays small for 5000
  // draws, and the last call must still report the end.
  CheckRange(table, Tickets{}, 1, 5000, [&heard](int n) { heard.push_back(n); });
  EXPECT_LE(heard.size(), 51u);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), 5000);
}

}  // namespace
}  // namespace tickets
