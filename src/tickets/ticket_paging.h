// The ticket list: splitting its lines into tickets and turning its pages of twenty.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "tickets/ticket_check.h"

namespace tickets {

inline constexpr int kPageSize = kTicketCount;

// Number i (1..6) of a list line: the two characters at positions 3i-2 and 3i-1 (1-based), a
// leading "0" dropped ("05" gives "5"); what lies beyond the end of the line is absent.
std::string TicketLineNumber(std::string_view line, int i);

// The six texts a line writes into a ticket: numbers 1 to 3 always, number i > 3 only while
// `numbersWritten` is at least i; a position not written is nothing (it keeps its text).
std::array<std::optional<std::string>, kTicketPositions> SplitTicketLine(std::string_view line, int numbersWritten);

// The list position a ticket label names: the number after "Scheda "; 0 when there is none.
int CaptionNumber(std::string_view caption);

enum class PageDirection { Forward, Back };

struct Page {
  int first = 0;  // the list line (0-based) shown in ticket 1; ticket k shows line first + k - 1
  bool backEnabled = false;
  bool forwardEnabled = false;
  int scrollLine = -1;  // the list line to bring into view; -1: the end of the list

  // Ticket k (1..20) has a line of a list of `length` lines.
  bool HasLine(int k, int length) const { return first + k - 1 < length; }
};

// The page of a list of `length` lines that a page button shows when the page on view ends with
// list position `lastShown` (the number of the twentieth ticket's label). Back never goes before
// the first line. Forward is disabled on a page with a ticket left without a line, back on the
// first page; the list scrolls so that the line 37 below the page's first comes into view.
Page TurnPage(int length, int lastShown, PageDirection direction);

// The first page of a list just handed over.
Page FirstPage(int length);

}  // namespace tickets
