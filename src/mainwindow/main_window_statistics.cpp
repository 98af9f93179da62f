// The main window's page "Ritardi e Frequenze": delays, frequencies and decade statistics of the 90 numbers.
#include "app/app.h"
#include "mainwindow/main_window.h"
#include "statistics/decade_statistics_window.h"
#include "statistics/delays_window.h"
#include "statistics/frequencies_window.h"
#include "statistics/number_stats.h"
#include "windowkit/draw_range.h"
#include "windowkit/layout.h"
#include "windowkit/message_box.h"

namespace {

// The label starts at the parent's left edge and its text is centred, so passing the panel's full
// width, 376 here, centres the heading over the panel.
ui::Label* Heading(ui::Form& form, ui::Control* parent, const std::string& name, const std::string& text, int top,
                   int width) {
  return kit::MakeFixedLabel(form, parent, name, 0, top, width, 18, text, kit::MakeFont(10, ui::fsBold, ui::clNavy),
                             ui::Alignment::Center);
}

}  // namespace

// Creates the controls of the page and connects its three buttons. The click handlers below read
// the combo boxes and the check box through the members set here, so this must run before any of
// them.
void TForm1::BuildStatisticsPage() {
  // The left half of the page; the openers of the feature windows take the right half.
  auto* statsPanel = Make<ui::Panel>(TabSheet3, "PanelStatistiche90", 8, 8, 376, 262);
  Heading(*this, statsPanel, "LabelStatistiche90", "Ritardi e Frequenze dei 90 Numeri", 8, 376);
  BitBtn5 = kit::MakeBitBtn(*this, statsPanel, "BitBtn5", 16, 36, 344, 34, "Ritardi dei 90 numeri");
  BitBtn8 = kit::MakeBitBtn(*this, statsPanel, "BitBtn8", 16, 76, 344, 34, "Frequenze dei 90 numeri");
  BitBtn14 = kit::MakeBitBtn(*this, statsPanel, "BitBtn14", 16, 128, 344, 34, "Calcola le Decine che Hanno Maggiore");
  // The words offered here and in ComboBox9 are more than labels: BitBtn14Click turns the chosen
  // text into the sort criterion and the threshold. A changed word must also be known to
  // DecadeCriterionFromText or DecadeThresholdFromText.
  ComboBox10 =
      kit::MakeCombo(*this, statsPanel, "ComboBox10", 16, 172, 150, {"ritardo", "sortita", "frequenza"}, "ritardo");
  kit::MakeLabel(*this, statsPanel, "LabelDecineDi", 178, 175, "di", kit::MakeFont(8, ui::fsBold));
  ComboBox9 = kit::MakeCombo(*this, statsPanel, "ComboBox9", 210, 172, 150, {"tre", "quattro", "cinque"}, "tre");
  CheckBoxJolly = Make<ui::CheckBox>(statsPanel, "CheckBoxJolly", 16, 206, 200, 17);
  CheckBoxJolly->Caption = "Includi Numero Jolly";

  auto* rangePanel = Make<ui::Panel>(TabSheet3, "PanelIntervallo", 8, 278, 376, 112);
  Heading(*this, rangePanel, "LabelIntervallo", "Il Calcolo Verrà Effettuato dalla Estrazione", 8, 376);
  const kit::RangeBoxes range = kit::MakeRangeBoxes(*this, rangePanel,
                                                    {.from = {"ComboBox3", 150, 40, 190},
                                                     .to = {"ComboBox4", 150, 74, 190},
                                                     .fromCaption = {"LabelDalla", 24, 43, "Dalla Estrazione"},
                                                     .toCaption = {"LabelAlla", 24, 77, "alla Estrazione"}});
  // All three calculations take their range from this one pair of boxes.
  ComboBox3 = range.from;
  ComboBox4 = range.to;

  BitBtn5->OnClick = [this] { BitBtn5Click(); };
  BitBtn8->OnClick = [this] { BitBtn8Click(); };
  BitBtn14->OnClick = [this] { BitBtn14Click(); };
}

// Computes the delays over the chosen range into the shared statistics, sorts them and fills
// Form2. The results stay in app_.state, where other windows can read them after the click.
void TForm1::BitBtn5Click() {
  SharedState& state = app_.state;
  NumberStats& stats = state.statistics.numbers;
  // The arrays are shared and outlive the click, so the values of an earlier run are cleared
  // before the range is read.
  stats.NumberOrder.fill(0);
  stats.NumberDelay.fill(0);
  stats.NumberMaxDelay.fill(0);
  const DrawRange range = ReadDrawRange(*ComboBox3, *ComboBox4, state.DrawCount());
  stats.RangeFrom = range.From;
  stats.RangeTo = range.To;
  ComputeDelays(state.table, range.From, range.To, stats.NumberDelay, stats.NumberMaxDelay);
  // Before the sort, row k belongs to number k. The order array is sorted along with the delays,
  // so afterwards it tells which of the 90 numbers a row stands for. Entry 0 stays unused.
  for (int k = 1; k <= 90; ++k) stats.NumberOrder[k] = k;
  SortDelayRows(stats.NumberOrder, stats.NumberDelay, stats.NumberMaxDelay, DelaySortKey::Delay);

  TForm2& window = *app_.Form2;
  window.SetRows(stats.NumberOrder, stats.NumberDelay, stats.NumberMaxDelay);
  window.Caption = "Zandoria - I 90 numeri ordinati per Ritardo";
  // With SilentCompute set, the window is filled but not shown; the steps below run in both cases.
  if (!state.main.SilentCompute) window.Show();
  // This is Form2's own BitBtn4, not the main window's button that goes to the last draw.
  window.BitBtn4->Click();
  window.Label113->Caption = ComboBox4->Text();
  window.Label114->Caption = ComboBox4->Text();
  // DelaysKeepSaved holds for one run only: if it is set, the saved range survives this
  // calculation, and the flag is cleared below, so the next run saves its range again.
  if (!state.statistics.DelaysKeepSaved) {
    state.statistics.DelaysSavedFrom = ComboBox3->Text();
    state.statistics.DelaysSavedTo = ComboBox4->Text();
  }
  state.statistics.DelaysKeepSaved = false;
}

// Follows the same path as BitBtn5Click for the frequencies. RangeFrom, RangeTo and NumberOrder
// are the same shared fields, so the later of the two calculations determines what they hold.
void TForm1::BitBtn8Click() {
  SharedState& state = app_.state;
  NumberStats& stats = state.statistics.numbers;
  stats.NumberFrequency.fill(0);
  const DrawRange range = ReadDrawRange(*ComboBox3, *ComboBox4, state.DrawCount());
  stats.RangeFrom = range.From;
  stats.RangeTo = range.To;
  ComputeFrequencies(state.table, range.From, range.To, stats.NumberFrequency);
  // Rewrites entries 1 to 90, which removes the order left by an earlier delay or frequency sort.
  for (int k = 1; k <= 90; ++k) stats.NumberOrder[k] = k;
  SortFrequencyRows(stats.NumberOrder, stats.NumberFrequency, FrequencySortKey::Hits);

  TForm3& window = *app_.Form3;
  window.SetRows(stats.NumberOrder, stats.NumberFrequency, range.From, range.To);
  window.Caption = "Zandoria - Le Frequenze dei 90 numeri";
  window.Button1->Click();
  window.Label113->Caption = ComboBox4->Text();
  window.Label114->Caption = ComboBox4->Text();
  // Works like the flag for the delays, but with a saved range of its own.
  if (!state.statistics.FreqKeepSaved) {
    state.statistics.FreqSavedFrom = ComboBox3->Text();
    state.statistics.FreqSavedTo = ComboBox4->Text();
  }
  state.statistics.FreqKeepSaved = false;
  // Shown last, after Button1 has been clicked and the labels filled; with SilentCompute set the
  // window is left as it is.
  if (!state.main.SilentCompute) window.Show();
}

// Computes, sorts and shows the decade rows. SilentCompute is not consulted here, so the window is
// shown on every run.
void TForm1::BitBtn14Click() {
  SharedState& state = app_.state;
  TForm30& window = *app_.Form30;
  window.ResetDecadeBars();
  // The current threshold is passed in with the text, and the result is kept in the member for the
  // next run.
  DecadeStatsThreshold = DecadeThresholdFromText(ComboBox9->Text(), DecadeStatsThreshold);
  state.statistics.numbers.RangeFrom = 0;
  state.statistics.numbers.RangeTo = 0;
  const DrawRange range = ReadDrawRange(*ComboBox3, *ComboBox4, state.DrawCount());
  // DecadeStatsHeld is set at the end of this method, so a range end beyond the archive is
  // reported from the second run on; the calculation goes on with the range returned in either
  // case.
  if (range.EndCut && state.statistics.DecadeStatsHeld) {
    ShowMessage(app_, "Non esistono estrazioni successive alla " + ui::IntToStr(state.DrawCount()));
  }
  state.statistics.numbers.RangeFrom = range.From;
  state.statistics.numbers.RangeTo = range.To;
  DecadeRows rows =
      ComputeDecadeStats(state.table, range.From, range.To, DecadeStatsThreshold, CheckBoxJolly->Checked());
  const DecadeCriterion criterion = DecadeCriterionFromText(ComboBox10->Text());
  SortDecadeRows(rows, criterion);
  window.ShowRows(rows, criterion);

  // Clearing the box first makes the second call a real change even when it was already ticked.
  window.CheckBox1->SetChecked(false);
  window.CheckBox1->SetChecked(true);
  window.Caption = "Zandoria - Le decine che hanno maggiore " + ComboBox10->Text() + " di " + ComboBox9->Text();
  state.statistics.DecadeStatsHeld = true;
  // Repeats the criterion and the threshold in the window's own boxes, so they match the rows just
  // shown.
  window.ComboBox10->SetText(ComboBox10->Text());
  window.ComboBox9->SetText(ComboBox9->Text());
  window.Label113->Caption = ComboBox4->Text();
  window.Label114->Caption = ComboBox4->Text();
  window.Show();
}
