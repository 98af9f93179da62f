// Caret places, selections and pasting in the notepad's text.
#include "documents/notepad_text.h"

#include <gtest/gtest.h>

namespace {

// `pos` is a byte offset into kText, while `line` and `column` count from 0 and the column counts
// characters.
struct CaretCase {
  const char* name;
  int pos;
  int line;
  int column;
  friend void PrintTo(const CaretCase& c, std::ostream* os) { *os << c.name; }
};

class CaretLineColumnTest : public ::testing::TestWithParam<CaretCase> {};

// "ab\r\n" "città\r\n" "x\r\n": the accented letter takes two bytes but is one character.
constexpr const char* kText = "ab\r\ncitt\xC3\xA0\r\nx\r\n";

TEST_P(CaretLineColumnTest, FindsLineAndColumn) {
  const CaretCase& c = GetParam();
  const CaretPlace place = CaretLineColumn(kText, c.pos);
  EXPECT_EQ(place.line, c.line);
  EXPECT_EQ(place.column, c.column);
}

INSTANTIATE_TEST_SUITE_P(Places, CaretLineColumnTest,
                         ::testing::Values(CaretCase{"textStart", 0, 0, 0}, CaretCase{"endOfFirstLine", 2, 0, 2},
                                           CaretCase{"secondLineStart", 4, 1, 0},
                                           CaretCase{"afterAccentedLetter", 10, 1, 5},
                                           CaretCase{"thirdLineStart", 12, 2, 0}, CaretCase{"textEnd", 15, 3, 0},
                                           CaretCase{"beyondTheEnd", 99, 3, 0}, CaretCase{"negative", -4, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SelectedText, TakesTheSelectionOnly) {
  // The arguments are start and length, and a line end counts as two: the five bytes from 1 are n,
  // o, CR, LF and d.
  EXPECT_EQ(SelectedText("uno\r\ndue\r\n", 1, 5), "no\r\nd");
  EXPECT_EQ(SelectedText("uno\r\n", 2, 0), "");
  // A length past the end is cut to the text; a start past the end gives nothing.
  EXPECT_EQ(SelectedText("uno\r\n", 3, 99), "\r\n");
  EXPECT_EQ(SelectedText("uno\r\n", 50, 3), "");
}

TEST(PasteText, ReplacesTheSelectionAndPutsTheCaretAfterThePaste) {
  const PastedText p = PasteText("uno\r\ndue\r\n", 1, 2, "X\nY");
  // The bare line feed becomes CR LF, so the paste grows to four bytes and the caret lands at 1 +
  // 4 = 5.
  EXPECT_EQ(p.text, "uX\r\nY\r\ndue\r\n");
  EXPECT_EQ(p.caret, 5);

  const PastedText atEnd = PasteText("", 0, 0, "12");
  EXPECT_EQ(atEnd.text, "12");
  EXPECT_EQ(atEnd.caret, 2);
}

}  // namespace
