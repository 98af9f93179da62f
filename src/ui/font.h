// A control's font as the program sets it; the front end substitutes a Linux font for the name.
#pragma once

#include <string>

#include "ui/color.h"

namespace ui {

enum FontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct Font {
  std::string Name = "MS Sans Serif";
  int Size = 8;  // points
  ui::Color Color = clWindowText;
  unsigned Style = 0;  // FontStyle bits

  bool Bold() const { return (Style & fsBold) != 0; }
  bool operator==(const Font&) const = default;
};

}  // namespace ui
