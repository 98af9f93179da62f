// The distance method window: its method, draw panel, hit check, reports, help and export.
#include "methods/distance_method_window.h"

#include <string>
#include <vector>

#include "app/app.h"
#include "app/web_addresses.h"
#include "windowkit/busy_animation.h"
#include "windowkit/draw_range.h"
#include "windowkit/layout.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"

namespace {

// Ranks how often each distance between draws occurs in a chosen range, proposes ten numbers from
// the ranking and marks the ones that come out in the draws browsed afterwards. The search handler
// fills the shared state: the counts for the single-distance lookup, the proposal labels and the
// reduced system text. Browsing passes through the draw panel's own handler first and then through
// AfterStep, which renews the range end and checks the hits. Both prints stop with a message while
// the proposal is empty, so a search has to come before them.
constexpr const char* kHelp =
    "Questo metodo si basa sul calcolo delle distanze di ogni numero dell'estrazione esaminata. In pratica calcola "
    "la differenze che ci sono state tra tutti i numeri di ogni estrazione presa in esame e i numeri, nel tempo,  "
    "sortiti nelle estrazioni successive ad ogni sua comparsa. Vengono calcolate le frequenze delle suddette "
    "distanze e segnalate le distanze più frequenti. In fine vengono sommate le 7 distanze più frequenti ai 7 numeri "
    "dell'ultima estrazione. I sette numeri ottenuti vengono poi associati ai più ritardatari. Scorrendo con le "
    "estrazioni successive vengono poi visualizzati in rosso i numeri sortiti. (Cosa questa utile se si vogliono fare "
    "delle prove su estrazioni precedenti). Inoltre vi verrà  proposto un sistema ridotto che utilizzerà i 10 numeri "
    "ricavati dal calcolo, avrete modo di stampare i numeri calcolati o il sistema proposto e potrete anche esportare "
    "i numeri ricevuti a MemoranduM.";

// The rank counts from 0, so the ten bars drawn after a search come out as four red (0 to 3),
// three blue (4 to 6) and three green (7 to 9).
ui::Color BarColour(int rank) {
  if (rank < 4) return ui::clRed;
  return rank < 7 ? ui::clBlue : ui::clGreen;
}

}  // namespace

// The Form base is listed before DrawBrowserPanel in the class, so the form part already exists
// when the panel receives *this.
TForm33::TForm33(App& app) : ui::Form(app.ctx, "TForm33", "Form33"), DrawBrowserPanel(app, *this), app_(app) {
  Caption = "Zandoria - Metodo delle Distanze";
  SetBounds(0, 0, 663, 693);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;

  DrawBrowserPanel::Names names;
  names.searchField = "Edit1";
  names.searchErrorEnds = true;
  // This creates the panel controls that the next lines dereference, so it has to come before
  // them. No step callback is passed; the follow-up work is attached through the click handlers
  // below instead.
  BuildDrawBrowser(this, 8, 8, nullptr, names);
  Edit1 = Edit7;
  // These four handlers have the same names as the panel's own. Each runs the panel's version and
  // then AfterStep, which is how a step also updates this window.
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  BitBtn4->OnClick = [this] { BitBtn4Click(); };
  Edit1->OnChange = [this] { Edit1Change(); };
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };

  // The method: range, search and its animation.
  auto* rangePanel = Make<ui::Panel>(this, "Panel2", 8, 282, 209, 116);
  const kit::RangeBoxes range =
      kit::MakeRangeBoxes(*this, rangePanel,
                          {.from = {"ComboBox2", 8, 22, 193},
                           .to = {"ComboBox3", 92, 50, 109},
                           .fromCaption = {"Label2", 8, 4, "Effettua il calcolo dalla estrazione", 193},
                           .toCaption = {"Label3", 8, 54, "alla estrazione", 80}});
  ComboBox2 = range.from;
  ComboBox3 = range.to;
  button1 = Make<ui::Button>(rangePanel, "button1", 8, 80, 150, 28);
  button1->Caption = "Cerca";
  button1->Font.Style = ui::fsBold;
  button1->OnClick = [this] { button1Click(); };
  Animate1 = Make<ui::Animate>(rangePanel, "Animate1", 164, 80, 36, 28);
  Animate1->Clip = "FindFile";
  Animate1->Visible = false;

  auto* exportPanel = Make<ui::Panel>(this, "Panel3", 8, 406, 209, 64);
  kit::MakeFixedLabel(*this, exportPanel, "Label20", 4, 6, 201, 16, "Esporta i Numeri in Memorandum",
                      kit::MakeFont(8, ui::fsBold, ui::clNavy), ui::Alignment::Center);
  BitBtn6 = MakeMemorandumButton(*this, exportPanel, "BitBtn6", 8, 28, 193);
  BitBtn6->OnClick = [this] { BitBtn6Click(); };

  auto* printPanel = Make<ui::Panel>(this, "Panel5", 8, 478, 209, 64);
  kit::MakeFixedLabel(*this, printPanel, "Label21", 4, 6, 160, 16, "Stampa i numeri del metodo",
                      kit::MakeFont(8, ui::fsBold, ui::clNavy));
  SpeedButton1 = MakePrintNumbersButton(*this, printPanel, "SpeedButton1", 168, 4, 24);
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  BitBtn7 = kit::MakeHelpButton(*this, printPanel, "BitBtn7", 168, 34, 28, 24);
  BitBtn7->OnClick = [this] { BitBtn7Click(); };
  auto* picture = Make<ui::Image>(this, "Image16", 8, 550, 209, 100);
  picture->Picture = "distances";
  picture->Stretch = true;

  // The ranking of the distances and the lookup of one distance.
  const int x = 228;
  kit::MakeLabel(*this, this, "Label4", x, 8,
                 "Clicca nella freccetta per vedere i risultati della ricerca, ti verranno ");
  kit::MakeLabel(*this, this, "Label5", x, 22,
                 "mostrate tutte le distanze, da quella che esce piu' di frequente, fino");
  kit::MakeLabel(*this, this, "Label7", x, 36, "a quelle che non escono mai");
  kit::MakeLabel(*this, this, "Label8", x, 60, "Risultati ricerca --->", kit::MakeFont(8, ui::fsBold));
  ComboBox1 = kit::MakeCombo(*this, this, "ComboBox1", x + 140, 56, 130, {}, "");
  // Disabled until a search has filled it, because ComboBox1Change turns the chosen text into an
  // integer and looks it up in the counts.
  ComboBox1->Enabled = false;
  ComboBox1->OnChange = [this] { ComboBox1Change(); };
  kit::MakeLabel(*this, this, "Label9", x, 86, "La distanza");
  distanza = kit::MakeLabel(*this, this, "distanza", x + 62, 86, "xx", kit::MakeFont(8, ui::fsBold, ui::clRed));
  kit::MakeLabel(*this, this, "Label10", x + 92, 86, "ha avuto una frequenza di");
  quante = kit::MakeLabel(*this, this, "quante", x + 232, 86, "xx", kit::MakeFont(8, ui::fsBold, ui::clRed));

  // The proposal.
  kit::MakeLabel(*this, this, "Label11", x, 112, "In base al calcolo delle distanze i numeri ",
                 kit::MakeFont(9, ui::fsBold, ui::clNavy));
  kit::MakeLabel(*this, this, "Label12", x, 128, "piu' probabili sono:", kit::MakeFont(9, ui::fsBold, ui::clNavy));
  MakeDelayedCaption(*this, this, "Label13", x, 178);
  BuildProposal(*this, this, x, 146, 42, 7, x, 196);

  Chart1 = Make<ui::Chart>(this, "Chart1", x, 230, 425, 240);
  Chart1->Title = "Grafico Distanze";

  // The last argument is the action of the system's print button; it ends in BitBtn18Click, not in
  // the print of the plain numbers.
  BuildWheel(*this, x, 480, 305, 136, x, 624, 150, [this] { BitBtn18Click(); });
}

// Runs the whole method: clear the old results, read the range, count and rank the distances, then
// fill the list, the chart, the proposal and the system in that order.
void TForm33::button1Click() {
  // Held in a named local so that it lives until the handler returns and covers the calculation as
  // well as the filling of the controls.
  const BusyAnimation busy(*Animate1);
  // The old proposal, colours and lookup are cleared before the range is read, so nothing from an
  // earlier search stands beside the new ranking.
  proposal_.Neutral();
  ResetHitColours();
  distanza->Caption = "xx";
  quante->Caption = "xx";
  ComboBox1->Items.Clear();
  ComboBox1->SetText("");

  // An end not above the start counts no distance: the ranking stays -89..+89.
  const DrawRange range = ReadDrawRange(*ComboBox2, *ComboBox3, app_.state.DrawCount());
  const DistanceMethodResult result = ComputeDistanceMethod(app_.state.table, range.From, range.To);
  // Kept in a member because ComboBox1Change reads the counts long after this handler has
  // returned.
  DistanceFrequency = result.counts;
  DistanceRanks = result.ranking;

  for (const std::string& item : DistanceListItems(result.ranking)) ComboBox1->Items.Add(item);
  Chart1->Bars.clear();
  // The ranking is already sorted by frequency, so the index k serves as the rank for the colour.
  // Ten entries are there even for an empty range, since the ranking covers every distance from
  // -89 to +89.
  for (std::size_t k = 0; k < 10; ++k) {
    Chart1->Bars.push_back({std::to_string(result.ranking[k].distance), static_cast<double>(result.ranking[k].count),
                            BarColour(static_cast<int>(k))});
  }
  ComboBox1->Enabled = true;
  ComboBox1->SetText("seleziona numero");

  // The search field takes the last draw of the range. If this sets off Edit1Change, the range end
  // is written again with the field's text.
  Edit1->SetText(ComboBox3->Text());
  // Seven numbers derived from the distances and three late ones make up the ten that the system
  // is built on.
  for (std::size_t k = 0; k < 7; ++k) proposal_.best[k]->Caption = std::to_string(result.best[k]);
  for (std::size_t k = 0; k < 3; ++k) proposal_.rit[k]->Caption = std::to_string(result.rit[k]);
  // Has to follow the two loops above, because the system is written from the texts that the
  // proposal holds at this moment.
  WriteTenNumberWheel(*Memo1, proposal_.Texts());
  BitBtn6->Enabled = true;
}

// Answers from the counts of the last search without recounting the draws. The text must be an
// integer, as the list items are.
void TForm33::ComboBox1Change() {
  distanza->Caption = ComboBox1->Text();
  quante->Caption = std::to_string(DistanceFrequencyOf(DistanceFrequency, ui::StrToInt(ComboBox1->Text())));
}

// Common end of the four step handlers. It must run after the panel's step, because it reads the
// draw number the panel shows in tot and the numbers in its boxes.
void TForm33::AfterStep(bool rangeEndFollows) {
  if (rangeEndFollows) ComboBox3->SetText(tot->Caption);
  // Without a proposal there are no numbers to compare, so the colours are left alone.
  if (!proposal_.Empty()) CheckHits();
}

void TForm33::BitBtn1Click() {
  // The class name in front is needed: a plain BitBtn1Click() would call this same method again
  // without end. The same holds for the other handlers that forward to the panel.
  DrawBrowserPanel::BitBtn1Click();
  AfterStep(true);
}

void TForm33::BitBtn2Click() {
  DrawBrowserPanel::BitBtn2Click();
  AfterStep(true);
}

void TForm33::BitBtn3Click() {
  DrawBrowserPanel::BitBtn3Click();
  // The only step that leaves the range end as it is; the hits are still checked.
  AfterStep(false);
}

void TForm33::BitBtn4Click() {
  DrawBrowserPanel::BitBtn4Click();
  AfterStep(true);
}

// The search moves the panel and the range end but leaves the hit colours as they are.
void TForm33::Edit1Change() {
  // Edit1 and the panel's Edit7 are the same control, so the panel handles the text just typed,
  // and the next line copies that text to the range end.
  DrawBrowserPanel::Edit7Change();
  ComboBox3->SetText(Edit1->Text());
}

void TForm33::SpeedButton3Click() { DrawBrowserPanel::SpeedButton3Click(); }

// The leading :: selects the free function. Without it the member of the same name would hide that
// function and the call would not compile.
void TForm33::ResetHitColours() { ::ResetHitColours(ViewerNumbers()); }

// Puts the labels and the draw boxes back to neutral before marking, so hits of the previously
// shown draw do not remain.
void TForm33::CheckHits() {
  // Only six of the ten numbers take part: the first three from the distances and the three late
  // ones, the same groups that SpeedButton1Click prints.
  const std::array<ui::Label*, 6> checked = {best1, best2, best3, rit1, rit2, rit3};
  for (ui::Label* l : checked) l->Font.Color = ui::clBlue;
  ResetHitColours();
  MarkHits(checked, ViewerNumbers());
}

// Shared by both prints. The closing empty line separates the heading from whatever the caller
// appends.
std::vector<std::string> TForm33::ReportHead(const std::string& title) const {
  std::vector<std::string> lines = ProposalReportHead(app_, *this, title, ComboBox2->Text(), ComboBox3->Text());
  lines.push_back("");
  return lines;
}

void TForm33::SpeedButton1Click() {
  if (proposal_.Empty()) {
    ShowMessage(app_,
                "Attenzione: per poter stampare devi prima cercare dei numeri tramite l'apposito pulsante 'Cerca'");
    return;
  }
  std::vector<std::string> lines =
      ReportHead(std::string(25, ' ') + "Zandoria: I Numeri del metodo delle distanze ~  ");
  lines.push_back("I tre migliori: " + BestText(3));
  // The late numbers come from their own labels and are not part of the count of three given to
  // BestText.
  lines.push_back("I tre ritardatari: " + RitText());
  lines.insert(lines.end(), 3, "");
  lines.push_back(report::Footer(app_, "Zandoria: Il Metodo delle Distanze - "));
  report::Print(app_, lines);
}

void TForm33::BitBtn18Click() {
  if (proposal_.Empty()) {
    ShowMessage(app_,
                "Attenzione: per poter stampare devi prima calcolare dei numeri tramite l'apposito pulsante 'Cerca'");
    return;
  }
  std::vector<std::string> lines =
      ReportHead(std::string(19, ' ') + "Zandoria: Sistema Calcolato con Il Metodo delle Distanze ~ ");
  // Appends to the lines already holding the heading. No report::Footer line is added here, unlike
  // in SpeedButton1Click; the closing text is handed over as an argument.
  AppendSystemReport(app_, lines, "Sistema calcolato con i Numeri del Metodo delle Distanze fornito da Zandoria - by ");
  report::Print(app_, lines);
}

void TForm33::BitBtn7Click() { ShowMessage(app_, kHelp); }

void TForm33::BitBtn6Click() {
  ExportProposalToMemorandum(app_, proposal_, false, "", "Metodo delle Distanze", *BitBtn6);
}
