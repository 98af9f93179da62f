// The crossword's arithmetic: lines and totals, repeat marks, random grid, expansion into sestine,
// the *.CRU document and the printed report.
#include "systems/crossword.h"

#include <set>

#include <gtest/gtest.h>

#include "ui/convert.h"

namespace {

using crossword::CellIndex;
using crossword::Cells;
using crossword::Mark;

// A grid whose cell (r, c) holds 10 (r - 1) + c as two digits, inside `size`; "0" outside.
Cells DistinctGrid(int size) {
  // The digits spell the place: "34" is row 4, column 4. The largest value is 78, so values of 79
  // to 90 are free for planting repeats, and no number occurs twice in a fresh grid.
  Cells cells;
  for (int r = 1; r <= 8; ++r) {
    for (int c = 1; c <= 8; ++c) {
      cells[static_cast<std::size_t>(CellIndex(r, c))] =
          crossword::IsInside(r, c, size) ? ui::IntToStrPad(10 * (r - 1) + c, 2) : "0";
    }
  }
  return cells;
}

// What a grid of n by n must give: 2n + 2 lines (rows, columns, two diagonals), n * n cells, and
// C(n, 6) sestine a line. For n = 7 that is 16 lines, 49 cells and 16 * 7 = 112 sestine. A line of
// n two-digit numbers with single blanks is 3n - 1 characters long, 20 for n = 7.
struct SizeCase {
  int size;
  int lines;
  int sestine;
  int cells;
  std::size_t lineLength;
  const char* firstRow;
  const char* firstColumn;
  const char* mainDiagonal;
  const char* otherDiagonal;
  friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << "size " << c.size; }
};

class CrosswordSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(CrosswordSizes, LinesAndTotals) {
  const SizeCase& s = GetParam();
  const crossword::SizeTotals totals = crossword::TotalsFor(s.size);
  EXPECT_EQ(totals.lines, s.lines);
  EXPECT_EQ(totals.sestine, s.sestine);
  EXPECT_EQ(totals.cells, s.cells);
  const auto lines = crossword::DevelopLines(DistinctGrid(s.size), s.size);
  // An ASSERT, because the indexing below needs the full list.
  ASSERT_EQ(static_cast<int>(lines.size()), s.lines);
  for (const std::string& line : lines) EXPECT_EQ(line.size(), s.lineLength) << line;
  EXPECT_EQ(lines[0], s.firstRow);
  // The order is rows, columns, main diagonal, other diagonal, so the first column comes right
  // after the n rows. The other diagonal is read from the bottom left up to the top right.
  EXPECT_EQ(lines[static_cast<std::size_t>(s.size)], s.firstColumn);
  EXPECT_EQ(lines[lines.size() - 2], s.mainDiagonal);
  EXPECT_EQ(lines.back(), s.otherDiagonal);
  EXPECT_EQ(static_cast<int>(crossword::ExpandCrosswordLines(lines).size()), s.sestine);
  EXPECT_EQ(crossword::CountFilledCells(DistinctGrid(s.size)), s.cells);
}

INSTANTIATE_TEST_SUITE_P(EachSize, CrosswordSizes,
                         ::testing::Values(SizeCase{6, 14, 14, 36, 17, "01 02 03 04 05 06", "01 11 21 31 41 51",
                                                    "01 12 23 34 45 56", "51 42 33 24 15 06"},
                                           SizeCase{7, 16, 112, 49, 20, "01 02 03 04 05 06 07", "01 11 21 31 41 51 61",
                                                    "01 12 23 34 45 56 67", "61 52 43 34 25 16 07"},
                                           SizeCase{8, 18, 504, 64, 23, "01 02 03 04 05 06 07 08",
                                                    "01 11 21 31 41 51 61 71", "01 12 23 34 45 56 67 78",
                                                    "71 62 53 44 35 26 17 08"}),
                         [](const auto& info) { return "Size" + std::to_string(info.param.size); });

TEST(CrosswordGrid, TwoDigitsAndFilledCells) {
  EXPECT_EQ(crossword::TwoDigitCell("7"), "07");
  // Padding applies to a lone digit from 1 to 9. "0" must stay as it is, because it marks a cell
  // that is not in play.
  for (const char* same : {"", "0", "07", "10", "90"}) EXPECT_EQ(crossword::TwoDigitCell(same), same);
  Cells cells;
  cells[0] = "5";
  cells[1] = "0";
  cells[2] = "00";
  // Filled is decided by the text, not the value: "00" counts along with "5", while "0" and the
  // untouched cells do not.
  EXPECT_EQ(crossword::CountFilledCells(cells), 2);
  EXPECT_EQ(crossword::CellName(1, 1), "a1");
  // The row letters skip b: row 1 is a, row 2 is c, and so on to i for row 8.
  EXPECT_EQ(crossword::CellName(2, 4), "c4");
  EXPECT_EQ(crossword::CellName(8, 8), "i8");
}

TEST(CrosswordRepeats, MarksTheLinesThatHoldANumberTwice) {
  Cells cells = DistinctGrid(8);
  EXPECT_FALSE(crossword::FindGridDuplicates(cells, 8).any);

  // Row 2 holds 85 in c1 and c4: the row red, the first of the pair yellow.
  cells[CellIndex(2, 1)] = "85";
  cells[CellIndex(2, 4)] = "85";
  auto marks = crossword::FindGridDuplicates(cells, 8);
  EXPECT_TRUE(marks.any);
  EXPECT_EQ(marks.marks[CellIndex(2, 1)], Mark::Yellow);
  EXPECT_EQ(marks.marks[CellIndex(2, 4)], Mark::Red);
  // The whole line is marked, not just the pair, so the last cell of row 2 is red although its
  // number occurs once.
  EXPECT_EQ(marks.marks[CellIndex(2, 8)], Mark::Red);
  EXPECT_EQ(marks.marks[CellIndex(1, 1)], Mark::None);

  // A cell yellow in its row ends as the later faulty column through it leaves it.
  cells[CellIndex(5, 1)] = "85";
  marks = crossword::FindGridDuplicates(cells, 8);
  EXPECT_EQ(marks.marks[CellIndex(2, 1)], Mark::Yellow);  // 85 again below it in column 1
  EXPECT_EQ(marks.marks[CellIndex(5, 1)], Mark::Red);
  // Column 1 is faulty but row 5 is not, so its second cell stays unmarked.
  EXPECT_EQ(marks.marks[CellIndex(5, 2)], Mark::None);

  // The main diagonal alone.
  cells = DistinctGrid(8);
  cells[CellIndex(1, 1)] = "85";
  cells[CellIndex(3, 3)] = "85";
  marks = crossword::FindGridDuplicates(cells, 8);
  EXPECT_EQ(marks.marks[CellIndex(1, 1)], Mark::Yellow);
  // The far end of the diagonal is red, while (1, 2), in row 1 and column 2, is untouched since
  // neither of those holds a repeat.
  EXPECT_EQ(marks.marks[CellIndex(8, 8)], Mark::Red);
  EXPECT_EQ(marks.marks[CellIndex(1, 2)], Mark::None);

  // Equal numbers that share no line, and the "0" placeholders, are no repeat.
  cells = DistinctGrid(6);
  cells[CellIndex(2, 1)] = "17";
  cells[CellIndex(3, 4)] = "17";
  // The grid already has 23 at (3, 3). All three cells lie on r + c = 6, a slant that is not a
  // line of the crossword: the other diagonal of a 6 by 6 grid is r + c = 7.
  cells[CellIndex(1, 5)] = "23";
  cells[CellIndex(4, 2)] = "23";
  EXPECT_FALSE(crossword::FindGridDuplicates(cells, 6).any);

  // Cells are converted to numbers for the comparison, so a text that is no number throws instead
  // of being passed over.
  cells[CellIndex(1, 6)] = "x";
  EXPECT_THROW(crossword::FindGridDuplicates(cells, 6), ui::ConvertError);
}

TEST(CrosswordRandom, ResolvesRepeatsAsTheGridsOrderSays) {
  // A constant generator makes each cell after the first drawn a repeat, which exposes how repeats
  // are resolved. The values climb from 1 in the last cell to 64 in the first.
  const auto zeros = crossword::RandomGrid([](int) { return 0; });
  for (int k = 0; k < 64; ++k) EXPECT_EQ(zeros[static_cast<std::size_t>(k)], 64 - k);

  // The same climb from the top of the range: 89 in the last cell, 90 before it, then a wrap to 1
  // and on to 62 in the first cell. The two cells before the wrap and the 62 after it make 64.
  const auto top = crossword::RandomGrid([](int) { return 89; });
  EXPECT_EQ(top[0], 62);
  EXPECT_EQ(top[1], 61);
  EXPECT_EQ(top[61], 1);
  EXPECT_EQ(top[62], 90);
  EXPECT_EQ(top[63], 89);

  int seed = 7;
  // A fixed arithmetic sequence stands in for chance, so a failure repeats exactly. The remainder
  // keeps each result in 0..range - 1, as the grid's generator must.
  const auto mixed = crossword::RandomGrid([&seed](int range) {
    seed = (seed * 37 + 11) % 101;
    return seed % range;
  });
  const std::set<int> distinct(mixed.begin(), mixed.end());
  EXPECT_EQ(distinct.size(), 64u);
  EXPECT_GE(*distinct.begin(), 1);
  EXPECT_LE(*distinct.rbegin(), 90);
}

TEST(CrosswordExpansion, SevenNumbersInTheBuildersOrder) {
  // The numbers keep the order of the line and are not sorted. The first sestina leaves out the
  // last number, 90, and the omission moves leftwards until the final one lacks 70.
  const std::vector<std::string> expected = {"70 05 33 12 88 41", "70 05 33 12 88 90", "70 05 33 12 41 90",
                                             "70 05 33 88 41 90", "70 05 12 88 41 90", "70 33 12 88 41 90",
                                             "05 33 12 88 41 90"};
  EXPECT_EQ(crossword::ExpandCrosswordLines({"70 05 33 12 88 41 90"}), expected);

  const auto eight = crossword::ExpandCrosswordLines({"01 02 03 04 05 06 07 08", "11 12 13 14 15 16 17 18"});
  // Each line of eight gives C(8,6) = 28 sestine, and the lines are expanded one after the other:
  // indexes 0 to 27 belong to the first, 28 opens the second.
  ASSERT_EQ(eight.size(), 56u);
  EXPECT_EQ(eight[0], "01 02 03 04 05 06");
  EXPECT_EQ(eight[27], "03 04 05 06 07 08");
  EXPECT_EQ(eight[28], "11 12 13 14 15 16");

  // A six-number line is its own sestina; an empty or short line gives none.
  EXPECT_EQ(crossword::ExpandCrosswordLines({"05 12 33 41 70 88", "", "01 02"}),
            std::vector<std::string>{"05 12 33 41 70 88"});
  EXPECT_THROW(crossword::ExpandCrosswordLines({"01 02 xx 04 05 06 07"}), ui::ConvertError);
}

// A consistent document for the tests below: the counts match the grid and the list really holds
// 14 lines. The fault cases rely on this, since each must fail for its own fault and no other.
crossword::CruDocument SixBySix() {
  crossword::CruDocument document;
  document.cells = DistinctGrid(6);
  document.rows = "6";
  document.columns = "6";
  document.cost = "14";
  document.lineCount = "14";
  document.sestine = "14";
  document.numbers = "36";
  document.drawNumber = "1234";
  document.lines = crossword::DevelopLines(document.cells, 6);
  return document;
}

TEST(CrosswordDocument, RoundTrip) {
  const crossword::CruDocument document = SixBySix();
  const auto lines = crossword::CruLines(document);
  // 1 header, 64 cells, 7 fields and 14 lines make 86. Cell (r, c) is at index 8(r - 1) + c
  // whatever the size of the grid, the fields are at 65 to 71, and the list starts at 72.
  ASSERT_EQ(lines.size(), 86u);
  EXPECT_EQ(lines[0], "cruciverba");
  EXPECT_EQ(lines[1], "01");
  EXPECT_EQ(lines[7], "0");   // a7
  EXPECT_EQ(lines[49], "0");  // h1
  EXPECT_EQ(lines[65], "6");
  EXPECT_EQ(lines[71], "1234");
  EXPECT_EQ(lines[72], "01 02 03 04 05 06");
  const crossword::CruDocument back = crossword::ReadCru(lines);
  EXPECT_EQ(back.cells, document.cells);
  EXPECT_EQ(back.lines, document.lines);
  EXPECT_EQ(back.drawNumber, "1234");

  // Lines the count asks for beyond the list are saved empty; lines past it are not saved.
  crossword::CruDocument edited = document;
  // The count still says 14, so the two missing lines are written empty and the total stays 86.
  edited.lines.resize(12);
  EXPECT_EQ(crossword::CruLines(edited).size(), 86u);
  EXPECT_EQ(crossword::CruLines(edited).back(), "");
  edited.lineCount = "x";
  EXPECT_THROW(crossword::CruLines(edited), ui::ConvertError);
}

TEST(CrosswordDocument, RefusesAnUnsoundFileWhole) {
  const auto good = crossword::CruLines(SixBySix());
  // Each entry replaces a single line of a good file; the index follows the layout checked in
  // RoundTrip. Index 7 is a cell outside a 6 by 6 grid, where "0" is expected, and index 68 is the
  // line count, 14 in the good file.
  const struct {
    const char* what;
    std::size_t line;
    const char* text;
  } faults[] = {
      {"header in capitals", 0, "Cruciverba"},
      {"header with a blank", 0, "cruciverba "},
      {"cell not a number", 2, "x"},
      {"cell beyond 90", 2, "95"},
      {"cell with a sign", 2, "+5"},
      {"number outside the grid", 7, "44"},
      {"size the grid has not", 65, "5"},
      {"sizes that differ", 66, "7"},
      {"total not a number", 67, "tanti"},
      {"negative count", 68, "-1"},
      {"count past the lines present", 68, "15"},
  };
  for (const auto& fault : faults) {
    // A fresh copy each time, so that faults do not add up.
    auto lines = good;
    lines[fault.line] = fault.text;
    EXPECT_THROW(crossword::ReadCru(lines), ui::Error) << fault.what;
  }
  auto cut = good;
  // 80 lines leave 8 of the 14 that the count promises; 50 lines end amid the 64 cells.
  cut.resize(80);
  EXPECT_THROW(crossword::ReadCru(cut), ui::Error);
  cut.resize(50);
  EXPECT_THROW(crossword::ReadCru(cut), ui::Error);
  // The draw line is kept as it stands: a crossword never given a draw number saves "xx".
  auto noDraw = good;
  noDraw[71] = "xx";
  EXPECT_EQ(crossword::ReadCru(noDraw).drawNumber, "xx");
}

TEST(CrosswordReport, LineByLine) {
  crossword::ReportInput input;
  input.systemName = "Sistema: prova.cru";
  input.rows = "6";
  input.columns = "6";
  input.numbers = "36";
  input.cells = DistinctGrid(6);
  // The list of lines is built from the full grid, so the gap shows in the printed row while the
  // list still begins with 01 02.
  input.cells[CellIndex(1, 2)] = "";
  input.sestine = "14";
  input.lineCount = "14";
  input.cost = "14";
  input.lines = crossword::DevelopLines(DistinctGrid(6), 6);
  input.siteUrl = "www.example.it";
  const auto lines = crossword::ReportLines(input);
  // 29 lines come before the list, 14 form it and 4 follow. Each grid row takes a heading and a
  // line of numbers, so the heading of row r is at index 9 + 2r.
  ASSERT_EQ(lines.size(), 47u);
  EXPECT_EQ(lines[0], std::string(166, '-'));
  EXPECT_EQ(lines[1], std::string(24, ' ') + "Sistema Cruciverba ~ Zandoria ~ by www.example.it");
  EXPECT_EQ(lines[2], lines[0]);
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "Sistema: prova.cru");
  EXPECT_EQ(lines[5], " ");
  EXPECT_EQ(lines[6], "Colonne Orizzontali: 6");
  EXPECT_EQ(lines[7], "Colonne Verticali: 6");
  EXPECT_EQ(lines[9], "Numeri Messi in Gioco: 36");
  EXPECT_EQ(lines[11], "RIGA 1: ");
  EXPECT_EQ(lines[12], "01      03   04   05   06");  // an empty cell: two separators meet
  EXPECT_EQ(lines[21], "RIGA 6: ");
  EXPECT_EQ(lines[22], "51   52   53   54   55   56");
  EXPECT_EQ(lines[23], " ");
  EXPECT_EQ(lines[25], "Totale Sestine: 14");
  EXPECT_EQ(lines[26], "Totale Schede: 14");
  EXPECT_EQ(lines[27], "Totale Spesa: €14");
  EXPECT_EQ(lines[29], "01 02 03 04 05 06");
  EXPECT_EQ(lines[42], "51 42 33 24 15 06");
  EXPECT_EQ(lines[43], "");
  EXPECT_EQ(lines[46], "Sistema Cruciverba Zandoria - by www.example.it");

  input.rows = input.columns = "8";
  input.cells = DistinctGrid(8);
  input.lineCount = "18";
  input.lines = crossword::DevelopLines(input.cells, 8);
  const auto eight = crossword::ReportLines(input);
  // Two more rows add 4 lines and four more entries in the list add another 4: 47 + 8 = 55.
  EXPECT_EQ(eight.size(), 55u);
  EXPECT_EQ(eight[25], "RIGA 8: ");
  EXPECT_EQ(eight[26], "71   72   73   74   75   76   77   78");

  // A count past the list prints empty lines; none prints no list.
  input.lineCount = "20";
  // The count, not the list, sets the length: 20 adds two lines to the 55, and 0 takes away all
  // 18, leaving 37.
  EXPECT_EQ(crossword::ReportLines(input).size(), 57u);
  input.lineCount = "0";
  EXPECT_EQ(crossword::ReportLines(input).size(), 37u);
  input.lineCount = "x";
  EXPECT_THROW(crossword::ReportLines(input), ui::ConvertError);
}

}  // namespace
