// Colours as the program names them: exact values that handlers compare, turned into pixels only by the front end.
#pragma once

#include <cstdint>

namespace ui {

// Low three bytes are blue-green-red as the program stores them (0x00BBGGRR);
// values with the top bit set are system colours, resolved by the front end.
using Color = std::uint32_t;

inline constexpr Color clBlack = 0x000000;
inline constexpr Color clMaroon = 0x000080;
inline constexpr Color clGreen = 0x008000;
inline constexpr Color clOlive = 0x008080;
inline constexpr Color clNavy = 0x800000;
inline constexpr Color clPurple = 0x800080;
inline constexpr Color clTeal = 0x808000;
inline constexpr Color clGray = 0x808080;
inline constexpr Color clSilver = 0xC0C0C0;
inline constexpr Color clRed = 0x0000FF;
inline constexpr Color clLime = 0x00FF00;
inline constexpr Color clYellow = 0x00FFFF;
inline constexpr Color clBlue = 0xFF0000;
inline constexpr Color clFuchsia = 0xFF00FF;
inline constexpr Color clAqua = 0xFFFF00;
inline constexpr Color clWhite = 0xFFFFFF;
inline constexpr Color clMoneyGreen = 0xC0DCC0;
inline constexpr Color clSkyBlue = 0xF0CAA6;
inline constexpr Color clCream = 0xF0FBFF;
inline constexpr Color clMedGray = 0xA4A0A0;

inline constexpr Color clSystemColor = 0x80000000;
inline constexpr Color clScrollBar = clSystemColor | 0;
inline constexpr Color clBackground = clSystemColor | 1;
inline constexpr Color clActiveCaption = clSystemColor | 2;
inline constexpr Color clWindow = clSystemColor | 5;
inline constexpr Color clWindowText = clSystemColor | 8;
inline constexpr Color clCaptionText = clSystemColor | 9;
inline constexpr Color clHighlight = clSystemColor | 13;
inline constexpr Color clHighlightText = clSystemColor | 14;
inline constexpr Color clBtnFace = clSystemColor | 15;
inline constexpr Color clBtnShadow = clSystemColor | 16;
inline constexpr Color clGrayText = clSystemColor | 17;
inline constexpr Color clBtnText = clSystemColor | 18;
inline constexpr Color clInfoBk = clSystemColor | 24;

constexpr bool IsSystemColor(Color c) { return (c & clSystemColor) != 0; }
constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

}  // namespace ui
