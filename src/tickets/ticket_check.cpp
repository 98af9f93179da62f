// Checking twenty tickets against one draw.
#include "tickets/ticket_check.h"

#include <climits>

namespace tickets {

namespace {

// An absent position is passed over, so its default value 0 never matches a number 0. The plain
// flag plays no part: a position typed as "05" still holds 5.
bool Holds(const Ticket& ticket, int number) {
  for (const TicketEntry& e : ticket) {
    if (e.present && e.value == number) return true;
  }
  return false;
}

void Add(ClassCounts& to, const ClassCounts& amounts) {
  for (int c = 0; c < kWinClassCount; ++c) to[c] += amounts[c];
}

}  // namespace

const char* WinClassName(WinClass c) {
  switch (c) {
    case kSei:
      return "Sei";
    case kTre:
      return "Tre";
    case kQuattro:
      return "Quattro";
    case kCinque:
      return "Cinque";
    case kCinquePiu1:
      return "Cinque+1";
  }
  return "";
}

// Each amount is the number of ways to choose a class's numbers out of the hits. Five hits contain
// 10 different threes, 5 fours and 1 five; six contain 20, 15, 6 and 1. Fewer than three hits, or
// a count outside 3 to 6, leave every class at zero.
ClassCounts ClassIncrements(int mainHits, bool jolly) {
  ClassCounts out{};
  switch (mainHits) {
    case 3:
      out[kTre] = 1;
      break;
    case 4:
      out[kTre] = 4;
      out[kQuattro] = 1;
      break;
    case 5:
      out[kTre] = 10;
      out[kQuattro] = 5;
      out[kCinque] = 1;
      out[kCinquePiu1] = jolly ? 1 : 0;
      break;
    case 6:
      // Six main hits beside the Jolly need a draw that repeats a number: it wins nothing.
      if (!jolly) {
        out[kTre] = 20;
        out[kQuattro] = 15;
        out[kCinque] = 6;
        out[kSei] = 1;
      }
      break;
    default:
      break;
  }
  return out;
}

std::optional<int> PlainNumber(std::string_view text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) i = 1;
  if (i >= text.size()) return std::nullopt;
  if (text[i] == '0' && text.size() > i + 1) return std::nullopt;
  // The leading-zero test above lets "-0" through because nothing follows its zero, so it is
  // refused here.
  if (negative && text[i] == '0') return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // One past INT_MAX is let through because it is the magnitude of INT_MIN, so "-2147483648" is
    // accepted. Stopping at once beyond that keeps a long digit string from overflowing value. The
    // range test after the loop then refuses the positive 2147483648.
    if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return std::nullopt;
  return static_cast<int>(value);
}

// Hits are gathered first, because both marking passes and the class counts build on them. The
// yellow and red marks go in before the winning ones, which overwrite them, so swapping the two
// passes would hide the wins.
DrawCheck CheckDraw(const Tickets& tickets, const DrawBoxes& boxes) {
  DrawCheck out;
  for (int k = 0; k < kTicketCount; ++k) {
    for (int j = 0; j < kDrawBoxes; ++j) {
      out.hitFlags[k][j] = boxes[j] && Holds(tickets[k], *boxes[j]) ? 1 : 0;
      out.hitCounts[k] += out.hitFlags[k][j];
    }
  }

  // Every drawn number some ticket holds: its box, and each position holding it written plainly.
  for (int j = 0; j < kDrawBoxes; ++j) {
    if (!boxes[j]) continue;
    bool held = false;
    for (const Ticket& t : tickets) held = held || Holds(t, *boxes[j]);
    if (!held) continue;
    out.boxMarks[j] = j == kJollyBox ? Mark::Fuchsia : Mark::Red;
    for (int k = 0; k < kTicketCount; ++k) {
      for (int p = 0; p < kTicketPositions; ++p) {
        const TicketEntry& e = tickets[k][p];
        if (e.present && e.plain && e.value == *boxes[j]) out.ticketMarks[k][p] = Mark::Yellow;
      }
    }
  }

  // Winning tickets: main boxes 1 to 5, then the Jolly, then box 6, each mark over the earlier.
  constexpr int kWinOrder[] = {0, 1, 2, 3, 4, kJollyBox, 5};
  for (int k = 0; k < kTicketCount; ++k) {
    const int jolly = out.hitFlags[k][kJollyBox];
    const int mainHits = out.hitCounts[k] - jolly;
    if (mainHits >= 3) {
      for (const int j : kWinOrder) {
        // A set flag also proves that the box holds a number, so reading *boxes[j] below is valid.
        if (out.hitFlags[k][j] == 0) continue;
        const Mark mark = j == kJollyBox ? Mark::Fuchsia : Mark::Lime;
        out.boxMarks[j] = mark;
        for (int p = 0; p < kTicketPositions; ++p) {
          const TicketEntry& e = tickets[k][p];
          // The plain flag is not asked for here: a winning "05" turns lime although the pass
          // above left it unmarked.
          if (e.present && e.value == *boxes[j]) out.ticketMarks[k][p] = mark;
        }
      }
    }
    // The increments are added for every ticket, and win is set as soon as one of them is not
    // zero.
    const ClassCounts amounts = ClassIncrements(mainHits, jolly == 1);
    for (const int n : amounts) out.win = out.win || n != 0;
    Add(out.counts, amounts);
  }
  return out;
}

// Gives the same counts as CheckDraw does for seven filled boxes, without flags or marks. Hits are
// counted per drawn box, so a number repeated within a ticket still counts once.
ClassCounts CountDrawClasses(const Tickets& tickets, const std::array<int, kDrawBoxes>& draw) {
  ClassCounts out{};
  for (const Ticket& t : tickets) {
    int mainHits = 0;
    for (int j = 0; j < kJollyBox; ++j) mainHits += Holds(t, draw[j]) ? 1 : 0;
    Add(out, ClassIncrements(mainHits, Holds(t, draw[kJollyBox])));
  }
  return out;
}

}  // namespace tickets
