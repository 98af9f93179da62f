// The range of draws every statistics window reads from its two combo boxes.
#pragma once

#include <optional>
#include <string>

#include "ui/edits.h"

class App;

inline constexpr const char* kFirstDrawText = "Prima Estrazione";
inline constexpr const char* kLastDrawText = "Ultima Estrazione";

struct DrawRange {
  int From = 0;
  int To = 0;
  bool EndCut = false;  // the end was beyond the draw count and was cut to it

  bool Empty() const { return To < From; }
  int Length() const { return Empty() ? 0 : To - From + 1; }
};

// Reads the range chosen in `fromBox`..`toBox` and writes back what it was read as, so the user
// sees numbers afterwards: "Prima Estrazione" (exactly so written) and a start below 1 become "1",
// "Ultima Estrazione" and an end beyond `drawCount` become the draw count. The result never reaches
// outside draws 1..drawCount; an end before the start is an empty range (no draw), and From and To
// always lie within 0..drawCount + 1, so arithmetic on them can't overflow.
// A text that is no whole number throws ui::ConvertError: the end is converted first, then the
// start, and the replacements made before the failing conversion stay in the boxes.
DrawRange ReadDrawRange(ui::ComboBox& fromBox, ui::ComboBox& toBox, int drawCount);

// What a window that refuses a range with no draw it can work on says (the track record, the
// cabalistic back-test); the other windows give their own result for such a range.
std::string EmptyRangeMessage(int drawCount);

// ReadDrawRange for those windows: when the range read holds fewer than `minDraws` draws (its start
// after its end or beyond the archive; a back-test needs a draw after its first), both boxes get back
// the texts they had, EmptyRangeMessage is shown and nothing is returned, so the window changes
// nothing. A text that is no whole number throws as ReadDrawRange does.
std::optional<DrawRange> ReadDrawRangeOrTell(App& app, ui::ComboBox& fromBox, ui::ComboBox& toBox, int minDraws = 1);
