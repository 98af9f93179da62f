// The hint window.
#include "mainwindow/hint_window.h"

#include "app/app.h"
#include "mainwindow/startup_settings.h"
#include "windowkit/layout.h"

// Shows a hint in a modal window and lets the user switch such hints off. ShowExportHint checks
// the ShowHints flag, puts the caller's text in the box and blocks in ShowModal; BitBtn1Click
// stores the choice and closes, and FormClose restores the default text.
TForm48::TForm48(App& app) : ui::Form(app.ctx, "TForm48", "Form48"), app_(app) {
  Caption = "Brivento";
  SetBounds(0, 0, 380, 190);
  Position = ui::Position::ScreenCenter;
  FormStyle = ui::FormStyle::StayOnTop;
  BorderStyle = ui::BorderStyle::Dialog;
  CloseBox = false;
  MinimizeBox = false;
  MaximizeBox = false;

  RichEdit1 = Make<ui::RichEdit>(this, "RichEdit1", 12, 12, 348, 90);
  RichEdit1->Color = ui::clBtnFace;
  RichEdit1->Font.Color = ui::clBlue;
  RichEdit1->Font.Size = 9;
  RichEdit1->ReadOnly = true;
  RichEdit1->SetText(kDefaultExportHint);
  CheckBox1 = Make<ui::CheckBox>(this, "CheckBox1", 12, 116, 240, 17);
  CheckBox1->Caption = "Non mostrare piu' questa finestra";
  BitBtn1 = kit::MakeBitBtn(*this, this, "BitBtn1", 280, 112, 80, 28, "OK");
  BitBtn1->Kind = ui::BitBtnKind::Ok;

  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  OnClose = [this](ui::CloseAction& action) { FormClose(action); };
}

// With the box ticked the window closes only once the setting is written.
void TForm48::BitBtn1Click() {
  if (CheckBox1->Checked()) {
    ui::Settings& settings = app_.ctx.services.settings;
    // The availability test comes first, so no write is tried without settings. Either failure
    // returns before ShowHints changes.
    if (!settings.Available() || !settings.WriteInt(kHintSetting, kSettingDismissed)) return;
    // The stored value is read when the main window is shown, so the flag is also cleared here to
    // stop further hints in this run.
    app_.state.main.ShowHints = false;
  }
  Close();
}

void TForm48::FormClose(ui::CloseAction&) { RichEdit1->SetText(kDefaultExportHint); }

void ShowExportHint(App& app, const std::string& text) {
  if (!app.state.main.ShowHints) return;
  // The text must be set before ShowModal, which returns only after the window has closed.
  app.Form48->RichEdit1->SetText(text);
  app.Form48->ShowModal();
}
