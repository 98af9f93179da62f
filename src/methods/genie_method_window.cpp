// The genie method window: its method, draw panel, hit check, reports, help, simulation and export.
#include "methods/genie_method_window.h"

#include <string>
#include <vector>

#include "app/app.h"
#include "methods/genie_method.h"
#include "windowkit/busy_animation.h"
#include "windowkit/click_recompute.h"
#include "windowkit/draw_range.h"
#include "windowkit/layout.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"
#include "windowkit/wait_question.h"
#include "windowkit/window_parts.h"

namespace {

// Builds the genie window and runs its search, hit colouring, prints, export and simulation. A
// search takes one of the six shown numbers as its key, fills proposal_ and writes the wheel;
// later steps through the draws recolour that same proposal against the draw then shown. The
// simulation works through the same boxes and ends with an ordinary search at the best position.
// Writing to Edit1 runs its change handler, which also rewrites ComboBox3, so the order of
// assignments in the handlers matters.
constexpr const char* kConsult = "Consulta il Genio della Lampada";
constexpr const char* kRest = "Fai Riposare il Genio della Lampada";

// The simulation asks only before a run of more than this.
constexpr std::chrono::seconds kSimulationAsksAbove{20};

constexpr const char* kHelp =
    "Il metodo del Genio della Lampada si basa su un sistema di calcolo che effettua una ricerca su un range di "
    "estrazioni da voi impostato, ecco brevemente come funziona: Dovrete innanzitutto decidere su quale estratto della "
    " "
    "estrazione effettuare il calcolo, se ad esempio sceglierete di effettuare il calcolo basando il sistema sul primo "
    "estratto il programma calcolerà quali sono i numeri che si sono associati maggiormente con il \"prescelto\" "
    "nell'arco delle estrazioni scelte. Vi verranno segnalati quindi i numeri che si sono accoppiati maggiormente con "
    "il primo estratto. Dato che questi numeri hanno dimostrato molta simpatia per il primo estratto dell'estrazione, "
    "potrebbero forse tardare qualche estrazione, ma entro breve dovrebbero \"riunirsi\" con il loro beniamino..... o "
    "per lo meno è ciò che il Genio spera!           Come al solito vi diamo la possibilità di testare il metodo, se "
    "provate a calcolare ad esempio dalla prima estrazione alla numero 3000, spostandovi poi nelle estrazioni "
    "successive ogni qualvolta uscirà un numero della previsione vi verrà segnalato in rosso.";

constexpr const char* kSimulationHelp =
    "Tramite questa funzione potrete testare in automatico il sistema proposto, scegliete l'estrazione di partenza "
    "l'estrazione di arrivo, indicate per quante estrazioni volete giocare i numeri del sistema e il programma "
    "calcolerà ad ogni estrazione i numeri da giocare e controllerà se nelle estrazioni successive sono sortiti. "
    "Eseguirà questo calcolo impostando il sistema con tutti gli estratti della estrazione prescelta, cioè con il "
    "primo estratto, poi col secondo e così via. Infine vi indicherà il totale di estrazioni in cui almeno uno dei tre "
    "numeri proposti è sortito e vi presenterà quindi i numeri calcolati sull'estratto che ha dato i migliori "
    "risultati.                   ATTENZIONE: Dato l'elevato numero di calcoli che il programma dovrà eseguire, se "
    "metterete un range di estrazioni troppo elevato il calcolo potrà richiedere un po di tempo.";

}  // namespace

// Form is the first base and so is already constructed when the panel base receives *this as its
// form.
TForm27::TForm27(App& app) : ui::Form(app.ctx, "TForm27", "Form27"), DrawBrowserPanel(app, *this), app_(app) {
  Caption = "Zandoria - Il metodo del Genio della Lampada";
  SetBounds(0, 0, 609, 739);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;

  auto* band = Make<ui::Panel>(this, "Panel3", 0, 0, 609, 34);
  band->Color = ui::clYellow;
  band->BevelOuter = ui::Bevel::None;
  MakeShadowedCaption(*this, band, "Label1", "Label2", "Il metodo del Genio della Lampada", 40, 5, 529, 14, ui::clNavy);
  BitBtn27 = kit::MakeHelpButton(*this, band, "BitBtn27", 6, 5, 25, 25);
  BitBtn27->OnClick = [this] { BitBtn7Click(); };

  // The panel's search field and refresh button take this window's control names; the members
  // Edit1 and SpeedButton2 are set after the build as second pointers to the same controls, not as
  // new ones.
  DrawBrowserPanel::Names names;
  names.searchField = "Edit1";
  names.refreshButton = "SpeedButton2";
  BuildDrawBrowser(this, 8, 40, nullptr, names);
  Edit1 = Edit7;
  SpeedButton2 = SpeedButton3;
  // These handlers are set after the panel is built, so they are the ones in force. Each runs the
  // panel's own step first and then AfterStep, without which the hit colours would still belong to
  // the previous draw.
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  BitBtn4->OnClick = [this] { BitBtn4Click(); };
  Edit1->OnChange = [this] { Edit1Change(); };
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };

  // The method: range, key position, search.
  const int x = 226;
  auto* rangePanel = Make<ui::Panel>(this, "Panel2", x, 40, 374, 58);
  const kit::RangeBoxes range =
      kit::MakeRangeBoxes(*this, rangePanel,
                          {.from = {"ComboBox2", 226, 4, 140},
                           .to = {"ComboBox3", 226, 31, 140},
                           .fromCaption = {"Label3", 4, 8, "Effettua il calcolo dalla estrazione", 0},
                           .toCaption = {"Label4", 4, 35, "alla estrazione", 0}});
  ComboBox2 = range.from;
  ComboBox3 = range.to;
  kit::MakeLabel(*this, this, "Label5", x, 108, "Esegui il calcolo basandoti sul");
  // All six positions can be searched by hand, while the simulation compares only the first five.
  ComboBox1 = kit::MakeCombo(*this, this, "ComboBox1", x + 196, 104, 44, {"1", "2", "3", "4", "5", "6"}, "1");
  kit::SetHint(*ComboBox1, kit::kTypeANumberHint);
  kit::MakeLabel(*this, this, "Label6", x + 244, 108, "° estratto");
  migliore = kit::MakeLabel(*this, this, "migliore", x + 316, 106, "1", kit::MakeFont(10, ui::fsBold, ui::clRed));
  // Stays hidden until a simulation ends. Each search hides it again, so that a position found
  // earlier is not shown beside an unrelated proposal.
  migliore->Visible = false;
  kit::SetHint(*migliore, "Indica con quale estratto e' risultato piu' conveniente eseguire il metodo");
  button1 = Make<ui::Button>(this, "button1", x, 130, 140, 28);
  button1->Caption = "Cerca";
  button1->Font.Style = ui::fsBold;
  button1->OnClick = [this] { button1Click(); };
  Animate1 = Make<ui::Animate>(this, "Animate1", x + 148, 130, 36, 28);
  Animate1->Clip = "FindFile";
  Animate1->Visible = false;

  // The proposal.
  kit::MakeLabel(*this, this, "Label7", x, 164, "Ecco i Numeri che il Genio ti Consiglia di Giocare",
                 kit::MakeFont(9, ui::fsBold, ui::clNavy));
  BuildProposal(*this, this, x, 184, 42, 4, x, 262);
  SpeedButton6 = MakePrintNumbersButton(*this, this, "SpeedButton6", x + 190, 184, 26);
  SpeedButton6->OnClick = [this] { SpeedButton6Click(); };
  MakeDelayedCaption(*this, this, "Label8", x, 244);
  BitBtn11 = MakeMemorandumButton(*this, this, "BitBtn11", x + 150, 260, 190);
  BitBtn11->OnClick = [this] { BitBtn11Click(); };

  // The wheel.
  BuildWheel(*this, 8, 314, 330, 116, 466, 314, 134, [this] { BitBtn18Click(); });
  auto* picture = Make<ui::Image>(this, "Image16", 466, 348, 134, 82);
  picture->Picture = "genie";
  picture->Stretch = true;

  // With 438 as top, the simulation panels start at 470 and end at 732, just inside the form's
  // height of 739.
  BuildSimulation(438);
  OnShow = [this] { FitSimulationStart(); };
}

// The designed start of the simulation names a recent stretch of a long archive; on a shorter one it
// would leave nothing to simulate, so until the user chooses a start it becomes the latest of the box's
// starts that the archive reaches.
void TForm27::FitSimulationStart() {
  const int count = app_.state.DrawCount();
  int start = 0;
  // Nothing changes once the user has chosen a start, with an empty archive, when the box holds
  // text that is no number, or when the archive already reaches the start.
  if (simulationStartChosen_ || count < 1 || !ui::TryStrToInt(ComboBox6->Text(), start) || start <= count) return;
  std::string fitting = kFirstDrawText;
  // The last start that fits wins, which is the latest one because the box lists them in ascending
  // order. With 2600 draws, 4000 becomes 2500; with 300 draws no number fits and the first-draw
  // text stays.
  for (const std::string& item : ComboBox6->Items.Lines()) {
    int n = 0;
    if (ui::TryStrToInt(item, n) && n <= count) fitting = item;
  }
  ComboBox6->SetText(fitting);
}

void TForm27::BuildSimulation(int top) {
  SpeedButton1 = Make<ui::SpeedButton>(this, "SpeedButton1", 8, top, 260, 26);
  SpeedButton1->Caption = kConsult;
  SpeedButton1->Font.Style = ui::fsBold;
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };

  Panel6 = Make<ui::Panel>(this, "Panel6", 8, top + 32, 592, 262);
  const ui::Font small = kit::MakeFont(8);
  kit::MakeFixedLabel(*this, Panel6, "Label9", 4, 4, 584, 30,
                      "Simulazione di giocate nell'arco di un tempo da te prefissato, indica l'estrazione di partenza "
                      "e quella di arrivo",
                      small)
      ->WordWrap = true;
  const kit::RangeBoxes range =
      kit::MakeRangeBoxes(*this, Panel6,
                          {.from = {"ComboBox6", 226, 32, 120},
                           .to = {"ComboBox7", 460, 32, 124},
                           .fromCaption = {"Label10", 4, 36, "Effettua il calcolo dalla estrazione", 0},
                           .toCaption = {"Label11", 362, 36, "alla estrazione", 0}});
  ComboBox6 = range.from;
  ComboBox7 = range.to;
  ComboBox6->Items.Assign({"Prima Estrazione", "500", "1000", "1500", "2000", "2500", "3000", "4000"});
  // Set before OnChange is attached, so that this designed start cannot count as the user's choice
  // and block FitSimulationStart.
  ComboBox6->SetText("4000");
  ComboBox6->OnChange = [this] { simulationStartChosen_ = true; };
  ComboBox7->Items.Assign({"500", "1000", "1500", "2000", "2500", "3000", "4000", "Ultima Estrazione"});
  kit::MakeLabel(*this, Panel6, "Label12", 4, 60,
                 "Indica per quanti colpi verranno giocati i numeri suggeriti ad ogni previsione", small);
  kit::MakeLabel(*this, Panel6, "Label13", 4, 82, "Colpi da Giocare per ogni previsione", small);
  ComboBox4 = kit::MakeCombo(*this, Panel6, "ComboBox4", 226, 78, 50, {"1", "2", "3", "4", "5"}, "1");
  kit::SetHint(*ComboBox4, kit::kTypeANumberHint);
  kit::MakeLabel(*this, Panel6, "Label14", 290, 82, "Clicca il pulsante \"Esegui Simulazione\".", small);
  BitBtn5 = kit::MakeBitBtn(*this, Panel6, "BitBtn5", 4, 104, 180, 26, "Esegui Simulazione");
  BitBtn5->Font.Style = ui::fsBold;
  BitBtn5->OnClick = [this] { BitBtn5Click(); };
  BitBtn6 = kit::MakeHelpButton(*this, Panel6, "BitBtn6", 190, 104, 26, 26);
  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  // One row for each key position, 25 pixels apart. The control names follow from k: for k = 2
  // they are Label19, uscit3, Label20 and Label28, and the first total is plain uscit without a
  // number.
  for (int k = 0; k < 5; ++k) {
    const int y = 138 + k * 25;
    const std::string n = std::to_string(k + 1);
    kit::MakeLabel(*this, Panel6, "Label" + std::to_string(15 + 2 * k), 4, y + 2,
                   "Calcolando i numeri in base al " + n + "° estratto abbiamo avuto un totale di ", small);
    uscit[static_cast<std::size_t>(k)] =
        kit::MakeFixedLabel(*this, Panel6, k == 0 ? "uscit" : "uscit" + n, 388, y, 44, 18, "xx",
                            kit::MakeFont(9, ui::fsBold, ui::clBlue), ui::Alignment::Center);
    kit::MakeLabel(*this, Panel6, "Label" + std::to_string(16 + 2 * k), 436, y - 3, "estrazioni con almeno un", small);
    kit::MakeLabel(*this, Panel6, "Label" + std::to_string(26 + k), 436, y + 9, "numero azzeccato", small);
  }

  // Has the same bounds as Panel6, so switching the visibility of this panel alone covers or
  // uncovers the simulation.
  Panel7 = Make<ui::Panel>(this, "Panel7", 8, top + 32, 592, 262);
  Image2 = Make<ui::Image>(Panel7, "Image2", 2, 2, 588, 258);
  Image2->Picture = "genie_lamp";
  Image2->Stretch = true;
  Image2->OnClick = [this] { SpeedButton1Click(); };
}

void TForm27::button1Click() {
  // The old results are cleared before any text is read. If one of the boxes then holds no number
  // and the conversion stops the search, no earlier proposal, wheel or duplicate flag is left to
  // be printed or exported.
  Memo1->Lines.Clear();
  GenieDuplicate = false;
  migliore->Visible = false;
  proposal_.Neutral();
  ResetHitColours();
  std::array<int, 6> shown{};
  {
    // The guard lives only in this block. It has to end before the search field is written below,
    // since that moves the panel to another draw.
    const SilentComputeGuard silent(app_.state);
    const std::array<ui::Edit*, 7> boxes = ViewerNumbers();
    // All six boxes are converted although one is used, so a single unreadable number stops the
    // search whatever the chosen position.
    for (std::size_t i = 0; i < 6; ++i) shown[i] = ui::StrToInt(boxes[i]->Text());
    // Only a single digit 1..6 picks a new key: "3" takes shown[2]. Other text, such as "12" or an
    // empty box, keeps the key of the previous search, or 0 if there was none.
    const std::string& k = ComboBox1->Text();
    if (k.size() == 1 && k[0] >= '1' && k[0] <= '6') GenieKeyNumber = shown[static_cast<std::size_t>(k[0] - '1')];
    // A range end below its start counts no draw: the proposal is then 1..7.
    const DrawRange range = ReadDrawRange(*ComboBox2, *ComboBox3, app_.state.DrawCount());
    const std::array<int, 7> best = GenieProposal(app_.state.table, GenieKeyNumber, range.From, range.To);
    for (std::size_t i = 0; i < 7; ++i) proposal_.best[i]->Caption = std::to_string(best[i]);
    // The first argument is a fixed 1 and not range.From, so the chosen start affects the
    // companions but not the delayed numbers.
    FetchTopDelays(app_, "1", std::to_string(range.To), proposal_);
  }
  // Brings the panel to the range end. This must follow the filling of proposal_, because the
  // change handler ends in CheckHits, which colours the new numbers. It also comes after the key
  // was read, as the shown draw may change here.
  Edit1->SetText(ComboBox3->Text());
  BitBtn11->Enabled = true;
  // The wheel is written from all ten texts, the seven best and the three delayed. The returned
  // flag is kept for the export, which has a separate message for doubles.
  GenieDuplicate = WriteTenNumberWheel(*Memo1, proposal_.Texts());
}

void TForm27::AfterStep(bool rangeEndFollows) {
  // Keeps the range end at the shown draw, so that the next search counts up to it.
  if (rangeEndFollows) ComboBox3->SetText(tot->Caption);
  CheckHits();
}

void TForm27::BitBtn1Click() {
  DrawBrowserPanel::BitBtn1Click();
  AfterStep(true);
}

void TForm27::BitBtn2Click() {
  DrawBrowserPanel::BitBtn2Click();
  AfterStep(true);
}

void TForm27::BitBtn3Click() {
  DrawBrowserPanel::BitBtn3Click();
  // This step alone leaves the range end as it was, so the user can move through the draws with
  // the searched range still in the box.
  AfterStep(false);
}

void TForm27::BitBtn4Click() {
  DrawBrowserPanel::BitBtn4Click();
  AfterStep(true);
}

void TForm27::Edit1Change() {
  DrawBrowserPanel::Edit7Change();
  AfterStep(true);
}

// Adds no range update or hit check of its own, unlike the other panel handlers here.
void TForm27::SpeedButton2Click() { DrawBrowserPanel::SpeedButton3Click(); }

// The leading :: is needed: without it the name would find this member, which takes no arguments
// and hides the free function.
void TForm27::ResetHitColours() { ::ResetHitColours(ViewerNumbers()); }

void TForm27::CheckHits() {
  if (proposal_.Empty()) return;
  // The seventh best number is left out, in line with the simulation, which also plays only
  // best1..best6. The three delayed numbers are checked too, though the simulation does not play
  // them.
  const std::array<ui::Label*, 9> checked = {best1, best2, best3, best4, best5, best6, rit1, rit2, rit3};
  // Both sides go back to their plain colours first; otherwise hits from the draw shown before
  // would stay marked.
  for (ui::Label* l : checked) l->Font.Color = ui::clBlue;
  ResetHitColours();
  MarkHits(checked, ViewerNumbers());
}

void TForm27::SpeedButton1Click() {
  // The caption is the only record of whether the simulation is open, so the comparison and both
  // assignments must use the same two constants.
  const bool consult = SpeedButton1->Caption == kConsult;
  Panel7->Visible = !consult;
  SpeedButton1->Caption = consult ? kRest : kConsult;
}

// The first step of the simulation's first pass as the window shows it: the search at the range's first
// draw with the first position. The colpi are read after it, so a text that is no number stops the run
// with the window there.
int TForm27::FirstSimulationStep(int from) {
  // The simulation counts companions from draw 1 whatever its own start is, so the search must do
  // the same. The box keeps this 1 afterwards, and the closing search in BitBtn5Click therefore
  // covers draws 1 to the range end.
  ComboBox2->SetText("1");
  ComboBox3->SetText(std::to_string(from));
  // Shows the draw whose first number becomes the key, so it has to come before the search.
  Edit1->SetText(std::to_string(from));
  button1Click();
  return ui::StrToInt(ComboBox4->Text());
}

// The simulation computes every proposal from running counts (see SimulateGenie) instead of
// stepping the window through the range, then shows the best position's proposal at the range end.
void TForm27::BitBtn5Click() {
  // A named object, so the animation lasts until the function is left, also by the early return or
  // by a failed conversion.
  const BusyAnimation busy(*Animate1);
  // Set before the question is asked, so the box stays at 1 even when the user declines.
  ComboBox1->SetText("1");
  const DrawRange range = ReadDrawRange(*ComboBox6, *ComboBox7, app_.state.DrawCount());
  const DrawTable& table = app_.state.table;
  // The question comes before the colpi are read; colpi that are no number are timed as none.
  const int timedColpi = ui::StrToIntDef(ComboBox4->Text(), 0);
  const bool goAhead = AskBeforeLongWait(
      app_, range.Length(), kSimulationAsksAbove,
      [&](long long n) { SimulateGenie(table, range.From, range.From + static_cast<int>(n) - 1, timedColpi); },
      [&](const WaitTime& t) { return RangeRunQuestion(range.Length(), t); });
  // Declining leaves the totals of the previous run on display.
  if (!goAhead) return;
  // Over a range of no draw the colpi are never read.
  const int colpi = range.Empty() ? 0 : FirstSimulationStep(range.From);
  // A range without draws gives five zeros and position 1, and the window goes on to the closing
  // search with these.
  const GenieSimulationResult result = SimulateGenie(table, range.From, range.To, colpi);
  for (std::size_t k = 0; k < 5; ++k) uscit[k]->Caption = std::to_string(result.totals[k]);
  migliore->Caption = std::to_string(result.bestPosition);
  // The search below reads its key position from this box, so the best position must be in it by
  // then.
  ComboBox1->SetText(migliore->Caption);

  // The key is read from the panel, so the panel must show the range end even when the search
  // field already names it.
  const std::string end = ComboBox7->Text();
  if (Edit1->Text() == end) {
    SpeedButton2Click();
  } else {
    Edit1->SetText(end);
  }
  // Must follow the change of the search field, whose handler puts the shown draw's number here
  // and would overwrite a text set earlier.
  ComboBox3->SetText(end);
  button1Click();
  // Comes last because the search has just hidden the label.
  migliore->Visible = true;
}

// Shared by both prints. The range is taken from the boxes as they stand when the print is asked
// for.
std::vector<std::string> TForm27::ReportHead(const std::string& title) const {
  return ProposalReportHead(app_, *this, title, ComboBox2->Text(), ComboBox3->Text());
}

void TForm27::SpeedButton6Click() {
  // Before the first search, or after one that stopped early, there is no proposal to print.
  if (proposal_.Empty()) {
    ShowMessage(app_,
                "Attenzione: per poter stampare devi prima cercare dei numeri tramite l'apposito pulsante 'Cerca'");
    return;
  }
  std::vector<std::string> lines = ReportHead(std::string(24, ' ') + "I Numeri del metodo del genio ~ Brivento ~ by ");
  lines.push_back("Calcoli eseguiti: prendendo in considerazione il " + ComboBox1->Text() + "° Estratto");
  lines.push_back("");
  lines.push_back("I sette migliori: " + BestText(7));
  lines.push_back("I tre ritardatari: " + RitText());
  report::Print(app_, lines);
}

void TForm27::BitBtn18Click() {
  if (proposal_.Empty()) {
    ShowMessage(app_,
                "Attenzione: per poter stampare devi scegliere su quale estratto eseguire i calcoli e cercare i numeri "
                "tramite l'apposito pulsante 'Cerca'");
    return;
  }
  std::vector<std::string> lines =
      ReportHead(std::string(24, ' ') + "Zandoria: Sistema Calcolato con Il Metodo del Genio ~ ");
  lines.push_back("Calcoli eseguiti sul: " + ComboBox1->Text() + "° estratto");
  lines.push_back("");
  // Adds the system to the lines already gathered, so the head and the key position must be in
  // place before this call.
  AppendSystemReport(app_, lines, "Sistema calcolato con i Numeri del Metodo del Genio fornito da Zandoria - by ");
  report::Print(app_, lines);
}

void TForm27::BitBtn7Click() { ShowMessage(app_, kHelp); }

void TForm27::BitBtn6Click() { ShowMessage(app_, kSimulationHelp); }

void TForm27::BitBtn11Click() {
  // The duplicate flag is the one set by the last search. With doubles among the ten numbers, the
  // message tells the user that only the genie's own numbers are exported, without the delayed
  // ones.
  ExportProposalToMemorandum(
      app_, proposal_, GenieDuplicate,
      "Attenzione, tra i numeri del genio e i ritardatari esistono uno o più doppi, verranno quindi esportati solo i "
      "numeri del genio.",
      "Metodo del Genio calcolato in base al " + ComboBox1->Text() + "° Estratto", *BitBtn11);
}
