// The memorandum's plain computations: selection list, export buttons by count, random fill, *.MEM format.
#include <algorithm>
#include <deque>
#include <set>

#include <gtest/gtest.h>

#include "memorandum/memo_document.h"
#include "memorandum/memo_random.h"
#include "memorandum/memo_slots.h"

namespace {

// Cells count from 1 and Add returns the cell it used. Removing 22 empties cell 2 without moving
// 33 from cell 3, so 55 lands in cell 2 and the order becomes 11, 55, 33, 44.
TEST(MemoSelectionList, TakesTheLowestFreeCellAndFreesInPlace) {
  MemoSelectionList list;
  for (int n : {11, 22, 33, 44}) list.Add(n);
  EXPECT_TRUE(list.Remove(22));
  EXPECT_EQ(list.Cell(2), 0);
  EXPECT_EQ(list.Cell(3), 33);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Add(55), 2);
  EXPECT_EQ(list.Numbers(), (std::vector<int>{11, 55, 33, 44}));
  // Removing a number that is not in the list reports false and leaves the four others alone.
  EXPECT_FALSE(list.Remove(99));
  EXPECT_EQ(list.Add(0), 0);  // 0 marks a free cell and is never stored
  EXPECT_EQ(list.Count(), 4);
}

TEST(MemoSelectionList, HoldsAtMost32) {
  MemoSelectionList list;
  for (int n = 1; n <= 32; ++n) EXPECT_EQ(list.Add(n), n);
  // The list is full, so Add answers 0, which is no valid cell, and the count stays at 32.
  EXPECT_EQ(list.Add(33), 0);
  EXPECT_EQ(list.Count(), 32);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(list.Numbers().empty());
}

// Slots are numbered from 1 but the array from 0: texts[31] is slot 32. Even a single blank counts
// as text, so after the first two assignments slots 1 and 3 are filled and slot 2 is the first
// empty one.
TEST(MemoSlots, FilledMeansAnyText) {
  MemoSlotTexts texts;
  EXPECT_EQ(FirstEmptySlot(texts), 1);
  texts[0] = " ";
  texts[2] = "7";
  EXPECT_EQ(CountFilledSlots(texts), 2);
  EXPECT_EQ(FirstEmptySlot(texts), 2);
  texts.fill("1");
  texts[31] = "";
  EXPECT_FALSE(AllSlotsFilled(texts));
  EXPECT_EQ(FirstEmptySlot(texts), 32);
  texts[31] = "x";
  EXPECT_TRUE(AllSlotsFilled(texts));
  // 0 is the answer when no slot is empty, so callers must test for it before using it as a slot
  // number.
  EXPECT_EQ(FirstEmptySlot(texts), 0);
}

struct ButtonsCase {
  int count;
  bool crossword, ownSystem, sestine;
  friend void PrintTo(const ButtonsCase& c, std::ostream* os) { *os << "count " << c.count; }
};

class ExportButtonsByCount : public ::testing::TestWithParam<ButtonsCase> {};

TEST_P(ExportButtonsByCount, FollowTheCount) {
  const ButtonsCase c = GetParam();
  const MemoExportButtons b = ExportButtonsFor(c.count);
  EXPECT_EQ(b.crossword, c.crossword);
  EXPECT_EQ(b.ownSystem, c.ownSystem);
  EXPECT_EQ(b.sestine, c.sestine);
}

// The counts sit on both sides of each border: crossword starts at 4, ownSystem holds from 7 to
// 10, and sestine starts at 8.
INSTANTIATE_TEST_SUITE_P(Counts, ExportButtonsByCount,
                         ::testing::Values(ButtonsCase{0, false, false, false}, ButtonsCase{3, false, false, false},
                                           ButtonsCase{4, true, false, false}, ButtonsCase{6, true, false, false},
                                           ButtonsCase{7, true, true, false}, ButtonsCase{8, true, true, true},
                                           ButtonsCase{10, true, true, true}, ButtonsCase{11, true, false, true},
                                           ButtonsCase{32, true, false, true}),
                         [](const ::testing::TestParamInfo<ButtonsCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, hence "Count7" and not "count 7".
                           return "Count" + std::to_string(info.param.count);
                         });

struct GuaranteeCase {
  int count;
  bool terno, quaterna, cinquina;
  // Position of the first guarantee on offer: 1 terno, 2 quaterna, 3 cinquina, 0 none. With 9
  // numbers terno is missing, so it is 2.
  int first;
  friend void PrintTo(const GuaranteeCase& c, std::ostream* os) { *os << "count " << c.count; }
};

class GuaranteesByCount : public ::testing::TestWithParam<GuaranteeCase> {};

TEST_P(GuaranteesByCount, OfferWhatTheCatalogueHas) {
  const GuaranteeCase c = GetParam();
  const MemoGuarantees g = GuaranteesFor(c.count);
  EXPECT_EQ(g.terno, c.terno);
  EXPECT_EQ(g.quaterna, c.quaterna);
  EXPECT_EQ(g.cinquina, c.cinquina);
  EXPECT_EQ(g.first, c.first);
}

// The borders tested are 8 to 14 for cinquina, 9 to 21 for quaterna and 10 upwards for terno.
INSTANTIATE_TEST_SUITE_P(
    Counts, GuaranteesByCount,
    ::testing::Values(GuaranteeCase{7, false, false, false, 0}, GuaranteeCase{8, false, false, true, 3},
                      GuaranteeCase{9, false, true, true, 2}, GuaranteeCase{10, true, true, true, 1},
                      GuaranteeCase{14, true, true, true, 1}, GuaranteeCase{15, true, true, false, 1},
                      GuaranteeCase{21, true, true, false, 1}, GuaranteeCase{22, true, false, false, 1},
                      GuaranteeCase{32, true, false, false, 1}),
    [](const ::testing::TestParamInfo<GuaranteeCase>& info) { return "Count" + std::to_string(info.param.count); });

// A set drops repeats, so equal sizes mean that all values differ. It is also sorted, so its first
// and last elements are the lowest and the highest.
bool DistinctInRange(const MemoDraw& r) {
  const std::set<int> values(r.begin(), r.end());
  return values.size() == r.size() && *values.begin() >= 1 && *values.rbegin() <= 90;
}

TEST(MemoRandom, PassOrderRaisesTheEarlierValueOnlyAndWraps) {
  MemoDraw r{};
  // The filler runs from 20 to 51, all different and away from the values under test, so only the
  // first three can collide.
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = 20 + static_cast<int>(i);
  // 5, 6, 5: the first pass raises r1 at j = 3 to 6, equal to r2 again; the second pass makes it 7.
  r[0] = 5;
  r[1] = 6;
  r[2] = 5;
  MemoDraw out = MakeMemoNumbersDistinct(r);
  EXPECT_EQ(out[0], 7);
  EXPECT_EQ(out[1], 6);
  EXPECT_EQ(out[2], 5);
  // 90 and 90: the earlier wraps to 1.
  r[0] = 90;
  r[1] = 90;
  // The 3 replaces the 5 from above and keeps 1 free for the value that wraps.
  r[2] = 3;
  out = MakeMemoNumbersDistinct(r);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[1], 90);
  EXPECT_TRUE(DistinctInRange(out));
}

TEST(MemoRandom, ThirtyTwoEqualValuesComeOutDistinct) {
  // Equal values give the most collisions possible; starting from 90 also forces the wrap to 1.
  for (int v : {1, 45, 90}) {
    MemoDraw r{};
    r.fill(v);
    EXPECT_TRUE(DistinctInRange(MakeMemoNumbersDistinct(r))) << v;
  }
}

TEST(MemoRandom, DrawsFromZeroTo89WithZeroReadAsOne) {
  std::deque<int> script = {0, 89, 0, 17};
  std::vector<int> ranges;
  const MemoDraw r = DrawMemoNumbers([&](int range) {
    ranges.push_back(range);
    // The current call is already counted, so calls 5 to 32 return 25 to 52. These are distinct
    // and clear of the scripted values, which leaves the two zeros as the only collision.
    if (script.empty()) return static_cast<int>(ranges.size()) + 20;
    const int v = script.front();
    script.pop_front();
    return v;
  });
  // One call for each number: repeats are settled by raising, not by drawing again.
  EXPECT_EQ(ranges.size(), 32u);
  EXPECT_TRUE(std::all_of(ranges.begin(), ranges.end(), [](int range) { return range == 90; }));
  // The two 0 became 1 and 1, the earlier raised to 2; 89 stays.
  EXPECT_EQ(r[0], 2);
  EXPECT_EQ(r[1], 89);
  EXPECT_EQ(r[2], 1);
  EXPECT_EQ(r[3], 17);
  EXPECT_TRUE(DistinctInRange(r));
}

TEST(MemoDocumentFormat, RoundTripsSixtyFiveLines) {
  MemoDocument doc;
  doc.texts[31] = "07";
  doc.hints[31] = "Numero Importato da Analisi Decine ";
  doc.hints[4] = "Numero Importato da ";  // emptied by typing: a hint without a text
  const std::vector<std::string> lines = MemoDocumentLines(doc);
  ASSERT_EQ(lines.size(), 65u);
  EXPECT_EQ(lines[0], "memorandum");
  EXPECT_EQ(lines[32], "07");
  EXPECT_EQ(lines[64], "Numero Importato da Analisi Decine ");
  EXPECT_EQ(lines[37], "Numero Importato da ");
  std::vector<std::string> longer = lines;
  // Lines after the 65th are accepted and ignored.
  longer.push_back("ignored");
  const auto back = ReadMemoDocument(longer);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->texts, doc.texts);
  EXPECT_EQ(back->hints, doc.hints);
}

TEST(MemoDocumentFormat, RefusesAWrongHeaderOrAMissingLine) {
  std::vector<std::string> lines = MemoDocumentLines(MemoDocument{});
  // The header must match exactly: a capital letter or a blank at either end is enough to refuse
  // the document.
  for (const char* header : {"Memorandum", "memorandum ", " memorandum", ""}) {
    std::vector<std::string> wrong = lines;
    wrong[0] = header;
    EXPECT_FALSE(ReadMemoDocument(wrong)) << header;
  }
  // With one line gone 64 remain, and the document is refused as a whole instead of being read
  // with an empty last hint.
  lines.pop_back();
  EXPECT_FALSE(ReadMemoDocument(lines));
  EXPECT_FALSE(ReadMemoDocument({}));
}

}  // namespace
