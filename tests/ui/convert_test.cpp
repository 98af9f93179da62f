// Text to number and back, with the program's rules and error text.
#include "ui/convert.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

// Checks the conversions between text and numbers, including the exact error text a refused input
// gives. Integer reading runs from a table in which each row either names the expected value or is
// marked invalid, and then its value is not looked at. The tests after it cover decimals, padding
// and an error text holding a NUL byte.
struct IntCase {
  const char* name;
  const char* text;
  bool valid;
  int value;
  friend void PrintTo(const IntCase& c, std::ostream* os) { *os << c.name; }
};

class StrToIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrToIntTest, ReadsOrRefuses) {
  const IntCase& c = GetParam();
  if (c.valid) {
    EXPECT_EQ(ui::StrToInt(c.text), c.value);
  } else {
    try {
      ui::StrToInt(c.text);
      // Without this line an invalid text that is accepted would pass unnoticed, since the checks
      // on the message sit in the catch block.
      FAIL() << "accepted " << c.text;
    } catch (const ui::ConvertError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("'") + c.text + "' is not a valid integer value");
    }
  }
}

// Blanks are accepted before the number but not after it. The overflow row is one above the
// largest int. The minimum is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit
// int before the minus is applied.
INSTANTIATE_TEST_SUITE_P(Cases, StrToIntTest,
                         ::testing::Values(IntCase{"plain", "42", true, 42}, IntCase{"leadingZeros", "007", true, 7},
                                           IntCase{"leadingBlanks", "  12", true, 12},
                                           IntCase{"plusSign", "+5", true, 5}, IntCase{"minusSign", "-90", true, -90},
                                           IntCase{"blankThenSign", " -3", true, -3}, IntCase{"empty", "", false, 0},
                                           IntCase{"onlySign", "-", false, 0},
                                           IntCase{"trailingBlank", "12 ", false, 0},
                                           IntCase{"letters", "abc", false, 0}, IntCase{"decimal", "1.5", false, 0},
                                           IntCase{"overflow", "2147483648", false, 0},
                                           IntCase{"minimum", "-2147483648", true, -2147483647 - 1}),
                         [](const auto& info) { return info.param.name; });

TEST(FloatToStr, ShortestFormWithoutDecimalsForWholeValues) {
  EXPECT_EQ(ui::FloatToStr(210.0), "210");
  EXPECT_EQ(ui::FloatToStr(0.5), "0.5");
  // The true argument selects the decimal comma.
  EXPECT_EQ(ui::FloatToStr(12.25, true), "12,25");
  EXPECT_EQ(ui::FloatToStrF(3.14159, 2, true), "3,14");
}

TEST(IntToStrPad, PadsToWidth) {
  EXPECT_EQ(ui::IntToStrPad(5, 2), "05");
  EXPECT_EQ(ui::IntToStrPad(90, 2), "90");
  EXPECT_EQ(ui::IntToStrPad(123, 2), "123");
  // The width counts digits and not the sign, so -7 at width 3 has four characters.
  EXPECT_EQ(ui::IntToStrPad(-7, 3), "-007");
  // The magnitude of this value does not fit in a long long, so an implementation that simply
  // negates the number would overflow.
  EXPECT_EQ(ui::IntToStrPad(std::numeric_limits<long long>::min(), 2), "-9223372036854775808");
}

TEST(ConvertError, CarriesTheWholeTextPastANulByte) {
  // An octal escape takes at most three digits, so this is '1', NUL, '2'. The explicit length
  // keeps the bytes after the NUL.
  const std::string field("1\0002", 3);
  try {
    ui::StrToInt(field);
    FAIL() << "no error";
  } catch (const ui::ConvertError& e) {
    // Compared through Text(), because what() is a C string and reading it would end at the NUL.
    EXPECT_EQ(e.Text(), "'" + field + "' is not a valid integer value");
  }
}

}  // namespace
