// The main window: draw viewer, navigation, statistics of the 90 numbers and the openers of every window.
// This file holds its construction, start-up and the program-wide menu commands.
#include "mainwindow/main_window.h"

#include "app/app.h"
#include "app/web_addresses.h"
#include "archive/archive_window.h"
#include "mainwindow/about_box.h"
#include "mainwindow/help_window.h"
#include "mainwindow/lucky_numbers.h"
#include "mainwindow/startup_settings.h"
#include "mainwindow/terms_window.h"

// Creates the main window's four tab pages, has the Build methods fill them, and handles start-up
// and a few program-wide commands. The pages come first because the builders use them as parents,
// and WireHandlers runs after the builders whose controls it dereferences. When the window is
// shown, FormShow reads the start settings, parses the archive and then draws the lucky numbers.
TForm1::TForm1(App& app) : ui::Form(app.ctx, "TForm1", "Form1"), app_(app) {
  Caption = "Zandoria";
  SetBounds(0, 0, 800, 600);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;
  PageControl1 = Make<ui::PageControl>(this, "PageControl1", 0, 0, 792, 573);
  PageControl1->Align = ui::Align::Client;
  TabSheet1 = Make<ui::TabSheet>(PageControl1, "TabSheet1", 4, 24, 784, 545);
  TabSheet1->Caption = "Estrazioni";
  TabSheet2 = Make<ui::TabSheet>(PageControl1, "TabSheet2", 4, 24, 784, 545);
  TabSheet2->Caption = "Analisi e Statistiche";
  TabSheet3 = Make<ui::TabSheet>(PageControl1, "TabSheet3", 4, 24, 784, 545);
  TabSheet3->Caption = "Ritardi e Frequenze";
  TabSheet4 = Make<ui::TabSheet>(PageControl1, "TabSheet4", 4, 24, 784, 545);
  TabSheet4->Caption = "Software Lotto";

  BuildViewer();
  BuildSearch();
  BuildLuckyNumbers();
  BuildUpdateButtons();
  BuildDrawsPageOpeners();
  BuildAnalysisPage();
  BuildStatisticsPageOpeners();
  BuildSoftwarePage();
  BuildMenu();
  WireHandlers();

  // Runs after WireHandlers, which therefore must not touch the controls of the statistics page.
  BuildStatisticsPage();
}

void TForm1::FormShow() {
  ReadStartSettings();
  // If parsing fails the lucky numbers are not drawn, and their labels keep the text they had,
  // "00" at first.
  if (!app_.Formestra->ParseArchive()) return;
  DrawLuckyNumbers();
}

// Without access to the settings nothing is shown and ShowHints keeps its value.
void TForm1::ReadStartSettings() {
  ui::Settings& settings = app_.ctx.services.settings;
  if (!settings.Available()) return;

  const auto terms = settings.ReadInt(kTermsSetting);
  // A missing value is stored as "show", and the test below treats it the same way in this run.
  if (!terms) settings.WriteInt(kTermsSetting, kSettingShow);
  // Shown without waiting: the start-up goes on while the window stays on top.
  if (!terms || *terms == kSettingShow) app_.Form36->Show();

  const auto hints = settings.ReadInt(kHintSetting);
  if (!hints) settings.WriteInt(kHintSetting, kSettingShow);
  // Hints stay on unless the stored value is exactly kSettingDismissed; a missing value or any
  // other number gives true.
  app_.state.main.ShowHints = !(hints && *hints == kSettingDismissed);
}

void TForm1::DrawLuckyNumbers() {
  ui::Clock& clock = app_.ctx.services.clock;
  clock.Randomize();
  std::array<int, 6> drawn{};
  // Random(90) gives 0..89; ArrangeLuckyNumbers moves that into 1..90.
  for (int& v : drawn) v = clock.Random(90);
  LuckyNumbers = ArrangeLuckyNumbers(drawn);
  for (std::size_t k = 0; k < 6; ++k) {
    // Both labels of a pair need the same text, or the shadow would show a different number.
    fortuna[k]->Caption = ui::IntToStr(LuckyNumbers[k]);
    fortunab[k]->Caption = ui::IntToStr(LuckyNumbers[k]);
  }
}

void TForm1::Chiudi1Click() { app_.ctx.Terminate(); }

void TForm1::Regolamento1Click() { app_.Form36->Show(); }

void TForm1::Aiuto1Click() { app_.Form29->Show(); }

void TForm1::ChiSiamo1Click() { app_.Form25->ShowModal(); }

void TForm1::Image1Click() { OpenMakerSite(app_); }

void TForm1::Image24Click() { app_.ctx.services.browser.Open(ReadWebAddresses(app_).MakerSoftwarePage); }
