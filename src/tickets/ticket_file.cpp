// The ticket file.
#include "tickets/ticket_file.h"

namespace tickets {

namespace {

// Line (1-based, after the header) of position p (0-based) of ticket k (0-based).
int LineOf(int k, int p) { return p < 5 ? 1 + 5 * k + p : 1 + 5 * kTicketCount + k; }

}  // namespace

// LineOf reaches each index from 1 to 120 once, so no line is left unset. The second number of
// ticket 3 (k = 2, p = 1) goes to index 12, its sixth to 103.
std::vector<std::string> TicketFileLines(const TicketTexts& tickets) {
  std::vector<std::string> lines(kTicketFileLines);
  lines[0] = kTicketFileHeader;
  for (int k = 0; k < kTicketCount; ++k) {
    for (int p = 0; p < kTicketPositions; ++p) lines[static_cast<std::size_t>(LineOf(k, p))] = tickets[k][p];
  }
  return lines;
}

std::optional<TicketTexts> ReadTicketFile(const std::vector<std::string>& lines) {
  // The test for an empty file must come first, as lines[0] needs an element.
  if (lines.empty() || lines[0] != kTicketFileHeader) return std::nullopt;
  TicketTexts out;
  for (int k = 0; k < kTicketCount; ++k) {
    for (int p = 0; p < kTicketPositions; ++p) {
      const std::size_t line = static_cast<std::size_t>(LineOf(k, p));
      if (line < lines.size()) out[k][p] = lines[line];
    }
  }
  return out;
}

// ".." is refused anywhere in the name, so "a..b" fails too, and both slashes are refused on every
// platform.
bool IsPlainFileName(std::string_view name) {
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace tickets
