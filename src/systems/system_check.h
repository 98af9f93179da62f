// Checking one column of a system against a shown draw, and the columns a system window hands over.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tickets/ticket_check.h"

namespace syscheck {

// The rows a sestine system has at most: the largest built-in system's.
inline constexpr int kMaxSystemRows = 245;

// The two characters of number `position` (0..5) of a column line, as they stand ("05" stays "05");
// the characters the line lacks read as "0", a position that holds no number.
std::string LinePiece(std::string_view line, int position);

// How many of the column's numbers the seven draw texts (six numbers in drawing order, then the
// Jolly) hold: each number is compared, as decimal text without leading zeros, with each draw text,
// and every equal pair counts; `jolly` tells whether the Jolly was among them.
struct TicketHits {
  int hits = 0;
  bool jolly = false;
};
TicketHits CountTicketHits(const std::vector<int>& numbers, const std::array<std::string, 7>& drawTexts);

// The combinations of each class a column makes with `hits` hits, the Jolly counted among them:
// the ticket checker's increments, the Jolly standing in for the sixth number only in Cinque+1.
tickets::ClassCounts SystemTicketClasses(TicketHits hits);

// The number of non-empty lines among the first kMaxSystemRows lines of a system's rows.
int NonEmptyRowCount(const std::vector<std::string>& rows);

// Lines 0 .. count - 1 of `lines`, a line the list lacks handed over empty.
std::vector<std::string> FirstLines(const std::vector<std::string>& lines, int count);

}  // namespace syscheck
