// The ticket list's lines and pages.
#include "tickets/ticket_paging.h"

#include <algorithm>

#include "tickets/ticket_check.h"

namespace tickets {

namespace {

// Cuts ticket list lines into numbers and works out which twenty lines the tickets show. The
// functions keep no state: the page on view is recovered from the number in a ticket label, which
// CaptionNumber reads and TurnPage takes as `lastShown`.
constexpr std::string_view kCaptionPrefix = "Scheda ";
constexpr int kScrollAhead = 37;

}  // namespace

std::string TicketLineNumber(std::string_view line, int i) {
  const std::size_t start = static_cast<std::size_t>(3 * (i - 1));
  // For i = 2 the field starts at 3, so "05 12 33" gives "12"; this test also guarantees that
  // field[0] exists.
  if (i < 1 || start >= line.size()) return "";
  std::string field(line.substr(start, 2));
  if (field[0] == '0') field.erase(0, 1);
  return field;
}

std::array<std::optional<std::string>, kTicketPositions> SplitTicketLine(std::string_view line, int numbersWritten) {
  std::array<std::optional<std::string>, kTicketPositions> out;
  for (int i = 1; i <= kTicketPositions; ++i) {
    if (i <= 3 || numbersWritten >= i) out[static_cast<std::size_t>(i - 1)] = TicketLineNumber(line, i);
  }
  return out;
}

int CaptionNumber(std::string_view caption) {
  if (caption.substr(0, kCaptionPrefix.size()) != kCaptionPrefix) return 0;
  long long n = 0;
  for (const char c : caption.substr(kCaptionPrefix.size())) {
    if (c < '0' || c > '9') break;
    // The cap keeps a long run of digits within int.
    n = std::min<long long>(n * 10 + (c - '0'), 1'000'000'000);
  }
  return static_cast<int>(n);
}

Page TurnPage(int length, int lastShown, PageDirection direction) {
  Page page;
  if (direction == PageDirection::Forward) {
    page.first = std::max(lastShown, 0);
    page.backEnabled = true;
  } else {
    page.first = std::max(lastShown - 2 * kPageSize, 0);
    page.backEnabled = page.first > 0;
  }
  // With 45 lines, forward from position 20 gives first = 20 and 40 <= 45 keeps forward enabled;
  // from 40, 60 > 45 disables it.
  page.forwardEnabled = page.first + kPageSize <= length;
  const int target = page.first + kScrollAhead;
  page.scrollLine = target < length ? target : -1;
  return page;
}

Page FirstPage(int length) {
  Page page;
  page.forwardEnabled = length > kPageSize;
  return page;
}

}  // namespace tickets
