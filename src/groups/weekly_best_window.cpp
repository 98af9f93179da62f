// The best numbers of the week window: its layout, draw panel, range boxes and two computations.
#include "groups/weekly_best_window.h"

#include <tuple>
#include <utility>

#include "app/app.h"
#include "groups/weekly_best.h"
#include "mainwindow/main_window.h"
#include "ui/glyphs.h"
#include "windowkit/draw_range.h"
#include "windowkit/layout.h"
#include "windowkit/message_box.h"
#include "windowkit/window_parts.h"

namespace {

// Computes ten best numbers in one of two ways, by decades or among all numbers, over the draws
// from ComboBox7 to ComboBox8. The draw panel feeds the range: its callback, FollowShownDraw,
// copies the shown draw into ComboBox8 and puts the next one in Label16. Each computation resets
// the shared memo through StartComputation, stores its ten results in BestNumbers, and lets
// ShowResults fill its own labels and, for a count of ten, the system. BestNumbers, Memo1 and
// SystemShown belong to whichever computation ran last, while each kind keeps its own shown texts
// and their draw.
constexpr const char* kNoSystemLine = "I numeri del sistema vengono mostrati solo calcolando 10 numeri";

}  // namespace

// The control pointers hold nothing usable until BuildLayout has set them, so it must run before
// any handler is bound.
TForm20::TForm20(App& app) : ui::Form(app.ctx, "TForm20", "Form20"), app_(app), panel_(app, *this) {
  Caption = "Zandoria - I migliori della Settimana";
  SetBounds(0, 0, 761, 606);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  Color = ui::clBtnFace;
  BuildLayout();

  OnShow = [this] { FormShow(); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  BitBtn4->OnClick = [this] { BitBtn4Click(); };
  BitBtn5->OnClick = [this] { BitBtn5Click(); };
  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  BitBtn7->OnClick = [this] { BitBtn7Click(); };
  BitBtn8->OnClick = [this] { BitBtn8Click(); };
  // BitBtn9 to BitBtn12 are created by the draw panel. Assigning OnClick here sends their clicks
  // through this window's methods, which then call panel_.
  BitBtn9->OnClick = [this] { BitBtn9Click(); };
  BitBtn10->OnClick = [this] { BitBtn10Click(); };
  BitBtn11->OnClick = [this] { BitBtn11Click(); };
  BitBtn12->OnClick = [this] { BitBtn12Click(); };
  BitBtn13->OnClick = [this] { BitBtn13Click(); };
  BitBtn14->OnClick = [this] { BitBtn14Click(); };
  BitBtn15->OnClick = [this] { BitBtn15Click(); };
  BitBtn16->OnClick = [this] { BitBtn16Click(); };
  BitBtn17->OnClick = [this] { BitBtn17Click(); };
  BitBtn18->OnClick = [this] { BitBtn18Click(); };
  Edit3->OnChange = [this] { Edit3Change(); };
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
  ComboBox8->OnChange = [this] { ComboBox8Change(); };
  // Each lambda captures its own label pointer by value, so one handler serves all the result
  // labels and still knows which was clicked.
  for (ui::Label* label : DecadeLabels()) label->OnClick = [this, label] { ResultLabelClick(*label); };
  for (ui::Label* label : AllLabels()) label->OnClick = [this, label] { ResultLabelClick(*label); };
}

// Lays ten labels out in two rows of five and returns them in result order. For k = 7 the name
// ends in "8", the column is 2 and the row 1, giving left 12 + 96 = 108 and top 110 + 34 = 144.
std::array<ui::Label*, 10> TForm20::BuildResultLabels(ui::Panel* panel, const char* prefix) {
  std::array<ui::Label*, 10> labels{};
  for (int k = 0; k < 10; ++k) {
    auto* l = Make<ui::Label>(panel, prefix + std::to_string(k + 1), 12 + (k % 5) * 48, 110 + (k / 5) * 34, 40, 28);
    // "0" marks an empty result; FormShow tests for it and ShowResults writes it back beyond the
    // chosen count.
    l->Caption = "0";
    l->AutoSize = false;
    l->Alignment = ui::Alignment::Center;
    l->ParentColor = false;
    l->Color = ui::clPurple;
    l->Font = kit::MakeFont(14, ui::fsBold, ui::clAqua);
    labels[static_cast<std::size_t>(k)] = l;
  }
  return labels;
}

void TForm20::BuildLayout() {
  auto label = [this](ui::Control* parent, const std::string& name, int left, int top, const std::string& caption,
                      const ui::Font& font = ui::Font{}) {
    return kit::MakeLabel(*this, parent, name, left, top, caption, font);
  };
  const ui::Font white = kit::MakeFont(8, 0, ui::clWhite);

  // The shared draw panel creates its controls under these names, since BitBtn1 to BitBtn4 are
  // already other buttons of this window.
  DrawPanel::Names names;
  names.drawCaption = "Label11";
  names.contestCaption = "Label35";
  names.slash = "Label37";
  names.searchCaption = "Label14";
  names.backButton = "BitBtn9";
  names.nextButton = "BitBtn10";
  names.firstButton = "BitBtn11";
  names.lastButton = "BitBtn12";
  names.searchField = "Edit3";
  // The callback uses tot, Label16 and ComboBox8, which are set further down, so it must not run
  // before the layout is complete.
  panel_.BuildDrawBrowser(
      this, 8, 8, [this] { FollowShownDraw(); }, names);
  // These members point at the panel's own controls, not at copies: panel buttons 1 to 4 are 9 to
  // 12 here, and its Edit7 is Edit3.
  BitBtn9 = panel_.BitBtn1;
  BitBtn10 = panel_.BitBtn2;
  BitBtn11 = panel_.BitBtn3;
  BitBtn12 = panel_.BitBtn4;
  Edit3 = panel_.Edit7;
  SpeedButton3 = panel_.SpeedButton3;
  tot = panel_.tot;
  Image21 = panel_.Image21;
  for (ui::Edit* e : panel_.ViewerNumbers()) e->SetText("22");
  // This placeholder is not a number, and FollowShownDraw and the step buttons parse this caption,
  // so a draw has to be shown before they run.
  tot->Caption = "tot";
  panel_.concorso->Caption = "999";
  panel_.annoconcorso->Caption = "2007";
  panel_.giornoo->Caption = "_______";
  for (ui::Label* l : {panel_.gg, panel_.mm, panel_.aa}) l->Caption = "___";

  Image16 = Make<ui::Image>(this, "Image16", 8, 280, 209, 96);
  Image16->Picture = "settimana";

  Panel9 = Make<ui::Panel>(this, "Panel9", 8, 384, 209, 186);
  Panel9->Color = ui::clOlive;
  // The pair comes back with the shadow label first and the label on top second; the names are
  // passed in the same order.
  std::tie(Label44, Label45) =
      MakeShadowedCaption(*this, Panel9, "Label44", "Label45", "Esporta i Numeri", 4, 6, 201, 10, ui::clRed);
  BitBtn14 = kit::MakeBitBtn(*this, Panel9, "BitBtn14", 8, 32, 193, 25, "Seleziona i Numeri");
  BitBtn14->Font.Color = ui::clBlack;
  BitBtn15 = kit::MakeBitBtn(*this, Panel9, "BitBtn15", 8, 62, 193, 25, "Esporta a Crea Tuo Sistema");
  BitBtn16 = kit::MakeBitBtn(*this, Panel9, "BitBtn16", 8, 92, 193, 25, "Esporta a Sistemi in Sestine");
  BitBtn17 = kit::MakeBitBtn(*this, Panel9, "BitBtn17", 8, 122, 193, 25, "Esporta a MemoranduM");
  // The exports start disabled because the selection starts empty, as the 0 in Label46 says.
  for (ui::BitBtn* b : {BitBtn15, BitBtn16, BitBtn17}) b->Enabled = false;
  Label46 = label(Panel9, "Label46", 8, 158, "Esporta 0 Numeri", kit::MakeFont(8, ui::fsBold, ui::clWhite));

  BitBtn13 = Make<ui::SpeedButton>(this, "BitBtn13", 226, 8, 23, 22);
  BitBtn13->Flat = true;
  BitBtn13->Glyph = ui::glyph::kHelp;
  BitBtn13->Hint = "Help";
  BitBtn13->ShowHint = true;
  Label15 = label(this, "Label15", 256, 12, "Calcola i numeri per l'estrazione numero:", kit::MakeFont(9, ui::fsBold));
  Label16 = label(this, "Label16", 530, 6, "xx", kit::MakeFont(14, ui::fsBold, ui::clBlue));
  BitBtn8 = Make<ui::BitBtn>(this, "BitBtn8", 720, 6, 25, 25);
  BitBtn8->Glyph = ui::glyph::kHelp;

  Panel1 = Make<ui::Panel>(this, "Panel1", 226, 38, 322, 58);
  const kit::RangeBoxes range =
      kit::MakeRangeBoxes(*this, Panel1,
                          {.from = {"ComboBox7", 200, 5, 115},
                           .to = {"ComboBox8", 200, 31, 115},
                           .fromCaption = {"Label17", 8, 9, "Il calcolo verra effettuato dalla"},
                           .toCaption = {"Label12", 170, 35, "alla"}});
  Label17 = range.fromCaption;
  ComboBox7 = range.from;
  Label12 = range.toCaption;
  ComboBox8 = range.to;

  Panel2 = Make<ui::Panel>(this, "Panel2", 554, 38, 191, 58);
  Label7 = label(Panel2, "Label7", 8, 8, "Come risultato");
  Label8 = label(Panel2, "Label8", 8, 35, "Mostra");
  // Starts at "10", the only count for which ShowResults also writes the system.
  ComboBox1 = kit::MakeCombo(*this, Panel2, "ComboBox1", 60, 31, 50, {"6", "7", "8", "9", "10"}, "10");
  Label9 = label(Panel2, "Label9", 116, 35, "numeri");

  auto resultPanel = [&](const std::string& name, int left) {
    auto* p = Make<ui::Panel>(this, name, left, 102, 260, 252);
    p->Color = ui::clOlive;
    return p;
  };
  Panel10 = resultPanel("Panel10", 226);
  std::tie(Label23, Label10) =
      MakeShadowedCaption(*this, Panel10, "Label23", "Label10", "I Migliori tra le Decine", 4, 6, 252, 11, ui::clRed);
  Label19 = label(Panel10, "Label19", 8, 34, "Effettua il calcolo in base ai ritardi e frequenze", white);
  Label34 = label(Panel10, "Label34", 8, 54, "dei", white);
  ComboBox4 = kit::MakeCombo(*this, Panel10, "ComboBox4", 32, 50, 90, {"Tre", "Quattro", "Cinque", "Sei"}, "Tre");
  BitBtn1 = kit::MakeBitBtn(*this, Panel10, "BitBtn1", 6, 78, 248, 25, "Calcola i migliori numeri tra le Decine");
  BitBtn1->Default = true;
  const auto decades = BuildResultLabels(Panel10, "i");
  // Copies the pointers in result order, so DecadeLabels()[k] is the label that receives the
  // result at index k.
  std::tie(i1, i2, i3, i4, i5) = std::tie(decades[0], decades[1], decades[2], decades[3], decades[4]);
  std::tie(i6, i7, i8, i9, i10) = std::tie(decades[5], decades[6], decades[7], decades[8], decades[9]);
  BitBtn3 = kit::MakeBitBtn(*this, Panel10, "BitBtn3", 6, 186, 248, 25, "Stampa");
  BitBtn6 = kit::MakeBitBtn(*this, Panel10, "BitBtn6", 6, 218, 248, 25, "Controlla Se Hai Vinto");

  Panel11 = resultPanel("Panel11", 489);
  std::tie(Label33, Label32) = MakeShadowedCaption(*this, Panel11, "Label33", "Label32",
                                                   "I Migliori tra Tutti i Numeri", 4, 6, 252, 11, ui::clRed);
  Label5 = label(Panel11, "Label5", 8, 34, "Effettua il calcolo in base ai ritardi e frequenze ", white);
  Label6 = label(Panel11, "Label6", 8, 54, "di  tutti i numeri", white);
  BitBtn2 = kit::MakeBitBtn(*this, Panel11, "BitBtn2", 6, 78, 248, 25, "Calcola i migliori numeri su Tutti i Numeri");
  BitBtn2->Default = true;
  const auto all = BuildResultLabels(Panel11, "c");
  std::tie(c1, c2, c3, c4, c5) = std::tie(all[0], all[1], all[2], all[3], all[4]);
  std::tie(c6, c7, c8, c9, c10) = std::tie(all[5], all[6], all[7], all[8], all[9]);
  BitBtn4 = kit::MakeBitBtn(*this, Panel11, "BitBtn4", 6, 186, 248, 25, "Stampa");
  BitBtn7 = kit::MakeBitBtn(*this, Panel11, "BitBtn7", 6, 218, 248, 25, "Controlla Se Hai Vinto");

  BitBtn5 = kit::MakeBitBtn(*this, this, "BitBtn5", 226, 360, 523, 25, "Stampa Entrambi");

  Memo1 = Make<ui::Memo>(this, "Memo1", 226, 392, 386, 146);
  Memo1->Alignment = ui::Alignment::Center;
  Memo1->Color = ui::clWhite;
  Memo1->Font = kit::MakeFont(9, ui::fsBold, ui::clBlack);
  Panel3 = Make<ui::Panel>(this, "Panel3", 618, 392, 131, 146);
  Panel3->Color = ui::clSkyBlue;
  // Builds a two-layer caption and then recolours only the top label, so the four captions differ
  // in front colour but share one shadow style.
  auto pair = [&](const std::string& shade, const std::string& top, const std::string& text, int y, ui::Color color) {
    auto [a, b] = MakeShadowedCaption(*this, Panel3, shade, top, text, 2, y, 127, 11, ui::clYellow);
    b->Font.Color = color;
    return std::pair{a, b};
  };
  std::tie(Label2, Label1) = pair("Label2", "Label1", "SISTEMA:", 10, ui::clPurple);
  std::tie(Label4, Label3) = pair("Label4", "Label3", "10 Numeri in", 44, ui::clGreen);
  std::tie(Label18, Label13) = pair("Label18", "Label13", "10 Sestine", 78, ui::clGreen);
  std::tie(Label21, Label20) = pair("Label21", "Label20", "Ridotto", 112, ui::clPurple);

  BitBtn18 = kit::MakeBitBtn(*this, this, "BitBtn18", 226, 544, 523, 25, "Stampa Sistema");
}

// With draw 1500 shown, ComboBox8 becomes "1500" and Label16 "1501", the draw to play for. The
// value is widened before the addition so that adding one cannot overflow an int.
void TForm20::FollowShownDraw() {
  Label16->Caption = ui::IntToStr(static_cast<long long>(ui::StrToInt(tot->Caption)) + 1);
  ComboBox8->SetText(tot->Caption);
}

// Keeps the export selection while either list still shows results and empties it otherwise.
// Testing the first label is enough, because the smallest count shown is six and so the first
// label is filled whenever any is.
void TForm20::FormShow() {
  if (i1->Caption != "0" || c1->Caption != "0") return;
  WeeklySelection.fill(0);
  WeeklySelectionCount = 0;
}

// The steps back and forward go from this window's draw, even when the main window was moved since.
void TForm20::BitBtn9Click() {
  TForm1& main = *app_.Form1;
  // Compares the draws as numbers. If this window shows 1150 and the main window 1200, the main
  // window is first sent to 1150 through its search field and button, and only then is the step
  // taken. The field must be filled before the click.
  if (ui::StrToInt(tot->Caption) != ui::StrToInt(main.tot->Caption)) {
    main.Edit7->SetText(tot->Caption);
    main.SpeedButton3->Click();
  }
  panel_.BitBtn1Click();
}

// Aligns the main window exactly as the step back does, then steps forward.
void TForm20::BitBtn10Click() {
  TForm1& main = *app_.Form1;
  if (ui::StrToInt(tot->Caption) != ui::StrToInt(main.tot->Caption)) {
    main.Edit7->SetText(tot->Caption);
    main.SpeedButton3->Click();
  }
  panel_.BitBtn2Click();
}

// The first and last draws do not depend on the draw shown, so these two jumps need no alignment
// with the main window.
void TForm20::BitBtn11Click() { panel_.BitBtn3Click(); }

void TForm20::BitBtn12Click() { panel_.BitBtn4Click(); }

void TForm20::Edit3Change() { panel_.Edit7Change(); }

void TForm20::SpeedButton3Click() { panel_.SpeedButton3Click(); }

void TForm20::ComboBox8Change() {
  // The word for the last draw is replaced by its number before the next line parses the text.
  // With 1500 draws the box becomes "1500" and Label16 "1501".
  if (ComboBox8->Text() == kLastDrawText) ComboBox8->SetText(ui::IntToStr(app_.state.DrawCount()));
  Label16->Caption = ui::IntToStr(static_cast<long long>(ui::StrToInt(ComboBox8->Text())) + 1);
}

void TForm20::BitBtn8Click() {
  ShowMessage(
      app_,
      "Indica l'estrazione di partenza, quella di arrivo e la quantita' di numeri che vuoi ottenere e clicca il "
      "pulsante a sinistra 'Calcola i migliori numeri tra le decine' per calcolare i migliori numeri elaborati "
      "tra le decine in base ai loro ritardi e frequenze.  Oppure clicca il pulsante a destra 'Calcola i "
      "migliori numeri su Tutti i Numeri' per calcolare i migliori numeri tra tutti i 90 in base ai loro "
      "ritardi e frequenze.  Con i pulsanti 'Stampa' potrai stampare i risultati elaborati, e il sistema "
      "ricavato.");
}

void TForm20::BitBtn13Click() {
  ShowMessage(app_,
              "In questa finestra verranno calcolati i migliori numeri della settimana, tra le decine e tra tutti i "
              "numeri. I numeri che verranno visualizzati sono quelli che a seguito di vari calcoli statistici "
              "appaiono essere i più probabili. Inoltre potrai selezionare ed esportare i numeri a Memorandum e, "
              "otterrai un sistema ridotto composto da 10 numeri in 10 sestine.");
}

// Clears what the previous computation of either kind left in the shared memo. It must run before
// ShowResults, which only adds lines to the memo and never empties it.
void TForm20::StartComputation(ui::Panel* own, ui::Panel* other) {
  // Pressed only while the selection mode is on, and before the labels receive new numbers.
  if (SelectionModeOn()) BitBtn14->Click();
  // Lowered at once, so a run that ends with fewer than ten numbers never leaves an earlier system
  // marked as shown.
  SystemShown = false;
  Memo1->Lines.Clear();
  Memo1->Color = ui::clWhite;
  Memo1->Font.Color = ui::clBlack;
  // Green marks the list that the memo and BestNumbers now belong to; the other panel goes back to
  // olive.
  own->Color = ui::clGreen;
  other->Color = ui::clOlive;
}

// Writes the first `count` numbers to the labels and to `shown`, and "0" to the remaining labels.
// With "7" chosen, labels 8 to 10 read "0" while shown[7] to shown[9] keep their earlier texts, so
// readers of `shown` must not take those for current results.
int TForm20::ShowResults(const std::array<int, 10>& numbers, const std::array<ui::Label*, 10>& labels,
                         std::array<std::string, 10>& shown) {
  const std::string& countText = ComboBox1->Text();
  int count = 0;
  // Matching the text against "6" to "10" avoids parsing it: an empty box, "06" or "11" simply
  // leaves the count at 0.
  for (int k = 6; k <= 10; ++k) {
    if (countText == std::to_string(k)) count = k;
  }
  // Leaves before touching labels or `shown`, so the earlier results stay, and the 0 tells the
  // caller to keep their draw as well.
  if (count == 0) return 0;
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const bool showsIt = static_cast<int>(k) < count;
    labels[k]->Caption = showsIt ? std::to_string(numbers[k]) : "0";
    if (showsIt) shown[k] = std::to_string(numbers[k]);
  }
  Memo1->Lines.Add("");
  Memo1->Lines.Add("");
  // The system is built from all ten numbers, so a smaller count gets the explanatory line instead
  // and SystemShown stays false.
  if (count < 10) {
    Memo1->Lines.Add(kNoSystemLine);
    return count;
  }
  Memo1->Color = ui::clGreen;
  Memo1->Font.Color = ui::clWhite;
  for (const std::string& line : groups::WeeklySystemLines(numbers)) Memo1->Lines.Add(line);
  // Set only once the system's lines are in the memo.
  SystemShown = true;
  return count;
}

// Resets the shared area, reads the class and the range, computes, then stores and shows. The
// other list's labels, texts and draw are left alone, so both lists can be on screen with
// different draws.
void TForm20::BitBtn1Click() {
  StartComputation(Panel10, Panel11);
  DecadeClass = groups::ReadDecadeClass(ComboBox4->Text(), DecadeClass);
  const DrawRange range = ReadDrawRange(*ComboBox7, *ComboBox8, app_.state.DrawCount());
  const groups::DecadeBestResult result =
      groups::ComputeDecadeBest(app_.state.table, range.From, range.To, DecadeClass);
  // All ten results are stored whatever the count box says: with "6" chosen, BestNumbers still
  // holds ten entries but the labels show six.
  for (std::size_t k = 0; k < BestNumbers.size(); ++k) BestNumbers[k] = std::to_string(result.BestNumbers[k]);
  BestNumbersDraw = result.ComputedAtDraw;
  // The draw changes only if the labels did. With an unusable count the old numbers stay visible
  // and so must the draw they came from.
  if (ShowResults(result.BestNumbers, DecadeLabels(), DecadeBestShown) > 0) DecadeShownDraw = result.ComputedAtDraw;
}

// Follows the steps of the decade computation with the panels swapped and no class to read. It
// overwrites BestNumbers, BestNumbersDraw and the memo even if a decade computation filled them.
void TForm20::BitBtn2Click() {
  StartComputation(Panel11, Panel10);
  const DrawRange range = ReadDrawRange(*ComboBox7, *ComboBox8, app_.state.DrawCount());
  const groups::AllBestResult result = groups::ComputeAllBest(app_.state.table, range.From, range.To);
  for (std::size_t k = 0; k < BestNumbers.size(); ++k) BestNumbers[k] = std::to_string(result.BestNumbers[k]);
  BestNumbersDraw = result.ComputedAtDraw;
  // Same rule as for the decades: numbers and draw change together or not at all.
  if (ShowResults(result.BestNumbers, AllLabels(), AllBestShown) > 0) AllShownDraw = result.ComputedAtDraw;
}
