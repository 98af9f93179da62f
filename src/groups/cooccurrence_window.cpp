// The co-occurrence window's handlers: "Calcola", the details, the selection, the exports and the report.
#include "groups/cooccurrence_window.h"

#include <algorithm>

#include "app/app.h"
#include "mainwindow/hint_window.h"
#include "memorandum/memorandum_export.h"
#include "systems/reduced_system_export.h"
#include "windowkit/busy_animation.h"
#include "windowkit/draw_range.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"

namespace {

// Drives the co-occurrence window from "Calcola" to the exports and the report. BitBtn5Click
// stores the result in MultiFreq with its range, and MultiFreqShowDetails turns one number of it
// into the captions that the report later prints. Selection mode lives in the colours of the
// result labels and number boxes: red can be picked, maroon is picked. The picked numbers sit in
// MultiFreqSelection, where zero is a free cell, and the exports read them from there.
constexpr const char* kTitle = "Frequenze su Più Numeri";

}  // namespace

TForm8::TForm8(App& app) : ui::Form(app.ctx, "TForm8", "Form8"), DrawBrowserPanel(app, *this), app_(app) {
  Caption = "Zandoria - Frequenze Su Più Numeri";
  SetBounds(0, 0, 641, 579);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;
  OnShow = [this] { FormShow(); };
  BuildLayout();
  // Wired after BuildLayout, when the boxes exist; each lambda keeps its own box so that
  // EntryChange knows which one changed.
  for (ui::Edit* e : Entries()) e->OnChange = [this, e] { EntryChange(*e); };
}

void TForm8::FormShow() {
  // Text in the first box means the window is already in use, so a new show keeps the selection. A
  // run writes "0" into empty boxes, so the test also holds when Edit7 was left blank.
  if (!Edit7->Text().empty()) return;
  MultiFreqSelection.fill(0);
  MultiFreqSelectedCount = 0;
}

void TForm8::MultiFreqResetDrawColours() {
  for (ui::Edit* e : ViewerNumbers()) e->Color = ui::clWindow;
}

// Clears the marks of the previous draw, then reddens the viewer numbers equal to the number in
// ComboBox3 or to one in the six boxes. The comparison is between texts, not values.
void TForm8::MultiFreqMarkDrawNumbers() {
  MultiFreqResetDrawColours();
  for (ui::Edit* number : ViewerNumbers()) {
    bool marked = number->Text() == ComboBox3->Text();
    for (const ui::Edit* e : Entries()) marked = marked || number->Text() == e->Text();
    if (marked) number->Color = ui::clRed;
  }
}

void TForm8::BitBtn5Click() {
  bool any = false;
  for (const ui::Edit* e : Entries()) any = any || !e->Text().empty();
  if (!any) {
    ShowMessage(app_, "Attenzione, devi inserire almeno un numero");
    Edit7->SetFocus();
    return;
  }
  // Selection mode is switched off through its own button, which drops the picks and restores the
  // colours before the result labels get new numbers. It also has to precede the filling of empty
  // boxes, since a text change in a maroon box gives its number back.
  if (SelectionOn()) BitBtn13->Click();
  ComboBox3->Items.Clear();
  ComboBox3->SetText("");
  for (ui::Edit* e : Entries()) {
    // StrToInt can read "0" where an empty text would stop the run, and zero matches no drawn
    // number.
    if (e->Text().empty()) e->SetText("0");
  }
  // The last run's counts and range are gone before anything is read, so a run stopped by a text that
  // is no whole number leaves them at zero.
  MultiFreq.rankedCount.fill(0);
  MultiFreq.delay.fill(0);
  MultiFreq.from = MultiFreq.to = 0;
  MultiFreqFrom = MultiFreqTo = 0;
  const DrawRange range = ReadDrawRange(*ComboBox1, *ComboBox4, app_.state.DrawCount());
  MultiFreqFrom = range.From;
  MultiFreqTo = range.To;
  {
    // The inner block ends the animation as soon as the count is done, and also when StrToInt
    // raises.
    const BusyAnimation busy(*Animate1);
    // The chosen numbers are read when the first draw is examined: over a range of no draw a text that is
    // no whole number goes unnoticed. Any whole number is taken; one outside 1..90 never matches.
    std::array<int, 6> chosen{};
    if (!range.Empty()) {
      for (std::size_t k = 0; k < 6; ++k) chosen[k] = ui::StrToInt(Entries()[k]->Text());
    }
    MultiFreq = groups::CountCooccurrences(app_.state.table, chosen, range.From, range.To);
  }
  // Keeps the texts this result belongs to, so the report stays right when the boxes are edited
  // afterwards.
  computedFor_.clear();
  for (const ui::Edit* e : Entries()) computedFor_.push_back(e->Text());

  std::vector<std::string> items;
  for (int number : MultiFreq.order) {
    // Only the number in Edit7 is left out; numbers typed in the other boxes stay in the list.
    if (std::to_string(number) != Edit7->Text()) items.push_back(std::to_string(number));
  }
  ComboBox3->Items.Assign(std::move(items));
  for (std::size_t k = 0; k < ris.size(); ++k) ris[k]->Caption = std::to_string(MultiFreq.order[k]);
  ComboBox3->Enabled = true;
  ComboBox3->SetText("seleziona numero");
  dalla->Caption = ComboBox1->Text();
  alla->Caption = ComboBox4->Text();

  Chart2->Bars.clear();
  for (std::size_t k = 0; k < 10; ++k) {
    const std::string label = std::to_string(MultiFreq.order[k]);
    // Edit7's number gets no bar, so nine bars remain when it ranks among the first ten. Colours
    // follow the rank, not the bar's place: k 0 to 2 red, 3 to 5 blue, the rest green.
    if (label == Edit7->Text()) continue;
    const ui::Color colour = k < 3 ? ui::clRed : k < 6 ? ui::clBlue : ui::clGreen;
    Chart2->Bars.push_back({label, static_cast<double>(MultiFreq.rankedCount[k]), colour});
  }
  // Has to come last: the click shows the details of ris[0], which needs the new captions, counts
  // and range.
  SpeedButton1->Click();
}

// Looks the number up in the stored result without counting again. fromList is true when the text
// came from ComboBox3 itself, which then needs no rewriting; a number outside 1..90 gets a message
// and leaves the figures as they were.
void TForm8::MultiFreqShowDetails(const std::string& text, bool fromList) {
  numero->Caption = text;
  const int n = ui::StrToInt(text);
  if (n < 1 || n > 90) {
    ShowMessage(app_, "Attenzione: scegli un numero da 1 a 90");
    return;
  }
  const int count = MultiFreq.count[static_cast<std::size_t>(n)];
  const int delay = MultiFreq.delay[static_cast<std::size_t>(n)];
  volte->Caption = std::to_string(count);
  int typed = 0;
  // "0" stands for a box left empty, so 5, 12 and four zeros give 2.
  for (const ui::Edit* e : Entries()) typed += e->Text() == "0" ? 0 : 1;
  quantii->Caption = std::to_string(typed);
  // A number never drawn together with the chosen ones has no mean gap and no last pair draw.
  const int length = MultiFreqTo >= MultiFreqFrom ? MultiFreqTo - MultiFreqFrom + 1 : 0;
  // Whole-number division: 7 companion draws in a range of 100 give a mean gap of 14.
  frequenza->Caption = count == 0 ? "-" : std::to_string(length / count);
  ritardo->Caption = std::to_string(delay);
  // Set before the browser moves, because MultiFreqMarkDrawNumbers compares the draw's numbers
  // with this text.
  if (!fromList) ComboBox3->SetText(text);
  if (count > 0) {
    // Emptying the field first makes the next text a change even when it already held that draw.
    // With the range ending at 200 and a delay of 5, the browser is sent to draw 195, the last one
    // with the pair.
    Edit1->SetText("");
    Edit1->SetText(std::to_string(MultiFreqTo - delay));
  } else {
    // There is no pair draw to go to, so the marks are redone on the draw already in view.
    MultiFreqMarkDrawNumbers();
  }
  if (count == 0) {
    Label30->Caption = "-";
    Label30->Font.Color = ui::clBlue;
  } else {
    // Mean gap less present delay: 100 draws, 7 pairs and a delay of 20 give 14 - 20 = -6, shown
    // in green because the pair is later than its mean.
    const int ratio = length / count - delay;
    Label30->Caption = std::to_string(ratio);
    Label30->Font.Color = ratio < 0 ? ui::clGreen : ui::clBlue;
  }
  SpeedButton4->Visible = true;
  SpeedButton4->ShowHint = true;
  SpeedButton4->Hint = "Stampa i Risultati per il numero " + ComboBox3->Text();
}

void TForm8::ComboBox3Change() { MultiFreqShowDetails(ComboBox3->Text(), true); }

void TForm8::SpeedButton1Click() { MultiFreqShowDetails(ris[0]->Caption, false); }

// A number may stand in two cells (a result button and a typed number showing it): each click fills
// its own cell, and the number travels twice.
bool TForm8::Select(int number) {
  // Takes the first free cell. With no cell free the result is false, and the callers leave the
  // control red. Zero marks a free cell, which is why the click handlers turn away "0" before
  // coming here.
  for (int& cell : MultiFreqSelection) {
    if (cell == 0) {
      cell = number;
      ++MultiFreqSelectedCount;
      return true;
    }
  }
  return false;
}

// Frees one cell, so a number picked from two controls stays selected once. The others do not move
// up: 7, 12, 30 without 12 becomes 7, 0, 30, and the next Select fills the gap.
bool TForm8::Deselect(int number) {
  for (int& cell : MultiFreqSelection) {
    if (cell == number) {
      cell = 0;
      --MultiFreqSelectedCount;
      return true;
    }
  }
  return false;
}

// Does nothing when the number is not in the selection, so the colour and the count change
// together.
void TForm8::GiveBack(ui::Control& control, int number) {
  if (!Deselect(number)) return;
  control.Color = ui::clRed;
  SelectionChanged();
}

// Reads the count alone, so it must run after MultiFreqSelectedCount has been updated.
void TForm8::SelectionChanged() {
  const bool any = MultiFreqSelectedCount >= 1;
  for (ui::BitBtn* b : {BitBtn6, BitBtn17, BitBtn8}) b->Enabled = any;
  Label46->Caption = "Esporta " + std::to_string(MultiFreqSelectedCount) + " Numeri";
}

// The label's colour decides what the click means: red picks the number, maroon gives it back, and
// any other colour asks for the details, which need a finished run.
void TForm8::risClick(ui::Label& button) {
  if (button.Color == ui::clRed) {
    if (button.Caption == "0") {
      ShowMessage(app_, "Nessun numero da selezionare");
      return;
    }
    if (!Select(ui::StrToInt(button.Caption))) return;
    button.Color = ui::clMaroon;
    SelectionChanged();
    return;
  }
  if (button.Color == ui::clMaroon) {
    GiveBack(button, ui::StrToInt(button.Caption));
    return;
  }
  if (button.Caption == "00") {
    ShowMessage(app_, "Attenzione: devi prima inserire da 1 a 6 numeri nelle apposite caselle e premere calcola.");
    Edit7->SetFocus();
    return;
  }
  MultiFreqShowDetails(button.Caption, false);
}

void TForm8::EntryClick(ui::Edit& entry) {
  if (entry.Color == ui::clRed) {
    if (entry.Text() == "0") {
      ShowMessage(app_, "Nessun numero da selezionare");
      return;
    }
    const int number = ui::StrToInt(entry.Text());
    if (!Select(number)) return;
    // Remembered because EntryChange runs when the box already shows its new text, and the old
    // number is the one to free.
    entrySelected_[EntryIndex(entry)] = number;
    entry.Color = ui::clMaroon;
    SelectionChanged();
  } else if (entry.Color == ui::clMaroon) {
    GiveBack(entry, ui::StrToInt(entry.Text()));
  }
}

// A selected box whose text changes gives back the number it showed, as its deselection click would
// have done just before, so that the selection holds only numbers the selected controls show.
void TForm8::EntryChange(ui::Edit& entry) {
  if (entry.Color == ui::clMaroon) GiveBack(entry, entrySelected_[EntryIndex(entry)]);
}

// The box must be one of the six; for any other, find returns the end and the index would lie past
// the last box.
std::size_t TForm8::EntryIndex(const ui::Edit& entry) const {
  const auto entries = Entries();
  return static_cast<std::size_t>(std::find(entries.begin(), entries.end(), &entry) - entries.begin());
}

void TForm8::BitBtn13Click() {
  if (ris[0]->Caption == "00") {
    ShowMessage(app_,
                "Attenzione: prima di poter selezionare dei nueri da esportare devi  calcolare dei numeri tramite il "
                "pulsante 'Calcola'.");
    return;
  }
  if (BitBtn13->Font.Color == ui::clBlue) {
    BitBtn13->Font.Color = ui::clRed;
    ShowExportHint(app_,
                   "Clicca sui numeri in rosso per selezionare da 1 a 16 numeri da esportare ai \"Sistemi in "
                   "Sestine\", a \"Crea il Tuo Sistema Ridotto\" o a \"MemoranduM\"");
    // The viewer's marks are red as well; clearing them leaves that colour to the numbers that can
    // be picked.
    MultiFreqResetDrawColours();
    for (ui::Label* r : ris) r->Color = ui::clRed;
    for (ui::Edit* e : Entries()) {
      e->Color = ui::clRed;
      e->Font.Color = ui::clWhite;
      e->Cursor = ui::Cursor::HandPoint;
    }
    return;
  }
  BitBtn13->Font.Color = ui::clBlue;
  // Leaving the mode drops the picks: array and count are zeroed together before SelectionChanged
  // reads the count, and then the colours go back to normal.
  MultiFreqSelection.fill(0);
  MultiFreqSelectedCount = 0;
  SelectionChanged();
  for (ui::Label* r : ris) r->Color = ui::clGreen;
  for (ui::Edit* e : Entries()) {
    e->Color = ui::clWindow;
    e->Font.Color = ui::clWindowText;
    e->Cursor = ui::Cursor::Default;
  }
}

// Writes the current draw count into ComboBox4 when it shows the last-draw text, so the caller
// gets a number and the box itself changes too.
std::string TForm8::RangeEnd() {
  if (ComboBox4->Text() == kLastDrawText) ComboBox4->SetText(ui::IntToStr(app_.state.DrawCount()));
  return ComboBox4->Text();
}

// The whole selection goes to the builder, which refuses more than ten numbers.
bool TForm8::ExportToBuilder() {
  const std::vector<std::string> numbers = SelectionToBuilderSlots(MultiFreqSelection);
  return ExportToReducedSystem(
      app_, {numbers, kTitle, "Numeri Importati da \"" + std::string(kTitle) + "\"", [this] { return RangeEnd(); }});
}

void TForm8::BitBtn6Click() { ExportToBuilder(); }

void TForm8::BitBtn8Click() {
  ExportToSestine(
      app_, [this] { return ExportToBuilder(); }, kTitle, [this] { return RangeEnd(); });
}

void TForm8::BitBtn17Click() {
  const std::vector<int> cells(MultiFreqSelection.begin(), MultiFreqSelection.end());
  // After a complete export the button goes off; the next change of the selection turns it on
  // again while a number is still picked.
  if (ExportToMemorandum(app_, MemoNumberTexts(cells), kTitle).complete) BitBtn17->Enabled = false;
}

void TForm8::SpeedButton2Click() {
  ShowMessage(
      app_,
      "Scrivi da 1 a 6 numeri nelle apposite caselle bianche e premi il pulsante \"Calcola\". Ti verranno "
      "mostrate le frequenze di tutti i numeri rispetto il gruppo di numeri da te inserito. I migliori dieci ti "
      "verranno indicati nei pulsanti verdi e nel grafico. Cliccando sui pulsanti verdi potrai accedere alle "
      "statistiche di ogni singola coppia di numeri. Una volta calcolati i numeri potrai selezionarli ed "
      "esportarli ai sistemi o a Memorandum.");
}

// The report names the number whose details are shown and the numbers and range they were computed for.
void TForm8::SpeedButton4Click() {
  const std::string ruler = report::Ruler(report::kRulerWide);
  const std::string indent(24, ' ');
  std::string typed;
  // Boxes left empty at the run appear as zeros, for example "5 12 0 0 0 0".
  for (std::size_t k = 0; k < computedFor_.size(); ++k) typed += (k == 0 ? "" : " ") + computedFor_[k];
  std::string best;
  for (std::size_t k = 0; k < ris.size(); ++k) best += (k == 0 ? "" : " ") + ris[k]->Caption;
  // The figures come from the captions on screen, not from MultiFreq, so the page matches the
  // details last shown.
  const std::vector<std::string> lines = {
      ruler,
      indent + "Frequenze su Più Numeri - i Risultati per il numero " + numero->Caption,
      indent + "Calcolati dalla Estrazione Numero " + dalla->Caption + " alla Estrazione Numero " + alla->Caption,
      ruler,
      "",
      "",
      "Calcoli Eseguiti sui Numeri: " + typed,
      "",
      "Il numero " + numero->Caption + " si è accoppiato " + volte->Caption + " volte con i " + quantii->Caption +
          " numeri da te indicati.",
      "La frequenza di sortita di coppia è: " + frequenza->Caption,
      "Il ritardo di sortita di coppie è: " + ritardo->Caption,
      "Il rapporto Frequenza - Ritardo è: " + Label30->Caption,
      "",
      "",
      "I Numeri che Hanno Maggiore Frequenza di Uscita con i " + quantii->Caption + " Numeri da te inseriti sono:",
      best,
      "",
      "",
      "",
      report::Footer(app_, "Frequenze su Più Numeri forniti da Zandoria - by "),
  };
  report::Print(app_, lines);
}
