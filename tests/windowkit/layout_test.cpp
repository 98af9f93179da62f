// The layout helpers: the caption-sizing rule and the range boxes every window reads its draws from.
#include "windowkit/layout.h"

#include <gtest/gtest.h>

#include "ui/testing/scripted_services.h"
#include "windowkit/draw_range.h"

namespace {

// Gives each test a fresh form to place controls on, declared after the services and context it is
// built from.
class LayoutTest : public ::testing::Test {
 protected:
  ui::testing::ScriptedServices services;
  ui::Context ctx{services.services};
  ui::Form form{ctx, "TFormTest", "FormTest"};
};

// The first caption has 16 characters, so 16 * 6 + 2 = 98 pixels. "Verrà" has five characters but
// six bytes in UTF-8; a width taken from bytes would come out larger than that of "Verra".
TEST(CaptionSize, CountsCharactersNotBytesAndGrowsWithTheFont) {
  EXPECT_EQ(kit::CaptionWidth("Dalla Estrazione"), 16 * 6 + 2);
  EXPECT_EQ(kit::CaptionWidth("Verrà"), kit::CaptionWidth("Verra"));
  EXPECT_GT(kit::CaptionWidth("Verra", 12), kit::CaptionWidth("Verra", 8));
  EXPECT_EQ(kit::CaptionHeight(8), 13);
  EXPECT_GT(kit::CaptionHeight(12), kit::CaptionHeight(8));
}

// A self-sizing label takes its size from the caption helpers at its own font size, here 9, while
// a fixed one keeps the width it was given whatever its caption needs.
TEST_F(LayoutTest, ALabelSizesItselfAndAFixedOneDoesNot) {
  ui::Label* own = kit::MakeLabel(form, &form, "Label1", 4, 5, "alla estrazione", kit::MakeFont(9, ui::fsBold));
  EXPECT_TRUE(own->AutoSize);
  EXPECT_EQ(own->Width, kit::CaptionWidth("alla estrazione", 9));
  EXPECT_EQ(own->Height, kit::CaptionHeight(9));
  EXPECT_TRUE(own->Font.Bold());
  ui::Label* fixed =
      kit::MakeFixedLabel(form, &form, "Label2", 0, 0, 300, 18, "Titolo", ui::Font{}, ui::Alignment::Center);
  EXPECT_FALSE(fixed->AutoSize);
  EXPECT_EQ(fixed->Width, 300);
  EXPECT_EQ(fixed->Alignment, ui::Alignment::Center);
}

// The fourth value of a caption spec is a width: Label1 has none and sizes itself, Label2 has 80
// and stays fixed at it.
TEST_F(LayoutTest, RangeBoxesStartOnTheWholeArchiveAndReadAsIt) {
  const kit::RangeBoxes boxes = kit::MakeRangeBoxes(form, &form,
                                                    {.from = {"ComboBox1", 100, 4, 90},
                                                     .to = {"ComboBox2", 100, 30, 90},
                                                     .fromCaption = {"Label1", 4, 8, "Dalla Estrazione"},
                                                     .toCaption = {"Label2", 4, 34, "alla estrazione", 80}});
  // An assertion that stops the test, since the pointers are dereferenced below.
  ASSERT_TRUE(boxes.fromCaption && boxes.from && boxes.toCaption && boxes.to);
  EXPECT_EQ(form.FindControl("ComboBox1"), boxes.from);
  EXPECT_EQ(boxes.from->Text(), "Prima Estrazione");
  EXPECT_EQ(boxes.to->Text(), "Ultima Estrazione");
  EXPECT_EQ(boxes.from->Items[0], "Prima Estrazione");
  EXPECT_EQ(boxes.to->Items[boxes.to->Items.Count() - 1], "Ultima Estrazione");
  EXPECT_TRUE(boxes.from->ShowHint);
  EXPECT_EQ(boxes.to->Hint, kit::kTypeANumberHint);
  EXPECT_TRUE(boxes.fromCaption->AutoSize);
  EXPECT_FALSE(boxes.toCaption->AutoSize);
  EXPECT_EQ(boxes.toCaption->Width, 80);

  // Ties the default words to the reader: if either text were spelled differently, ReadDrawRange
  // would throw instead of giving 1 to 1234.
  const DrawRange range = ReadDrawRange(*boxes.from, *boxes.to, 1234);
  EXPECT_EQ(range.From, 1);
  EXPECT_EQ(range.To, 1234);
}

// Empty caption specs must create no label at all, so the pointers are null and the form holds
// just the two boxes.
TEST_F(LayoutTest, RangeBoxesWithoutCaptions) {
  const kit::RangeBoxes boxes = kit::MakeRangeBoxes(
      form, &form,
      {.from = {"ComboBox1", 0, 0, 90}, .to = {"ComboBox2", 0, 30, 90}, .fromCaption = {}, .toCaption = {}});
  EXPECT_EQ(boxes.fromCaption, nullptr);
  EXPECT_EQ(boxes.toCaption, nullptr);
  EXPECT_EQ(form.AllControls().size(), 2u);
}

}  // namespace
