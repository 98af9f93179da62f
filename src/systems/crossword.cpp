// The crossword's arithmetic, documents and report.
#include "systems/crossword.h"

#include <algorithm>

#include "systems/reduced_system.h"
#include "ui/convert.h"
#include "windowkit/report.h"

namespace crossword {

namespace {

constexpr const char* kRowLetters = "acdefghi";

// Empty text must be refused explicitly, since all_of is true for an empty range.
bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empty, the placeholder "0", or a number 1..90 as the window writes it ("7", "07", "45").
bool SoundCell(const std::string& text) {
  if (text.empty() || text == "0") return true;
  // The length and digit tests come before the conversion, so StrToInt sees only one or two
  // digits. "00" passes both tests but fails the range below: only a single "0" is the
  // placeholder.
  if (text.size() > 2 || !AllDigits(text)) return false;
  const int value = ui::StrToInt(text);
  return value >= 1 && value <= 90;
}

// Nine digits at most keep the value within a 32-bit int (999999999) when ReadCru converts the
// line count.
bool WholeCount(const std::string& text) { return AllDigits(text) && text.size() <= 9; }

std::string Join(const std::vector<std::string>& parts, const std::string& between) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += between;
    text += parts[i];
  }
  return text;
}

}  // namespace

// The row must be 1..8, as it indexes the letters unchecked. Row 2, column 5 gives "c5".
std::string CellName(int row, int column) { return std::string(1, kRowLetters[row - 1]) + std::to_string(column); }

std::optional<int> GridSizeOf(const std::string& text) {
  if (text == "6") return 6;
  if (text == "7") return 7;
  if (text == "8") return 8;
  return std::nullopt;
}

// Lines are 2 * size + 2, and sestine are the lines times size over 6: 14 * 1 = 14, 16 * 7 = 112,
// 18 * 28 = 504. Any size other than 6 or 7 gets the totals of 8.
SizeTotals TotalsFor(int size) {
  switch (size) {
    case 6:
      return {14, 14, 36};
    case 7:
      return {16, 112, 49};
    default:
      return {18, 504, 64};
  }
}

// The order is relied on elsewhere: DevelopLines writes its lines in it, and FindGridDuplicates
// takes the last two entries as the diagonals. The indexes step by the full side of 8 at every
// size, so row 2 starts at index 8 even in a grid of 6.
std::vector<std::vector<int>> LineCells(int size) {
  std::vector<std::vector<int>> lines;
  for (int r = 1; r <= size; ++r) {
    std::vector<int> line;
    for (int c = 1; c <= size; ++c) line.push_back(CellIndex(r, c));
    lines.push_back(line);
  }
  for (int c = 1; c <= size; ++c) {
    std::vector<int> line;
    for (int r = 1; r <= size; ++r) line.push_back(CellIndex(r, c));
    lines.push_back(line);
  }
  std::vector<int> main;
  std::vector<int> other;
  for (int k = 1; k <= size; ++k) {
    main.push_back(CellIndex(k, k));
    // For size 6 this runs from row 6, column 1 (index 40) up to row 1, column 6 (index 5).
    other.push_back(CellIndex(size + 1 - k, k));
  }
  lines.push_back(main);
  lines.push_back(other);
  return lines;
}

int CountFilledCells(const Cells& cells) {
  return static_cast<int>(
      std::count_if(cells.begin(), cells.end(), [](const std::string& t) { return !t.empty() && t != "0"; }));
}

std::string TwoDigitCell(const std::string& text) { return reduced::TwoDigitSlot(text); }

// Cell texts go in unchanged. ExpandCrosswordLines later reads fields at a fixed step of three
// characters, so the cells need two-digit texts for the fields to line up: in "7 12" the second
// field would be read as "2".
std::vector<std::string> DevelopLines(const Cells& cells, int size) {
  std::vector<std::string> lines;
  for (const std::vector<int>& line : LineCells(size)) {
    std::vector<std::string> texts;
    for (int cell : line) texts.push_back(cells[static_cast<std::size_t>(cell)]);
    lines.push_back(Join(texts, " "));
  }
  return lines;
}

RepeatMarks FindGridDuplicates(const Cells& cells, int size) {
  std::vector<std::vector<int>> tested;
  for (int r = 1; r <= kSide; ++r) {
    std::vector<int> line;
    for (int c = 1; c <= kSide; ++c) line.push_back(CellIndex(r, c));
    tested.push_back(line);
  }
  for (int c = 1; c <= kSide; ++c) {
    std::vector<int> line;
    for (int r = 1; r <= kSide; ++r) line.push_back(CellIndex(r, c));
    tested.push_back(line);
  }
  // Kept in a named vector so that both iterators below belong to the same container. Only the
  // diagonals depend on the size; the rows and columns above use the full side.
  const std::vector<std::vector<int>> all = LineCells(size);
  tested.insert(tested.end(), all.end() - 2, all.end());

  // Every cell is read before any mark is given, so a bad cell leaves no half-marked grid.
  std::array<int, kCells> values{};
  for (std::size_t i = 0; i < cells.size(); ++i) values[i] = ui::StrToInt(cells[i]);

  RepeatMarks result;
  for (const std::vector<int>& line : tested) {
    bool repeat = false;
    for (std::size_t i = 0; i < line.size() && !repeat; ++i) {
      const int v = values[static_cast<std::size_t>(line[i])];
      for (std::size_t j = i + 1; j < line.size() && !repeat; ++j) {
        // Zeros never make a repeat, so the unused cells of a smaller grid can all hold "0". The
        // first equal pair ends both loops.
        repeat = v != 0 && v == values[static_cast<std::size_t>(line[j])];
      }
    }
    if (!repeat) continue;
    result.any = true;
    // The whole line turns red before the yellow marks are set, which also overwrites marks from
    // an earlier line. Swapping the two steps would wipe out the yellow ones.
    for (int cell : line) result.marks[static_cast<std::size_t>(cell)] = Mark::Red;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      const std::string& text = cells[static_cast<std::size_t>(line[i])];
      if (text == "0") continue;
      for (std::size_t j = i + 1; j < line.size(); ++j) {
        // Only a later twin counts, so the last of a group stays red: with 12, 5, 12 in a line,
        // the first 12 is yellow, the second red.
        if (cells[static_cast<std::size_t>(line[j])] == text) {
          result.marks[static_cast<std::size_t>(line[i])] = Mark::Yellow;
          break;
        }
      }
    }
  }
  return result;
}

std::array<int, kCells> RandomGrid(const std::function<int(int)>& random) {
  std::array<int, kCells> v{};
  for (int& value : v) {
    value = random(90);
    if (value == 0) value = 1;
  }
  // One pass is not enough, because a raised number may now equal an entry already compared. With
  // 5, 6, 5 the first becomes 6 on meeting the last, and only the next pass sees it equal the
  // second and raises it to 7.
  for (int pass = 0; pass < kCells; ++pass) {
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
      for (std::size_t j = i + 1; j < v.size(); ++j) {
        if (v[i] != v[j]) continue;
        ++v[i];
        if (v[i] > 90) v[i] -= 90;
      }
    }
  }
  return v;
}

std::vector<std::string> CruLines(const CruDocument& document) {
  std::vector<std::string> lines{kCruHeader};
  lines.insert(lines.end(), document.cells.begin(), document.cells.end());
  // This order is the file format: ReadCru takes these seven texts back by position, from index 65
  // to 71.
  for (const std::string* text : {&document.rows, &document.columns, &document.cost, &document.lineCount,
                                  &document.sestine, &document.numbers, &document.drawNumber}) {
    lines.push_back(*text);
  }
  // The count text decides how many lines are written, not the size of the list. Surplus lines are
  // dropped and missing ones written empty, so the file holds as many as it declares.
  const int n = ui::StrToInt(document.lineCount);
  for (int k = 0; k < n; ++k) {
    lines.push_back(k < static_cast<int>(document.lines.size()) ? document.lines[static_cast<std::size_t>(k)] : "");
  }
  return lines;
}

CruDocument ReadCru(const std::vector<std::string>& lines) {
  const ui::Error invalid(kInvalidFile);
  // Header, 64 cells and seven texts make 72, so the developed lines start at index 72.
  constexpr std::size_t kFixed = 1 + kCells + 7;
  // The size is tested first: it guards lines[0] here, the fixed indexes below, and the unsigned
  // subtraction further down, which would otherwise wrap.
  if (lines.size() < kFixed || lines[0] != kCruHeader) throw invalid;
  CruDocument document;
  for (std::size_t i = 0; i < document.cells.size(); ++i) document.cells[i] = lines[1 + i];
  document.rows = lines[65];
  document.columns = lines[66];
  document.cost = lines[67];
  document.lineCount = lines[68];
  document.sestine = lines[69];
  document.numbers = lines[70];
  document.drawNumber = lines[71];

  const std::optional<int> size = GridSizeOf(document.rows);
  if (!size || document.columns != document.rows) throw invalid;
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      const std::string& text = document.cells[static_cast<std::size_t>(CellIndex(r, c))];
      if (!SoundCell(text)) throw invalid;
      // In a grid of 6, a number in row 7 or column 7 makes the file invalid, even though the
      // number itself is sound.
      if (!IsInside(r, c, *size) && !text.empty() && text != "0") throw invalid;
    }
  }
  for (const std::string* total : {&document.cost, &document.lineCount, &document.sestine, &document.numbers}) {
    if (!WholeCount(*total)) throw invalid;
  }
  // WholeCount has already accepted this text, so the value cannot be negative and the cast to an
  // unsigned type keeps it.
  const std::size_t n = static_cast<std::size_t>(ui::StrToInt(document.lineCount));
  // Too few lines reject the file; lines beyond the declared count are ignored.
  if (lines.size() - kFixed < n) throw invalid;
  document.lines.assign(lines.begin() + static_cast<std::ptrdiff_t>(kFixed),
                        lines.begin() + static_cast<std::ptrdiff_t>(kFixed + n));
  return document;
}

std::vector<std::string> ExpandCrosswordLines(const std::vector<std::string>& lines) {
  std::vector<std::string> sestine;
  for (const std::string& line : lines) {
    reduced::SlotTexts slots;
    std::size_t k = 0;
    // Each field takes two characters plus one separator, hence the step of three. Reading stops
    // after eight fields, whatever the length of the line.
    for (std::size_t at = 0; at < line.size() && k < kSide; at += 3, ++k) {
      std::string field = line.substr(at, 2);
      // The slots take numbers without the leading zero: "07" becomes "7".
      if (!field.empty() && field[0] == '0') field = field.substr(1);
      // An empty field is no number: it would otherwise pass as a free slot.
      ui::StrToInt(field);
      slots[k] = field;
    }
    const std::vector<std::string> columns = reduced::DevelopColumns(slots);
    sestine.insert(sestine.end(), columns.begin(), columns.end());
  }
  return sestine;
}

std::vector<std::string> ReportLines(const ReportInput& input) {
  const std::string ruler = report::Ruler(report::kRulerSystems);
  std::vector<std::string> lines = {
      ruler,
      std::string(24, ' ') + report::Footer("Sistema Cruciverba ~ Zandoria ~ by ", input.siteUrl),
      ruler,
      "",
      input.systemName,
      " ",
      "Colonne Orizzontali: " + input.rows,
      "Colonne Verticali: " + input.columns,
      " ",
      "Numeri Messi in Gioco: " + input.numbers,
      " "};
  // Rows 7 and 8 print by the columns box, the cells of a row by the rows box.
  const int printedRows = std::max(crossword::kCoreSide, GridSizeOf(input.columns).value_or(0));
  // The two boxes act separately: rows "6" with columns "8" prints eight rows of six cells. If the
  // rows box holds no valid size, only the "RIGA" headings appear.
  const std::optional<int> cellsPerRow = GridSizeOf(input.rows);
  for (int r = 1; r <= printedRows; ++r) {
    lines.push_back("RIGA " + std::to_string(r) + ": ");
    if (!cellsPerRow) continue;
    std::vector<std::string> texts;
    for (int c = 1; c <= *cellsPerRow; ++c) texts.push_back(input.cells[static_cast<std::size_t>(CellIndex(r, c))]);
    lines.push_back(Join(texts, "   "));
  }
  lines.insert(lines.end(), {" ", " ", "Totale Sestine: " + input.sestine, "Totale Schede: " + input.lineCount,
                             "Totale Spesa: €" + input.cost, " "});
  // As in CruLines, the count text rules: missing lines print empty and surplus ones are left out.
  const int n = ui::StrToInt(input.lineCount);
  for (int k = 0; k < n; ++k) {
    lines.push_back(k < static_cast<int>(input.lines.size()) ? input.lines[static_cast<std::size_t>(k)] : "");
  }
  lines.insert(lines.end(), {"", "", "", report::Footer("Sistema Cruciverba Zandoria - by ", input.siteUrl)});
  return lines;
}

}  // namespace crossword
