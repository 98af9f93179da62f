// What the decade and the final-digit analysis windows have in common.
#include "statistics/set_analysis_window.h"

#include <algorithm>

#include "app/app.h"
#include "statistics/set_results_window.h"
#include "ui/glyphs.h"
#include "windowkit/busy_animation.h"
#include "windowkit/draw_range.h"
#include "windowkit/layout.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"

namespace {

void Emphasize(ui::Label* l, ui::Color color) {
  l->Font.Style = ui::fsBold;
  l->Font.Color = color;
}

}  // namespace

// The body reads texts_ because the parameter has already been moved from. texts_.sets is kept as
// a pointer, so the vector must outlive the window, and it must hold at least one set, as the
// first name is the start value. The export buttons are left to BuildExports, which has to run
// before BitBtn5Click, since that method writes to all three.
SetAnalysisWindow::SetAnalysisWindow(App& app, const std::string& className, const std::string& name,
                                     SetAnalysisTexts texts)
    : ui::Form(app.ctx, className, name), DrawBrowserPanel(app, *this), app_(app), texts_(std::move(texts)) {
  SetBounds(0, 0, 640, 530);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;

  DrawBrowserPanel::Names names;
  names.searchErrorEnds = true;  // letters in the search or the hit list leave the panel as it was
  // MarkedNumbers is still empty here, so until the first BitBtn5Click the callback just gives the
  // panel's fields their normal colour.
  BuildDrawBrowser(
      this, 8, 8, [this] { HighlightSetNumbers(); }, names);

  std::vector<std::string> setNames;
  for (const NumberSet& s : *texts_.sets) setNames.push_back(s.name);
  const std::vector<std::string> thresholds = {"tre", "quattro", "cinque", "sei"};

  auto* rangePanel = Make<ui::Panel>(this, "Panel1", 226, 8, 398, 36);
  const kit::RangeBoxes range = kit::MakeRangeBoxes(*this, rangePanel,
                                                    {.from = {"ComboBox7", 100, 7, 90},
                                                     .to = {"ComboBox8", 290, 7, 100},
                                                     .fromCaption = {"Label30", 8, 11, "Dalla Estrazione"},
                                                     .toCaption = {"Label29", 200, 11, "alla estrazione"}});
  Label30 = range.fromCaption;
  ComboBox7 = range.from;
  Label29 = range.toCaption;
  ComboBox8 = range.to;

  Label2 = kit::MakeLabel(*this, this, "Label2", 226, 56, "Calcola il ritardo di un ");
  ComboBox1 = kit::MakeCombo(*this, this, "ComboBox1", 370, 52, 80, thresholds, "tre");
  Label3 = kit::MakeLabel(*this, this, "Label3", 226, 82, texts_.setCaption);
  ComboBox2 = kit::MakeCombo(*this, this, "ComboBox2", 370, 78, 80, setNames, setNames.front());
  ComboBox2->OnChange = [this] { ComboBox2Change(); };
  BitBtn5 = kit::MakeBitBtn(*this, this, "BitBtn5", 226, 106, 240, 25, texts_.computeCaption + setNames.front());
  BitBtn5->OnClick = [this] { BitBtn5Click(); };
  Animate1 = Make<ui::Animate>(this, "Animate1", 474, 102, 36, 30);
  Animate1->Clip = "FindFile";
  Animate1->Visible = false;
  BitBtn7 = Make<ui::SpeedButton>(this, "BitBtn7", 600, 108, 23, 21);
  BitBtn7->Flat = true;
  BitBtn7->Glyph = ui::glyph::kHelp;
  BitBtn7->Hint = "Help";
  BitBtn7->ShowHint = true;
  BitBtn7->OnClick = [this] { BitBtn7Click(); };

  Label19 = kit::MakeLabel(*this, this, "Label19", 226, 146, "Mostra i ritardi e le frequenze dei");
  ComboBox4 = kit::MakeCombo(*this, this, "ComboBox4", 430, 142, 80, thresholds, "tre");
  Label23 = kit::MakeLabel(*this, this, "Label23", 516, 146, texts_.afterThreshold);
  Label21 = kit::MakeLabel(*this, this, "Label21", 226, 172, texts_.beforeOrder);
  ComboBox6 = kit::MakeCombo(*this, this, "ComboBox6", 370, 168, 90, {"ritardi", "sortite", "frequenze"}, "ritardi");
  BitBtn6 = kit::MakeBitBtn(*this, this, "BitBtn6", 226, 196, 240, 25, texts_.allCaption);
  BitBtn6->OnClick = [this] { BitBtn6Click(); };

  auto* results = Make<ui::Panel>(this, "Panel2", 226, 230, 398, 156);
  Label5 = kit::MakeLabel(*this, results, "Label5", 8, 6, "Risultati:");
  Label5->Font.Style = ui::fsBold;
  Label7 = kit::MakeLabel(*this, results, "Label7", 8, 26, "L'attuale ritardo");
  risultato = kit::MakeLabel(*this, results, "risultato", 104, 26, "________");
  Label8 = kit::MakeLabel(*this, results, "Label8", 180, 26, texts_.inSetCaption);
  decina = kit::MakeLabel(*this, results, "decina", 262, 26, texts_.setPlaceholder);
  Label9 = kit::MakeLabel(*this, results, "Label9", 8, 46, "e' di:");
  Label4 = kit::MakeLabel(*this, results, "Label4", 50, 46, "0");
  Label40 = kit::MakeLabel(*this, results, "Label40", 100, 46, "estrazioni");
  Label10 = kit::MakeLabel(*this, results, "Label10", 8, 68, "In totale sono usciti");
  volte = kit::MakeLabel(*this, results, "volte", 134, 68, "0");
  risultato2 = kit::MakeLabel(*this, results, "risultato2", 176, 68, "______");
  Label12 = kit::MakeLabel(*this, results, "Label12", 8, 92, "nelle  estrazioni");
  ComboBox3 = kit::MakeCombo(*this, results, "ComboBox3", 120, 88, 120, {}, "");
  WatchHitList(ComboBox3);
  Label11 = kit::MakeLabel(*this, results, "Label11", 8, 114, "La Frequenza e' ");
  freq = kit::MakeLabel(*this, results, "freq", 112, 114, "0");
  Label13 = kit::MakeLabel(*this, results, "Label13", 8, 134, "Prossima sortita prevista tra ");
  prossima = kit::MakeLabel(*this, results, "prossima", 184, 134, "0");
  Label15 = kit::MakeLabel(*this, results, "Label15", 230, 134, "estrazioni");
  for (ui::Label* l : {Label4, volte, freq}) Emphasize(l, ui::clBlue);
  Emphasize(prossima, ui::clRed);
  for (ui::Label* l : {risultato, decina, risultato2}) Emphasize(l, ui::clBlack);

  exportPanel_ = Make<ui::Panel>(this, "Panel3", 226, 394, 398, 100);
  Edit1 = Make<ui::Edit>(exportPanel_, "Edit1", 8, 8, 40, 21);
  Edit1->Visible = false;

  printPanel_ = Make<ui::Panel>(this, "Panel4", 8, 280, 209, 90);
  Label34 = kit::MakeLabel(*this, printPanel_, "Label34", 8, 8, "Stampa non");
  Label35 = kit::MakeLabel(*this, printPanel_, "Label35", 8, 26, "Disponibile al Momento");
  for (ui::Label* l : {Label34, Label35}) l->Font.Color = ui::clSilver;
  // The title label comes first, the label for the set's name second. BitBtn5Click rewrites every
  // pair in the list, so a derived window can add pairs of its own without a change there.
  printCaptions_.emplace_back(Label34, Label35);
  SpeedButton1 = Make<ui::SpeedButton>(printPanel_, "SpeedButton1", 8, 52, 193, 28);
  SpeedButton1->Caption = "Stampa";
  SpeedButton1->Hint = "Stampa";
  SpeedButton1->ShowHint = true;
  // The report is joined from the result labels, which hold placeholders until BitBtn5Click has
  // run and enabled this button.
  SpeedButton1->Enabled = false;
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
}

// Needs the finished constructor, as it reads ComboBox2 and places the buttons on exportPanel_. It
// attaches no click handlers; the returned button lets the caller keep the sestine export under
// its own name.
ui::BitBtn* SetAnalysisWindow::BuildExports(const std::string& sestineButtonName) {
  const std::string name = ComboBox2->Text();
  BitBtn13 = kit::MakeBitBtn(*this, exportPanel_, "BitBtn13", 8, 8, 382, 25,
                             texts_.exportPrefix + name + " a \"Crea il Tuo Sistema Ridotto\"");
  sestineButton_ = kit::MakeBitBtn(*this, exportPanel_, sestineButtonName, 8, 38, 382, 25,
                                   texts_.exportPrefix + name + " a \"Sistemi in Sestine\"");
  BitBtn10 = kit::MakeBitBtn(*this, exportPanel_, "BitBtn10", 8, 68, 382, 25,
                             texts_.exportPrefix + name + " a \"MemoranduM\"");
  for (ui::BitBtn* b : {BitBtn13, sestineButton_, BitBtn10}) b->Enabled = false;
  return sestineButton_;
}

// Both computations read their range here, so the shared RangeFrom and RangeTo describe the run
// started last, single or over all sets.
DrawRange SetAnalysisWindow::ReadRange() {
  NumberStats& stats = app_.state.statistics.numbers;
  // A range text that is no number leaves the last range statistic at 0..0.
  stats.RangeFrom = 0;
  stats.RangeTo = 0;
  const DrawRange r = ReadDrawRange(*ComboBox7, *ComboBox8, app_.state.DrawCount());
  stats.RangeFrom = r.From;
  stats.RangeTo = r.To;
  return r;
}

// Computes one set: the old hit list goes first, then threshold, numbers and range are read, the
// table is scanned and the results and captions follow. Clearing first means that a range text
// which ends the click inside ReadRange leaves no draws of an earlier set in the list.
void SetAnalysisWindow::BitBtn5Click() {
  // Needs a name: an unnamed temporary would be destroyed at the end of this line, before the scan
  // begins.
  BusyAnimation busy(*Animate1);
  ComboBox3->Items.Clear();
  ComboBox3->SetText("");
  // A text that ThresholdOfText does not know keeps the previous Threshold, which may come from
  // BitBtn6Click, as both computations share the field.
  if (const auto t = ThresholdOfText(ComboBox1->Text())) Threshold = *t;
  // Used by the scan below and later by HighlightSetNumbers, so the marks on the panel follow the
  // set computed last, not one merely picked in ComboBox2.
  if (const NumberSet* s = FindNumberSet(*texts_.sets, ComboBox2->Text())) MarkedNumbers = s->numbers;
  const DrawRange range = ReadRange();

  const SetScan scan = ScanNumberSet(app_.state.table, MarkedNumbers, Threshold, range.From, range.To);
  std::vector<std::string> items;
  for (int d : scan.draws) items.push_back(std::to_string(d));
  ComboBox3->Items.Assign(std::move(items));
  Label4->Caption = std::to_string(scan.delay);
  if (ThresholdOfText(ComboBox1->Text())) {
    risultato->Caption = "dei " + ComboBox1->Text();
    risultato2->Caption = ComboBox1->Text();
  }
  decina->Caption = ComboBox2->Text();
  volte->Caption = std::to_string(scan.hits);
  // The forecast below depends on this value, which is worked out from the length of the range and
  // the hits, so the two calls cannot change places.
  const int frequency = SetFrequency(range.Length(), scan.hits);
  freq->Caption = std::to_string(frequency);
  prossima->Caption = std::to_string(NextExpected(frequency, scan.delay));
  if (volte->Caption != "0") ComboBox3->SetText("Estrazioni");

  // The export and print captions take the name here and not in ComboBox2Change, so they keep
  // naming the computed set while the user looks through other names in the combo.
  const std::string name = ComboBox2->Text();
  BitBtn13->Caption = texts_.exportPrefix + name + " a \"Crea il Tuo Sistema Ridotto\"";
  sestineButton_->Caption = texts_.exportPrefix + name + " a \"Sistemi in Sestine\"";
  BitBtn10->Caption = texts_.exportPrefix + name + " a \"MemoranduM\"";
  for (ui::BitBtn* b : {BitBtn13, sestineButton_, BitBtn10}) b->Enabled = true;

  for (auto& [title, set] : printCaptions_) {
    title->Caption = texts_.printReady;
    set->Caption = name;
    set->Font.Style = ui::fsBold;
    title->Font.Color = ui::clWhite;
    set->Font.Color = ui::clWhite;
  }
  SpeedButton1->Enabled = true;
}

// Ranks all sets of the kind and hands the outcome to the results window. That window comes back
// here for its own reruns: it writes into ComboBox4, ComboBox6 or ComboBox8 and clicks BitBtn6.
// MarkedNumbers is left alone, so the panel's marks stay with the single computation.
void SetAnalysisWindow::BitBtn6Click() {
  if (const auto t = ThresholdOfText(ComboBox4->Text())) Threshold = *t;
  const DrawRange range = ReadRange();
  const SetRanking ranking =
      RankNumberSets(app_.state.table, *texts_.sets, Threshold, range.From, range.To, ComboBox6->Text());
  // The range end is passed as the text of ComboBox8, the box from which SetResultsWindow::Step
  // counts on, so the number shown there and the next step agree.
  Results().Fill(ranking, ComboBox4->Text(), ComboBox6->Text(), ComboBox8->Text());
}

void SetAnalysisWindow::ComboBox2Change() { BitBtn5->Caption = texts_.computeCaption + ComboBox2->Text(); }

void SetAnalysisWindow::BitBtn7Click() { ShowMessage(app_, HelpText()); }

// Compares by value with MarkedNumbers. With 7 and 17 marked, a 7 in the third field (index 2)
// turns red and a 17 in the seventh (index 6) turns fuchsia. Every field text goes through
// StrToInt, even when nothing is marked.
void SetAnalysisWindow::HighlightSetNumbers() {
  const auto numbers = ViewerNumbers();
  // Without this reset, marks of the draw shown before would remain on fields that no longer
  // match.
  for (ui::Edit* e : numbers) e->Color = ui::clWindow;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int value = ui::StrToInt(numbers[i]->Text());
    if (std::find(MarkedNumbers.begin(), MarkedNumbers.end(), value) == MarkedNumbers.end()) continue;
    numbers[i]->Color = i < 6 ? ui::clRed : ui::clFuchsia;
  }
}

// Computes nothing: the sentences are joined from the captions of the result panel, so a changed
// wording in the constructor changes the printed report too.
void SetAnalysisWindow::SpeedButton1Click() {
  const std::string ruler = report::Ruler(report::kRulerWide);
  const std::string indent(24, ' ');
  report::Print(app_, {
                          ruler,
                          indent + "Il Ritardo " + risultato->Caption + texts_.reportInSet + decina->Caption,
                          indent + "Calcolato dalla Estrazione Numero " + ComboBox7->Text() +
                              " alla Estrazione Numero " + ComboBox8->Text(),
                          ruler,
                          "",
                          Label7->Caption + " " + risultato->Caption + " " + Label8->Caption + " " + decina->Caption +
                              " " + Label9->Caption + " " + Label4->Caption + " " + Label40->Caption + ". ",
                          Label10->Caption + " " + volte->Caption + " " + risultato2->Caption + ". " +
                              Label11->Caption + " " + freq->Caption + ". ",
                          Label13->Caption + " " + prossima->Caption + " " + Label15->Caption + ". ",
                          "",
                          "",
                          "",
                          report::Footer(app_, texts_.reportFooter),
                      });
}
