// TrackRecordHandOver: the sestine window's system into the track-record window.
#include "systems/track_record_hand_over.h"

#include <algorithm>

#include "app/app.h"
#include "systems/track_record_window.h"
#include "ui/convert.h"
#include "windowkit/draw_hand_over.h"
#include "windowkit/message_box.h"
#include "windowkit/window_parts.h"

namespace {

// "01".."09" as the viewer shows them, "1".."9".
std::string ViewerForm(const std::string& text) {
  if (text.size() == 2 && text[0] == '0' && text[1] >= '1' && text[1] <= '9') return text.substr(1);
  return text;
}

}  // namespace

bool TrackRecordHandOver(App& app, const TrackRecordSystem& system) {
  if (std::all_of(system.rows.begin(), system.rows.end(), [](const std::string& row) { return row.empty(); })) {
    ShowMessage(app, "Attenzione, prima devi 'Elaborare' il sistema prescelto");
    return false;
  }
  TForm32& w = *app.Form32;
  w.TrackRecordCaller = 'G';
  DrawHandOver(app, w.browser.ViewerFields(), w, ViewerFieldSet::WithoutContest);
  w.Memo1->Lines.Assign(system.rows);
  // The boxes the system does not take are emptied, so no number of an earlier system is marked.
  for (int k = 1; k <= 32; ++k) {
    ui::Edit* e = w.NumberEdit(k);
    const bool taken = k <= 8 || system.enabled[static_cast<std::size_t>(k - 1)];
    e->Enabled = taken;
    e->Color = taken ? ui::clWhite : ui::clBtnFace;
    e->Font.Color = ui::clBlack;
    e->SetText(taken ? ViewerForm(system.numbers[static_cast<std::size_t>(k - 1)]) : std::string());
  }
  SetShadowed(w.Label16, w.Label18, system.title);
  w.Caption = "Calcola andamento " + system.systemLabel;
  w.SetSelectedSystemRows(system.selectedSystemRows);
  w.ResetHitColours();
  try {
    w.CheckHits();
  } catch (const ui::ConvertError&) {
    // A box that holds no number leaves the draw unmarked until the next move through the archive.
  }
  w.Show();
  return true;
}
