// The crossed results window's handlers: the run over the five source windows, the marks while
// browsing, the report, the export and the help.
#include "methods/crossed_results_window.h"

#include <vector>

#include "app/app.h"
#include "groups/weekly_best_window.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_export.h"
#include "methods/distance_method_window.h"
#include "methods/genie_method_window.h"
#include "statistics/delays_window.h"
#include "statistics/frequencies_window.h"
#include "windowkit/click_recompute.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"

namespace {

// Drives other windows as a user would, entering the shown draw and clicking their buttons, then
// gathers their captions into thirty labels and crosses them. The labels are the working data:
// ShowCrossing reads them back, fills the slots and opens print and export. Browsing afterwards
// only recolours slots and draw boxes against the draw shown. The report keeps the target draw of
// the run in validFor_, since the caption on screen moves on with browsing. The source order
// matters, because the delays are read from what the genie's run left behind.
constexpr const char* kFreeSlot = "0";

}  // namespace

// The form is built before the panel, which receives it as its host; BuildLayout then needs both.
TForm54::TForm54(App& app) : ui::Form(app.ctx, "TForm54", "Form54"), DrawBrowserPanel(app, *this), app_(app) {
  BuildLayout();
}

// The order must match CrossedResultTexts, since groups are told apart by position alone. The
// arrays hold 3 + 3 + 12 + 6 + 6 = 30 labels, exactly the size written through `out`; changing one
// means changing the group starts too.
std::array<ui::Label*, kCrossedResultCount> TForm54::ResultLabels() const {
  std::array<ui::Label*, kCrossedResultCount> labels{};
  auto out = labels.begin();
  for (ui::Label* l : distanze) *out++ = l;
  for (ui::Label* l : genio) *out++ = l;
  for (ui::Label* l : settimana) *out++ = l;
  for (ui::Label* l : rita) *out++ = l;
  for (ui::Label* l : freque) *out++ = l;
  return labels;
}

void TForm54::BitBtn50Click() {
  // Copied once, so that every source is asked about the same draw.
  const std::string shown = tot->Caption;
  // What the sources suggest is read as each finishes and shown only once all have answered: a source
  // that stops (and says why) leaves the results of the last run whole.
  std::vector<std::string> texts;
  // Copies the captions at once, so later clicks on the source windows can't change what was
  // gathered.
  auto take = [&texts](std::initializer_list<ui::Label*> labels) {
    for (const ui::Label* l : labels) texts.push_back(l->Caption);
  };

  TForm33& distance = *app_.Form33;
  // Each source is run in the same three steps: enter the draw, click to load it, then compute.
  // Computing first would use whatever draw that window showed before.
  distance.Edit1->SetText(shown);
  distance.SpeedButton3->Click();
  distance.button1Click();
  take({distance.best1, distance.best2, distance.best3});

  TForm27& genie = *app_.Form27;
  genie.Edit1->SetText(shown);
  genie.SpeedButton2->Click();
  genie.button1Click();
  take({genie.best1, genie.best2, genie.best3});

  TForm20& weekly = *app_.Form20;
  weekly.Edit3->SetText(shown);
  weekly.SpeedButton3->Click();
  weekly.BitBtn1Click();
  // Taken before the second search so that the decades' six land at results 7 to 12 and the six
  // over all numbers at 13 to 18.
  take({weekly.i1, weekly.i2, weekly.i3, weekly.i4, weekly.i5, weekly.i6});
  weekly.BitBtn2Click();
  take({weekly.c1, weekly.c2, weekly.c3, weekly.c4, weekly.c5, weekly.c6});

  {
    // The delays are those the genie's search has just computed up to the shown draw; the
    // frequencies cover the whole archive, as the genie's search left the main window's range.
    const SilentComputeGuard silent(app_.state);
    for (std::size_t k = 0; k < rita.size(); ++k)
      texts.push_back(app_.Form2->NumberLabel(static_cast<int>(k) + 1)->Caption);
    // Has to run before the loop below, which reads the frequencies it shows.
    app_.Form1->BitBtn8Click();
    for (std::size_t k = 0; k < freque.size(); ++k) {
      texts.push_back(app_.Form3->NumberLabel(static_cast<int>(k) + 1)->Caption);
    }
  }
  const auto labels = ResultLabels();
  for (std::size_t k = 0; k < labels.size() && k < texts.size(); ++k) labels[k]->Caption = texts[k];

  // Must follow the caption loop, because the crossing is read from the labels and not from
  // `texts`.
  ShowCrossing();
  SetTargetDraw();
  // Read after SetTargetDraw has refreshed Label2. Run at draw 100, it keeps "101" for the report
  // even when another draw is shown.
  validFor_ = Label2->Caption;
}

void TForm54::ShowCrossing() {
  incrociati->ClearQuietly();
  // AddCrossedNumber looks for "0", so the slots of the last run have to be freed first.
  for (ui::Label* slot : crossedSlots) slot->Caption = kFreeSlot;
  CrossedResultTexts results;
  const auto labels = ResultLabels();
  for (std::size_t k = 0; k < labels.size(); ++k) results[k] = labels[k]->Caption;
  const Crossing crossing = CrossResults(results);
  CrossedRecord = crossing.record;
  std::string recorded;
  for (const std::string& number : crossing.numbers) {
    recorded += (recorded.empty() ? "" : " ") + number;
    CrossedNumberText = number;
    AddCrossedNumber();
  }
  // The text holds every crossed number, even beyond the six slots, but the box is visible only
  // for the message that none crossed.
  incrociati->SetText(recorded.empty() ? "Nessun Numero Incrociato" : recorded);
  incrociati->Visible = recorded.empty();

  SpeedButton2->Enabled = true;
  Label21->Font.Color = ui::clWhite;
  Label23->Font.Color = ui::clWhite;
  Label21->Caption = "Stampa";
  Label23->Caption = "I Risultati";
  // Marks from the previous numbers no longer apply. New ones appear at the next browse step that
  // calls MarkCrossedHits.
  ResetCrossedColours();
  BitBtn7->Enabled = true;
}

// Takes the first free slot, keeping the order of the crossing. Once all six are taken, a further
// number changes nothing here and remains only in CrossedRecord and in the text of incrociati.
void TForm54::AddCrossedNumber() {
  for (ui::Label* slot : crossedSlots) {
    if (slot->Caption == kFreeSlot) {
      slot->Caption = CrossedNumberText;
      return;
    }
  }
}

void TForm54::ResetCrossedColours() {
  for (ui::Edit* e : ViewerNumbers()) e->Color = ui::clWindow;
  for (ui::Label* slot : crossedSlots) slot->Font.Color = ui::clFuchsia;
}

void TForm54::MarkCrossedHits() {
  // Unmarked entries are skipped below, so without this reset the colours of the draw shown before
  // would remain.
  ResetCrossedColours();
  std::array<std::string, 6> slots;
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = crossedSlots[i]->Caption;
  std::array<std::string, 7> draw;
  const auto edits = ViewerNumbers();
  for (std::size_t i = 0; i < draw.size(); ++i) draw[i] = edits[i]->Text();
  const CrossedHitMarks marks = FindCrossedHits(slots, draw);
  // Called only for marked entries, so whatever isn't the Jolly is a drawn number.
  const auto colour = [](CrossedMark mark) { return mark == CrossedMark::Jolly ? ui::clYellow : ui::clRed; };
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (marks.slotMarks[i] != CrossedMark::Unmarked) crossedSlots[i]->Font.Color = colour(marks.slotMarks[i]);
  }
  for (std::size_t i = 0; i < draw.size(); ++i) {
    if (marks.boxMarks[i] != CrossedMark::Unmarked) edits[i]->Color = colour(marks.boxMarks[i]);
  }
}

void TForm54::SetTargetDraw() { Label2->Caption = std::to_string(ui::StrToWideInt(tot->Caption) + 1); }

void TForm54::FormShow() { SetTargetDraw(); }

// The qualified call reaches the panel's refresh; unqualified, SpeedButton3Click would be this
// window's help.
void TForm54::SpeedButton1Click() { DrawBrowserPanel::SpeedButton3Click(); }

void TForm54::SpeedButton2Click() {
  // `first` is 0-based and first + count must stay within the array: joined(settimana, 6, 6)
  // prints settimana7 to settimana12 with single spaces between.
  const auto joined = [](const auto& labels, std::size_t first, std::size_t count) {
    std::string line;
    for (std::size_t i = first; i < first + count; ++i) line += (i > first ? " " : "") + labels[i]->Caption;
    return line;
  };
  const std::string indent(34, ' ');
  const std::string ruler = report::Ruler(report::kRulerCrossed);
  report::Print(app_, {ruler,
                       indent + "Risultati Incrociati di Zandoria",
                       indent + "Validi per l' Estrazione Numero " + validFor_,
                       ruler,
                       "",
                       "",
                       "Metodo delle Distanze: " + joined(distanze, 0, 3),
                       "",
                       "Metodo del Genio: " + joined(genio, 0, 3),
                       "",
                       "Migliori della Settimana: ",
                       "Tra le Decine: " + joined(settimana, 0, 6),
                       "Tra Tutti i Numeri: " + joined(settimana, 6, 6),
                       "",
                       "Ritardatari e Frequenti: ",
                       "I 3 Maggiori Ritardatari: " + joined(rita, 0, 3),
                       "I 3 Maggiori Frequenti: " + joined(freque, 0, 3),
                       "",
                       "",
                       "",
                       report::Footer(app_, "I Risultati Incrociati di Zandoria - by ")});
}

void TForm54::BitBtn7Click() {
  std::vector<int> numbers;
  // Free slots are passed on as 0. If MemoNumberTexts returns nothing, the message is shown and
  // the button stays enabled.
  for (ui::Label* slot : crossedSlots) numbers.push_back(ui::StrToInt(slot->Caption));
  const std::vector<std::string> texts = MemoNumberTexts(numbers);
  if (texts.empty()) {
    ShowMessage(app_, "Nessun numero da esportare");
    return;
  }
  // An incomplete export leaves the button on so it can be repeated; after a complete one, only a
  // new crossing enables it again.
  if (ExportToMemorandum(app_, texts, "Risultati Incrociati ").complete) BitBtn7->Enabled = false;
}

void TForm54::SpeedButton3Click() {
  ShowMessage(app_,
              "Clicca il pulsante \"Trova i Risultati Incrociati\". Ti verranno mostrati i primi tre numeri suggeriti "
              "dal Metodo delle Distanze e dal Metodo del Genio e i primi sei da I Migliori della Settimana tra le "
              "Decine e tra Tutti i Numeri, inoltre ti verranno mostrati i 6 maggiori ritardatari e i 6 più frequenti. "
              "I numeri che risulteranno doppi (cioè presenti in più sezioni) verranno inseriti tra i Numeri "
              "Incrociati e visto che sono stati segnalati in più sezioni potrebbero avere maggiori possibilità di "
              "sortita. Una volta calcolati i Risultati Incrociati potrai stampare i risultati e anche esportarli in "
              "Memorandum. Spostandoti tra le estrazioni successive o precedenti ti verranno segnalti i numeri "
              "incrociati che verranno estratti.");
}
