// Checking one column of a system against a shown draw.
#include "systems/system_check.h"

#include <algorithm>

#include "ui/convert.h"

namespace syscheck {

// Cuts numbers out of a column line, counts their matches with a draw and turns the count into
// winning classes. Numbers sit three characters apart: in "05 12 33" position 2 starts at 6 and
// gives "33", position 3 starts at 9, past the end, and gives "0".
std::string LinePiece(std::string_view line, int position) {
  const std::size_t start = static_cast<std::size_t>(position) * 3;
  if (start >= line.size()) return "0";
  return std::string(line.substr(start, 2));
}

TicketHits CountTicketHits(const std::vector<int>& numbers, const std::array<std::string, 7>& drawTexts) {
  TicketHits out;
  for (const int n : numbers) {
    const std::string text = ui::IntToStr(n);
    for (std::size_t box = 0; box < drawTexts.size(); ++box) {
      if (drawTexts[box] != text) continue;
      ++out.hits;
      if (box == tickets::kJollyBox) out.jolly = true;
    }
  }
  return out;
}

tickets::ClassCounts SystemTicketClasses(TicketHits hits) {
  if (hits.hits < 3 || hits.hits > 6) return {};
  // The Jolly is taken out of the count and passed separately: 6 hits with it become 5 and true.
  return tickets::ClassIncrements(hits.hits - (hits.jolly ? 1 : 0), hits.jolly);
}

int NonEmptyRowCount(const std::vector<std::string>& rows) {
  // Of 300 rows only the first 245 are looked at.
  const auto end = rows.begin() + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(rows.size()), kMaxSystemRows);
  return static_cast<int>(std::count_if(rows.begin(), end, [](const std::string& row) { return !row.empty(); }));
}

std::vector<std::string> FirstLines(const std::vector<std::string>& lines, int count) {
  // A negative count becomes 0 before the cast, which would otherwise make it a huge size.
  std::vector<std::string> out(static_cast<std::size_t>(std::max(count, 0)));
  for (std::size_t i = 0; i < out.size() && i < lines.size(); ++i) out[i] = lines[i];
  return out;
}

}  // namespace syscheck
