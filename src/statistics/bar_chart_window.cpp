// The bar chart of the 90 numbers.
#include "statistics/bar_chart_window.h"

#include <tuple>

#include "app/app.h"
#include "statistics/delays_window.h"
#include "statistics/frequencies_window.h"
#include "ui/glyphs.h"
#include "windowkit/window_parts.h"

// Draws 90 vertical bars with a value and a number label each, and fills them from the rows of the
// delays or the frequencies window. The constructor builds the controls with placeholder texts;
// the fill routines then set limits, bar positions and labels separately, and SetSourceTexts
// finishes a fill. The arrows do not compute anything here: Step presses the buttons of the source
// window, whose chart button fills this one again. Bars and rows share the index k from 1 to 90.
TForm50::TForm50(App& app) : ui::Form(app.ctx, "TForm50", "Form50"), app_(app) {
  Caption = "Form50";
  SetBounds(0, 0, 781, 786);
  Position = ui::Position::ScreenCenter;

  // Three rows of 30 bars, each with its value above and its number below.
  const int barTops[3] = {24, 248, 472};
  // Each row lies 224 below the one before, in all three arrays. In the first, the value label
  // ends at 11 + 12 = 23, the bar runs from 24 to 193 and the number starts at 199.
  const int valueTops[3] = {11, 235, 459};
  const int numberTops[3] = {199, 423, 647};
  for (int row = 0; row < 3; ++row) {
    for (int i = 1; i <= 30; ++i) {
      // Row 0, i = 1 gives bar 1; row 2, i = 30 gives 2 * 30 + 30 = 90.
      const int k = row * 30 + i;
      // Bars stand 25 apart: the first at 15, the thirtieth at 15 + 25 * 29 = 740, ending at 758
      // inside the form's width of 781.
      const int left = 15 + 25 * (i - 1);
      auto* bar = Make<ui::ProgressBar>(this, "p" + std::to_string(k), left, barTops[row], 18, 169);
      bar->Orientation = ui::ProgressOrientation::Vertical;
      bar->Smooth = true;
      // Three to the left and six wider than the bar, so both share one centre: 12 to 36 around 15
      // to 33.
      auto* value = Make<ui::Label>(this, "r" + std::to_string(k), left - 3, valueTops[row], 24, 12);
      value->Caption = "2222";
      auto* number = Make<ui::Label>(this, "Label" + std::to_string(k), left, numberTops[row], 18, 13);
      number->Caption = "22";
      // Slot 0 of the three arrays stays null, so that k needs no shift; loops over them must
      // start at 1.
      bars_[k] = bar;
      valueLabels_[k] = value;
      numberLabels_[k] = number;
    }
  }

  Panel2 = Make<ui::Panel>(this, "Panel2", 16, 673, 257, 72);
  Panel6 = Make<ui::Panel>(this, "Panel6", 273, 673, 345, 72);
  Panel1 = Make<ui::Panel>(this, "Panel1", 617, 673, 144, 72);
  for (ui::Panel* panel : {Panel2, Panel6, Panel1}) panel->BevelInner = ui::Bevel::Lowered;
  Panel2->Color = ui::clMaroon;
  Panel6->Color = ui::clOlive;
  Panel1->Color = ui::clMaroon;

  std::tie(Label99, Label100) =
      MakeShadowedCaption(*this, Panel2, "Label99", "Label100", "Il Ritardo dei", 0, 10, 257, 12, ui::clRed);
  std::tie(Label101, Label102) =
      MakeShadowedCaption(*this, Panel2, "Label101", "Label102", "90 NUMERI", 0, 38, 257, 12, ui::clBlue);

  std::tie(Label111, Label112) =
      MakeShadowedCaption(*this, Panel6, "Label111", "Label112", "Cambia Estrazione", 8, 6, 150, 8, ui::clRed);
  SpeedButton2 = Make<ui::SpeedButton>(Panel6, "SpeedButton2", 34, 30, 49, 25);
  SpeedButton2->Hint = "Spostati alla Estrazione Precedente";
  SpeedButton2->Glyph = ui::glyph::kPrevious;
  SpeedButton1 = Make<ui::SpeedButton>(Panel6, "SpeedButton1", 84, 30, 49, 25);
  SpeedButton1->Hint = "Spostati alla Estrazione Successiva";
  SpeedButton1->Glyph = ui::glyph::kNext;
  for (ui::SpeedButton* b : {SpeedButton2, SpeedButton1}) {
    b->Flat = true;
    b->ShowHint = true;
  }
  std::tie(Label103, Label105) =
      MakeShadowedCaption(*this, Panel6, "Label103", "Label105", "Estrazione", 170, 6, 80, 8, ui::clRed);
  std::tie(Label104, Label106) =
      MakeShadowedCaption(*this, Panel6, "Label104", "Label106", "Attuale", 170, 22, 80, 8, ui::clRed);
  std::tie(Label114, Label113) =
      MakeShadowedCaption(*this, Panel6, "Label114", "Label113", "4000", 250, 20, 89, 14, ui::clBlue);

  std::tie(Label93, Label94) =
      MakeShadowedCaption(*this, Panel1, "Label93", "Label94", "Legenda:", 0, 6, 144, 9, ui::clRed);
  Label91 = Make<ui::Label>(Panel1, "Label91", 16, 30, 24, 12);
  Label91->Caption = "2222";
  Label92 = Make<ui::Label>(Panel1, "Label92", 44, 30, 90, 13);
  Label92->Caption = "= Ritardo";
  Label97 = Make<ui::Label>(Panel1, "Label97", 19, 50, 18, 13);
  Label98 = Make<ui::Label>(Panel1, "Label98", 44, 50, 90, 13);
  Label98->Caption = "= Numero";
  for (ui::Label* legend : {Label92, Label98}) {
    legend->Font.Color = ui::clWhite;
    legend->Font.Style = ui::fsBold;
  }

  // The value labels: small bold red on white; the number labels: bold white on olive.
  auto looksLikeValue = [](ui::Label* label) {
    // With AutoSize off the label keeps the width given at creation, which leaves Center room to
    // work in when the caption changes.
    label->AutoSize = false;
    label->Alignment = ui::Alignment::Center;
    label->ParentColor = false;
    label->Color = ui::clWhite;
    label->Font.Size = 7;
    label->Font.Style = ui::fsBold;
    label->Font.Color = ui::clRed;
  };
  auto looksLikeNumber = [](ui::Label* label) {
    label->AutoSize = false;
    label->Alignment = ui::Alignment::Center;
    label->ParentColor = false;
    label->Color = ui::clOlive;
    label->Font.Size = 8;
    label->Font.Style = ui::fsBold;
    label->Font.Color = ui::clWhite;
  };
  for (int k = 1; k <= 90; ++k) {
    looksLikeValue(valueLabels_[k]);
    looksLikeNumber(numberLabels_[k]);
  }
  // The legend samples get the same look as the real labels, so a change of style in the lambdas
  // reaches both.
  looksLikeValue(Label91);
  looksLikeNumber(Label97);

  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
  OnClose = [this](ui::CloseAction& action) { FormClose(action); };
}

// Undoes the lower limit that ChartSetBarMin put on the bars.
void TForm50::ChartResetBarMin() {
  for (int k = 1; k <= 90; ++k) bars_[k]->Min = 0;
}

void TForm50::ChartSetBarMax(int max) {
  for (int k = 1; k <= 90; ++k) bars_[k]->Max = max;
}

void TForm50::ChartSetBarMin(int min) {
  for (int k = 1; k <= 90; ++k) bars_[k]->Min = min;
}

// Reads the text shown in each row, not the computed figures. A text that is no number raises the
// conversion error midway: at row 40, bars 1 to 39 have already moved.
void TForm50::ChartSetDelayBars() {
  for (int k = 1; k <= 90; ++k) bars_[k]->Position = ui::StrToInt(app_.Form2->DelayEdit(k)->Text());
}

// Row k need not hold number k, as the source sorts its rows; the caption copied here tells which
// number bar k stands for.
void TForm50::ChartCopyDelayNumbers() {
  for (int k = 1; k <= 90; ++k) numberLabels_[k]->Caption = app_.Form2->NumberLabel(k)->Caption;
}

void TForm50::ChartCopyDelayValues() {
  for (int k = 1; k <= 90; ++k) valueLabels_[k]->Caption = app_.Form2->DelayEdit(k)->Text();
}

// Works as ChartSetDelayBars does, conversion error included, on the hits of the frequencies
// window.
void TForm50::ChartSetFrequencyBars() {
  for (int k = 1; k <= 90; ++k) bars_[k]->Position = ui::StrToInt(app_.Form3->HitsEdit(k)->Text());
}

void TForm50::ChartCopyFrequencyNumbers() {
  for (int k = 1; k <= 90; ++k) numberLabels_[k]->Caption = app_.Form3->NumberLabel(k)->Caption;
}

void TForm50::ChartCopyFrequencyValues() {
  for (int k = 1; k <= 90; ++k) valueLabels_[k]->Caption = app_.Form3->HitsEdit(k)->Text();
}

void TForm50::SetSourceTexts(const std::string& lastDraw, const std::string& title, const std::string& legend,
                             const std::string& caption) {
  SetShadowed(Label113, Label114, lastDraw);
  SetShadowed(Label99, Label100, title);
  Label92->Caption = legend;
  Caption = caption;
  // Copied from bar 1, so the value and number labels must be filled before SetSourceTexts is
  // called, or the legend shows the previous fill.
  Label91->Caption = valueLabels_[1]->Caption;
  Label97->Caption = numberLabels_[1]->Caption;
}

// Before the first fill the source is None, neither branch runs and the arrows do nothing.
void TForm50::Step(bool forward) {
  // The source window moves the main window's last draw, recomputes and re-sorts; its chart button
  // then fills this window again.
  if (source_ == ChartSource::Delays) {
    TForm2& source = *app_.Form2;
    (forward ? source.SpeedButton1 : source.SpeedButton2)->Click();
    // Must follow the arrow's click: pressed first, it would chart the rows as they were before
    // the move.
    source.BitBtn9->Click();
  } else if (source_ == ChartSource::Frequencies) {
    TForm3& source = *app_.Form3;
    (forward ? source.SpeedButton1 : source.SpeedButton2)->Click();
    source.BitBtn4->Click();
  }
}

void TForm50::SpeedButton1Click() { Step(true); }

void TForm50::SpeedButton2Click() { Step(false); }

void TForm50::FormClose(ui::CloseAction&) {
  // Cleared on every close, so the flag does not stay set in the shared state once the chart is
  // gone.
  app_.state.main.SilentCompute = false;
  // The next fill then starts from a lower limit of 0, whatever this one had set.
  ChartResetBarMin();
}
