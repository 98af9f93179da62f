// The main window's page "Ritardi e Frequenze": delays, frequencies and decade statistics of the 90 numbers.
#include "app/app.h"
#include "mainwindow/main_window.h"
#include "statistics/decade_statistics_window.h"
#include "statistics/delays_window.h"
#include "statistics/draw_range.h"
#include "statistics/frequencies_window.h"
#include "statistics/number_stats.h"

namespace {

ui::Label* Heading(ui::Form& form, ui::Control* parent, const std::string& name, const std::string& text, int top,
                   int width) {
  auto* label = form.Make<ui::Label>(parent, name, 0, top, width, 18);
  label->Caption = text;
  label->AutoSize = false;
  label->Alignment = ui::Alignment::Center;
  label->Font.Size = 10;
  label->Font.Style = ui::fsBold;
  label->Font.Color = ui::clNavy;
  return label;
}

ui::ComboBox* RangeBox(ui::Form& form, ui::Control* parent, const std::string& name, int top,
                       std::initializer_list<const char*> items, const char* text) {
  auto* box = form.Make<ui::ComboBox>(parent, name, 150, top, 190, 21);
  for (const char* item : items) box->Items.Add(item);
  box->SetText(text);
  box->Hint = "In questo campo e' anche possibile scrivere un numero manualmente";
  box->ShowHint = true;
  return box;
}

}  // namespace

void TForm1::BuildStatisticsPage() {
  // The left half of the page; the openers of the feature windows take the right half.
  auto* statsPanel = Make<ui::Panel>(TabSheet3, "PanelStatistiche90", 8, 8, 376, 262);
  Heading(*this, statsPanel, "LabelStatistiche90", "Ritardi e Frequenze dei 90 Numeri", 8, 376);
  BitBtn5 = Make<ui::BitBtn>(statsPanel, "BitBtn5", 16, 36, 344, 34);
  BitBtn5->Caption = "Ritardi dei 90 numeri";
  BitBtn8 = Make<ui::BitBtn>(statsPanel, "BitBtn8", 16, 76, 344, 34);
  BitBtn8->Caption = "Frequenze dei 90 numeri";
  BitBtn14 = Make<ui::BitBtn>(statsPanel, "BitBtn14", 16, 128, 344, 34);
  BitBtn14->Caption = "Calcola le Decine che Hanno Maggiore";
  ComboBox10 = Make<ui::ComboBox>(statsPanel, "ComboBox10", 16, 172, 150, 21);
  for (const char* item : {"ritardo", "sortita", "frequenza"}) ComboBox10->Items.Add(item);
  ComboBox10->SetText("ritardo");
  auto* di = Make<ui::Label>(statsPanel, "LabelDecineDi", 178, 175, 20, 16);
  di->Caption = "di";
  di->Font.Style = ui::fsBold;
  ComboBox9 = Make<ui::ComboBox>(statsPanel, "ComboBox9", 210, 172, 150, 21);
  for (const char* item : {"tre", "quattro", "cinque"}) ComboBox9->Items.Add(item);
  ComboBox9->SetText("tre");
  CheckBoxJolly = Make<ui::CheckBox>(statsPanel, "CheckBoxJolly", 16, 206, 200, 17);
  CheckBoxJolly->Caption = "Includi Numero Jolly";

  auto* rangePanel = Make<ui::Panel>(TabSheet3, "PanelIntervallo", 8, 278, 376, 112);
  Heading(*this, rangePanel, "LabelIntervallo", "Il Calcolo Verrà Effettuato dalla Estrazione", 8, 376);
  auto* fromLabel = Make<ui::Label>(rangePanel, "LabelDalla", 24, 43, 120, 16);
  fromLabel->Caption = "Dalla Estrazione";
  ComboBox3 =
      RangeBox(*this, rangePanel, "ComboBox3", 40,
               {"Prima Estrazione", "500", "1000", "1500", "2000", "2500", "3000", "3500", "4000"}, "Prima Estrazione");
  auto* toLabel = Make<ui::Label>(rangePanel, "LabelAlla", 24, 77, 120, 16);
  toLabel->Caption = "alla Estrazione";
  ComboBox4 = RangeBox(*this, rangePanel, "ComboBox4", 74,
                       {"500", "1000", "1500", "2000", "2500", "3000", "3500", "4000", "Ultima Estrazione"},
                       "Ultima Estrazione");

  BitBtn5->OnClick = [this] { BitBtn5Click(); };
  BitBtn8->OnClick = [this] { BitBtn8Click(); };
  BitBtn14->OnClick = [this] { BitBtn14Click(); };
}

void TForm1::BitBtn5Click() {
  SharedState& state = app_.state;
  NumberStats& stats = state.stats;
  stats.NumberOrder.fill(0);
  stats.NumberDelay.fill(0);
  stats.NumberMaxDelay.fill(0);
  const DrawRange range = ReadDrawRange(*ComboBox3, *ComboBox4, state.DrawCount());
  stats.RangeFrom = range.From;
  stats.RangeTo = range.To;
  ComputeDelays(state.table, range.From, range.To, stats.NumberDelay, stats.NumberMaxDelay);
  for (int k = 1; k <= 90; ++k) stats.NumberOrder[k] = k;
  SortDelayRows(stats.NumberOrder, stats.NumberDelay, stats.NumberMaxDelay, DelaySortKey::Delay);

  TForm2& window = *app_.Form2;
  window.SetRows(stats.NumberOrder, stats.NumberDelay, stats.NumberMaxDelay);
  window.Caption = "Zandoria - I 90 numeri ordinati per Ritardo";
  if (state.SilentCompute != 1) window.Show();
  window.BitBtn4->Click();
  window.Label113->Caption = ComboBox4->Text();
  window.Label114->Caption = ComboBox4->Text();
  if (state.DelaysKeepSaved != 1) {
    state.DelaysSavedFrom = ComboBox3->Text();
    state.DelaysSavedTo = ComboBox4->Text();
  }
  state.DelaysKeepSaved = 0;
}

void TForm1::BitBtn8Click() {
  SharedState& state = app_.state;
  NumberStats& stats = state.stats;
  stats.NumberFrequency.fill(0);
  const DrawRange range = ReadDrawRange(*ComboBox3, *ComboBox4, state.DrawCount());
  stats.RangeFrom = range.From;
  stats.RangeTo = range.To;
  ComputeFrequencies(state.table, range.From, range.To, stats.NumberFrequency);
  for (int k = 1; k <= 90; ++k) stats.NumberOrder[k] = k;
  SortFrequencyRows(stats.NumberOrder, stats.NumberFrequency, FrequencySortKey::Hits);

  TForm3& window = *app_.Form3;
  window.SetRows(stats.NumberOrder, stats.NumberFrequency, range.From, range.To);
  window.Caption = "Zandoria - Le Frequenze dei 90 numeri";
  window.Button1->Click();
  window.Label113->Caption = ComboBox4->Text();
  window.Label114->Caption = ComboBox4->Text();
  if (state.FreqKeepSaved != 1) {
    state.FreqSavedFrom = ComboBox3->Text();
    state.FreqSavedTo = ComboBox4->Text();
  }
  state.FreqKeepSaved = 0;
  if (state.SilentCompute != 1) window.Show();
}

void TForm1::BitBtn14Click() {
  SharedState& state = app_.state;
  TForm30& window = *app_.Form30;
  window.ResetDecadeBars();
  DecadeStatsThreshold = DecadeThresholdFromText(ComboBox9->Text(), DecadeStatsThreshold);
  state.stats.RangeFrom = 0;
  state.stats.RangeTo = 0;
  const DrawRange range = ReadDrawRange(*ComboBox3, *ComboBox4, state.DrawCount());
  if (range.EndCut && state.DecadeStatsTag == "zandi") {
    app_.ctx.services.dialogs.Message("Non esistono estrazioni successive alla " + ui::IntToStr(state.DrawCount()),
                                      app_.ctx.title, ui::MsgIcon::Information);
  }
  state.stats.RangeFrom = range.From;
  state.stats.RangeTo = range.To;
  DecadeRows rows =
      ComputeDecadeStats(state.table, range.From, range.To, DecadeStatsThreshold, CheckBoxJolly->Checked());
  const DecadeCriterion criterion = DecadeCriterionFromText(ComboBox10->Text());
  SortDecadeRows(rows, criterion);
  window.ShowRows(rows, criterion);

  window.CheckBox1->SetChecked(false);
  window.CheckBox1->SetChecked(true);
  window.Caption = "Zandoria - Le decine che hanno maggiore " + ComboBox10->Text() + " di " + ComboBox9->Text();
  state.DecadeStatsTag = "zandi";
  window.ComboBox10->SetText(ComboBox10->Text());
  window.ComboBox9->SetText(ComboBox9->Text());
  window.Label113->Caption = ComboBox4->Text();
  window.Label114->Caption = ComboBox4->Text();
  window.Show();
}
