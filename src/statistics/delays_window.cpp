// The delays window of the 90 numbers.
#include "statistics/delays_window.h"

#include <tuple>

#include "app/app.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_export.h"
#include "statistics/bar_chart_window.h"
#include "ui/glyphs.h"
#include "windowkit/click_recompute.h"
#include "windowkit/layout.h"
#include "windowkit/window_parts.h"

namespace {

ui::Font RowFont() {
  ui::Font font;
  font.Size = 10;
  font.Color = ui::clBlack;
  font.Style = ui::fsBold;
  return font;
}

}  // namespace

TForm2::TForm2(App& app) : ui::Form(app.ctx, "TForm2", "Form2"), app_(app) {
  Caption = "I ritardi dei 90 numeri - Zandoria";
  SetBounds(0, 0, 654, 705);
  Position = ui::Position::ScreenCenter;
  Font.Size = 8;

  // Five columns of 20 rows (the fifth holds 10 rows and the buttons).
  struct Column {
    // Holds the address of the member pointer, so one loop can both create the panel and store it
    // in its named member.
    ui::Panel** panel;
    const char* name;
    int left;
  };
  // The order of this table decides the numbering of the rows, and the panel names do not follow
  // it: Panel3 is the fifth column, with rows 81 to 90 and the buttons.
  const Column columns[5] = {{&Panel1, "Panel1", 6},
                             {&Panel2, "Panel2", 134},
                             {&Panel4, "Panel4", 262},
                             {&Panel5, "Panel5", 390},
                             {&Panel3, "Panel3", 518}};
  for (int c = 0; c < 5; ++c) {
    ui::Panel* panel = Make<ui::Panel>(this, columns[c].name, columns[c].left, 1, 121, 509);
    *columns[c].panel = panel;
    const struct {
      const char* text;
      int left;
      ui::Color color;
    } heads[3] = {{"Num.", 2, ui::clBlue}, {"Ritardo", 35, ui::clRed}, {"MaxRS", 79, ui::clTeal}};
    for (const auto& head : heads) {
      auto* label = Make<ui::Label>(panel, std::string(columns[c].name) + head.text, head.left, 4, 40, 13);
      label->Caption = head.text;
      label->Font.Size = 7;
      label->Font.Style = ui::fsBold;
      label->Font.Color = head.color;
    }
    // The tenth row starts at 23 + 24 * 9 = 239 and ends at 263, which leaves the fifth panel free
    // from 270 down for the buttons.
    const int rows = c == 4 ? 10 : 20;
    for (int r = 1; r <= rows; ++r) {
      // Rows count down each column and then on to the next. Column index 2 with r = 5 gives row
      // 45, and the last one, index 4 with r = 10, gives row 90.
      const int k = c * 20 + r;
      const int top = 23 + 24 * (r - 1);
      auto* number = Make<ui::Label>(panel, "Label" + std::to_string(k), c == 0 ? 8 : 7, 32 + 24 * (r - 1), 24, 13);
      number->Caption = "222";
      number->ParentColor = false;
      number->Color = ui::clBtnFace;
      // The names change scheme after row 40 to stay unique. Rows 1 to 40 use a1 to a40 for delays
      // and Edit1 to Edit40 for maxima. Rows 41 to 90 use Edit41 to Edit90 for delays and Edit91
      // to Edit140 for maxima.
      auto* delay = Make<ui::Edit>(panel, (k <= 40 ? "a" : "Edit") + std::to_string(k), 40, top, 35, 24);
      auto* maxDelay = Make<ui::Edit>(panel, "Edit" + std::to_string(k <= 40 ? k : k + 50), 80, top, 35, 24);
      for (ui::Edit* edit : {delay, maxDelay}) {
        edit->Font = RowFont();
        edit->SetText("22");
      }
      numberLabels_[k] = number;
      delayEdits_[k] = delay;
      maxDelayEdits_[k] = maxDelay;
    }
  }

  struct Sorter {
    ui::BitBtn** button;
    const char* name;
    const char* caption;
    int top;
  };
  const Sorter sorters[5] = {{&BitBtn1, "BitBtn1", "Ordina x numeri", 270},
                             {&BitBtn2, "BitBtn2", "Ordina x ritardi", 317},
                             {&BitBtn3, "BitBtn3", "Ordina x Max Rit Stor", 364},
                             {&BitBtn5, "BitBtn5", "Ordina x Probabilita'", 411},
                             {&BitBtn6, "BitBtn6", "Stampa Schermata", 458}};
  for (const Sorter& s : sorters) {
    *s.button = kit::MakeBitBtn(*this, Panel3, s.name, 3, s.top, 118, 48, s.caption);
  }
  BitBtn4 = kit::MakeBitBtn(*this, Panel3, "BitBtn4", 3, 428, 118, 38, "Segnala Piu' Probabili");
  BitBtn4->Hint =
      "Ti segnala quei numeri che hanno il ritardo attuale maggiore del massimo ritardo storico (se ce ne sono)";
  // The button is hidden but still needed: Resort calls its Click to mark the rows after each
  // sort.
  BitBtn4->Visible = false;

  auto* chartTitle = Make<ui::Label>(this, "LabelGrafico", 97, 524, 230, 16);
  chartTitle->Caption = "Visualizza i Dati in un Grafico";
  chartTitle->Font.Size = 10;
  chartTitle->Font.Style = ui::fsBold;
  chartTitle->Font.Color = ui::clBlue;
  BitBtn9 = kit::MakeBitBtn(*this, this, "BitBtn9", 332, 520, 232, 25, "Mostra i Numeri in un Grafico");

  Panel7 = Make<ui::Panel>(this, "Panel7", 6, 553, 483, 112);
  Panel7->Color = ui::clOlive;
  Panel7->BevelInner = ui::Bevel::Lowered;
  MakeShadowedCaption(*this, Panel7, "LabelEsporta", "LabelEsportaTop", "Esporta i primi 10 nei Sistemi", 0, 6, 483, 12,
                      ui::clRed);
  const struct {
    ui::BitBtn** button;
    const char* name;
    const char* caption;
    int top;
  } exports[3] = {
      {&BitBtn13, "BitBtn13", "Esporta i Primi 10 Numeri in \"Crea il Tuo Sistema Ridotto\"", 32},
      {&BitBtn8, "BitBtn8", "Esporta i Primi 10 Numeri in \"Sistemi in Sestine\"", 55},
      {&BitBtn7, "BitBtn7", "Esporta i Primi 10 Numeri in \"MemoranduM\"", 78},
  };
  for (const auto& e : exports) {
    *e.button = kit::MakeBitBtn(*this, Panel7, e.name, 42, e.top, 399, 24, e.caption);
  }

  Panel6 = Make<ui::Panel>(this, "Panel6", 490, 553, 150, 112);
  Panel6->Color = ui::clOlive;
  Panel6->BevelInner = ui::Bevel::Lowered;
  MakeShadowedCaption(*this, Panel6, "LabelEstrazione", "LabelEstrazioneTop", "Estrazione", 0, 6, 150, 12, ui::clRed);
  // Label113 shows the draw the rows belong to. Besides the display, the sestine export and the
  // chart take their draw from it.
  std::tie(Label114, Label113) =
      MakeShadowedCaption(*this, Panel6, "Label114", "Label113", "4000", 30, 30, 89, 12, ui::clBlue);
  SpeedButton2 = Make<ui::SpeedButton>(Panel6, "SpeedButton2", 28, 59, 49, 25);
  SpeedButton2->Hint = "Spostati alla Estrazione Precedente";
  SpeedButton1 = Make<ui::SpeedButton>(Panel6, "SpeedButton1", 77, 59, 49, 25);
  SpeedButton1->Hint = "Spostati alla Estrazione Successiva";
  for (ui::SpeedButton* b : {SpeedButton2, SpeedButton1}) {
    b->Flat = true;
    b->ShowHint = true;
  }
  SpeedButton2->Glyph = ui::glyph::kPrevious;
  SpeedButton1->Glyph = ui::glyph::kNext;
  MakeShadowedCaption(*this, Panel6, "LabelCambia", "LabelCambiaTop", "Cambia Estrazione", 0, 88, 150, 8, ui::clRed);

  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  BitBtn5->OnClick = [this] { BitBtn5Click(); };
  BitBtn4->OnClick = [this] { BitBtn4Click(); };
  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  BitBtn9->OnClick = [this] { BitBtn9Click(); };
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
  OnClose = [this](ui::CloseAction& action) { FormClose(action); };
  // BitBtn13 and BitBtn8 receive their handlers from ConnectBuilderExports, which has to run after
  // this constructor.
  BitBtn7->OnClick = [this] { BitBtn7Click(); };
  // The exports to the system windows come with those windows; until then they do nothing.
}

void TForm2::SetRows(const NumberColumn& order, const NumberColumn& delay, const NumberColumn& maxDelay) {
  // The window keeps its own copies, so later changes to the shared columns do not disturb what it
  // shows. The three columns run in parallel: index k, from 1 to 90, is the same number in each.
  order_ = order;
  delay_ = delay;
  maxDelay_ = maxDelay;
  WriteRows();
}

void TForm2::WriteRows() {
  for (int k = 1; k <= 90; ++k) delayEdits_[k]->SetText(ui::IntToStr(delay_[k]));
  for (int k = 1; k <= 90; ++k) numberLabels_[k]->Caption = ui::IntToStr(order_[k]);
  for (int k = 1; k <= 90; ++k) maxDelayEdits_[k]->SetText(ui::IntToStr(maxDelay_[k]));
}

void TForm2::ResetNumberColours() {
  for (int k = 1; k <= 90; ++k) {
    numberLabels_[k]->Color = ui::clBtnFace;
    // Style 0 also removes the bold set for marked rows, so a mark leaves no trace once its row
    // holds another number.
    numberLabels_[k]->Font.Style = 0;
    delayEdits_[k]->Color = ui::clWindow;
    maxDelayEdits_[k]->Color = ui::clWindow;
  }
}

void TForm2::BitBtn4Click() {
  // Marks belong to row positions, not to numbers, so the old ones must be cleared before the
  // present rows are compared.
  ResetNumberColours();
  for (int k = 1; k <= 90; ++k) {
    // The comparison is strict. A delay of 80 against a maximum of 75 is marked, while 75 against
    // 75 is not.
    if (delay_[k] > maxDelay_[k]) {
      numberLabels_[k]->Color = ui::clRed;
      numberLabels_[k]->Font.Style = ui::fsBold;
      delayEdits_[k]->Color = ui::clYellow;
      maxDelayEdits_[k]->Color = ui::clRed;
    }
  }
}

void TForm2::Resort(DelaySortKey key, const char* caption, const char* sortKey) {
  ResetNumberColours();
  // The sort moves all three columns together. Sorting one alone would pair numbers with the
  // delays of others.
  SortDelayRows(order_, delay_, maxDelay_, key);
  // The sorted columns are copied back to the shared state, so code that reads them there finds
  // the same order as on screen.
  NumberStats& shared = app_.state.statistics.numbers;
  shared.NumberOrder = order_;
  shared.NumberDelay = delay_;
  shared.NumberMaxDelay = maxDelay_;
  WriteRows();
  // Marking comes after the sort because it compares the columns in their new order. It also
  // repeats the colour reset, so it can be run on its own.
  BitBtn4->Click();
  Caption = caption;
  // Step uses this key to choose the sort button to press after moving to another draw, so each
  // text passed here must match one of its comparisons exactly.
  DelaysSortKey = sortKey;
}

void TForm2::BitBtn1Click() { Resort(DelaySortKey::Number, "Zandoria - I 90 numeri ordinati per Numero", "numero"); }

void TForm2::BitBtn2Click() { Resort(DelaySortKey::Delay, "Zandoria - I 90 numeri ordinati per Ritardo", "ritardo"); }

void TForm2::BitBtn3Click() {
  Resort(DelaySortKey::MaxDelay, "Zandoria - I 90 numeri ordinati per Massimo Ritardo Storico", "ritardostorico");
}

void TForm2::BitBtn5Click() {
  Resort(DelaySortKey::Probability, "Zandoria - I 90 numeri ordinati per Probabilità di Sortita", "probabilita");
}

void TForm2::BitBtn6Click() { PrintWindowImage(app_, *this); }

void TForm2::Step(int by) {
  TForm1& main = *app_.Form1;
  const long long end = ui::StrToInt(main.ComboBox4->Text());
  // The main window's range end is overwritten here. FormClose later puts the saved range back.
  main.ComboBox4->SetText(ui::IntToStr(end + by));
  {
    // The braces limit the guard to this single recompute, so it is released before the label is
    // updated and the rows are sorted.
    const KeepSavedGuard keep(app_.state.statistics.DelaysKeepSaved);
    main.BitBtn5->Click();
  }
  // The text is read back from the box after the computation, so the label shows whatever value
  // the main window left there.
  SetShadowed(Label113, Label114, main.ComboBox4->Text());
  // The rows are put back into the order the user last chose. A key that matches none of the four
  // leaves them as the recompute delivered them.
  if (DelaysSortKey == "numero") {
    BitBtn1->Click();
  } else if (DelaysSortKey == "ritardo") {
    BitBtn2->Click();
  } else if (DelaysSortKey == "ritardostorico") {
    BitBtn3->Click();
  } else if (DelaysSortKey == "probabilita") {
    BitBtn5->Click();
  }
}

void TForm2::SpeedButton1Click() { Step(+1); }

void TForm2::SpeedButton2Click() { Step(-1); }

void TForm2::BitBtn9Click() {
  TForm50& chart = *app_.Form50;
  SharedState& state = app_.state;
  NumberStats& shared = state.statistics.numbers;
  chart.SetSource(ChartSource::Delays);
  // The scale comes from this window's own rows, whatever other windows left in the shared arrays.
  shared.NumberOrder = order_;
  shared.NumberDelay = delay_;
  shared.NumberMaxDelay = maxDelay_;
  // Only the shared copies are sorted, so the window's own rows keep their order on screen. The
  // sort must come before the bar limits, because entry 1 of the sorted maxima is used as the top
  // of the scale.
  SortDelayRows(shared.NumberOrder, shared.NumberDelay, shared.NumberMaxDelay, DelaySortKey::MaxDelay);
  chart.ChartResetBarMin();
  chart.ChartSetBarMax(shared.NumberMaxDelay[1]);
  chart.ChartSetBarMin(0);
  chart.ChartSetDelayBars();
  chart.ChartCopyDelayNumbers();
  chart.ChartCopyDelayValues();
  state.main.SilentCompute = true;
  // The draw comes from Label113 and the last text is this window's title, which after a sort also
  // says how the rows are ordered.
  chart.SetSourceTexts(Label113->Caption, "Il Ritardo dei", "= Ritardo", Caption);
  chart.Show();
}

void TForm2::FormClose(ui::CloseAction&) {
  TForm1& main = *app_.Form1;
  // Stepping through draws changes the main window's range, so closing returns both of its ends to
  // the values held in the shared state.
  main.ComboBox3->SetText(app_.state.statistics.DelaysSavedFrom);
  main.ComboBox4->SetText(app_.state.statistics.DelaysSavedTo);
}

// All ten are read before anything is sent; the memorandum searches all its slots.
void TForm2::BitBtn7Click() {
  std::vector<int> numbers;
  // The labels hold text, so each is turned back into a number. Which ten are taken depends on the
  // order on screen: after a sort by delay they are the first ten of that order.
  for (int k = 1; k <= 10; ++k) numbers.push_back(ui::StrToInt(numberLabels_[k]->Caption));
  ExportToMemorandum(app_, MemoNumberTexts(numbers), "I Ritardi dei 90 Numeri");
}
