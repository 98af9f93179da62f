// Reading a range of draws from the two combo boxes.
#include "windowkit/draw_range.h"

#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "ui/testing/scripted_services.h"
#include "ui/ui.h"

namespace {

// One row of the table: the texts put in the two boxes, the number of draws in the archive, and
// what the call must leave behind. An empty range selects the branch of the test that expects a
// throw.
struct RangeCase {
  const char* name;
  const char* from;
  const char* to;
  int drawCount;
  // Expected: the range read, or nothing for a conversion error; then the boxes' texts afterwards.
  std::optional<std::pair<int, int>> range;
  // Checked after a throw too, because a box may already have been rewritten when the other one
  // fails to convert.
  const char* fromAfter;
  const char* toAfter;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would print the
// struct as raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

// The members are built in the order declared, so the context exists before the form that takes
// it, and the form before its two boxes.
class DrawRangeTest : public ::testing::TestWithParam<RangeCase> {
 protected:
  ui::testing::ScriptedServices services;
  ui::Context ctx{services.services};
  ui::Form form{ctx, "TFormTest", "FormTest"};
  ui::ComboBox* fromBox = form.Make<ui::ComboBox>(&form, "ComboBox3", 0, 0, 100, 21);
  ui::ComboBox* toBox = form.Make<ui::ComboBox>(&form, "ComboBox4", 0, 30, 100, 21);
};

// Runs one row: sets both texts, reads the range or expects the conversion error, then compares
// both boxes.
TEST_P(DrawRangeTest, ReadsAndWritesBack) {
  const RangeCase& c = GetParam();
  fromBox->SetText(c.from);
  toBox->SetText(c.to);
  if (c.range) {
    const DrawRange range = ReadDrawRange(*fromBox, *toBox, c.drawCount);
    EXPECT_EQ(range.From, c.range->first);
    EXPECT_EQ(range.To, c.range->second);
    // From may be one past the last draw, which lets a start beyond the archive stay an empty
    // range: 4500 of 4000 draws reads as 4001 to 4000.
    EXPECT_GE(range.From, 1);
    EXPECT_LE(range.From, c.drawCount + 1);
    EXPECT_GE(range.To, 0);
    EXPECT_LE(range.To, c.drawCount);
    // An empty range must report 0 and not the plain difference: 10 to 0 would otherwise give -9.
    EXPECT_EQ(range.Length(), range.Empty() ? 0 : range.To - range.From + 1);
  } else {
    EXPECT_THROW(ReadDrawRange(*fromBox, *toBox, c.drawCount), ui::ConvertError);
  }
  EXPECT_EQ(fromBox->Text(), c.fromAfter);
  EXPECT_EQ(toBox->Text(), c.toAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawRangeTest,
    ::testing::Values(
        RangeCase{"Words", "Prima Estrazione", "Ultima Estrazione", 4000, std::pair{1, 4000}, "1", "4000"},
        RangeCase{"Numbers", "500", "1000", 4000, std::pair{500, 1000}, "500", "1000"},
        RangeCase{"EndBeyondCountIsCut", "1", "5000", 4000, std::pair{1, 4000}, "1", "4000"},
        RangeCase{"StartZeroReadsOne", "0", "10", 4000, std::pair{1, 10}, "1", "10"},
        RangeCase{"NegativeStartReadsOne", "-7", "10", 4000, std::pair{1, 10}, "1", "10"},
        RangeCase{"StartBeyondCountIsEmpty", "4500", "Ultima Estrazione", 4000, std::pair{4001, 4000}, "4500", "4000"},
        RangeCase{"EndBelowStartIsEmpty", "10", "0", 4000, std::pair{10, 0}, "10", "0"},
        // Extreme whole numbers read as the same empty range, kept where no arithmetic overflows.
        RangeCase{"MostNegativeEnd", "1", "-2147483648", 4000, std::pair{1, 0}, "1", "-2147483648"},
        RangeCase{"LargestStart", "2147483647", "2147483647", 4000, std::pair{4001, 4000}, "2147483647", "4000"},
        RangeCase{"EmptyArchive", "Prima Estrazione", "Ultima Estrazione", 0, std::pair{1, 0}, "1", "0"},
        RangeCase{"LeadingBlanksAndSign", "  +3", " 7", 10, std::pair{3, 7}, "  +3", " 7"},
        RangeCase{"LowerCaseWordIsNoNumber", "prima estrazione", "10", 4000, std::nullopt, "prima estrazione", "10"},
        // The end is converted first; the start's word has already been replaced by then.
        RangeCase{"BadEnd", "Prima Estrazione", "fine", 4000, std::nullopt, "1", "fine"},
        RangeCase{"BadStartAfterEndCut", "x", "9999", 4000, std::nullopt, "x", "4000"}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// The first call cuts 11 to the 10 draws and writes 10 back into the box, so the second call finds
// an end that fits and reports no cut. The order of these calls is therefore part of the test.
TEST(DrawRange, TellsWhenTheEndWasCut) {
  ui::testing::ScriptedServices services;
  ui::Context ctx{services.services};
  ui::Form form{ctx, "TFormTest", "FormTest"};
  auto* fromBox = form.Make<ui::ComboBox>(&form, "ComboBox3", 0, 0, 100, 21);
  auto* toBox = form.Make<ui::ComboBox>(&form, "ComboBox4", 0, 30, 100, 21);
  fromBox->SetText("1");
  toBox->SetText("11");
  EXPECT_TRUE(ReadDrawRange(*fromBox, *toBox, 10).EndCut);
  EXPECT_FALSE(ReadDrawRange(*fromBox, *toBox, 10).EndCut);
  EXPECT_EQ(ReadDrawRange(*fromBox, *toBox, 10).Length(), 10);
}

}  // namespace
