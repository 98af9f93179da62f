// The ciclometry window's handlers: the search, the hits while browsing, the export, the report and
// the fixed messages.
#include "methods/ciclometry_window.h"

#include <initializer_list>
#include <optional>
#include <vector>

#include "app/app.h"
#include "memorandum/memorandum_export.h"
#include "methods/ciclometry.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"
#include "windowkit/window_parts.h"

namespace {

// The number's caption is appended to these hints, so the blank at the end has to stay.
constexpr const char* kNotExported = "Clicca per NON esportare il numero ";
constexpr const char* kToExport = "Clicca per ESPORTARE il numero ";

}  // namespace

// The layout is built in the body, once the bases and app_ exist, because it makes controls on the
// form and through the browser.
TForm67::TForm67(App& app) : ui::Form(app.ctx, "TForm67", "Form67"), DrawBrowserPanel(app, *this), app_(app) {
  BuildLayout();
}

// Steps first and marks afterwards, since MarkCiclometriaHits takes the draw from the number on
// show; the other way round it would mark the draw being left.
void TForm67::MoveAndMark(ui::BitBtn& button) {
  if (&button == BitBtn1) {
    DrawBrowserPanel::BitBtn1Click();
  } else {
    DrawBrowserPanel::BitBtn2Click();
  }
  // The caption's colour is the state of "Cerca Risultati".
  if (button.Font.Color == ui::clBlue) MarkCiclometriaHits();
}

// The qualification matters: the form's own SpeedButton3Click prints the report.
void TForm67::SpeedButton1Click() { DrawBrowserPanel::SpeedButton3Click(); }

// Ticking the box marks nothing yet: it clears the figure's colours and arms the two buttons, and
// hits appear with the next step. Both buttons get the same colour, since MoveAndMark tests the
// one that was clicked.
void TForm67::CheckBox3Click() {
  if (CheckBox3->Checked()) {
    ResetNumberCircle();
    ResetDrawEditColours();
    BitBtn1->Font.Color = ui::clBlue;
    BitBtn2->Font.Color = ui::clBlue;
  } else {
    BitBtn1->Font.Color = ui::clWindowText;
    BitBtn2->Font.Color = ui::clWindowText;
    ClearCiclometriaHits();
  }
}

void TForm67::ResetNumberCircle() {
  for (int n = 1; n <= 90; ++n) {
    ui::Label* label = r[static_cast<std::size_t>(n)];
    label->Color = ui::clMaroon;
    label->Font.Color = ui::clWhite;
  }
}

void TForm67::ResetDrawEditColours() {
  for (ui::Edit* e : ViewerNumbers()) e->Color = ui::clWindow;
}

// Undoes all that MarkCiclometriaHits changes. The two ambata labels keep their text colour there,
// so only their frames need hiding.
void TForm67::ClearCiclometriaHits() {
  for (ui::Shape* frame :
       {quadro1a, quadro1b, quadro2a, quadro2b, quadro3a, quadro3b, quadro4a, quadro4b, quadroambata1, quadroambata2}) {
    frame->Visible = false;
  }
  for (ui::Label* label : AmboLabels()) label->Font.Color = ui::clWhite;
}

// Compares the numbers of the last search with the draw now shown, so the user can follow a figure
// through other draws.
void TForm67::MarkCiclometriaHits() {
  // Done before the range check, so that a draw number outside the table leaves no old hits on
  // show.
  ClearCiclometriaHits();
  const int d = ui::StrToInt(tot->Caption);
  if (d < 1 || d > app_.state.DrawCount()) return;
  std::array<int, 8> ambi{};
  const auto labels = AmboLabels();
  // Read back from the captions, which browsing leaves alone. Without a figure they are "0".
  for (std::size_t k = 0; k < labels.size(); ++k) ambi[k] = ui::StrToInt(labels[k]->Caption);
  const std::array<bool, 8> hits = CiclometryAmboHits(ambi, app_.state.table.At(d).N);
  // Frames by slot, in the order of the ambi that Ambi returns. Slots 0 and 4 also light the
  // frames of the two ambate; slots 2 and 6 repeat the same numbers and need not do it again.
  const std::array<std::vector<ui::Shape*>, 8> frames = {{{quadro1a, quadroambata1},
                                                          {quadro1b},
                                                          {quadro2a},
                                                          {quadro2b},
                                                          {quadro3a, quadroambata2},
                                                          {quadro3b},
                                                          {quadro4a},
                                                          {quadro4b}}};
  for (std::size_t k = 0; k < labels.size(); ++k) {
    labels[k]->Font.Color = hits[k] ? ui::clYellow : ui::clWhite;
    for (ui::Shape* frame : frames[k]) frame->Visible = hits[k];
  }
}

// Runs a search on the draw shown: it clears the old marks, looks for a figure, marks it, notes
// the draw and fills the derived numbers.
void TForm67::BitBtn6Click() {
  // 0 stands for no figure; ComputeAmbateAndAmbi tests CicloNumber1 for it, so the old values have
  // to go before the search.
  CicloNumber1 = CicloNumber2 = CicloNumber3 = 0;
  ResetNumberCircle();
  ResetDrawEditColours();
  ClearCiclometriaHits();
  const int d = ui::StrToInt(tot->Caption);
  std::optional<CiclometricFigure> figure;
  // Draws count from 1. Any other number skips the lookup and ends like a search without a figure.
  if (d >= 1 && d <= app_.state.DrawCount()) {
    figure = FindCiclometricFigure(SevenOf(app_.state.table.At(d)), CheckBox1->Checked());
  }
  if (figure) {
    CicloNumber1 = figure->number1;
    CicloNumber2 = figure->number2;
    CicloNumber3 = figure->number3;
    MarkCiclometricTriple();
  }
  c1->Caption = std::to_string(CicloNumber1);
  c2->Caption = std::to_string(CicloNumber2);
  c3->Caption = std::to_string(CicloNumber3);
  SetShadowed(Label12, Label47, "Ciclometria calcolata all'estrazione " + tot->Caption);
  // Kept apart from the labels because the user may browse on; the report and the export name the
  // draw of the search, not the one on show.
  computedDraw_ = tot->Caption;
  computedDay_ = gg->Caption;
  computedMonth_ = mm->Caption;
  computedYear_ = aa->Caption;
  // Comes last because it works from the CicloNumber members set above.
  ComputeAmbateAndAmbi();
}

void TForm67::MarkCiclometricTriple() {
  // The closing number is lit on the circle as well, though the draw need not contain it.
  for (int n = 1; n <= 90; ++n) {
    if (n != CicloNumber1 && n != CicloNumber2 && n != CicloNumber3) continue;
    ui::Label* label = r[static_cast<std::size_t>(n)];
    label->Color = ui::clYellow;
    label->Font.Color = ui::clBlack;
  }
  MarkTripleInDraw();
}

// A draw edit the user typed something else than a number into is simply not marked.
void TForm67::MarkTripleInDraw() {
  for (ui::Edit* e : ViewerNumbers()) {
    int n = 0;
    if (!ui::TryStrToInt(e->Text(), n)) continue;
    // All three numbers are tested, as the closing one may be drawn too: with 20, 50 and 80 in the
    // draw, all three edits turn lime.
    if (n == CicloNumber1 || n == CicloNumber2 || n == CicloNumber3) e->Color = ui::clLime;
  }
}

// Fills the derived numbers and opens the export and the print, or hands over to ShowNoFigure. For
// 20 and 50 the ambate are 35 and 80, and the six export numbers are 35 80 20 50 65 5. A control
// switched on here needs its counterpart in ShowNoFigure.
void TForm67::ComputeAmbateAndAmbi() {
  if (CicloNumber1 == 0) {
    ShowNoFigure();
    return;
  }
  const CiclometricFigure figure{CicloNumber1, CicloNumber2, CicloNumber3};
  const CiclometricNumbers numbers = DeriveCiclometricNumbers(figure);
  ambata1->Caption = std::to_string(numbers.ambata1);
  ambata2->Caption = std::to_string(numbers.ambata2);
  const std::array<int, 8> ambi = numbers.Ambi(figure);
  const auto labels = AmboLabels();
  for (std::size_t k = 0; k < labels.size(); ++k) labels[k]->Caption = std::to_string(ambi[k]);
  nocic1->Visible = false;
  nocic2->Visible = false;
  const std::array<int, 6> exported = numbers.ExportNumbers(figure);
  // The captions are set before the boxes and hints, because the hint texts contain the number.
  // `exported` counts from 0, espo from 1.
  for (int k = 1; k <= 6; ++k) espo[static_cast<std::size_t>(k)]->Caption = std::to_string(exported[k - 1]);
  for (int k = 1; k <= 6; ++k) {
    ui::CheckBox* box = Check[static_cast<std::size_t>(k)];
    box->SetChecked(true);
    box->Enabled = true;
  }
  BitBtn10->Enabled = true;
  for (int k = 1; k <= 6; ++k) {
    ui::Label* label = espo[static_cast<std::size_t>(k)];
    // More than looks: EspoClick takes the hand cursor as the sign that the number can be chosen.
    label->Cursor = ui::Cursor::HandPoint;
    label->Hint = kNotExported + label->Caption;
  }
  SpeedButton3->Enabled = true;
  Label53->Caption = "Stampa la Ciclometria";
  Label19->Caption = "Calcolata all'estrazione " + tot->Caption;
  Label53->Font.Color = ui::clWhite;
  Label19->Font.Color = ui::clWhite;
  Image31->Visible = true;
}

// Puts back the state without a figure: zeros in the labels, boxes unticked and disabled, export
// and print off.
void TForm67::ShowNoFigure() {
  for (ui::Label* label : {ambata1, ambata2}) label->Caption = "0";
  for (ui::Label* label : AmboLabels()) label->Caption = "0";
  nocic1->Visible = true;
  nocic2->Visible = true;
  for (int k = 1; k <= 6; ++k) {
    espo[static_cast<std::size_t>(k)]->Caption = "0";
    ui::CheckBox* box = Check[static_cast<std::size_t>(k)];
    box->SetChecked(false);
    box->Enabled = false;
  }
  BitBtn10->Enabled = false;
  // With the default cursor EspoClick ignores clicks on the numbers.
  for (int k = 1; k <= 6; ++k) espo[static_cast<std::size_t>(k)]->Cursor = ui::Cursor::Default;
  Image31->Visible = false;
  SpeedButton3->Enabled = false;
  Label53->Caption = "Stampa non";
  Label19->Caption = "Disponibile al Momento";
  Label53->Font.Color = ui::clSilver;
  Label19->Font.Color = ui::clSilver;
  // Cleared after the boxes are unticked, since CheckClick writes a hint whenever it runs.
  for (int k = 1; k <= 6; ++k) espo[static_cast<std::size_t>(k)]->Hint.clear();
}

void TForm67::EspoClick(int k) {
  // Labels stay clickable without a figure, so the cursor decides whether the click counts.
  if (espo[static_cast<std::size_t>(k)]->Cursor != ui::Cursor::HandPoint) return;
  ui::CheckBox* box = Check[static_cast<std::size_t>(k)];
  // Only the box changes here; the number's colour and hint are the work of CheckClick.
  box->SetChecked(!box->Checked());
}

void TForm67::CheckClick(int k) {
  ui::Label* label = espo[static_cast<std::size_t>(k)];
  const bool ticked = Check[static_cast<std::size_t>(k)]->Checked();
  label->Font.Color = ticked ? ui::clWhite : ui::clGray;
  // The hint tells what the next click will do, so a ticked number offers not to be exported. The
  // brackets are needed, or the caption would be appended to only one of the two texts.
  label->Hint = (ticked ? kNotExported : kToExport) + label->Caption;
}

void TForm67::BitBtn10Click() {
  std::vector<int> picks;
  for (int k = 1; k <= 6; ++k) {
    const bool ticked = Check[static_cast<std::size_t>(k)]->Checked();
    // An unticked number goes in as 0, so the list always has six entries in the order of the
    // labels.
    picks.push_back(ticked ? ui::StrToInt(espo[static_cast<std::size_t>(k)]->Caption) : 0);
  }
  const std::vector<std::string> texts = MemoNumberTexts(picks);
  if (texts.empty()) {
    ShowMessage(app_, "Nessun numero da esportare");
    return;
  }
  // The title names the draw of the search, even if the browser has moved on.
  ExportToMemorandum(app_, texts, "Ciclometria calcolata alla Estrazione N° " + computedDraw_);
}

// Prints the figure from the captions on the form together with the stored draw and date, so the
// report stays that of the last search while the user browses.
void TForm67::SpeedButton3Click() {
  const auto caption = [](const ui::Label* label) { return label->Caption; };
  const auto joined = [&](std::initializer_list<const ui::Label*> labels) {
    std::string line;
    // The blank goes in front of each caption but the first, so a line neither starts nor ends
    // with one.
    for (const ui::Label* label : labels) line += (line.empty() ? "" : " ") + caption(label);
    return line;
  };
  const std::string indent(56, ' ');
  const std::string ruler = report::Ruler(report::kRulerWide);
  report::Print(
      app_,
      {ruler, indent + "ZANDORIA: Ciclometria Calcolata",
       indent + "All' Estrazione Numero " + computedDraw_ + " del " + computedDay_ + "/" + computedMonth_ + "/" +
           computedYear_,
       ruler, "", "", "I Numeri della Ciclometria: " + c1->Caption + " " + c2->Caption + " (" + c3->Caption + ")", "",
       "I Numeri Calcolati sulla Ciclometria: " + ambata1->Caption + "  " + ambata2->Caption, "",
       "Le Quartine Consigliate:", joined({ambo1a, ambo1b, ambo3a, ambo3b}), joined({ambo2a, ambo2b, ambo4a, ambo4b}),
       "", "I Sei Numeri Esportabili:", joined({espo[1], espo[2], espo[3], espo[4], espo[5], espo[6]}), "", "",
       report::Footer(app_, "Ciclometria di Zandoria - by ")});
}

void TForm67::Image31Click() {
  ShowMessage(app_,
              "In alcune pagine del programma troverai delle icone come questa, che contengono dei consigli su come "
              "usare al meglio le funzioni del programma. Ti basterà posizionarti con il mouse sull'immagine per poter "
              "visualizzare il consiglio contenuto nella TIP.");
}

// The text quotes the captions "Cerca Ciclometria" and "Cerca Risultati", so renaming those
// controls in BuildLayout calls for a change here.
void TForm67::BitBtn5Click() {
  ShowMessage(
      app_,
      "Scegli una ruota delle 10 e clicca il pulsante \"Cerca Ciclometria\", se verranno incontrati due numeri "
      "formanti "
      "una figura Ciclometrica ti verranno segnali assieme al terzo numero che chiude la ciclometria. Inoltre ti "
      "verranno segnalate due ambate, ricavate dalla ciclometria riscontrata, e 4 ambi. I calcoli effettuati per "
      "ottenere le ambate e i 4 ambi si basano su un metodo sviluppato da vari studiosi lottologi nel corso degli "
      "anni. Una volta ottenuti i numeri potrai stamparli o anche esportarli a MemoranduM. Inoltre se selezionerai "
      "l'opzione \"Cerca Risultati\", spostandoti tra le estrazioni ti verranno segnalati i numeri colpiti ad ogni "
      "estrazione.");
}

// The example in the text agrees with the search: 20 and 50 close with 80.
void TForm67::Image1Click() {
  ShowMessage(app_,
              "La Ciclometria è una metodologia di gioco basata sulla distanza geometrica e sulla suddivisione dei 90 "
              "numeri in gruppi, composto ciascuno da elementi equidistanti, che si possono iscrivere in una "
              "circonferenza detta cerchio ciclometrico. Immaginate un grande orologio formato da 90 ore, dove le ore "
              "sono appunto i numeri del lotto. La distanza ciclometrica più usata è la distanza 30, dato che si "
              "ottengono 3 numeri perfettamente equidistanti tra loro. Quindi per fare un'esempio pratico i numeri: 20 "
              "- 50 - 80 hanno una distanza ciclometrica perfetta.");
}
