// The pyramid of digit sums and its result store.
#include "methods/pyramids_reduction.h"

#include <gtest/gtest.h>

namespace {

// Three captions are joined into a row of digits, and neighbours are added until two digits
// remain; the store then keeps such results in 21 slots. The parameterised cases compare the rows,
// the result and the value before reduction, while a sweep over many inputs checks the range of
// the result. The store tests work on a store of their own and follow the order in which slots are
// filled and refusals decided.
struct PyramidCase {
  const char* name;
  std::array<std::string, 3> numbers;
  std::array<std::string, 5> rows;
  std::string result;
  std::string raw;
  friend void PrintTo(const PyramidCase& c, std::ostream* os) { *os << c.name; }
};

class PyramidExamples : public testing::TestWithParam<PyramidCase> {};

TEST_P(PyramidExamples, RowsAndResult) {
  const PyramidCase& c = GetParam();
  const auto outcome = ReducePyramid(c.numbers);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->rows, c.rows);
  EXPECT_EQ(outcome->resultText, c.result);
  EXPECT_EQ(outcome->rawResultText, c.raw);
}

// A sum of two digits is itself replaced by its digit sum: in 236711, 6+7=13 gives 4, so the next
// row is 59482. Shorter inputs reach two digits sooner and leave the remaining rows empty. A
// result above 90 loses 90 and keeps its old text as raw, as 94 becomes 4, but 90 itself stays. A
// caption of three characters gives its first two, so 123 enters as 12.
INSTANTIATE_TEST_SUITE_P(
    Pyramid, PyramidExamples,
    testing::Values(PyramidCase{"SixDigits", {"23", "67", "11"}, {"236711", "59482", "5431", "974", "72"}, "72", ""},
                    PyramidCase{"FiveDigitsReduced", {"5", "67", "11"}, {"56711", "2482", "631", "94", ""}, "4", "94"},
                    PyramidCase{"ThreeDigits", {"1", "2", "3"}, {"123", "35", "", "", ""}, "35", ""},
                    PyramidCase{"FourDigits", {"5", "6", "71"}, {"5671", "248", "63", "", ""}, "63", ""},
                    PyramidCase{"Nineties", {"90", "90", "90"}, {"909090", "99999", "9999", "999", "99"}, "9", "99"},
                    PyramidCase{"Tens", {"10", "20", "30"}, {"102030", "12233", "3456", "792", "72"}, "72", ""},
                    PyramidCase{"LongCaptionUsesTwo", {"123", "4", "5"}, {"1245", "369", "96", "", ""}, "6", "96"},
                    PyramidCase{"LeadingZeroKept", {"0", "0", "5"}, {"005", "05", "", "", ""}, "05", ""},
                    PyramidCase{"NinetyNotReduced", {"9", "0", "0"}, {"900", "90", "", "", ""}, "90", ""}),
    [](const testing::TestParamInfo<PyramidCase>& info) { return std::string(info.param.name); });

TEST(Pyramid, EveryResultOfNumbersOneToNinetyLiesInItsRange) {
  for (int a = 1; a <= 90; ++a) {
    for (int b = 1; b <= 90; b += 7) {
      for (int c = 1; c <= 90; c += 11) {
        const auto outcome = ReducePyramid({std::to_string(a), std::to_string(b), std::to_string(c)});
        ASSERT_TRUE(outcome);
        const int r = outcome->resultNumber;
        // No number from 1 to 90 starts with 0, so the first row never has two zeros side by side
        // and the rows below it have no zero at all. The last row is then 11 to 99 without a
        // multiple of ten, and 91 to 99 become 1 to 9.
        EXPECT_TRUE((r >= 1 && r <= 9) || (r >= 11 && r <= 89 && r % 10 != 0)) << a << " " << b << " " << c;
      }
    }
  }
}

TEST(Pyramid, ANonDigitOrEmptyCaptionIsRefused) {
  std::string bad;
  EXPECT_FALSE(ReducePyramid({"x", "67", "11"}, &bad));
  EXPECT_EQ(bad, "x");
  EXPECT_FALSE(ReducePyramid({"23", "6a", "11"}, &bad));
  // The text handed back is the offending character, not the whole caption 6a.
  EXPECT_EQ(bad, "a");
  EXPECT_FALSE(ReducePyramid({"23", "", "11"}));
}

TEST(PyramidStore, FreedSlotIsFilledFirstAndCompactKeepsSlotOrder) {
  PyramidStore store;
  for (const char* r : {"11", "22", "33", "44", "55"}) EXPECT_EQ(store.Insert(r), PyramidInsert::Stored);
  // Clearing a caption is what frees its slot. The slot reported by Insert counts from 1, so
  // captions[2] comes back as 3.
  store.captions[2].clear();
  int slot = 0;
  EXPECT_EQ(store.Insert("72", &slot), PyramidInsert::Stored);
  EXPECT_EQ(slot, 3);
  const auto table = store.Compact();
  EXPECT_EQ((std::array<int, 6>{table[0], table[1], table[2], table[3], table[4], table[5]}),
            (std::array<int, 6>{11, 22, 72, 44, 55, 0}));
  EXPECT_EQ(store.Count(), 5);
}

TEST(PyramidStore, DuplicateIsTestedBeforeFullnessAndByText) {
  PyramidStore store;
  for (int i = 1; i <= 21; ++i) ASSERT_EQ(store.Insert(std::to_string(i)), PyramidInsert::Stored);
  // The store is full here, yet a text it already holds is reported as a duplicate; a new text is
  // needed to get Full.
  EXPECT_EQ(store.Insert("5"), PyramidInsert::Duplicate);
  EXPECT_EQ(store.Insert("50"), PyramidInsert::Full);
  EXPECT_EQ(store.Count(), 21);
  PyramidStore texts;
  // Texts are compared, not their values, so 05 and 5 take two slots.
  EXPECT_EQ(texts.Insert("05"), PyramidInsert::Stored);
  EXPECT_EQ(texts.Insert("5"), PyramidInsert::Stored);
}

TEST(PyramidStore, EmptyStoreGivesZerosAndEmptyTexts) {
  PyramidStore store;
  EXPECT_EQ(store.Compact(), (std::array<int, 21>{}));
  EXPECT_EQ(store.Texts(), (std::array<std::string, 21>{}));
  store.Insert("59");
  store.Insert("72");
  const auto texts = store.Texts();
  EXPECT_EQ(texts[0], "59");
  EXPECT_EQ(texts[1], "72");
  EXPECT_EQ(texts[2], "");
}

}  // namespace
