// The sestine window's number rules, its *.SIS lines and its printed report.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "systems/sestine_catalogue.h"
#include "systems/sestine_document.h"
#include "systems/sestine_entry.h"
#include "systems/sestine_report.h"
#include "ui/convert.h"

namespace {

using namespace systems;

std::vector<std::string> Texts(std::vector<std::string> first) {
  // Fills up to the window's 32 edits with empty texts, so a test lists just the ones it needs.
  first.resize(32);
  return first;
}

TEST(SestineEntry, RequiredCountFromTheCaption) {
  const struct {
    const char* text;
    // The count is the number at the start of the caption, not the number of rows further on. Text
    // without a leading number gives 0, the value that means no system.
    int count;
  } cases[] = {{"8 numeri in 12 sestine", 8},
               {"10 numeri in 10 sestine", 10},
               {"32 numeri in 50 sestine", 32},
               {"0", 0},
               {"", 0},
               {"x", 0}};
  for (const auto& c : cases) EXPECT_EQ(RequiredSestineCount(c.text), c.count) << c.text;
}

TEST(SestineEntry, CompleteCountsOnlyTheSystemsOwnEdits) {
  EXPECT_TRUE(SestineEntriesComplete(Texts({"1", "2", "3", "4", "5", "6", "7", "8"}), 8));
  // Nine edits with the fourth one empty still hold eight texts, but the ninth lies beyond v and
  // cannot stand in for the gap.
  EXPECT_FALSE(SestineEntriesComplete(Texts({"1", "2", "3", "", "5", "6", "7", "8", "9"}), 8));
  // Numbers left beyond v by a larger system neither complete nor spoil the count.
  auto texts = Texts({"1", "2", "3", "4", "5", "6", "7", "", "9", "10", "11"});
  EXPECT_FALSE(SestineEntriesComplete(texts, 8));
  texts[7] = "8";
  EXPECT_TRUE(SestineEntriesComplete(texts, 8));
  // No system chosen: never complete, whatever is typed.
  EXPECT_FALSE(SestineEntriesComplete(Texts({}), 0));
  // With a count of 0 there is no edit left to be empty, so this case needs its own answer;
  // otherwise the list would pass as complete.
  EXPECT_FALSE(SestineEntriesComplete(texts, 0));
}

TEST(SestineEntry, OnlyLoneDigitsGetTheirLeadingZero) {
  EXPECT_EQ(PadSestineNumber("5"), "05");
  EXPECT_EQ(PadSestineNumber("9"), "09");
  // The zero is added to a lone digit from 1 to 9. "0" itself, two digits, digits with a blank,
  // letters and the empty text come back unchanged.
  for (const char* same : {"", "0", "05", "50", "7 ", " 7", "a"}) EXPECT_EQ(PadSestineNumber(same), same);
}

TEST(SestineEntry, RandomFillGivesVDistinctNumbersAndZerosAfter) {
  // All draws equal, and the 0 read as 1: the passes must still spread them.
  for (int v : {8, 14, 32}) {
    // The worst case for distinctness: every draw is the same, so all v values collide at 1 and
    // must be moved apart while staying within 1..90.
    const auto cells = DrawSestineNumbers(v, [](int) { return 0; });
    std::set<int> seen;
    for (int i = 0; i < 32; ++i) {
      if (i < v) {
        EXPECT_GE(cells[static_cast<std::size_t>(i)], 1);
        EXPECT_LE(cells[static_cast<std::size_t>(i)], 90);
        seen.insert(cells[static_cast<std::size_t>(i)]);
      } else {
        // Places from v on hold 0, which marks an edit without a number.
        EXPECT_EQ(cells[static_cast<std::size_t>(i)], 0);
      }
    }
    EXPECT_EQ(static_cast<int>(seen.size()), v);
  }
  // The earlier of two equal values is raised, and 90 wraps to 1.
  std::vector<int> draws = {89, 89, 0, 0, 10, 11, 12, 13};
  std::size_t next = 0;
  // The list holds exactly eight draws, so this relies on one draw for each of the eight places.
  const auto cells = DrawSestineNumbers(8, [&](int) { return draws[next++]; });
  EXPECT_EQ(cells[0], 90);
  EXPECT_EQ(cells[1], 89);
  EXPECT_EQ(cells[2], 2);
  EXPECT_EQ(cells[3], 1);
}

TEST(SestineEntry, GuaranteeTakesTheSystemNeedingFewestDrawnNumbers) {
  const struct {
    int t, n, system;
  } cases[] = {{5, 8, 67},  {4, 9, 45},  {5, 9, 68},  {3, 10, 1},  {3, 14, 5},  {5, 14, 77}, {4, 15, 51},
               {4, 16, 57}, {4, 17, 62}, {4, 19, 64}, {4, 20, 65}, {3, 27, 18}, {3, 28, 40}, {3, 32, 44},
               {4, 21, 66}, {3, 9, 0},   {4, 22, 0},  {5, 15, 0},  {3, 33, 0},  {5, 7, 0}};
  for (const auto& c : cases) EXPECT_EQ(GuaranteeSystem(c.t, c.n), c.system) << c.t << " " << c.n;
}

SisDocument TenNumberDocument() {
  SisDocument d;
  d.system = 1;
  const std::vector<std::string> numbers = {"05", "12", "23", "34", "45", "56", "67", "78", "89", "90"};
  // Fills the first ten numbers and leaves the rest empty. The rows are then developed from these
  // same texts, so numbers and rows agree.
  std::copy(numbers.begin(), numbers.end(), d.numbers.begin());
  d.cost = "10";
  d.drawNumber = "5000";
  d.rows = DevelopSestineSystem(1, std::vector<std::string>(d.numbers.begin(), d.numbers.end()));
  return d;
}

TEST(SestineDocument, TenNumberSystemWritesFortySevenLinesAndReadsBack) {
  const SisDocument d = TenNumberDocument();
  const auto lines = SisLines(d);
  // One title line, the system number, 32 numbers, cost, draw number and row count make 37 lines;
  // the ten rows bring them to 47.
  ASSERT_EQ(lines.size(), 47u);
  EXPECT_EQ(lines[0], "sistemi in sestine");
  EXPECT_EQ(lines[1], "1");
  EXPECT_EQ(lines[2], "05");
  for (int i = 12; i <= 33; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], "") << i;
  EXPECT_EQ(lines[34], "10");
  EXPECT_EQ(lines[35], "5000");
  EXPECT_EQ(lines[36], "10");
  EXPECT_EQ(lines[37], "05 12 23 34 45 56");
  const SisDocument back = ReadSis(lines);
  EXPECT_EQ(back.system, 1);
  EXPECT_EQ(back.numbers, d.numbers);
  EXPECT_EQ(back.cost, "10");
  EXPECT_EQ(back.drawNumber, "5000");
  EXPECT_EQ(back.rows, d.rows);
}

TEST(SestineDocument, RowsCountedAmongTheFirst245Lines) {
  std::vector<std::string> memo(300, "01 02 03 04 05 06");
  // 245 is the row count of system 72. Lines after that limit are ignored, here 55 of them.
  EXPECT_EQ(SisRowsOf(memo).size(), 245u);
  memo = {"a", "", "b", "c"};  // three non-empty lines: the first three lines go, as they stand
  EXPECT_EQ(SisRowsOf(memo), (std::vector<std::string>{"a", "", "b"}));
}

TEST(SestineDocument, BrokenFilesAreRefusedWhole) {
  const auto good = SisLines(TenNumberDocument());
  // Copies the good file and replaces one line, so each case below has a single fault.
  auto with = [&](std::size_t line, const char* text) {
    auto lines = good;
    lines[line] = text;
    return lines;
  };
  EXPECT_THROW(ReadSis(with(0, "memorandum")), ui::Error);
  // Text that is not a number raises the conversion error, whether in the system number or in the
  // row count. A number that can be read but makes no sense, such as -1 or one row too many,
  // raises ui::Error.
  EXPECT_THROW(ReadSis(with(1, "")), ui::ConvertError);
  EXPECT_THROW(ReadSis(with(36, "dieci")), ui::ConvertError);
  EXPECT_THROW(ReadSis(with(36, "-1")), ui::Error);
  EXPECT_THROW(ReadSis(with(36, "11")), ui::Error);  // one row more than the file holds
  EXPECT_THROW(ReadSis(std::vector<std::string>(good.begin(), good.begin() + 30)), ui::ConvertError);
  // A system number outside the catalogue is read as it stands: the window decides.
  EXPECT_EQ(ReadSis(with(1, "99")).system, 99);
}

TEST(SestineReport, LayoutOfATenNumberSystem) {
  SestineReportInput in;
  in.systemTitle = "10 numeri in 10 sestine";
  in.tabCaption = "Garanzia Tre";
  in.cost = "10";
  in.numberCount = 10;
  const std::vector<std::string> numbers = {"05", "12", "23", "34", "45", "56", "67", "78", "89", "90"};
  std::copy(numbers.begin(), numbers.end(), in.numbers.begin());
  // Two rows are passed although the title speaks of ten: the report prints the rows it is given
  // and does not check them against the title.
  in.rows = {"05 12 23 34 45 56", "05 12 23 45 67 90"};
  in.siteUrl = "www.example.it";
  const auto lines = SestineReportLines(in);
  // Fifteen lines of heading and numbers, the two rows, four empty lines and the closing line.
  ASSERT_EQ(lines.size(), 15u + 2u + 4u + 1u);
  EXPECT_EQ(lines[0], std::string(180, '-'));
  EXPECT_EQ(lines[1],
            std::string(46, ' ') + "Sistema 10 numeri in 10 sestine   -    Garanzia Tre  ~  by www.example.it");
  EXPECT_EQ(lines[3], "Sistema: 10 numeri in 10 sestine");
  EXPECT_EQ(lines[5], "Garanzia Tre");
  EXPECT_EQ(lines[7], "Spesa Totale: € 10");
  EXPECT_EQ(lines[9], "Numeri messi in gioco: (10)");
  EXPECT_EQ(lines[10], "05 12 23 34 45 56 67 78 89 90");
  // Numbers without a text still take up their lines, so the headings below stay at fixed places.
  EXPECT_EQ(lines[11], std::string(10, ' '));
  EXPECT_EQ(lines[12], std::string(10, ' '));
  EXPECT_EQ(lines[14], "Colonne Sistema Ridotto");
  EXPECT_EQ(lines[15], "05 12 23 34 45 56");
  for (std::size_t i = 17; i < 21; ++i) EXPECT_EQ(lines[i], "");
  EXPECT_EQ(lines.back(), "Sistemi in Sestine di Zandoria by www.example.it");
}

}  // namespace
