// *.SIS documents of the sestine window.
#include "systems/sestine_document.h"

#include <algorithm>

#include "ui/convert.h"

namespace systems {

namespace {

// Shared by the two rejections in ReadSis, a wrong header and an impossible row count. A system or
// count line that is not a number leaves through ui::StrToInt instead.
constexpr const char* kInvalidFile = "Attenzione: il file che stai cercando di aprire non è valido";
// The 32 numbers fill indices 2 to 33, which puts the cost on 34. SisLines writes in this same
// fixed order, so a line added there shifts these constants too.
constexpr int kFirstNumberLine = 2;  // 0-based index of e1's line
constexpr int kCostLine = 34;
constexpr int kDrawLine = 35;
constexpr int kCountLine = 36;
constexpr int kFirstRowLine = 37;

// A missing line reads as empty text, so a short file reaches the checks in ReadSis instead of an
// index past the end. The static string keeps the returned reference valid.
const std::string& LineAt(const std::vector<std::string>& lines, int i) {
  static const std::string empty;
  return i >= 0 && i < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i)] : empty;
}

}  // namespace

std::vector<std::string> SisRowsOf(const std::vector<std::string>& memoLines) {
  const int scanned = std::min(static_cast<int>(memoLines.size()), kSisMaxRows);
  const auto count = std::count_if(memoLines.begin(), memoLines.begin() + scanned,
                                   [](const std::string& line) { return !line.empty(); });
  // The count never exceeds the lines scanned, so this end stays inside the memo.
  return {memoLines.begin(), memoLines.begin() + count};
}

std::vector<std::string> SisLines(const SisDocument& d) {
  std::vector<std::string> lines = {kSisHeader, ui::IntToStr(d.system)};
  lines.insert(lines.end(), d.numbers.begin(), d.numbers.end());
  lines.push_back(d.cost);
  lines.push_back(d.drawNumber);
  lines.push_back(ui::IntToStr(static_cast<long long>(d.rows.size())));
  lines.insert(lines.end(), d.rows.begin(), d.rows.end());
  return lines;
}

SisDocument ReadSis(const std::vector<std::string>& lines) {
  if (LineAt(lines, 0) != kSisHeader) throw ui::Error(kInvalidFile);
  SisDocument d;
  d.system = ui::StrToInt(LineAt(lines, 1));
  for (std::size_t i = 0; i < d.numbers.size(); ++i) {
    d.numbers[i] = LineAt(lines, kFirstNumberLine + static_cast<int>(i));
  }
  d.cost = LineAt(lines, kCostLine);
  d.drawNumber = LineAt(lines, kDrawLine);
  const int count = ui::StrToInt(LineAt(lines, kCountLine));
  // Must come before the iterators below are formed: 245 rows need 37 + 245 = 282 lines. Lines
  // beyond the announced rows are ignored.
  if (count < 0 || count > kSisMaxRows || kFirstRowLine + count > static_cast<int>(lines.size())) {
    throw ui::Error(kInvalidFile);
  }
  d.rows.assign(lines.begin() + kFirstRowLine, lines.begin() + kFirstRowLine + count);
  return d;
}

}  // namespace systems
