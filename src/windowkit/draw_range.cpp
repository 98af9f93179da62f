// The range of draws every statistics window reads from its two combo boxes.
#include "windowkit/draw_range.h"

#include <algorithm>

#include "app/app.h"
#include "ui/convert.h"
#include "windowkit/message_box.h"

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

std::string EmptyRangeMessage(int drawCount) {
  return "Attenzione: nell'intervallo scelto non ci sono estrazioni su cui eseguire il calcolo. Controlla "
         "l'estrazione di partenza e quella di arrivo: l'archivio contiene " +
         ui::IntToStr(drawCount) + " estrazioni.";
}

std::optional<DrawRange> ReadDrawRangeOrTell(App& app, ui::ComboBox& fromBox, ui::ComboBox& toBox, int minDraws) {
  const std::string fromText = fromBox.Text();
  const std::string toText = toBox.Text();
  const DrawRange range = ReadDrawRange(fromBox, toBox, app.state.DrawCount());
  if (range.Length() >= std::max(minDraws, 1)) return range;
  ShowMessage(app, EmptyRangeMessage(app.state.DrawCount()));
  fromBox.SetText(fromText);
  toBox.SetText(toText);
  return std::nullopt;
}
