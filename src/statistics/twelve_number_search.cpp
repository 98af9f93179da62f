// The twelve-number search window.
#include "statistics/twelve_number_search.h"

#include <string>
#include <vector>

#include "app/app.h"
#include "mainwindow/hint_window.h"
#include "memorandum/memorandum_export.h"
#include "windowkit/busy_animation.h"
#include "windowkit/draw_range.h"
#include "windowkit/layout.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"

namespace {

constexpr const char* kCaption = "Zandoria - Ritardi e Frequenze di 12 Numeri";
constexpr const char* kExportHint =
    "Clicca sui numeri in rosso per selezionare da 1 a 20 numeri da esportare ai \"Sistemi in Sestine\", a \"Crea il "
    "Tuo Sistema Ridotto\" o a \"MemoranduM\"";

}  // namespace

// Three paths meet in this window: button1Click searches and fills the five result blocks, the
// draw panel calls HighlightTwelveMatches for its draw, and BitBtn13 switches on the mode in which
// a click on an entry selects it. TwelveSelection carries that choice from EntryClick to
// BitBtn17Click.
TForm4::TForm4(App& app) : ui::Form(app.ctx, "TForm4", "Form4"), DrawBrowserPanel(app, *this), app_(app) {
  Caption = kCaption;
  SetBounds(0, 0, 768, 560);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;
  OnShow = [this] { FormShow(); };

  DrawBrowserPanel::Names names;
  names.searchErrorEnds = true;  // letters in the search or a hit list leave the panel as it was
  BuildDrawBrowser(
      this, 8, 8, [this] { HighlightTwelveMatches(); }, names);

  auto* entriesPanel = Make<ui::Panel>(this, "Panel1", 226, 8, 340, 92);
  auto* entriesHeader = Make<ui::Label>(entriesPanel, "Label1", 8, 6, 200, 13);
  entriesHeader->Caption = "Inserisci i Numeri da Cercare";
  entriesHeader->Font.Style = ui::fsBold;
  // Pointers to the members let one loop create the controls and set the fields. Position i has to
  // be Edit(i + 9), because the loop forms the control's name that way.
  ui::Edit** entries[] = {&Edit9,  &Edit10, &Edit11, &Edit12, &Edit13, &Edit14,
                          &Edit15, &Edit16, &Edit17, &Edit18, &Edit19, &Edit20};
  for (int i = 0; i < 12; ++i) {
    ui::Edit* e =
        Make<ui::Edit>(entriesPanel, "Edit" + std::to_string(i + 9), 10 + (i % 6) * 54, 28 + (i / 6) * 30, 40, 24);
    e->Font.Size = 10;
    e->Font.Style = ui::fsBold;
    e->Alignment = ui::Alignment::Center;
    e->OnChange = [this] { EntryChange(); };
    e->OnClick = [this, e] { EntryClick(*e); };
    *entries[i] = e;
  }

  button1 = Make<ui::Button>(this, "button1", 576, 14, 110, 30);
  button1->Caption = "Cerca";
  button1->OnClick = [this] { button1Click(); };
  Animate1 = Make<ui::Animate>(this, "Animate1", 692, 14, 36, 30);
  Animate1->Clip = "FindFile";
  Animate1->Visible = false;
  BitBtn5 = kit::MakeHelpButton(*this, this, "BitBtn5", 734, 18, 23, 21);
  BitBtn5->OnClick = [this] { BitBtn5Click(); };

  // Each caption has its own room beside or above its box, so neither covers the other.
  auto* rangePanel = Make<ui::Panel>(this, "Panel2", 576, 46, 182, 60);
  const kit::RangeBoxes range =
      kit::MakeRangeBoxes(*this, rangePanel,
                          {.from = {"ComboBox6", 4, 16, 174},
                           .to = {"ComboBox7", 82, 37, 96},
                           .fromCaption = {"Label2", 4, 2, "Effettua il calcolo dalla estrazione", 174},
                           .toCaption = {"Label3", 4, 40, "alla estrazione", 76}});
  ComboBox6 = range.from;
  ComboBox7 = range.to;

  struct Row {
    const char* header;
    const char* caption;
    const char* count;
    const char* delay;
    const char* frequency;
    const char* list;
  };
  // The row index is also the index into countLabels_, delayLabels_, freqLabels_ and hitLists_, so
  // this order has to match the TwelveClass values. The combo numbers do not follow it: the
  // Cinque+1 row has ComboBox5 and the Sei row ComboBox4.
  const Row rows[kTwelveClassCount] = {
      {"I RISULTATI DEI TRE", "Tre nelle seguenti estrazioni", "trea", "rit", "freq", "ComboBox1"},
      {"I RISULTATI DEI QUATTRO", "Quattro nelle seguenti estrazioni", "quattroa", "rit2", "freq2", "ComboBox2"},
      {"I RISULTATI DEI CINQUE", "Cinque nelle seguenti estrazioni", "cinquea", "rit3", "freq3", "ComboBox3"},
      {"I RISULTATI DEI CINQUE+1", "Cinque+1 nelle seguenti estrazioni", "cinqueab", "rit3b", "freq3b", "ComboBox5"},
      {"I RISULTATI DEI SEI", "Sei nelle seguenti estrazioni", "seia", "rit4", "freq4", "ComboBox4"},
  };
  for (int c = 0; c < kTwelveClassCount; ++c) {
    const int y = 108 + c * 84;
    const std::string n = std::to_string(c);
    auto* header = Make<ui::Panel>(this, "Panel" + std::to_string(3 + c), 226, y, 532, 20);
    header->Caption = rows[c].header;
    header->Color = ui::clNavy;
    header->Font.Color = ui::clWhite;
    header->Font.Style = ui::fsBold;
    // A block uses four label names: c = 0 takes Label50 to Label53 and c = 4 takes Label66 to
    // Label69, which leaves Label70 free for the export panel.
    auto* came = Make<ui::Label>(this, "Label" + std::to_string(50 + c * 4), 234, y + 30, 60, 13);
    came->Caption = "Sono usciti";
    countLabels_[c] = Make<ui::Label>(this, rows[c].count, 296, y + 30, 40, 13);
    auto* caption = Make<ui::Label>(this, "Label" + std::to_string(51 + c * 4), 340, y + 30, 200, 13);
    caption->Caption = rows[c].caption;
    hitLists_[c] = Make<ui::ComboBox>(this, rows[c].list, 550, y + 26, 120, 21);
    auto* delayCaption = Make<ui::Label>(this, "Label" + std::to_string(52 + c * 4), 234, y + 54, 110, 13);
    delayCaption->Caption = "Il ritardo attuale e' ";
    delayLabels_[c] = Make<ui::Label>(this, rows[c].delay, 346, y + 54, 40, 13);
    auto* freqCaption = Make<ui::Label>(this, "Label" + std::to_string(53 + c * 4), 392, y + 54, 90, 13);
    freqCaption->Caption = "la frequenza e' ";
    freqLabels_[c] = Make<ui::Label>(this, rows[c].frequency, 484, y + 54, 40, 13);
    for (ui::Label* l : {countLabels_[c], delayLabels_[c], freqLabels_[c]}) {
      l->Caption = "0";
      l->Font.Style = ui::fsBold;
      l->Font.Color = ui::clRed;
    }
    WatchHitList(hitLists_[c]);
  }
  // The named members point to the same controls as the arrays, so a text set through one is seen
  // through the other.
  trea = countLabels_[kTre];
  quattroa = countLabels_[kQuattro];
  cinquea = countLabels_[kCinque];
  cinqueab = countLabels_[kCinquePiuUno];
  seia = countLabels_[kSei];
  rit = delayLabels_[kTre];
  rit2 = delayLabels_[kQuattro];
  rit3 = delayLabels_[kCinque];
  rit3b = delayLabels_[kCinquePiuUno];
  rit4 = delayLabels_[kSei];
  freq = freqLabels_[kTre];
  freq2 = freqLabels_[kQuattro];
  freq3 = freqLabels_[kCinque];
  freq3b = freqLabels_[kCinquePiuUno];
  freq4 = freqLabels_[kSei];
  ComboBox1 = hitLists_[kTre];
  ComboBox2 = hitLists_[kQuattro];
  ComboBox3 = hitLists_[kCinque];
  ComboBox5 = hitLists_[kCinquePiuUno];
  ComboBox4 = hitLists_[kSei];

  auto* exportPanel = Make<ui::Panel>(this, "Panel8", 8, 280, 209, 168);
  auto* exportHeader = Make<ui::Label>(exportPanel, "Label70", 8, 6, 190, 13);
  exportHeader->Caption = "Esporta i Numeri";
  exportHeader->Font.Style = ui::fsBold;
  BitBtn13 = kit::MakeBitBtn(*this, exportPanel, "BitBtn13", 8, 24, 193, 25, "Seleziona i Numeri");
  BitBtn13->Enabled = false;
  // The font colour is the mode switch, not decoration: BitBtn13Click takes blue to mean that
  // selection is off.
  BitBtn13->Font.Color = ui::clBlue;
  BitBtn13->OnClick = [this] { BitBtn13Click(); };
  Label46 = Make<ui::Label>(exportPanel, "Label46", 8, 56, 190, 13);
  Label46->Caption = "Esporta 0 Numeri";
  BitBtn6 = kit::MakeBitBtn(*this, exportPanel, "BitBtn6", 8, 76, 193, 25, "Esporta a Crea Tuo Sistema");
  BitBtn7 = kit::MakeBitBtn(*this, exportPanel, "BitBtn7", 8, 106, 193, 25, "Esporta a Sistemi in Sestine");
  BitBtn17 = kit::MakeBitBtn(*this, exportPanel, "BitBtn17", 8, 136, 193, 25, "Esporta a MemoranduM");
  for (ui::BitBtn* b : {BitBtn6, BitBtn7, BitBtn17}) b->Enabled = false;
  BitBtn17->OnClick = [this] { BitBtn17Click(); };

  auto* printPanel = Make<ui::Panel>(this, "Panel9", 8, 454, 209, 60);
  auto* printHeader = Make<ui::Label>(printPanel, "Label71", 8, 6, 190, 13);
  printHeader->Caption = "Stampa";
  printHeader->Font.Style = ui::fsBold;
  BitBtn8 = kit::MakeBitBtn(*this, printPanel, "BitBtn8", 8, 26, 193, 25, "Stampa i Risultati");
  BitBtn8->Enabled = false;
  BitBtn8->OnClick = [this] { BitBtn8Click(); };
}

// Screen order, Edit9 first; the search and the printed report take the numbers in this order.
std::array<ui::Edit*, 12> TForm4::Entries() const {
  return {Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, Edit15, Edit16, Edit17, Edit18, Edit19, Edit20};
}

int TForm4::CountEnteredNumbers() const {
  int n = 0;
  for (const ui::Edit* e : Entries()) n += e->Text().empty() ? 0 : 1;
  return n;
}

// With fewer than three filled entries it stops before anything shown is changed. Otherwise old
// marks, lists and frequencies go first, the search runs over the range, ShowResults writes the
// blocks and the panel moves to the last draw found.
void TForm4::button1Click() {
  if (CountEnteredNumbers() < 3) {
    ShowMessage(app_, "Attenzione, devi inserire almeno 3 numeri");
    Edit9->SetFocus();
    return;
  }
  BusyAnimation busy(*Animate1);
  ResetTwelveColours();
  for (int c = 0; c < kTwelveClassCount; ++c) {
    // ShowResults writes a frequency only for a class with hits, so without this reset a class
    // that now has none would keep the figure of the previous search. Counts and delays are
    // overwritten there in any case.
    freqLabels_[c]->Caption = "0";
    hitLists_[c]->Items.Clear();
    hitLists_[c]->SetText("");
  }

  const DrawRange range = ReadDrawRange(*ComboBox6, *ComboBox7, app_.state.DrawCount());
  std::vector<int> numbers;
  // With an empty range the entries are not converted, yet the search is still called, with no
  // numbers, so the old counts and delays are replaced by the same path.
  if (!range.Empty()) {
    for (const ui::Edit* e : Entries()) {
      if (!e->Text().empty()) numbers.push_back(ui::StrToInt(e->Text()));
    }
  }
  const TwelveSearchResult result = SearchTwelveNumbers(app_.state.table, numbers, range.From, range.To);
  ShowResults(result);
  BitBtn8->Enabled = true;

  // A search that found no draw leaves the panel where it is.
  if (result.lastHitDraw > 0) {
    TwelveLastHitDraw = result.lastHitDraw;
    Edit7->SetText(std::to_string(TwelveLastHitDraw));
    SpeedButton3->Click();
    // Has to come after ShowResults, which may have put the word Estrazioni into this box.
    ComboBox1->SetText(std::to_string(TwelveLastHitDraw));
  }
}

// Expects the lists and frequencies to be cleared by button1Click. The count shown is that of the
// combinations, while hits decides whether there is a frequency to write; without hits the 0
// stays.
void TForm4::ShowResults(const TwelveSearchResult& result) {
  for (int c = 0; c < kTwelveClassCount; ++c) {
    const TwelveClassResult& r = result.classes[c];
    countLabels_[c]->Caption = std::to_string(r.combinations);
    delayLabels_[c]->Caption = std::to_string(r.delay);
    if (r.hits > 0) freqLabels_[c]->Caption = std::to_string(r.frequency);
    std::vector<std::string> items;
    for (int d : r.draws) items.push_back(std::to_string(d));
    hitLists_[c]->Items.Assign(std::move(items));
    if (countLabels_[c]->Caption != "0") hitLists_[c]->SetText("Estrazioni");
  }
}

void TForm4::BitBtn5Click() {
  ShowMessage(
      app_,
      "Scrivi da 2 a 12 numeri e clicca 'Cerca', ti verranno mostrati tutti i risultati ottenuti. Il calcolo verrà "
      "effettuato nel range di estrazioni da te indicato nelle apposite finestre. Poi avrai modo di vedere in quali "
      "estrazioni sono sortiti i vari tre, quattro etc. scegliendo le estrazioni da visualizzare dalle apposite "
      "finestre a comparsa. Inoltre potrai selezionare e esportare i numeri inseriti nei sistemi o in MemoranduM e "
      "avrai anche modo di stampare i risultati.");
}

// In selection mode the entries' colours hold state: EntryClick reads red as selectable and maroon
// as selected. Repainting them when the panel shows another draw would lose that, so the method
// then stops after the panel's fields.
void TForm4::ResetTwelveColours() {
  for (ui::Edit* e : ViewerNumbers()) e->Color = ui::clWindow;
  if (SelectionOn()) return;
  for (ui::Edit* e : Entries()) e->Color = ui::clWindow;
}

// Compares as text, so an entry has to be written as the panel writes the number. A match turns
// the panel's field red and, outside selection mode, the entry yellow.
void TForm4::HighlightTwelveMatches() {
  ResetTwelveColours();
  const bool markEntries = !SelectionOn();
  for (ui::Edit* entry : Entries()) {
    // An empty entry would equal an empty field of the panel and mark it.
    if (entry->Text().empty()) continue;
    for (ui::Edit* number : ViewerNumbers()) {
      if (entry->Text() != number->Text()) continue;
      number->Color = ui::clRed;
      if (markEntries) entry->Color = ui::clYellow;
    }
  }
}

void TForm4::EntryChange() { BitBtn13->Enabled = TwelveEntriesChanged(); }

// TwelveSelection holds copies of the numbers, so after an edit it could contain one that is no
// longer in the entries. A change in selection mode therefore ends the mode, which clears the
// selection. In EntryChange this happens before BitBtn13 gets its new Enabled value.
bool TForm4::TwelveEntriesChanged() {
  if (SelectionOn()) BitBtn13->Click();
  return CountEnteredNumbers() > 0;
}

void TForm4::UpdateTwelveExportButtons() {
  const bool any = TwelveSelectedCount >= 1;
  for (ui::BitBtn* b : {BitBtn6, BitBtn7, BitBtn17}) b->Enabled = any;
}

void TForm4::ShowSelectedCount() { Label46->Caption = "Esporta " + std::to_string(TwelveSelectedCount) + " Numeri"; }

// Zero marks a free slot. Slots and count are reset together before the label and the buttons are
// refreshed, as both of those follow the count.
void TForm4::ClearSelection() {
  TwelveSelection.fill(0);
  TwelveSelectedCount = 0;
  ShowSelectedCount();
  UpdateTwelveExportButtons();
}

// Turning selection on paints the entries red, which is what makes EntryClick react; turning it
// off clears the choice and restores their look. TwelveEntriesChanged and FormShow end the mode by
// clicking this button, so they share this cleanup.
void TForm4::BitBtn13Click() {
  if (BitBtn13->Font.Color == ui::clBlue) {
    BitBtn13->Font.Color = ui::clRed;
    ShowExportHint(app_, kExportHint);
    ResetTwelveColours();
    for (ui::Edit* e : Entries()) {
      e->Color = ui::clRed;
      e->Font.Color = ui::clWhite;
      e->Cursor = ui::Cursor::HandPoint;
    }
    return;
  }
  BitBtn13->Font.Color = ui::clBlue;
  ClearSelection();
  for (ui::Edit* e : Entries()) {
    e->Color = ui::clWindow;
    e->Font.Color = ui::clWindowText;
    e->Cursor = ui::Cursor::Default;
  }
}

// The entry's colour decides; with any but red or maroon the click does nothing. In an empty
// selection, a click on a red 7 stores 7 in the first zero slot, turns the entry maroon and makes
// the count 1. The next click finds the 7, sets its slot to zero, turns the entry red and makes
// the count 0.
void TForm4::EntryClick(ui::Edit& entry) {
  if (entry.Color == ui::clRed) {
    if (entry.Text().empty()) {
      ShowMessage(app_, "Nessun numero da selezionare");
      return;
    }
    int* slot = nullptr;
    for (int& s : TwelveSelection) {
      if (s == 0) {
        slot = &s;
        break;
      }
    }
    // With no free slot, colour and count stay as they were and still agree with the stored
    // numbers.
    if (slot == nullptr) return;
    *slot = ui::StrToInt(entry.Text());
    entry.Color = ui::clMaroon;
    ++TwelveSelectedCount;
  } else if (entry.Color == ui::clMaroon) {
    const int number = ui::StrToInt(entry.Text());
    int* slot = nullptr;
    // Two entries with the same number have a slot each, so it does not matter which one is freed.
    // Gaps may remain: 7, 12, 30 without 12 becomes 7, 0, 30, and the next number selected takes
    // the gap.
    for (int& s : TwelveSelection) {
      if (s == number) {
        slot = &s;
        break;
      }
    }
    if (slot == nullptr) return;
    *slot = 0;
    entry.Color = ui::clRed;
    --TwelveSelectedCount;
  } else {
    return;
  }
  UpdateTwelveExportButtons();
  ShowSelectedCount();
}

void TForm4::FormShow() {
  // Opening the window starts with no selection: the mode, the entries and the export buttons follow.
  if (SelectionOn()) {
    // Selection is on, so this click takes the switching-off half of BitBtn13Click, which calls
    // ClearSelection itself.
    BitBtn13->Click();
  } else {
    ClearSelection();
  }
}

// Reads the figures back from the labels and runs no search, so the report repeats the results on
// show. The cls of a block is the index into the label arrays.
void TForm4::BitBtn8Click() {
  const std::string ruler = report::Ruler(report::kRulerWide);
  const std::string indent(46, ' ');
  std::string numbers = Edit9->Text();
  for (const ui::Edit* e : Entries()) {
    if (e != Edit9) numbers += " " + e->Text();
  }
  std::vector<std::string> lines = {
      ruler,
      indent + kCaption,
      indent + "Calcolati dalla Estrazione Numero " + ComboBox6->Text() + " alla Estrazione Numero " +
          ComboBox7->Text(),
      ruler,
      "",
      "",
      "Calcoli Eseguiti sui Numeri: ",
      numbers,
      "",
  };
  struct Block {
    const char* title;
    const char* name;
    TwelveClass cls;
  };
  const Block blocks[] = {{"I Risultati dei Tre: ", "Tre", kTre},
                          {"I Risultati delle Quattro: ", "Quattro", kQuattro},
                          {"I Risultati dei Cinque: ", "Cinque", kCinque},
                          {"I Risultati dei Cinque+1: ", "Cinque+1", kCinquePiuUno},
                          {"I Risultati dei Sei: ", "Sei", kSei}};
  for (const Block& b : blocks) {
    lines.push_back(b.title);
    lines.push_back("Sono usciti " + countLabels_[b.cls]->Caption + " " + b.name);
    lines.push_back("Il ritardo attuale è " + delayLabels_[b.cls]->Caption + ", la frequenza è " +
                    freqLabels_[b.cls]->Caption);
    lines.push_back("");
  }
  lines.push_back("");
  lines.push_back("");
  lines.push_back(report::Footer(app_, "Ritardi e Frequenze di 12 Numeri calcolati con Zandoria - by "));
  report::Print(app_, lines);
}

// The sender's name carries the Cinque+1 hit list as it stands.
void TForm4::BitBtn17Click() {
  // Free slots go along as zeros, in slot order: a choice of 7 and 30 can be passed on as 7, 0,
  // 30.
  const std::vector<int> selection(TwelveSelection.begin(), TwelveSelection.end());
  const std::string source = "Ritardi e Frequenze di 12 Numeri " + ComboBox5->Text();
  // A complete export switches the button off, so a second click does not send the same choice
  // again; an incomplete one leaves it enabled. The next change to the selection sets it anew
  // through UpdateTwelveExportButtons.
  if (ExportToMemorandum(app_, MemoNumberTexts(selection), source).complete) BitBtn17->Enabled = false;
}
