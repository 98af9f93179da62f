// The builder's arithmetic: development order, filters, thirds rule, log, costs, *.TSR and report.
#include "systems/reduced_system.h"

#include <gtest/gtest.h>

#include "ui/convert.h"
#include "windowkit/document_files.h"

namespace {

using reduced::ColumnNumbers;
using reduced::ReductionFilter;
using reduced::SlotTexts;

// Checks the functions of the reduced namespace directly, with no window: texts go in, and the
// columns, lines or outcomes that come back are compared. Slots builds the entry that the
// development, document and report tests start from. DevelopColumns turns such an entry into
// columns of six numbers, and these feed the reduction, the document and the report, so a change
// in their order shows up in several groups at once. Counts and amounts travel as text, which is
// why several tests expect a conversion error.
SlotTexts Slots(std::initializer_list<const char*> texts) {
  SlotTexts out;
  std::size_t i = 0;
  // Fills from the first slot on and leaves the rest empty. There is no range check, so pass at
  // most the ten texts an entry has.
  for (const char* t : texts) out[i++] = t;
  return out;
}

TEST(ReducedDevelopment, CountsAndOrderOfTenNumbers) {
  const auto columns = reduced::DevelopColumns(Slots({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  // C(10, 6) = 210. The last position runs fastest: after it has gone from 06 to 10, the fifth
  // moves on to 06 and the last restarts at 07.
  ASSERT_EQ(columns.size(), 210u);
  EXPECT_EQ(columns[0], "01 02 03 04 05 06");
  EXPECT_EQ(columns[1], "01 02 03 04 05 07");
  EXPECT_EQ(columns[4], "01 02 03 04 05 10");
  EXPECT_EQ(columns[5], "01 02 03 04 06 07");
  EXPECT_EQ(columns[208], "04 06 07 08 09 10");
  EXPECT_EQ(columns[209], "05 06 07 08 09 10");
  // Lexicographic over positions: every column is greater than the one before it.
  for (std::size_t i = 1; i < columns.size(); ++i) EXPECT_LT(columns[i - 1], columns[i]);
}

TEST(ReducedDevelopment, SevenNumbersKeepEntryOrder) {
  const auto columns = reduced::DevelopColumns(Slots({"12", "05", "33", "47", "60", "71", "88"}));
  // The order goes by slot, not by value, so 12 stays before 05. The first column leaves out the
  // last slot, the next one the slot before it, and so on up to the first slot.
  const std::vector<std::string> expected = {"12 05 33 47 60 71", "12 05 33 47 60 88", "12 05 33 47 71 88",
                                             "12 05 33 60 71 88", "12 05 47 60 71 88", "12 33 47 60 71 88",
                                             "05 33 47 60 71 88"};
  EXPECT_EQ(columns, expected);
}

TEST(ReducedDevelopment, GapsInTheSlotsAreSkipped) {
  SlotTexts gaps = Slots({"11", "", "13", "14", "", "16", "17", "18", "19", "20"});
  const auto columns = reduced::DevelopColumns(gaps);
  // Eight filled slots give C(8, 6) = 28 columns.
  ASSERT_EQ(columns.size(), 28u);
  EXPECT_EQ(columns.front(), "11 13 14 16 17 18");
  EXPECT_EQ(columns.back(), "14 16 17 18 19 20");
  // An empty slot taken for a number would show up as 00.
  for (const auto& c : columns) EXPECT_EQ(c.find("00"), std::string::npos);
  EXPECT_EQ(reduced::DevelopColumns(Slots({"1", "2", "3", "4", "5", "6", "7", "8", "9"})).size(), 84u);
}

TEST(ReducedDevelopment, OneDigitSlotsTakeTheirTwoDigitForm) {
  EXPECT_EQ(reduced::TwoDigitSlot("9"), "09");
  EXPECT_EQ(reduced::TwoDigitSlot("09"), "09");
  EXPECT_EQ(reduced::TwoDigitSlot("45"), "45");
  EXPECT_EQ(reduced::TwoDigitSlot(""), "");
  // Only 1 to 9 get a leading zero; "0" and the empty text stay as they are.
  EXPECT_EQ(reduced::TwoDigitSlot("0"), "0");
}

// One filter applied to one column. The filter's values are its number, the limit or count, the
// initial digit used by filter 3 and the three counts used by filter 7; the values a filter does
// not use are left at zero or empty.
struct FilterCase {
  const char* name;
  ReductionFilter filter;
  ColumnNumbers column;
  bool passes;
  friend void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }
};

class FilterBounds : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterBounds, Passes) {
  const FilterCase& c = GetParam();
  EXPECT_EQ(reduced::Passes(c.filter, c.column), c.passes);
}

const ColumnNumbers kEvens3{2, 4, 6, 7, 9, 11};  // three even, sum 39
// Five numbers start with 1 and one starts with 4, which the cases for filter 3 rely on.
const ColumnNumbers kSum100{10, 11, 12, 13, 14, 40};

// The bounds are tried from both sides. For filter 3 the initial "0" means the numbers below 10,
// of which kEvens3 has five. For filter 7 the thirds end at 30, 60 and 90: 1 2 30 31 61 90 counts
// 3, 1, 2 and so fails 2, 2, 2. The names become test names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Reduction, FilterBounds,
    ::testing::Values(FilterCase{"EvenAtMostEqual", {1, 3, "", {}}, kEvens3, true},
                      FilterCase{"EvenAtMostBelow", {1, 2, "", {}}, kEvens3, false},
                      FilterCase{"OddAtMost", {2, 3, "", {}}, kEvens3, true},
                      FilterCase{"OddAtMostBelow", {2, 2, "", {}}, kEvens3, false},
                      FilterCase{"InitialZeroCountsOneToNine", {3, 2, "0", {}}, kEvens3, false},
                      FilterCase{"InitialZeroThree", {3, 3, "0", {}}, ColumnNumbers{1, 2, 3, 10, 20, 30}, true},
                      FilterCase{"InitialOne", {3, 1, "1", {}}, kSum100, false},
                      FilterCase{"InitialFour", {3, 1, "4", {}}, kSum100, true},
                      FilterCase{"SumAtMostExact", {4, 100, "", {}}, kSum100, true},
                      FilterCase{"SumAtMostOver", {4, 99, "", {}}, kSum100, false},
                      FilterCase{"SumAtLeastExact", {5, 100, "", {}}, kSum100, true},
                      FilterCase{"SumAtLeastUnder", {5, 101, "", {}}, kSum100, false},
                      FilterCase{"ExactlyEven", {6, 3, "", {}}, kEvens3, true},
                      FilterCase{"ExactlyEvenNot", {6, 0, "", {}}, kEvens3, false},
                      FilterCase{"ThirdsTwoEach", {7, 0, "", {2, 2, 2}}, ColumnNumbers{30, 1, 31, 60, 61, 90}, true},
                      FilterCase{"ThirdsBoundary", {7, 0, "", {2, 2, 2}}, ColumnNumbers{1, 2, 30, 31, 61, 90}, false},
                      FilterCase{"ThirdsAllLow", {7, 0, "", {6, 0, 0}}, kEvens3, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReducedReduction, KeepsPassingColumnsInOrder) {
  const auto all = reduced::DevelopColumns(Slots({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  // At most six even numbers is true of any column, so nothing may be lost.
  EXPECT_EQ(reduced::Reduce(all, {1, 6, "", {}}).size(), 210u);
  const auto noEven = reduced::Reduce(all, {6, 0, "", {}});
  EXPECT_TRUE(noEven.empty());  // five odd numbers only: no column without an even number
  const auto twoEven = reduced::Reduce(all, {6, 2, "", {}});
  EXPECT_EQ(twoEven.size(), 50u);  // C(5,2) * C(5,4)
  // The very first column, ending in 06, has three even numbers and drops out; this is the one
  // after it.
  EXPECT_EQ(twoEven.front(), "01 02 03 04 05 07");
}

TEST(ReducedThirds, SixClearsTheOthersAndKeepsMarks) {
  std::array<bool, 3> marks{true, false, false};
  // A six in one box leaves nothing for the others, so both are set to "0" at once, without
  // waiting for a second change. The mark left by an earlier change stays.
  const auto out = reduced::ChangeThirds({"2", "6", "2"}, marks, 1);
  ASSERT_EQ(out.writes.size(), 2u);
  EXPECT_EQ(out.writes[0], std::make_pair(0, std::string("0")));
  EXPECT_EQ(out.writes[1], std::make_pair(2, std::string("0")));
  EXPECT_EQ(marks, (std::array<bool, 3>{true, false, false}));
}

TEST(ReducedThirds, SecondChangeCompletesTheThird) {
  std::array<bool, 3> marks{};
  // The first change only marks its box, since one count does not settle the other two.
  EXPECT_TRUE(reduced::ChangeThirds({"3", "2", "2"}, marks, 0).writes.empty());
  // With boxes 0 and 2 marked, box 1 must hold 6 - 3 - 1 = 2. It is written even though it already
  // shows 2, and the marks are cleared so that the next pair can start.
  const auto out = reduced::ChangeThirds({"3", "2", "1"}, marks, 2);
  ASSERT_EQ(out.writes.size(), 1u);
  EXPECT_EQ(out.writes[0], std::make_pair(1, std::string("2")));
  EXPECT_EQ(marks, (std::array<bool, 3>{}));
}

// Each case is a run of changes from unmarked boxes; every step says whether it shows the message
// for a wrong sum, and the last step's writes and the marks after it are checked. A box holds a
// count of 0..6: anything else typed is refused and writes nothing.
TEST(ReducedThirds, ChangesOfTheBoxes) {
  struct Step {
    std::array<std::string, 3> texts;
    int changed;
    bool message;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::pair<int, std::string>> writes;
    std::array<bool, 3> marks;
  };
  using W = std::vector<std::pair<int, std::string>>;
  // A refused count leaves its box unmarked, and a sum over six, such as 5 + 4, keeps both marks.
  // In the last case -1 + 3 would leave 4 for the third box, so checking the sum alone would let
  // it through; each count has to be checked too.
  const std::vector<Case> cases = {
      {"two valid counts complete the third",
       {{{"3", "2", "2"}, 0, false}, {{"3", "2", "1"}, 2, false}},
       W{{1, "2"}},
       {false, false, false}},
      {"zero and minus zero are counts",
       {{{"-0", "2", "2"}, 0, false}, {{"-0", "2", "4"}, 2, false}},
       W{{1, "2"}},
       {false, false, false}},
      {"over six keeps the marks", {{{"5", "2", "2"}, 0, false}, {{"5", "4", "2"}, 1, true}}, W{}, {true, true, false}},
      {"minus one alone", {{{"-1", "2", "2"}, 0, true}}, W{}, {false, false, false}},
      {"minus one in two boxes",
       {{{"-1", "2", "2"}, 0, true}, {{"-1", "-1", "2"}, 1, true}},
       W{},
       {false, false, false}},
      {"the lowest int in two boxes",
       {{{"-2147483648", "2", "2"}, 0, true}, {{"-2147483648", "-2147483648", "2"}, 1, true}},
       W{},
       {false, false, false}},
      {"the highest int", {{{"2", "2147483647", "2"}, 1, true}}, W{}, {false, false, false}},
      {"seven", {{{"7", "2", "2"}, 0, true}}, W{}, {false, false, false}},
      {"seven after a valid count",
       {{{"3", "2", "2"}, 0, false}, {{"3", "2", "7"}, 2, true}},
       W{},
       {true, false, false}},
      // A marked box typed over with minus one keeps its mark, but cannot complete the third.
      {"a marked box that no longer holds a count",
       {{{"2", "2", "2"}, 0, false}, {{"-1", "2", "2"}, 0, true}, {{"-1", "3", "2"}, 1, true}},
       W{},
       {true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The marks are carried from step to step, as in a run of edits, while out keeps only the last
    // step's outcome.
    std::array<bool, 3> marks{};
    reduced::ThirdsOutcome out;
    for (const Step& step : c.steps) {
      out = reduced::ChangeThirds(step.texts, marks, step.changed);
      EXPECT_EQ(out.wrongSum, step.message) << step.changed;
      if (step.message) {
        EXPECT_TRUE(out.writes.empty());
      }
    }
    EXPECT_EQ(out.writes, c.writes);
    EXPECT_EQ(marks, c.marks);
  }
  // A text that is no number is left to the conversion error of the completion that reads it.
  std::array<bool, 3> marks{};
  EXPECT_FALSE(reduced::ChangeThirds({"x", "2", "2"}, marks, 0).wrongSum);
  EXPECT_THROW(reduced::ChangeThirds({"x", "3", "2"}, marks, 1), ui::ConvertError);
}

// Filter 7 runs only on three counts of 0..6 that make six; the ends of int add up without overflow.
TEST(ReducedThirds, FilterSevenNeedsThreeCountsMakingSix) {
  EXPECT_TRUE(reduced::ThirdsMakeSix({2, 2, 2}));
  EXPECT_TRUE(reduced::ThirdsMakeSix({0, 6, 0}));
  EXPECT_FALSE(reduced::ThirdsMakeSix({2, 2, 1}));
  // This and the next triple do add up to six, but each has a count outside 0 to 6.
  EXPECT_FALSE(reduced::ThirdsMakeSix({-1, -1, 8}));
  EXPECT_FALSE(reduced::ThirdsMakeSix({7, -1, 0}));
  EXPECT_FALSE(reduced::ThirdsMakeSix({2147483647, 2147483647, 2}));
  // Written as a subtraction because 2147483648 does not fit an int, and the braces would refuse
  // the wider literal.
  EXPECT_FALSE(reduced::ThirdsMakeSix({-2147483647 - 1, -2147483647 - 1, 2}));
}

TEST(ReducedLog, LinesAndMoney) {
  // The parts are joined by a single space; the first part ends in one of its own, hence the two
  // before the 3.
  EXPECT_EQ(reduced::LogLine({"Non piu' di ", "3", "Pari"}), "*** Non piu' di  3 Pari ***");
  EXPECT_EQ(reduced::LogLine({"2", "1-30", "2", "31-60", "2", "61-90"}), "*** 2 1-30 2 31-60 2 61-90 ***");
  EXPECT_EQ(reduced::EliminatedLine(54), "Schede Eliminate: 54");
  EXPECT_EQ(reduced::MoneyText(210.0), "210");
  EXPECT_EQ(reduced::MoneyText(0.0), "0");
  EXPECT_DOUBLE_EQ(reduced::MoneyValue("84"), 84.0);
  // The comma is the decimal separator.
  EXPECT_DOUBLE_EQ(reduced::MoneyValue("2,5"), 2.5);
  EXPECT_THROW(reduced::MoneyValue("abc"), ui::ConvertError);
}

// A document that agrees with itself: nine numbers give C(9, 6) = 84 columns, and the tenth slot
// is empty. Other tests start from it and spoil one thing at a time, so its counts must keep
// matching its lists.
reduced::TsrDocument NineNumbers() {
  reduced::TsrDocument d;
  d.slotTexts = Slots({"01", "02", "03", "04", "05", "06", "07", "08", "09"});
  d.columns = reduced::DevelopColumns(d.slotTexts);
  d.columnCount = "84";
  d.initialCost = "84";
  d.reduction = "0";
  d.finalCost = "84";
  d.logCount = "0";
  d.drawNumber = "1234";
  return d;
}

TEST(ReducedTsr, NineNumbersWithoutReduction) {
  const auto lines = reduced::TsrLines(NineNumbers());
  // Seventeen fixed lines come first: the header, the column count, ten slots at indexes 2 to 11,
  // the amounts from 12, the log count at 15 and the draw number at 16.
  ASSERT_EQ(lines.size(), 17u + 84u);
  EXPECT_EQ(lines[0], "tuo sistema");
  EXPECT_EQ(lines[1], "84");
  EXPECT_EQ(lines[2], "01");
  EXPECT_EQ(lines[10], "09");
  EXPECT_EQ(lines[11], "");
  EXPECT_EQ(lines[12], "84");
  EXPECT_EQ(lines[15], "0");
  EXPECT_EQ(lines[16], "1234");
  EXPECT_EQ(lines[17], "01 02 03 04 05 06");  // the columns follow line 17 directly
}

TEST(ReducedTsr, RoundTripWithLog) {
  reduced::TsrDocument d = NineNumbers();
  // The log count decides how many log lines are written, so the third one must not reach the
  // file.
  d.log = {"*** Non piu' di  3 Pari ***", "Schede Eliminate: 10", "stale"};
  d.logCount = "2";
  d.columns.resize(74);
  d.columnCount = "74";
  const auto lines = reduced::TsrLines(d);
  ASSERT_EQ(lines.size(), 17u + 2u + 74u);
  const reduced::TsrDocument back = reduced::ReadTsr(DocumentLines(lines));
  EXPECT_EQ(back.slotTexts, d.slotTexts);
  EXPECT_EQ(back.log, std::vector<std::string>(d.log.begin(), d.log.begin() + 2));
  EXPECT_EQ(back.columns, d.columns);
  EXPECT_EQ(back.columnCount, "74");
  EXPECT_EQ(back.drawNumber, "1234");
  // Writing the document again after reading must give the same lines, which also covers the
  // fields not compared one by one.
  EXPECT_EQ(reduced::TsrLines(back), lines);
}

TEST(ReducedTsr, MissingListLinesAreWrittenEmpty) {
  reduced::TsrDocument d = NineNumbers();
  d.columns.resize(2);
  // The announced count decides here as well: three columns are promised and two exist, so the
  // third line is written empty and the file still agrees with its own count.
  d.columnCount = "3";
  const auto lines = reduced::TsrLines(d);
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[19], "");
  d.logCount = "x";
  EXPECT_THROW(reduced::TsrLines(d), ui::ConvertError);
}

TEST(ReducedTsr, RefusesFilesThatDoNotHoldTogether) {
  const auto good = reduced::TsrLines(NineNumbers());
  struct Damage {
    const char* name;
    std::function<void(std::vector<std::string>&)> apply;
    bool conversion;
  };
  // The flag tells which error is due: true for a header text that cannot be converted, false for
  // values that convert but do not fit. A bad column counts as the second kind even when it holds
  // letters. Index 20 is the fourth column, as the columns start at 17.
  const Damage damages[] = {
      {"count not a number", [](auto& l) { l[1] = "abc"; }, true},
      {"log count empty", [](auto& l) { l[15] = ""; }, true},
      {"slot not a number", [](auto& l) { l[3] = "x"; }, true},
      {"slot out of range", [](auto& l) { l[3] = "91"; }, false},
      {"negative count", [](auto& l) { l[1] = "-1"; }, false},
      {"counts beyond any file", [](auto& l) { l[1] = l[15] = "2147483647"; }, false},
      {"fewer columns than announced", [](auto& l) { l.pop_back(); }, false},
      {"log announced but missing", [](auto& l) { l[15] = "2"; }, false},
      {"column not numbers", [](auto& l) { l[20] = "01 02 zz 04 05 06"; }, false},
      {"column number out of range", [](auto& l) { l[20] = "01 02 03 04 05 99"; }, false},
  };
  for (const Damage& damage : damages) {
    auto lines = good;
    damage.apply(lines);
    try {
      reduced::ReadTsr(DocumentLines(lines));
      ADD_FAILURE() << damage.name;
    } catch (const ui::ConvertError&) {
      EXPECT_TRUE(damage.conversion) << damage.name;
    } catch (const ui::Error& e) {
      EXPECT_FALSE(damage.conversion) << damage.name;
      EXPECT_STREQ(e.what(), reduced::kInvalidFile) << damage.name;
    }
  }
}

TEST(ReducedReport, LineForLine) {
  reduced::ReportInput in;
  in.systemName = "Sistema: Nuovo Sistema";
  in.numbers = "7";
  in.slotTexts = Slots({"12", "05", "33", "47", "60", "71", "88"});
  in.initialCost = "7";
  in.reduction = "0";
  in.finalCost = "7";
  in.columnCount = "7";
  in.columns = reduced::DevelopColumns(in.slotTexts);
  in.siteUrl = "http://example.org";
  const auto lines = reduced::ReportLines(in);
  const std::string ruler(166, '-');
  // The slots are printed as two rows of five, and an empty slot still takes its separator of
  // three spaces, hence the nine spaces after 88. A blank line follows every fifth column.
  const std::vector<std::string> expected = {
      ruler,
      std::string(24, ' ') + "Crea il Tuo Sistema Ridotto ~ Zandoria ~ by http://example.org",
      ruler,
      "",
      "Sistema: Nuovo Sistema",
      " ",
      "NUMERI MESSI IN GIOCO: 7",
      " ",
      "12   05   33   47   60",
      "71   88" + std::string(9, ' '),
      " ",
      " ",
      "SPESA INIZIALE €: 7",
      " ",
      "RIDUZIONE €: 0",
      " ",
      "SPESA TOTALE €: 7",
      " ",
      "NUMERO DI SCHEDE: 7",
      " ",
      " ",
      "12 05 33 47 60 71",
      "12 05 33 47 60 88",
      "12 05 33 47 71 88",
      "12 05 33 60 71 88",
      "12 05 47 60 71 88",
      " ",
      "12 33 47 60 71 88",
      "05 33 47 60 71 88",
      "",
      "",
      "",
      "Crea il tuo Sistema Ridotto offerto da Zandoria - by http://example.org",
  };
  EXPECT_EQ(lines, expected);
}

TEST(ReducedReport, GroupsOfFiveAndCountNotANumber) {
  reduced::ReportInput in;
  in.columnCount = "84";
  in.columns = reduced::DevelopColumns(Slots({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  const auto lines = reduced::ReportLines(in);
  // There are 21 lines before the columns and 4 after them. The 84 columns form 16 full groups of
  // five, each followed by a blank line, and a remainder of four.
  EXPECT_EQ(lines.size(), 21u + 84u + 16u + 4u);
  EXPECT_EQ(lines[21 + 84 + 16 - 1], in.columns.back());  // the last group of four ends without a blank line
  // The count limits the report, not the list, which still holds 84 columns.
  in.columnCount = "10";
  const auto ten = reduced::ReportLines(in);
  EXPECT_EQ(ten[21 + 10 + 2 - 1], " ");  // a multiple of five ends its columns with a blank line
  EXPECT_EQ(ten[21 + 10 + 2], "");
  in.columnCount = "x";
  EXPECT_THROW(reduced::ReportLines(in), ui::ConvertError);
}

}  // namespace
