// The weekly best window's actions on its results: selection for export, the check in the ticket
// checker, the reports and the exports.
#include <vector>

#include "app/app.h"
#include "app/web_addresses.h"
#include "groups/weekly_best.h"
#include "groups/weekly_best_reports.h"
#include "groups/weekly_best_window.h"
#include "mainwindow/hint_window.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_export.h"
#include "systems/reduced_system_export.h"
#include "tickets/ticket_hand_over.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"

namespace {

// Acts on the two rankings shown in the window: the user picks numbers for export, has tickets
// checked, prints reports and sends the picks to other tools. A pick lives in three places that
// must change together: the label colour (purple outside selection mode, red free, maroon picked),
// the cells of WeeklySelection, where 0 means empty, and WeeklySelectionCount, which decides
// whether the export buttons are enabled. A first caption of "0" marks a ranking not yet
// calculated and stops its check and report. Each ranking carries its own draw, since the two can
// be computed at different draws.
constexpr const char* kTitle = "I Migliori della Settimana";
constexpr const char* kNothingToPrint = "Non ci sono dati da stampare";

std::string ExportCountText(int count) { return "Esporta " + ui::IntToStr(count) + " Numeri"; }

}  // namespace

// The button's font colour is the mode itself, with no separate flag, so recolouring it elsewhere
// would switch the mode.
bool TForm20::SelectionModeOn() const { return BitBtn14->Font.Color == ui::clRed; }

void TForm20::WeeklyUpdateExportButtons() {
  const bool any = WeeklySelectionCount > 0;
  for (ui::BitBtn* b : {BitBtn15, BitBtn16, BitBtn17}) b->Enabled = any;
}

// Toggles selection mode. One calculated ranking is enough to enter it; leaving it empties the
// cells and the count, so the next entry starts without picks.
void TForm20::BitBtn14Click() {
  if (i1->Caption == "0" && c1->Caption == "0") {
    ShowMessage(app_,
                "Attenzione: prima di poter selezionare dei nueri da esportare devi  calcolare dei numeri tramite i "
                "pulsanti 'Calcola...'.");
    return;
  }
  std::vector<ui::Label*> labels;
  for (ui::Label* l : DecadeLabels()) labels.push_back(l);
  for (ui::Label* l : AllLabels()) labels.push_back(l);
  if (!SelectionModeOn()) {
    BitBtn14->Font.Color = ui::clRed;
    ShowExportHint(app_,
                   "Clicca sui numeri in rosso per selezionare da 1 a 20 numeri da esportare ai \"Sistemi Sistemi in "
                   "Sestine\", a \"Crea il Tuo Sistema Ridotto\" o a \"MemoranduM\"");
    for (ui::Label* l : labels) {
      l->Color = ui::clRed;
      l->Cursor = ui::Cursor::HandPoint;
    }
    return;
  }
  BitBtn14->Font.Color = ui::clBlack;
  WeeklySelectionCount = 0;
  Label46->Caption = ExportCountText(0);
  for (ui::BitBtn* b : {BitBtn15, BitBtn16, BitBtn17}) b->Enabled = false;
  for (ui::Label* l : labels) {
    l->Color = ui::clPurple;
    l->Cursor = ui::Cursor::Default;
  }
  WeeklySelection.fill(0);
}

// A red label is picked, a maroon one released, and a click on any other colour does nothing,
// which keeps the labels inert outside selection mode.
void TForm20::ResultLabelClick(ui::Label& label) {
  const std::string text = label.Caption;
  if (label.Color == ui::clRed) {
    if (text == "0") {
      ShowMessage(app_, "Nessun Numero da Selezionare");
      return;
    }
    const int n = ui::StrToInt(text);
    // Both rankings can show the same number, so a number already held through another label is
    // refused. A release can therefore stop at the first matching cell.
    for (int cell : WeeklySelection) {
      if (cell == n) {
        ShowMessage(app_, "Attenzione: il numero " + text + " è già presente nella selezione");
        return;
      }
    }
    for (int& cell : WeeklySelection) {
      // The first empty cell may be a hole left by a release: after picking 12, 45 and 7,
      // releasing 45 and picking 80, the cells start 12, 80, 7. With no empty cell the click
      // changes nothing and the label stays red.
      if (cell != 0) continue;
      cell = n;
      label.Color = ui::clMaroon;
      ++WeeklySelectionCount;
      WeeklyUpdateExportButtons();
      Label46->Caption = ExportCountText(WeeklySelectionCount);
      return;
    }
    return;
  }
  if (label.Color != ui::clMaroon) return;
  const int n = ui::StrToInt(text);
  for (int& cell : WeeklySelection) {
    if (cell != n) continue;
    cell = 0;
    label.Color = ui::clRed;
    --WeeklySelectionCount;
    WeeklyUpdateExportButtons();
    Label46->Caption = ExportCountText(WeeklySelectionCount);
    return;
  }
}

// The tickets follow the count box's exact text: six terni of the first six numbers for "6", the
// smaller rows for "5" down to "2", and none for any other text (the list's own "7" to "10" too):
// then the checker's emptied tickets are checked as they are.
void TForm20::CheckInTicketChecker(const ui::Label& first, const std::array<std::string, 10>& shown, int draw) {
  if (first.Caption == "0") {
    ShowMessage(app_, "Devi prima calcolare i numeri");
    return;
  }
  std::vector<std::vector<std::string>> tickets;
  for (const auto& row : groups::WeeklyTicketPositions(ComboBox1->Text())) {
    std::vector<std::string>& ticket = tickets.emplace_back();
    // Positions count from 1: for "3", the row {2, 3} takes shown[1] and shown[2].
    for (int position : row) ticket.push_back(shown[static_cast<std::size_t>(position - 1)]);
  }
  ui::Edit& search = *app_.Form1->Edit7;
  // Emptied first, so that writing the draw changes the text even when the field already held that
  // number. The draw is set before the tickets are checked.
  search.SetText("");
  search.SetText(ui::IntToStr(draw));
  CheckWeeklyTickets(app_, tickets);
}

// The checks use the stored texts of a ranking, while the printed reports read the label captions.
void TForm20::BitBtn6Click() { CheckInTicketChecker(*i1, DecadeBestShown, DecadeShownDraw); }

void TForm20::BitBtn7Click() { CheckInTicketChecker(*c1, AllBestShown, AllShownDraw); }

namespace {

groups::ResultTexts Captions(const std::array<ui::Label*, 10>& labels) {
  groups::ResultTexts texts;
  for (std::size_t k = 0; k < labels.size(); ++k) texts[k] = labels[k]->Caption;
  return texts;
}

}  // namespace

void TForm20::BitBtn3Click() {
  if (i1->Caption == "0") {
    ShowMessage(app_, kNothingToPrint);
    return;
  }
  report::Print(
      app_, groups::WeeklyDecadeReport(Captions(DecadeLabels()), DecadeShownDraw, ReadWebAddresses(app_).MakerSiteUrl));
}

void TForm20::BitBtn4Click() {
  if (c1->Caption == "0") {
    ShowMessage(app_, kNothingToPrint);
    return;
  }
  report::Print(app_,
                groups::WeeklyAllReport(Captions(AllLabels()), AllShownDraw, ReadWebAddresses(app_).MakerSiteUrl));
}

void TForm20::BitBtn5Click() {
  if (i1->Caption == "0" || c1->Caption == "0") {
    ShowMessage(app_, "Non ci sono dati sufficienti per stampare");
    return;
  }
  // Both draws are passed on, so the report can name each one when they differ.
  report::Print(app_, groups::WeeklyBothReport(Captions(DecadeLabels()), DecadeShownDraw, Captions(AllLabels()),
                                               AllShownDraw, ReadWebAddresses(app_).MakerSiteUrl));
}

void TForm20::BitBtn18Click() {
  if (!SystemShown) {
    ShowMessage(app_, kNothingToPrint);
    return;
  }
  std::vector<std::string> memoLines;
  // The system is printed as the memo shows it, not worked out again from BestNumbers.
  for (int k = 0; k < Memo1->Lines.Count(); ++k) memoLines.push_back(Memo1->Lines[k]);
  report::Print(
      app_, groups::WeeklySystemReport(BestNumbers, BestNumbersDraw, memoLines, ReadWebAddresses(app_).MakerSiteUrl));
}

// The draw the exported numbers were computed at: that of the last computation.
std::string TForm20::ExportDraw() const { return ui::IntToStr(BestNumbersDraw); }

bool TForm20::ExportToBuilder() {
  const std::vector<std::string> numbers = SelectionToBuilderSlots(WeeklySelection);
  return ExportToReducedSystem(
      app_, {numbers, kTitle, std::string("Numeri Importati da '") + kTitle + "'", [this] { return ExportDraw(); }});
}

void TForm20::BitBtn15Click() { ExportToBuilder(); }

void TForm20::BitBtn16Click() {
  // ExportToSestine receives the builder export as a callable, so this button and BitBtn15 share
  // one way of preparing the numbers.
  ExportToSestine(
      app_, [this] { return ExportToBuilder(); }, kTitle, [this] { return ExportDraw(); });
}

void TForm20::BitBtn17Click() {
  std::vector<int> cells(WeeklySelection.begin(), WeeklySelection.end());
  const MemoExportResult result = ExportToMemorandum(app_, MemoNumberTexts(cells), "Migliori della Settimana");
  // A complete export switches the button off until the next pick or release, when
  // WeeklyUpdateExportButtons sets it again from the count. An incomplete export leaves it enabled
  // for another try.
  if (result.complete) BitBtn17->Enabled = false;
}
