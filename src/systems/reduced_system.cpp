// The reduced-system builder's arithmetic, documents and report.
#include "systems/reduced_system.h"

#include <algorithm>
#include <cstdlib>

#include "ui/convert.h"
#include "windowkit/document_files.h"
#include "windowkit/report.h"

namespace reduced {

// The form with a leading zero is what RemoveSlotNumber also looks for, because BitBtn1Click
// writes it back into the slots.
std::string TwoDigitSlot(const std::string& text) {
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') return "0" + text;
  return text;
}

// Combines positions in `numbers`, not the numbers themselves, so each column keeps the slots'
// entry order. Fewer than six filled slots give an empty list; 7 give 7 columns and 10 give 210.
std::vector<std::string> DevelopColumns(const SlotTexts& texts) {
  std::vector<int> numbers;
  for (const std::string& slot : texts) {
    if (!slot.empty()) numbers.push_back(ui::StrToInt(slot));
  }
  std::vector<std::string> columns;
  const int k = static_cast<int>(numbers.size());
  if (k < 6) return columns;
  // Slot positions in lexicographic order; an empty slot never enters a column, so the order over
  // the filled ones is the order over all ten.
  std::array<int, 6> pick{0, 1, 2, 3, 4, 5};
  while (true) {
    ColumnNumbers column{};
    for (int i = 0; i < 6; ++i)
      column[static_cast<std::size_t>(i)] = numbers[static_cast<std::size_t>(pick[static_cast<std::size_t>(i)])];
    columns.push_back(ColumnText(column));
    // Finds the rightmost place that can still move; place i may not pass k - 6 + i. With k = 7
    // and pick 0 1 2 3 4 6, place 5 is at its limit, place 4 moves to 5 and the refill puts 6
    // after it: 0 1 2 3 5 6. When no place can move, the last column has been written.
    int i = 5;
    while (i >= 0 && pick[static_cast<std::size_t>(i)] == k - 6 + i) --i;
    if (i < 0) break;
    ++pick[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < 6; ++j) pick[static_cast<std::size_t>(j)] = pick[static_cast<std::size_t>(j - 1)] + 1;
  }
  return columns;
}

// Numbers are found by position alone, so the separators are not checked and text after character
// 17 is ignored. A line that ends early hands StrToInt an empty text instead of yielding zeros.
ColumnNumbers ReadColumn(const std::string& line) {
  ColumnNumbers numbers{};
  for (std::size_t i = 0; i < 6; ++i) {
    const std::size_t at = 3 * i;
    numbers[i] = ui::StrToInt(at < line.size() ? line.substr(at, 2) : std::string());
  }
  return numbers;
}

std::string ColumnText(const ColumnNumbers& numbers) {
  std::string text;
  for (std::size_t i = 0; i < 6; ++i) {
    if (i > 0) text += ' ';
    text += ui::IntToStrPad(numbers[i], 2);
  }
  return text;
}

// Tallies everything in one pass, then tests only what the box asks for. The column 05 12 31 44 60
// 90 has 4 even numbers, a sum of 242 and thirds 2, 3, 1: box 1 passes it with a value of 4 or
// more, box 6 only with exactly 4.
bool Passes(const ReductionFilter& filter, const ColumnNumbers& column) {
  int even = 0;
  int sum = 0;
  int initial = 0;
  std::array<int, 3> thirds{};
  for (int x : column) {
    if (x % 2 == 0) ++even;
    sum += x;
    // The digit comes from the two-digit form, so 5 counts as "05" and belongs to the initial "0".
    if (ui::IntToStrPad(x, 2).substr(0, 1) == filter.initial) ++initial;
    ++thirds[x <= 30 ? 0 : x <= 60 ? 1 : 2];
  }
  switch (filter.box) {
    case 1:
      return even <= filter.value;
    case 2:
      return 6 - even <= filter.value;
    case 3:
      return initial <= filter.value;
    case 4:
      return sum <= filter.value;
    case 5:
      return sum >= filter.value;
    case 6:
      return even == filter.value;
    case 7:
      return thirds == filter.thirds;
    default:
      return false;
  }
}

std::vector<std::string> Reduce(const std::vector<std::string>& columns, const ReductionFilter& filter) {
  std::vector<std::string> kept;
  for (const std::string& line : columns) {
    const ColumnNumbers column = ReadColumn(line);
    if (Passes(filter, column)) kept.push_back(ColumnText(column));
  }
  return kept;
}

namespace {

bool IsThirdsCount(long long count) { return count >= 0 && count <= 6; }

}  // namespace

// The marks remember which boxes changed since the last completion. A first change only sets its
// mark; a change of another box then finds that marked partner, writes the remainder into the
// third box and clears the marks. With 2 in box 0 and then 3 in box 1, box 2 receives 1.
ThirdsOutcome ChangeThirds(const std::array<std::string, 3>& texts, std::array<bool, 3>& marks, int changed) {
  ThirdsOutcome outcome;
  const auto x = static_cast<std::size_t>(changed);
  // Six in one box settles the other two at once, so this path neither reads nor changes the
  // marks.
  if (texts[x] == "6") {
    for (int other = 0; other < 3; ++other) {
      if (other != changed) outcome.writes.emplace_back(other, "0");
    }
    return outcome;
  }
  // A typed number outside 0..6 is refused at once; a text that is no number at all waits, as
  // before, for the completion that reads it.
  if (int typed = 0; ui::TryStrToInt(texts[x], typed) && !IsThirdsCount(typed)) {
    outcome.wrongSum = true;
    return outcome;
  }
  marks[x] = true;
  static constexpr int kPreference[3][2] = {{1, 2}, {0, 2}, {1, 0}};
  int y = -1;
  for (int candidate : kPreference[x]) {
    if (marks[static_cast<std::size_t>(candidate)]) {
      y = candidate;
      break;
    }
  }
  if (y < 0) return outcome;
  // The indexes 0, 1 and 2 add up to 3, so taking away the two known ones leaves the third box.
  const int z = 3 - changed - y;
  const long long countY = ui::StrToWideInt(texts[static_cast<std::size_t>(y)]);
  const long long countX = ui::StrToWideInt(texts[x]);
  const long long rest = 6 - countY - countX;
  // Texts 4 and 5 leave a rest of -1 and end here. The marks stay set, so a corrected entry can
  // still complete the sum.
  if (!IsThirdsCount(countY) || !IsThirdsCount(countX) || rest < 0) {
    outcome.wrongSum = true;
    return outcome;
  }
  outcome.writes.emplace_back(z, ui::IntToStr(rest));
  marks = {false, false, false};
  return outcome;
}

// The range test comes first: 7, -1 and 0 also add up to six but are not counts.
bool ThirdsMakeSix(const std::array<int, 3>& thirds) {
  return std::all_of(thirds.begin(), thirds.end(), IsThirdsCount) && thirds[0] + thirds[1] + thirds[2] == 6;
}

std::string LogLine(const std::vector<std::string>& parts) {
  std::string line = "***";
  for (const std::string& part : parts) line += " " + part;
  return line + " ***";
}

std::string EliminatedLine(int count) { return "Schede Eliminate: " + ui::IntToStr(count); }

std::string MoneyText(double amount) { return ui::FloatToStr(amount, true); }

// Comma and point both serve as decimal mark, so "12,5" reads as 12.5. The whole trimmed text must
// be used up: "1.234,5" becomes "1.234.5", strtod stops at the second point and the text is
// refused.
double MoneyValue(const std::string& text) {
  std::string plain = ui::Trim(text);
  for (char& c : plain) {
    if (c == ',') c = '.';
  }
  char* end = nullptr;
  const double value = plain.empty() ? 0.0 : std::strtod(plain.c_str(), &end);
  if (plain.empty() || end == nullptr || *end != '\0') {
    throw ui::ConvertError("'" + text + "' is not a valid floating point value");
  }
  return value;
}

namespace {

// The first `count` lines of `lines`, an empty line for each one missing.
void AppendFirst(std::vector<std::string>& out, const std::vector<std::string>& lines, int count) {
  for (int i = 0; i < count; ++i) {
    out.push_back(i < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i)] : std::string());
  }
}

}  // namespace

std::vector<std::string> TsrLines(const TsrDocument& document) {
  const int q = ui::StrToInt(document.logCount);
  const int n = ui::StrToInt(document.columnCount);
  std::vector<std::string> lines{kTsrHeader, document.columnCount};
  lines.insert(lines.end(), document.slotTexts.begin(), document.slotTexts.end());
  lines.insert(lines.end(),
               {document.initialCost, document.reduction, document.finalCost, document.logCount, document.drawNumber});
  AppendFirst(lines, document.log, q);
  AppendFirst(lines, document.columns, n);
  return lines;
}

TsrDocument ReadTsr(const DocumentLines& lines) {
  TsrDocument document;
  const int n = lines.Number(1);
  const int q = lines.Number(15);
  for (int i = 0; i < kSlots; ++i) {
    const std::string& slot = lines[2 + i];
    if (slot.empty()) continue;
    const int number = ui::StrToInt(slot);
    if (number < 1 || number > 90) throw ui::Error(kInvalidFile);
    document.slotTexts[static_cast<std::size_t>(i)] = slot;
  }
  // In 64 bits: the two counts come from the file and may be as large as any whole number.
  if (n < 0 || q < 0 || lines.Count() < 17LL + q + n) throw ui::Error(kInvalidFile);
  for (int i = 0; i < q; ++i) document.log.push_back(lines[17 + i]);
  for (int i = 0; i < n; ++i) {
    const std::string& column = lines[17 + q + i];
    ColumnNumbers numbers{};
    try {
      numbers = ReadColumn(column);
    } catch (const ui::ConvertError&) {
      throw ui::Error(kInvalidFile);
    }
    for (int x : numbers) {
      if (x < 1 || x > 90) throw ui::Error(kInvalidFile);
    }
    document.columns.push_back(column);
  }
  document.columnCount = lines[1];
  document.initialCost = lines[12];
  document.reduction = lines[13];
  document.finalCost = lines[14];
  document.logCount = lines[15];
  document.drawNumber = lines[16];
  return document;
}

// The number of columns printed comes from columnCount, not from the list's size: surplus columns
// are left out and missing ones print as empty lines.
std::vector<std::string> ReportLines(const ReportInput& input) {
  const int n = ui::StrToInt(input.columnCount);
  const std::string ruler = report::Ruler(report::kRulerSystems);
  auto joined = [&](int from) {
    std::string line;
    for (int i = from; i < from + 5; ++i) {
      if (i > from) line += "   ";
      line += input.slotTexts[static_cast<std::size_t>(i)];
    }
    return line;
  };
  std::vector<std::string> lines{ruler,
                                 std::string(24, ' ') + "Crea il Tuo Sistema Ridotto ~ Zandoria ~ by " + input.siteUrl,
                                 ruler,
                                 "",
                                 input.systemName,
                                 " ",
                                 "NUMERI MESSI IN GIOCO: " + input.numbers,
                                 " ",
                                 joined(0),
                                 joined(5),
                                 " ",
                                 " ",
                                 "SPESA INIZIALE €: " + input.initialCost,
                                 " ",
                                 "RIDUZIONE €: " + input.reduction,
                                 " ",
                                 "SPESA TOTALE €: " + input.finalCost,
                                 " ",
                                 "NUMERO DI SCHEDE: " + input.columnCount,
                                 " ",
                                 " "};
  // A blank line follows each full group of five, so 12 columns print as 5, 5 and 2.
  int group = 0;
  for (int i = 0; i < n; ++i) {
    lines.push_back(i < static_cast<int>(input.columns.size()) ? input.columns[static_cast<std::size_t>(i)] : "");
    if (++group == 5) {
      lines.push_back(" ");
      group = 0;
    }
  }
  lines.insert(lines.end(), {"", "", ""});
  lines.push_back("Crea il tuo Sistema Ridotto offerto da Zandoria - by " + input.siteUrl);
  return lines;
}

}  // namespace reduced
