// The crossword's arithmetic: the grid's cells and lines, the development's totals and repeat marks,
// the random grid, the *.CRU document and the printed report.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace crossword {

// The grid is always the full 8 x 8 block; a square of GridSize (6, 7 or 8) anchored at the top
// left is in use. Rows and columns count from 1; the 64 cells go row by row.
inline constexpr int kSide = 8;
inline constexpr int kCells = kSide * kSide;
inline constexpr int kCoreSide = 6;
using Cells = std::array<std::string, kCells>;

constexpr int CellIndex(int row, int column) { return (row - 1) * kSide + (column - 1); }
// The cell's control name: the row letters are a, c, d, e, f, g, h, i (there is no row b).
std::string CellName(int row, int column);
// Outside the 6 x 6 core, in use only at the larger sizes.
constexpr bool IsOuterCell(int row, int column) { return row > kCoreSide || column > kCoreSide; }
// Inside the grid of `size`.
constexpr bool IsInside(int row, int column, int size) { return row <= size && column <= size; }

// "6", "7" or "8" as a size; any other text is none.
std::optional<int> GridSizeOf(const std::string& text);

// What a development of one size gives: lines (rows, columns and two diagonals), sestine (every
// sestina of each line, one euro each) and numbers in play.
struct SizeTotals {
  int lines = 0;
  int sestine = 0;
  int cells = 0;
};
SizeTotals TotalsFor(int size);

// The cells of every line of a grid of `size`, in development order: the rows top to bottom, the
// columns left to right, the main diagonal from the top left, the other from the bottom left up.
std::vector<std::vector<int>> LineCells(int size);
// Cells that hold a number: neither empty nor the placeholder "0".
int CountFilledCells(const Cells& cells);
// "1".."9" become "01".."09"; every other text stays.
std::string TwoDigitCell(const std::string& text);
// Each line of `size` as a CrosswordLine: its cell texts joined by single blanks.
std::vector<std::string> DevelopLines(const Cells& cells, int size);

// The repeat test of a development. Every row and every column is tested with all eight cells,
// then both diagonals of `size`; a line holding one number twice turns all its cells red, and
// each of its cells whose text comes again later in the line (a "0" never) yellow. A cell keeps
// the marks of the last faulty line through it, in that order.
enum class Mark { None, Red, Yellow };
struct RepeatMarks {
  bool any = false;
  std::array<Mark, kCells> marks{};
};
// Throws ui::ConvertError for a cell text that is not a whole number (an empty one too).
RepeatMarks FindGridDuplicates(const Cells& cells, int size);

// The random grid: 64 numbers drawn from random(90) (0 counts as 1), then made pairwise different
// by raising the earlier of each equal pair (past 90 it wraps to 1), 64 passes over the list.
// Entry k belongs to cell k; all 64 are different and lie in 1..90.
std::array<int, kCells> RandomGrid(const std::function<int(int)>& random);

// The *.CRU document: header, 64 cells, the two sizes, four totals, the draw number at which the
// numbers were computed, then the developed lines.
inline constexpr const char* kCruHeader = "cruciverba";
inline constexpr const char* kInvalidFile = "Attenzione: il file che stai cercando di aprire non è valido";
struct CruDocument {
  Cells cells;
  std::string rows;       // the size box "Colonne Orizzontali:"
  std::string columns;    // the size box "Colonne Verticali:"
  std::string cost;       // euro
  std::string lineCount;  // N, the developed lines
  std::string sestine;
  std::string numbers;  // numbers in play
  std::string drawNumber;
  std::vector<std::string> lines;
};
// The file's lines; the first N lines of `lines` (an empty line for each one missing). A line count
// that is not a whole number throws ui::ConvertError.
std::vector<std::string> CruLines(const CruDocument& document);
// Reads a whole file (line 0 the header). Throws ui::Error(kInvalidFile) unless every line the
// window takes is sound: the header, cells empty, "0" or a number 1..90 (outside the grid only
// empty or "0"), both sizes the same 6, 7 or 8, four whole totals and all N developed lines.
CruDocument ReadCru(const std::vector<std::string>& lines);

// ExpandCrosswordLines: every sestina of each line, in line order, each line's in the order the
// reduced-system builder develops numbers (lexicographic by position, numbers in line order, two
// digits). A line's numbers are its two-character fields at characters 1, 4, 7, ... as far as the
// line reaches; a line of six gives itself, of fewer nothing. Throws ui::ConvertError for a field
// that is not a number.
std::vector<std::string> ExpandCrosswordLines(const std::vector<std::string>& lines);

// The printed crossword.
struct ReportInput {
  std::string systemName;  // "Sistema: ..."
  std::string rows;        // size box "Colonne Orizzontali:"
  std::string columns;     // size box "Colonne Verticali:"
  std::string numbers;     // numbers in play
  Cells cells;
  std::string sestine;    // "Totale Sestine"
  std::string lineCount;  // "Totale Schede": how many developed lines are listed
  std::string cost;       // "Totale Spesa"
  std::vector<std::string> lines;
  std::string siteUrl;
};
// Throws ui::ConvertError when the line count is not a whole number.
std::vector<std::string> ReportLines(const ReportInput& input);

}  // namespace crossword
