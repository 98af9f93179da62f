// The even/odd pattern search window.
#include "statistics/even_odd_window.h"

#include <array>
#include <vector>

#include "app/app.h"
#include "statistics/even_odd_patterns.h"
#include "statistics/even_odd_summary_window.h"
#include "ui/glyphs.h"
#include "windowkit/draw_range.h"
#include "windowkit/layout.h"
#include "windowkit/message_box.h"

// Lets the user search a range of draws for one even/odd pattern, rank all seven patterns, and see
// matching draws coloured in the draw browser. The "Calcola" handler reads the pattern and range
// boxes, computes, and writes its figures into the result labels. The ranking handler runs that
// same button once per pattern and reads the figures back from the labels, so these serve as data
// as well as display. The sorted rows then go to the TForm15b window, which can start the ranking
// again with another key. The highlight keeps its own even count, separate from that of the last
// calculation.
TForm15::TForm15(App& app) : ui::Form(app.ctx, "TForm15", "Form15"), DrawBrowserPanel(app, *this), app_(app) {
  Caption = "Zandoria - Pari e Dispari";
  SetBounds(0, 0, 612, 464);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  Color = ui::clBtnFace;

  auto label = [this](ui::Control* parent, const std::string& name, int left, int top, const std::string& caption) {
    return kit::MakeLabel(*this, parent, name, left, top, caption);
  };
  auto bold = [](ui::Label* l, ui::Color color) {
    l->Font.Style = ui::fsBold;
    l->Font.Color = color;
    return l;
  };

  DrawBrowserPanel::Names names;
  names.slash = "Label37";
  names.searchCaption = "Label29";
  // The callback gives the browser this window's colouring. It uses ComboBox2, which is created
  // further down, so it must not run before the constructor is done.
  BuildDrawBrowser(
      this, 8, 8, [this] { HighlightEvenOddPattern(); }, names);

  Panel4 = Make<ui::Panel>(this, "Panel4", 8, 275, 209, 33);
  Shape1 = Make<ui::Shape>(Panel4, "Shape1", 8, 8, 16, 16);
  Shape1->BrushColor = ui::clRed;
  Label16 = label(Panel4, "Label16", 30, 10, "Numeri Pari");
  Shape2 = Make<ui::Shape>(Panel4, "Shape2", 110, 8, 16, 16);
  Shape2->BrushColor = ui::clYellow;
  Label21 = label(Panel4, "Label21", 132, 10, "Numeri Dispari");
  Image16 = Make<ui::Image>(this, "Image16", 8, 314, 205, 105);
  Image16->Picture = "parididispari";

  Panel3 = Make<ui::Panel>(this, "Panel3", 234, 8, 359, 49);
  const kit::RangeBoxes range =
      kit::MakeRangeBoxes(*this, Panel3,
                          {.from = {"ComboBox1", 236, 2, 115},
                           .to = {"ComboBox4", 236, 25, 115},
                           .fromCaption = {"Label14", 8, 6, "Il calcolo verra' effettuato dalla estrazione"},
                           .toCaption = {"Label18", 158, 28, "alla estrazione"}});
  Label14 = range.fromCaption;
  ComboBox1 = range.from;
  Label18 = range.toCaption;
  ComboBox4 = range.to;

  Label2 = bold(label(this, "Label2", 290, 66, "Calcola il ritardo di un estrazione con numeri"), ui::clBlack);
  ComboBox2 = Make<ui::ComboBox>(this, "ComboBox2", 362, 82, 123, 21);
  std::vector<std::string> patterns;
  // Filling the selector from kEvenOddPatterns keeps item p and pattern p the same, which the loop
  // in BitBtn6Click counts on, and guarantees that each listed text is found by
  // EvenCountOfPattern.
  for (const EvenOddPattern& p : kEvenOddPatterns) patterns.emplace_back(p.text);
  ComboBox2->Items.Assign(patterns);
  ComboBox2->SetText("Solo Pari");
  BitBtn5 = kit::MakeBitBtn(*this, this, "BitBtn5", 290, 119, 241, 25, "Calcola", ui::glyph::kCalculate);
  BitBtn7 = Make<ui::SpeedButton>(this, "BitBtn7", 560, 122, 23, 21);
  BitBtn7->Flat = true;
  BitBtn7->Glyph = ui::glyph::kHelp;
  BitBtn7->Hint = "Help";
  BitBtn7->ShowHint = true;

  Panel2 = Make<ui::Panel>(this, "Panel2", 234, 178, 359, 169);
  Label5 = label(Panel2, "Label5", 8, 8, "Risultati dalla estrazione");
  dalla = bold(label(Panel2, "dalla", 136, 8, "xx"), ui::clRed);
  Label20 = label(Panel2, "Label20", 180, 8, "alla estrazione");
  alla = bold(label(Panel2, "alla", 260, 8, "xx"), ui::clRed);
  Label7 = label(Panel2, "Label7", 8, 28, "L'attuale ritardo di una estrazione con numeri");
  decina = bold(label(Panel2, "decina", 236, 28, "xxxxx"), ui::clBlack);
  Label22 = label(Panel2, "Label22", 8, 46, "e' di:");
  Label4 = bold(label(Panel2, "Label4", 44, 46, "xx"), ui::clBlue);
  Label9 = label(Panel2, "Label9", 88, 46, "estrazioni.");
  Label10 = label(Panel2, "Label10", 8, 66, "In totale ci sono state");
  volte = bold(label(Panel2, "volte", 124, 66, "xxxxx"), ui::clBlue);
  Label12 = label(Panel2, "Label12", 164, 66, "estrazioni con numeri");
  decina2 = bold(label(Panel2, "decina2", 272, 66, "xxxxx"), ui::clBlack);
  Label8 = label(Panel2, "Label8", 8, 90, "nelle seguenti estrazioni");
  ComboBox3 = Make<ui::ComboBox>(Panel2, "ComboBox3", 140, 86, 120, 21);
  WatchHitList(ComboBox3);
  Label11 = label(Panel2, "Label11", 8, 114, "La Frequenza e' ");
  freq = bold(label(Panel2, "freq", 92, 114, "xxxxx"), ui::clBlue);
  Label13 = label(Panel2, "Label13", 8, 136, "Prossima sortita prevista tra ");
  prossima = bold(label(Panel2, "prossima", 156, 136, "xxxxx"), ui::clBlue);
  Label15 = label(Panel2, "Label15", 204, 136, "estrazioni");

  Panel6 = Make<ui::Panel>(this, "Panel6", 234, 355, 359, 65);
  Panel6->Color = ui::clGreen;
  Panel6->BevelInner = ui::Bevel::Lowered;
  // Makes one layer of a two-layer heading: the back one is blue on maroon, the front one white
  // and transparent. Callers place the front one pixel right and one up, and create it second.
  auto heading = [&](const std::string& name, int left, int top, const std::string& caption, bool front) {
    ui::Label* l = label(Panel6, name, left, top, caption);
    l->Font = {"System", 12, front ? ui::clWhite : ui::clBlue, ui::fsBold};
    l->Transparent = front;
    if (!front) {
      l->Color = ui::clMaroon;
      l->ParentColor = false;
    }
    return l;
  };
  Label35 = heading("Label35", 13, 9, "CERCA IL GRUPPO MIGLIORE E ORDINA  ", false);
  Label69 = heading("Label69", 14, 8, "CERCA IL GRUPPO MIGLIORE E ORDINA  ", true);
  Label1 = heading("Label1", 13, 33, "I RISULTATI PER  ", false);
  Label3 = heading("Label3", 14, 32, "I RISULTATI PER  ", true);
  ComboBox10 = kit::MakeCombo(*this, Panel6, "ComboBox10", 167, 29, 114,
                              {"Ritardo", "Sortite", "Frequenza", "Sortita Prevista"}, "Ritardo");
  BitBtn6 = Make<ui::BitBtn>(Panel6, "BitBtn6", 298, 8, 47, 41);
  BitBtn6->Kind = ui::BitBtnKind::All;
  BitBtn6->Caption = "Vai";
  ProgressBar1 = Make<ui::ProgressBar>(Panel6, "ProgressBar1", 14, 52, 331, 8);

  BitBtn5->OnClick = [this] { BitBtn5Click(); };
  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  BitBtn7->OnClick = [this] { BitBtn7Click(); };
}

// Resets seven fields although the highlight colours only the first six.
void TForm15::ClearEvenOddHighlight() {
  for (ui::Edit* e : {numer1, numer2, numer3, numer4, numer5, numer6, numer7}) e->Color = ui::clWindow;
}

// Colours the shown draw only if it fits the pattern as a whole. With "4 Pari - 2 Dispari"
// selected, 2 4 6 8 11 13 gets four red and two yellow fields, while 2 4 6 9 11 13 stays plain.
void TForm15::HighlightEvenOddPattern() {
  ClearEvenOddHighlight();
  // A text that is no pattern leaves the previous count in force, which is 0 before the first
  // match.
  if (auto even = EvenCountOfPattern(ComboBox2->Text())) HighlightEvenCount = *even;
  const std::array<ui::Edit*, 6> shown = {numer1, numer2, numer3, numer4, numer5, numer6};
  std::array<int, 6> numbers{};
  for (std::size_t i = 0; i < shown.size(); ++i) numbers[i] = ui::StrToInt(shown[i]->Text());
  if (CountEven(numbers) != HighlightEvenCount) return;
  for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->Color = numbers[i] % 2 == 0 ? ui::clRed : ui::clYellow;
}

// Computes the selected pattern over the chosen range and replaces everything in the results
// panel. It also runs once per pattern during the ranking, so whatever is added here is repeated
// seven times there.
void TForm15::BitBtn5Click() {
  ClearEvenOddHighlight();
  ComboBox3->Items.Clear();
  ComboBox3->SetText("");
  // As in the highlight, an unknown text keeps the count of the previous calculation.
  if (auto even = EvenCountOfPattern(ComboBox2->Text())) PatternEvenCount = *even;
  const DrawRange range = ReadDrawRange(*ComboBox1, *ComboBox4, app_.state.DrawCount());
  const EvenOddResult r = ComputeEvenOddPattern(app_.state.table, range.From, range.To, PatternEvenCount);
  for (int d : r.draws) ComboBox3->Items.Add(ui::IntToStr(d));
  // BitBtn6Click converts this caption and those of volte, freq and prossima back to integers, so
  // they must hold the bare number without a unit or other text.
  Label4->Caption = ui::IntToStr(r.delay);
  decina->Caption = ComboBox2->Text();
  decina2->Caption = ComboBox2->Text();
  volte->Caption = ui::IntToStr(r.hits);
  freq->Caption = ui::IntToStr(r.frequency);
  prossima->Caption = ui::IntToStr(r.nextExpected);
  dalla->Caption = ui::IntToStr(r.from);
  alla->Caption = ui::IntToStr(r.to);
  // A prompt rather than a draw number; it is set once the list is filled.
  ComboBox3->SetText("Estrazioni");
}

// Runs the calculation for each pattern through the user interface, collects the seven rows, sorts
// them by the chosen key and passes them to the summary window. It is also called from TForm15b
// when the key is changed there.
void TForm15::BitBtn6Click() {
  // This copy of the range is only for the summary; each calculation in the loop reads the boxes
  // again itself.
  const DrawRange range = ReadDrawRange(*ComboBox1, *ComboBox4, app_.state.DrawCount());
  Edit7->SetText("1");
  // The order matters: Edit7 has to end up with the last draw of the range, not with "1".
  Edit7->SetText(ComboBox4->Text());

  TForm15b& results = *app_.Form15b;
  std::array<ui::ProgressBar*, 2> bars = {ProgressBar1, results.ProgressBar1};
  for (ui::ProgressBar* bar : bars) {
    bar->Position = 0;
    bar->Max = 9;
    bar->Min = 0;
  }
  // The destructor sets both bars back to zero on every way out, including an exception thrown
  // during the loop.
  struct ResetBars {
    std::array<ui::ProgressBar*, 2> bars;
    ~ResetBars() {
      for (ui::ProgressBar* bar : bars) bar->Position = 0;
    }
  } reset{bars};

  std::vector<PatternSummaryRow> rows(kEvenOddPatterns.size());
  for (int p = 0; p < static_cast<int>(rows.size()); ++p) {
    for (ui::ProgressBar* bar : bars) bar->Position = p + 1;
    // The loop keeps this handler busy until all patterns are done, so the bars are redrawn
    // explicitly at each step.
    app_.ctx.Repaint();
    ComboBox2->SetItemIndex(p);
    // The pattern must be selected before the click and the labels read after it, since the
    // handler takes its input from the selector and leaves its results in the captions.
    BitBtn5->Click();
    PatternSummaryRow& row = rows[static_cast<std::size_t>(p)];
    row.name = ComboBox2->Items[p];
    row.delay = ui::StrToInt(Label4->Caption);
    row.hits = ui::StrToInt(volte->Caption);
    row.frequency = ui::StrToInt(freq->Caption);
    row.nextExpected = ui::StrToInt(prossima->Caption);
  }
  const std::string keyText = ComboBox10->Text();
  // If the key text is not recognised, nothing is sorted and the summary window is not refilled or
  // shown; the steps after this block still run.
  if (auto key = ParseSummaryKey(keyText)) {
    SortPatternSummary(rows, *key);
    results.ShowSummary(rows, *key, keyText, range.From, range.To);
  }
  for (ui::ProgressBar* bar : bars) bar->Position = 0;
  results.Caption = "Zandoria - Pari e Dispari - Ordinati per: " + keyText;
  // Keeps the key boxes of both windows equal, whichever of them started the ranking.
  results.ComboBox10->SetText(keyText);
  // The loop leaves the selector on the last pattern; this returns it to the first, "Solo Pari".
  ComboBox2->SetItemIndex(0);
}

void TForm15::BitBtn7Click() {
  ShowMessage(
      app_,
      "Indica l'estrazione di partenza e quella di arrivo, indica che tipo di estrazione cercare 'Per esempio una "
      "sestina con solo numeri dispari' e clicca 'Calcola'. Ti verranno mostrati i dati relativi a quel tipo di "
      "estrazione. Inoltre cliccando nella finestra delle estrazioni in basso ti verranno mostrate le estrazioni in "
      "cui sono sortite le sestine da te indicate");
}
