// Layout helpers every window builds its controls with: labels (one caption-sizing rule), buttons,
// combo boxes, and the two range combo boxes with their captions.
#pragma once

#include <string>
#include <vector>

#include "ui/ui.h"

namespace kit {

// The one rule for the room a caption takes in the model: its characters at three quarters of the
// font size each, plus a pixel on each side, and thirteen eighths of the font size in height. The
// front end measures the real text of a label that sizes itself; this is its designed size.
int CaptionWidth(const std::string& text, int fontSize = 8);
int CaptionHeight(int fontSize = 8);

// A font of the program's default face.
ui::Font MakeFont(int size, unsigned style = 0, ui::Color color = ui::clWindowText);

// A label that sizes itself, at (left, top), with the caption's designed size.
ui::Label* MakeLabel(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top,
                     const std::string& caption, const ui::Font& font = ui::Font{});
// A label of fixed size (it does not size itself), e.g. a centred heading.
ui::Label* MakeFixedLabel(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int width,
                          int height, const std::string& caption, const ui::Font& font = ui::Font{},
                          ui::Alignment alignment = ui::Alignment::LeftJustify);

// A combo box of the standard height holding `items`, showing `text`.
ui::ComboBox* MakeCombo(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int width,
                        std::vector<std::string> items, const std::string& text);

// A bitmap button with its caption and, when given, its glyph.
ui::BitBtn* MakeBitBtn(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int width,
                       int height, const std::string& caption, const std::string& glyph = {});
// The question-mark button that opens a window's help.
ui::BitBtn* MakeHelpButton(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top,
                           int width = 25, int height = 25);

// A group box with its caption in the program's bold navy.
ui::GroupBox* MakeGroup(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int width,
                        int height, const std::string& caption);
// A picture that acts as a link: a hand cursor and, when given, a hint.
ui::Image* MakeLink(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int width,
                    int height, const std::string& picture, const std::string& hint);

// The hint of a combo box in which a number may also be typed.
inline constexpr const char* kTypeANumberHint = "In questo campo e' anche possibile scrivere un numero manualmente";

// Shows `hint` on the control when the mouse rests on it.
void SetHint(ui::Control& control, const std::string& hint);

// Where one range box sits.
struct BoxPlace {
  std::string name;
  int left = 0;
  int top = 0;
  int width = 0;
};

// A range box's caption; width 0 makes a label that sizes itself.
struct CaptionPlace {
  std::string name;
  int left = 0;
  int top = 0;
  std::string text;
  int width = 0;
};

struct RangeBoxesLayout {
  BoxPlace from;
  BoxPlace to;
  CaptionPlace fromCaption;  // an empty name: no caption
  CaptionPlace toCaption;
  ui::Font captionFont = ui::Font{};
};

struct RangeBoxes {
  ui::Label* fromCaption = nullptr;
  ui::ComboBox* from = nullptr;
  ui::Label* toCaption = nullptr;
  ui::ComboBox* to = nullptr;
};

// The items of the start box ("Prima Estrazione", 500 .. 4000) and of the end box (500 .. 4000,
// "Ultima Estrazione").
const std::vector<std::string>& FirstDrawItems();
const std::vector<std::string>& LastDrawItems();

// The two combo boxes a window reads its range of draws from (see ReadDrawRange), showing
// "Prima Estrazione" and "Ultima Estrazione", with the hint that a number may be typed, and their
// captions.
RangeBoxes MakeRangeBoxes(ui::Form& form, ui::Control* parent, const RangeBoxesLayout& layout);

}  // namespace kit
