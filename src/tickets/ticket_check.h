// Checking twenty tickets against one draw: the hits of each ticket, the win classes they make and
// the colours that mark them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tickets {

inline constexpr int kTicketCount = 20;
inline constexpr int kTicketPositions = 6;
inline constexpr int kDrawBoxes = 7;  // the six numbers in drawing order, then the Jolly
inline constexpr int kJollyBox = 6;

// The win classes, in the order their counters are kept.
enum WinClass : int { kSei = 0, kTre = 1, kQuattro = 2, kCinque = 3, kCinquePiu1 = 4 };
inline constexpr int kWinClassCount = 5;
using ClassCounts = std::array<int, kWinClassCount>;

// The order in which results are written: Tre, Quattro, Cinque, Cinque+1, Sei; and their names.
inline constexpr std::array<WinClass, kWinClassCount> kReportOrder = {kTre, kQuattro, kCinque, kCinquePiu1, kSei};
const char* WinClassName(WinClass c);

// The combinations of each class a ticket makes with a draw when it holds `mainHits` (0..6) of its
// six main numbers, `jolly` telling whether it holds the Jolly too. The Jolly adds only Cinque+1,
// and only beside five main hits.
ClassCounts ClassIncrements(int mainHits, bool jolly);

// One position of a ticket as the check reads it.
struct TicketEntry {
  bool present = false;  // the position holds a number; an empty position takes no part
  int value = 0;
  bool plain = false;  // the text is the value written plainly ("5", not "05" or " 5")
};
using Ticket = std::array<TicketEntry, kTicketPositions>;
using Tickets = std::array<Ticket, kTicketCount>;

// The draw boxes: the number each shows, or nothing when its text is not a number written plainly
// (such a box matches no ticket).
using DrawBoxes = std::array<std::optional<int>, kDrawBoxes>;

// The value of a text that is an integer written plainly: an optional minus, then digits without
// a leading zero ("0" itself is plain).
std::optional<int> PlainNumber(std::string_view text);

enum class Mark { None, Red, Fuchsia, Yellow, Lime };

struct DrawCheck {
  ClassCounts counts{};
  // Per ticket and draw box: 1 when the box's number is one of the ticket's numbers.
  std::array<std::array<int, kDrawBoxes>, kTicketCount> hitFlags{};
  std::array<int, kTicketCount> hitCounts{};  // the flags of a ticket added up, the Jolly's included
  std::array<std::array<Mark, kTicketPositions>, kTicketCount> ticketMarks{};
  std::array<Mark, kDrawBoxes> boxMarks{};
  bool win = false;  // some ticket added to some class
};

// Checks the tickets against the draw in `boxes`. A drawn number any ticket holds turns its box red
// (the Jolly's fuchsia) and every position holding it written plainly yellow; in a ticket holding
// at least three main numbers those numbers and their boxes turn lime, and a held Jolly fuchsia.
DrawCheck CheckDraw(const Tickets& tickets, const DrawBoxes& boxes);

// The classes only, for a draw whose seven numbers are known (the range check's inner step).
ClassCounts CountDrawClasses(const Tickets& tickets, const std::array<int, kDrawBoxes>& draw);

}  // namespace tickets
