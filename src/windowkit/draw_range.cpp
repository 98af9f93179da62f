// The range of draws every statistics window reads from its two combo boxes.
#include "windowkit/draw_range.h"

#include "ui/convert.h"

DrawRange ReadDrawRange(ui::ComboBox& fromBox, ui::ComboBox& toBox, int drawCount) {
  if (fromBox.Text() == kFirstDrawText) fromBox.SetText("1");
  if (toBox.Text() == kLastDrawText) toBox.SetText(ui::IntToStr(drawCount));
  DrawRange range;
  range.To = ui::StrToInt(toBox.Text());
  if (range.To > drawCount) {
    range.To = drawCount;
    range.EndCut = true;
    toBox.SetText(ui::IntToStr(drawCount));
  }
  range.From = ui::StrToInt(fromBox.Text());
  if (range.From < 1) {
    range.From = 1;
    fromBox.SetText("1");
  }
  // Any whole number may be typed: an end below 0 or a start past the last draw reads as the
  // same empty range held within 0..drawCount + 1, so that no length or step can overflow.
  if (range.To < 0) range.To = 0;
  if (range.From > drawCount + 1) range.From = drawCount + 1;
  return range;
}
