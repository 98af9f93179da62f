// The frequencies window of the 90 numbers.
#include "statistics/frequencies_window.h"

#include <tuple>

#include "app/app.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_export.h"
#include "statistics/bar_chart_window.h"
#include "ui/glyphs.h"
#include "windowkit/click_recompute.h"
#include "windowkit/layout.h"
#include "windowkit/window_parts.h"

// Shows the 90 numbers in rows with their hits and draws per hit, and lets the user sort, chart,
// print, export or step the range. SetRows stores a private copy of the rows and their range, from
// which the hidden Button1 fills the frequency column. Sorting by number works on that copy, while
// sorting by hits and stepping go through the main window's BitBtn8. Because rows move as a pair
// of number and hits, Button1 has to run again after each sort. FreqSortKey carries the chosen
// order from one step to the next, and closing puts the saved range back into the main window.
TForm3::TForm3(App& app) : ui::Form(app.ctx, "TForm3", "Form3"), app_(app) {
  Caption = "La frequenza dei 90 numeri - Zandoria";
  SetBounds(0, 0, 777, 712);
  Position = ui::Position::ScreenCenter;

  // Five columns of 20 rows (the fifth holds 10 rows and the buttons); the "Sortite" edits lie on
  // the window itself, over their columns.
  struct Column {
    ui::Panel** panel;
    const char* name;
    int left;
    int hitsLeft;
    int frequencyLeft;
  };
  // Each entry points at the panel member it fills, so the loop below can set all five. The fifth
  // column is Panel3, not Panel5, and the offsets of the edits differ by a pixel between columns.
  const Column columns[5] = {{&Panel1, "Panel1", 8, 40, 88},
                             {&Panel2, "Panel2", 160, 39, 87},
                             {&Panel4, "Panel4", 312, 40, 88},
                             {&Panel5, "Panel5", 464, 39, 88},
                             {&Panel3, "Panel3", 616, 40, 88}};
  ui::Font rowFont;
  rowFont.Size = 10;
  rowFont.Color = ui::clBlack;
  rowFont.Style = ui::fsBold;
  for (int c = 0; c < 5; ++c) {
    const Column& column = columns[c];
    ui::Panel* panel = Make<ui::Panel>(this, column.name, column.left, 3, 145, 509);
    *column.panel = panel;
    const struct {
      const char* text;
      int left;
      ui::Color color;
      int width;
    } heads[3] = {{"Numero", 2, ui::clBlue, 37}, {"Sortite", 40, ui::clTeal, 46}, {"Frequenza", 88, ui::clRed, 56}};
    // Fixed widths keep each heading over its own column.
    for (const auto& head : heads) {
      auto* label = Make<ui::Label>(panel, std::string(column.name) + head.text, head.left, 6, head.width, 13);
      label->AutoSize = false;
      label->Caption = head.text;
      label->Font.Size = 7;
      label->Font.Style = ui::fsBold;
      label->Font.Color = head.color;
    }
    // Four columns of 20 and one of 10 make exactly 90 rows.
    const int rows = c == 4 ? 10 : 20;
    for (int r = 1; r <= rows; ++r) {
      // Rows run down each column before going on to the next: the fifth row of the third column
      // is 2 * 20 + 5 = 45.
      const int k = c * 20 + r;
      // The top is relative to the panel. Row 20 starts at 25 + 24 * 19 = 481 and ends at 505,
      // just inside the panel's height of 509.
      const int top = 25 + 24 * (r - 1);
      auto* number = Make<ui::Label>(panel, "Label" + std::to_string(k), c == 0 ? 8 : 7, 32 + 24 * (r - 1), 28, 13);
      number->Caption = "222";
      // The parent here is the window, so the panel's own left and its top of 3 are added to the
      // offsets inside it.
      auto* hits = Make<ui::Edit>(this, (k <= 40 ? "a" : "Edit") + std::to_string(k), column.left + column.hitsLeft,
                                  3 + top, 42, 24);
      // The shift by 50 keeps the names apart: the hits edits use Edit41 to Edit90, and these use
      // Edit1 to Edit40 and Edit91 to Edit140. Row 41 thus has Edit41 for its hits and Edit91 for
      // its frequency.
      auto* frequency =
          Make<ui::Edit>(panel, "Edit" + std::to_string(k <= 40 ? k : k + 50), column.frequencyLeft, top, 42, 24);
      for (ui::Edit* edit : {hits, frequency}) {
        edit->Font = rowFont;
        edit->SetText("22");
      }
      numberLabels_[k] = number;
      hitsEdits_[k] = hits;
      frequencyEdits_[k] = frequency;
    }
  }

  // Panel3 is set by the loop above, so its buttons can only be made after it. Its ten rows end at
  // 265, which leaves room for them from 312 down.
  BitBtn1 = kit::MakeBitBtn(*this, Panel3, "BitBtn1", 3, 312, 142, 49, "Ordina x numeri");
  BitBtn2 = kit::MakeBitBtn(*this, Panel3, "BitBtn2", 3, 361, 142, 49, "Ordina x Sortite");
  BitBtn6 = kit::MakeBitBtn(*this, Panel3, "BitBtn6", 3, 410, 142, 49, "Stampa Schermata");
  Button1 = Make<ui::Button>(Panel3, "Button1", 3, 462, 75, 25);
  Button1->Caption = "Button1";
  // Hidden from the user, yet still clicked from code by both sort handlers.
  Button1->Visible = false;

  Label106 = Make<ui::Label>(this, "Label106", 160, 528, 220, 16);
  Label106->Caption = "Visualizza i Dati in un Grafico";
  Label106->Font.Size = 10;
  Label106->Font.Style = ui::fsBold;
  Label106->Font.Color = ui::clBlue;
  BitBtn4 = kit::MakeBitBtn(*this, this, "BitBtn4", 385, 524, 232, 25, "Mostra i Numeri in un Grafico");

  Panel7 = Make<ui::Panel>(this, "Panel7", 6, 557, 587, 116);
  Panel6 = Make<ui::Panel>(this, "Panel6", 594, 557, 167, 116);
  for (ui::Panel* panel : {Panel7, Panel6}) {
    panel->Color = ui::clOlive;
    panel->BevelInner = ui::Bevel::Lowered;
  }
  std::tie(Label108, Label107) = MakeShadowedCaption(*this, Panel7, "Label108", "Label107",
                                                     "Esporta i primi 10 nei Sistemi", 0, 6, 587, 12, ui::clRed);
  const struct {
    ui::BitBtn** button;
    const char* name;
    const char* target;
    int top;
  } exports[3] = {{&BitBtn13, "BitBtn13", "Crea il Tuo Sistema Ridotto", 34},
                  {&BitBtn8, "BitBtn8", "Sistemi in Sestine", 59},
                  {&BitBtn3, "BitBtn3", "MemoranduM", 84}};
  for (const auto& e : exports) {
    *e.button = kit::MakeBitBtn(*this, Panel7, e.name, 44, e.top, 499, 24,
                                std::string("Esporta i Primi 10 Numeri in \"") + e.target + "\"");
  }

  std::tie(Label111, Label112) =
      MakeShadowedCaption(*this, Panel6, "Label111", "Label112", "Estrazione", 0, 6, 167, 12, ui::clRed);
  std::tie(Label114, Label113) =
      MakeShadowedCaption(*this, Panel6, "Label114", "Label113", "4000", 39, 30, 89, 12, ui::clBlue);
  SpeedButton2 = Make<ui::SpeedButton>(Panel6, "SpeedButton2", 34, 60, 49, 25);
  SpeedButton2->Hint = "Spostati alla Estrazione Precedente";
  SpeedButton2->Glyph = ui::glyph::kPrevious;
  SpeedButton1 = Make<ui::SpeedButton>(Panel6, "SpeedButton1", 84, 60, 49, 25);
  SpeedButton1->Hint = "Spostati alla Estrazione Successiva";
  SpeedButton1->Glyph = ui::glyph::kNext;
  for (ui::SpeedButton* b : {SpeedButton2, SpeedButton1}) {
    b->Flat = true;
    b->ShowHint = true;
  }
  std::tie(Label109, Label110) =
      MakeShadowedCaption(*this, Panel6, "Label109", "Label110", "Cambia Estrazione", 0, 90, 167, 8, ui::clRed);

  Button1->OnClick = [this] { Button1Click(); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn4->OnClick = [this] { BitBtn4Click(); };
  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
  OnClose = [this](ui::CloseAction& action) { FormClose(action); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  // The exports to the system windows come with those windows; until then they do nothing.
}

// The columns are copied, so later sorts here leave the caller's arrays alone. The frequency edits
// keep their old texts until Button1 is clicked.
void TForm3::SetRows(const NumberColumn& order, const NumberColumn& hits, int from, int to) {
  order_ = order;
  hits_ = hits;
  rangeFrom_ = from;
  rangeTo_ = to;
  WriteRows();
}

void TForm3::WriteRows() {
  for (int k = 1; k <= 90; ++k) hitsEdits_[k]->SetText(ui::IntToStr(hits_[k]));
  for (int k = 1; k <= 90; ++k) numberLabels_[k]->Caption = ui::IntToStr(order_[k]);
}

void TForm3::Button1Click() {
  // Both ends count: draws 3901 to 4000 are 100 draws, and a number with 8 hits then shows 100 / 8
  // as "12,5".
  const int length = rangeTo_ - rangeFrom_ + 1;
  for (int k = 1; k <= 90; ++k) frequencyEdits_[k]->SetText(FrequencyText(length, hits_[k]));
}

void TForm3::BitBtn1Click() {
  SortFrequencyRows(order_, hits_, FrequencySortKey::Number);
  // The sorted rows are also published to the shared arrays, so those hold the same order as this
  // window.
  NumberStats& shared = app_.state.statistics.numbers;
  shared.NumberOrder = order_;
  shared.NumberFrequency = hits_;
  WriteRows();
  // The hits have changed rows, so the frequency column must be computed again to match them.
  Button1->Click();
  FreqSortKey = "numero";
}

void TForm3::BitBtn2Click() {
  // Nothing is sorted here: the main window's button does its work first, and Button1 then reads
  // whatever rows this window holds.
  app_.Form1->BitBtn8->Click();
  Button1->Click();
  FreqSortKey = "sortite";
}

void TForm3::BitBtn6Click() { PrintWindowImage(app_, *this); }

// Moves only the end of the range by `by` draws; the start in the main window's ComboBox3 is not
// touched. The new end must be in ComboBox4 before BitBtn8 is clicked.
void TForm3::Step(int by) {
  TForm1& main = *app_.Form1;
  const long long end = ui::StrToInt(main.ComboBox4->Text());
  main.ComboBox4->SetText(ui::IntToStr(end + by));
  {
    // The inner block limits the guard to this one click; it is gone before the caption and the
    // sort below.
    const KeepSavedGuard keep(app_.state.statistics.FreqKeepSaved);
    main.BitBtn8->Click();
  }
  SetShadowed(Label113, Label114, main.ComboBox4->Text());
  // Re-applies the last sort through its button, which also refreshes the frequency column. With
  // an empty key neither sort runs.
  if (FreqSortKey == "numero") {
    BitBtn1->Click();
  } else if (FreqSortKey == "sortite") {
    BitBtn2->Click();
  }
}

void TForm3::SpeedButton1Click() { Step(+1); }

void TForm3::SpeedButton2Click() { Step(-1); }

void TForm3::BitBtn4Click() {
  TForm50& chart = *app_.Form50;
  SharedState& state = app_.state;
  NumberStats& shared = state.statistics.numbers;
  chart.SetSource(ChartSource::Frequencies);
  // The scale comes from this window's own rows, whatever other windows left in the shared arrays.
  shared.NumberOrder = order_;
  shared.NumberFrequency = hits_;
  // Sorts the shared copies only, so the rows on this window keep their order.
  SortFrequencyRows(shared.NumberOrder, shared.NumberFrequency, FrequencySortKey::Hits);
  chart.ChartResetBarMin();
  // After the descending sort position 1 holds the largest hits and position 90 the smallest. The
  // minimum is set one lower: with a smallest value of 180 it is 179. Sorting later than this
  // would give the chart wrong limits.
  chart.ChartSetBarMax(shared.NumberFrequency[1]);
  chart.ChartSetBarMin(shared.NumberFrequency[90] - 1);
  chart.ChartSetFrequencyBars();
  chart.ChartCopyFrequencyNumbers();
  chart.ChartCopyFrequencyValues();
  state.main.SilentCompute = true;
  chart.SetSourceTexts(Label113->Caption, "La Frequenza dei", "= Sortite", Caption);
  chart.Show();
}

// Steps overwrite the end in the main window's ComboBox4, so closing writes the saved texts back
// to both range boxes.
void TForm3::FormClose(ui::CloseAction&) {
  TForm1& main = *app_.Form1;
  main.ComboBox3->SetText(app_.state.statistics.FreqSavedFrom);
  main.ComboBox4->SetText(app_.state.statistics.FreqSavedTo);
}

// All ten are read before anything is sent.
void TForm3::BitBtn3Click() {
  std::vector<int> numbers;
  // Takes the numbers from the labels in row order, so the ten sent depend on the current sort:
  // after sorting by number they are 1 to 10.
  for (int k = 1; k <= 10; ++k) numbers.push_back(ui::StrToInt(numberLabels_[k]->Caption));
  ExportToMemorandum(app_, MemoNumberTexts(numbers), "Le Frequenze dei 90 Numeri");
}
