// Layout helpers every window builds its controls with.
#include "windowkit/layout.h"

#include "ui/glyphs.h"
#include "windowkit/draw_range.h"

namespace kit {

namespace {

// Characters, not bytes: an accented letter is one character of the caption.
int CharacterCount(const std::string& text) {
  int count = 0;
  for (const char c : text) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, and the mask skips
    // them: "1°" is three bytes but counts as 2.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

ui::Label* MakeCaption(ui::Form& form, ui::Control* parent, const CaptionPlace& place, const ui::Font& font) {
  // An empty name means no caption is wanted, so the caption pointers in RangeBoxes can be null.
  if (place.name.empty()) return nullptr;
  if (place.width == 0) return MakeLabel(form, parent, place.name, place.left, place.top, place.text, font);
  return MakeFixedLabel(form, parent, place.name, place.left, place.top, place.width, CaptionHeight(font.Size),
                        place.text, font);
}

}  // namespace

// Multiplies before dividing, so the fraction is dropped once for the whole text: five characters
// at size 8 give 5 * 8 * 3 / 4 + 2 = 32. Empty text still gets 2.
int CaptionWidth(const std::string& text, int fontSize) { return CharacterCount(text) * fontSize * 3 / 4 + 2; }

// Adding 7 rounds the division up: size 8 gives 111 / 8 = 13, and size 10 gives 137 / 8 = 17 where
// the exact value is 16.25.
int CaptionHeight(int fontSize) { return (fontSize * 13 + 7) / 8; }

ui::Font MakeFont(int size, unsigned style, ui::Color color) {
  ui::Font font;
  font.Size = size;
  font.Style = style;
  font.Color = color;
  return font;
}

ui::Label* MakeLabel(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top,
                     const std::string& caption, const ui::Font& font) {
  // The size comes from the caption and font passed in; assigning another caption later does not
  // run this calculation again.
  auto* label =
      form.Make<ui::Label>(parent, name, left, top, CaptionWidth(caption, font.Size), CaptionHeight(font.Size));
  label->Caption = caption;
  label->Font = font;
  return label;
}

ui::Label* MakeFixedLabel(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int width,
                          int height, const std::string& caption, const ui::Font& font, ui::Alignment alignment) {
  auto* label = form.Make<ui::Label>(parent, name, left, top, width, height);
  label->Caption = caption;
  label->Font = font;
  // Keeps the given width, which centring or right alignment needs: in a label shrunk to its text
  // there would be no room to align in.
  label->AutoSize = false;
  label->Alignment = alignment;
  return label;
}

ui::ComboBox* MakeCombo(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int width,
                        std::vector<std::string> items, const std::string& text) {
  auto* box = form.Make<ui::ComboBox>(parent, name, left, top, width, 21);
  // The list was taken by value, so moving it here leaves a caller's shared list, such as
  // FirstDrawItems, intact.
  box->Items.Assign(std::move(items));
  // Set before the caller has the box, so an OnChange assigned afterwards does not see this
  // initial text.
  box->SetText(text);
  return box;
}

ui::BitBtn* MakeBitBtn(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int width,
                       int height, const std::string& caption, const std::string& glyph) {
  auto* button = form.Make<ui::BitBtn>(parent, name, left, top, width, height);
  button->Caption = caption;
  button->Glyph = glyph;
  return button;
}

ui::BitBtn* MakeHelpButton(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int width,
                           int height) {
  auto* help = form.Make<ui::BitBtn>(parent, name, left, top, width, height);
  // No click handler or caption is set here; the caller gets the button back to add what else it
  // needs.
  help->Kind = ui::BitBtnKind::Help;
  help->Glyph = ui::glyph::kHelp;
  SetHint(*help, "Help");
  return help;
}

ui::GroupBox* MakeGroup(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int width,
                        int height, const std::string& caption) {
  auto* box = form.Make<ui::GroupBox>(parent, name, left, top, width, height);
  box->Caption = caption;
  box->Font = MakeFont(8, ui::fsBold, ui::clNavy);
  return box;
}

ui::Image* MakeLink(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int width,
                    int height, const std::string& picture, const std::string& hint) {
  auto* image = form.Make<ui::Image>(parent, name, left, top, width, height);
  image->Picture = picture;
  // The picture is scaled to the given width and height, whatever its own size.
  image->Stretch = true;
  image->Cursor = ui::Cursor::HandPoint;
  // Without a hint ShowHint is left as it was, so no empty hint is switched on.
  if (!hint.empty()) SetHint(*image, hint);
  return image;
}

void SetHint(ui::Control& control, const std::string& hint) {
  control.Hint = hint;
  control.ShowHint = true;
}

const std::vector<std::string>& FirstDrawItems() {
  // Built on the first call and then shared by reference. The first item must be the constant
  // itself, because ReadDrawRange compares the box's text with it exactly; other wording would
  // reach the number conversion and throw.
  static const std::vector<std::string> items = {kFirstDrawText, "500",  "1000", "1500", "2000",
                                                 "2500",         "3000", "3500", "4000"};
  return items;
}

const std::vector<std::string>& LastDrawItems() {
  // The same numbers as the start list, with the word item last; it too must stay the constant
  // that ReadDrawRange looks for.
  static const std::vector<std::string> items = {"500",  "1000", "1500", "2000",       "2500",
                                                 "3000", "3500", "4000", kLastDrawText};
  return items;
}

RangeBoxes MakeRangeBoxes(ui::Form& form, ui::Control* parent, const RangeBoxesLayout& layout) {
  RangeBoxes boxes;
  boxes.fromCaption = MakeCaption(form, parent, layout.fromCaption, layout.captionFont);
  // Starting on the two word items selects the whole archive: with 3200 draws, ReadDrawRange turns
  // them into 1 and 3200.
  boxes.from = MakeCombo(form, parent, layout.from.name, layout.from.left, layout.from.top, layout.from.width,
                         FirstDrawItems(), kFirstDrawText);
  boxes.toCaption = MakeCaption(form, parent, layout.toCaption, layout.captionFont);
  boxes.to = MakeCombo(form, parent, layout.to.name, layout.to.left, layout.to.top, layout.to.width, LastDrawItems(),
                       kLastDrawText);
  // Both boxes accept typed numbers, so a start such as 1234 is possible although the list has no
  // such item.
  for (ui::ComboBox* box : {boxes.from, boxes.to}) SetHint(*box, kTypeANumberHint);
  return boxes;
}

}  // namespace kit
