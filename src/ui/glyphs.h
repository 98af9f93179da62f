// The names of the pictures on buttons: one name for each action, whatever the window.
#pragma once

#include <array>
#include <string_view>

namespace ui::glyph {

inline constexpr char kPrint[] = "print";
inline constexpr char kDelete[] = "delete";
inline constexpr char kOpen[] = "open";
inline constexpr char kSave[] = "save";
inline constexpr char kClear[] = "clear";
inline constexpr char kRandom[] = "random";
inline constexpr char kPrevious[] = "previous";
inline constexpr char kNext[] = "next";
inline constexpr char kFirst[] = "first";
inline constexpr char kLast[] = "last";
inline constexpr char kHelp[] = "help";
inline constexpr char kTip[] = "tip";
inline constexpr char kCalculate[] = "calculate";
inline constexpr char kPaste[] = "paste";
inline constexpr char kRefresh[] = "refresh";
inline constexpr char kDownload[] = "download";
inline constexpr char kExit[] = "exit";
inline constexpr char kFont[] = "font";
inline constexpr char kFind[] = "find";

// Every name above: the front end has a picture for each.
inline constexpr std::array<std::string_view, 19> kAll = {
    kPrint, kDelete, kOpen,      kSave,  kClear,   kRandom,   kPrevious, kNext, kFirst, kLast,
    kHelp,  kTip,    kCalculate, kPaste, kRefresh, kDownload, kExit,     kFont, kFind,
};

}  // namespace ui::glyph
