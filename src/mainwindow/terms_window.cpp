// The terms-of-use window.
#include "mainwindow/terms_window.h"

#include "app/app.h"
#include "app/web_addresses.h"
#include "mainwindow/startup_settings.h"
#include "windowkit/layout.h"

namespace {

// Builds the lines anew from the addresses passed in, so the site and e-mail shown are those
// ReadWebAddresses returned at that showing.
std::vector<std::string> TermsText(const WebAddresses& web) {
  const std::string ruler(60, '-');
  return {
      ruler,
      "Z A N D O R I A",
      ruler,
      "",
      "Zandoria è un programma gratuito: puoi usarlo e distribuirlo",
      "liberamente, purché senza modifiche e senza scopo di lucro.",
      "",
      "L'archivio aggiornato delle estrazioni \"estrazioni.dat\" si può",
      "scaricare dal sito ufficiale del programma: il file scaricato va",
      "copiato al posto di quello esistente, a programma chiuso.",
      "In alternativa puoi usare l'aggiornamento via Internet (pulsante",
      "\"Aggiornamento Rapido\"); l'archivio pubblicato in rete potrebbe",
      "essere aggiornato con qualche giorno di ritardo.",
      "",
      "Zandoria fornisce soltanto delle previsioni e non garantisce",
      "alcuna vincita. L'autore declina ogni responsabilità diretta e",
      "indiretta derivante dall'uso del presente programma.",
      "",
      "Usando il programma accetti queste condizioni.",
      "",
      "Sito ufficiale: " + web.MakerSiteUrl,
      "E-mail: " + web.MakerEmail,
  };
}

}  // namespace

// Builds the window and connects its events; the memo stays empty until FormShow fills it.
TForm36::TForm36(App& app) : ui::Form(app.ctx, "TForm36", "Form36"), app_(app) {
  Caption = "Zandoria Regole di Utilizzo";
  SetBounds(0, 0, 460, 440);
  Position = ui::Position::ScreenCenter;
  FormStyle = ui::FormStyle::StayOnTop;
  BorderStyle = ui::BorderStyle::Dialog;
  // Left only through its two buttons.
  CloseBox = false;
  // Together with the missing close box this leaves the user to answer with one of the two
  // buttons.
  MinimizeBox = false;
  MaximizeBox = false;

  Memo1 = Make<ui::Memo>(this, "Memo1", 8, 8, 436, 320);
  Memo1->ReadOnly = true;
  Memo1->ScrollBars = true;
  Memo1->Alignment = ui::Alignment::Center;
  CheckBox1 = Make<ui::CheckBox>(this, "CheckBox1", 8, 336, 260, 17);
  CheckBox1->Caption = "Non mostrare piu' questa finestra";
  BitBtn1 = kit::MakeBitBtn(*this, this, "BitBtn1", 120, 364, 100, 30, "Accetto");
  BitBtn1->Kind = ui::BitBtnKind::Ok;
  BitBtn2 = kit::MakeBitBtn(*this, this, "BitBtn2", 236, 364, 100, 30, "Non Accetto");
  BitBtn2->Kind = ui::BitBtnKind::Cancel;

  OnShow = [this] { FormShow(); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
}

// Runs at each showing. Assign replaces the memo's lines, so the text does not pile up when the
// window is opened again.
void TForm36::FormShow() {
  Memo1->Lines.Assign(TermsText(ReadWebAddresses(app_)));
  ui::Settings& settings = app_.ctx.services.settings;
  // Only ticks the box, for a dismissal already stored; any other value, or settings that are not
  // available, leaves it as it stands.
  if (settings.Available() && settings.ReadInt(kTermsSetting) == kSettingDismissed) CheckBox1->SetChecked(true);
}

// With the box ticked the window closes only once the setting is written.
void TForm36::BitBtn1Click() {
  // With the box clear nothing is written, so a dismissal stored earlier stays in force.
  if (CheckBox1->Checked()) {
    ui::Settings& settings = app_.ctx.services.settings;
    // Availability is tested first, so no write is tried without it. On failure the window stays
    // open without a message; the user can clear the box and accept again.
    if (!settings.Available() || !settings.WriteInt(kTermsSetting, kSettingDismissed)) return;
  }
  Close();
}

// Refusing the terms ends the whole program, and the setting is not touched.
void TForm36::BitBtn2Click() { app_.ctx.Terminate(); }
