// The ticket checker's draw browsing and its range check "Vai!".
#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "mainwindow/main_window.h"
#include "tickets/range_check.h"
#include "tickets/ticket_checker_window.h"
#include "ui/convert.h"

namespace {

// Puts the gauge back to 0 however the range check ends.
class GaugeReset {
 public:
  explicit GaugeReset(ui::Gauge& gauge) : gauge_(gauge) {}
  ~GaugeReset() { gauge_.Progress = 0; }
  GaugeReset(const GaugeReset&) = delete;
  GaugeReset& operator=(const GaugeReset&) = delete;

 private:
  ui::Gauge& gauge_;
};

}  // namespace

void TForm22::FormShow() {
  if (!rangeSet_) SetUpRange();
}

// The range boxes offer the last eleven draws, once, as soon as an archive is there.
void TForm22::SetUpRange() {
  const int count = app_.state.DrawCount();
  if (count < 1) return;
  UpDown1->Min = 1;
  UpDown1->Max = count;
  UpDown1->Position = std::max(1, count - 10);
  UpDown2->Min = 2;
  UpDown2->Max = count;
  UpDown2->Position = count;
  Edit1->SetText(std::to_string(UpDown1->Position));
  Edit3->SetText(std::to_string(UpDown2->Position));
  rangeSet_ = true;
}

void TForm22::SearchChange() {
  const std::string text = Edit7->Text();
  // A text that is no number ends here, and ends whoever wrote it: nothing moves, nothing is checked.
  app_.Form1->Edit7->SetTextEndingOnError(text);
  MirrorMainViewer();
  SpeedButton1->Visible = !text.empty();
}

void TForm22::SpeedButton1Click() {
  const std::string kept = Edit7->Text();
  if (kept == "1") {
    // Neither write below would change the field: have the main window show draw 1 all the same.
    ui::Edit& search = *app_.Form1->Edit7;
    if (search.Text() == "1") search.SetText("");
    search.SetText("1");
    MirrorMainViewer();
    return;
  }
  Edit7->SetText("1");
  Edit7->SetText(kept);
}

void TForm22::ClassListChange(ui::ComboBox& list) {
  Edit7->SetText(list.Text());
  SpeedButton1Click();
}

void TForm22::BitBtn11Click() {
  GaugeReset gaugeReset(*Gauge2);
  Gauge2->Progress = 0;
  ClearRangeLists();
  RangeClassTotals = {};

  // The window and the main window show the start draw, checked; a start below 1 reads as draw 1. A start
  // that is no number ends the check in the search, with the lists and totals already empty; so does a
  // ticket that is no number, in the check of the draw the search shows.
  const std::string startText = Edit1->Text();
  int typedStart = 0;
  const bool startIsNumber = ui::TryStrToInt(startText, typedStart);
  Edit7->SetTextEndingOnError(startIsNumber ? std::to_string(std::max(typedStart, 1)) : startText);
  if (!startIsNumber && !startText.empty()) ui::StrToInt(startText);
  SpeedButton1Click();

  // An end that is no number, and an empty start, end here with the start draw shown.
  const int end = ui::StrToInt(Edit3->Text());
  const int first = std::max(ui::StrToInt(startText), 1);

  // An end one below the start makes no pass and a summary of zeros; an end further back would give the
  // progress gauge a negative maximum, which the platform refuses with its range error: the lists and
  // totals stay empty, the start draw stays shown, and no summary is written.
  if (static_cast<long long>(end) - first + 1 < 0) {
    app_.ctx.ShowError("Attenzione: l'estrazione di arrivo non può precedere quella di partenza.");
    return;
  }

  SharedState& state = app_.state;
  const long long passes = std::min<long long>(static_cast<long long>(end) - first + 1, state.DrawCount());
  Gauge2->MaxValue = static_cast<int>(std::max<long long>(passes, 1));
  const tickets::RangeCheck range = tickets::CheckRange(state.table, ReadTickets(), state.main.ShownDraw,
                                                        static_cast<int>(passes), [this](int checked) {
                                                          Gauge2->Progress = checked;
                                                          app_.ctx.Repaint();
                                                        });
  RangeClassTotals = range.totals;
  for (int c = 0; c < tickets::kWinClassCount; ++c) {
    std::vector<std::string> items;
    for (const int d : range.draws[c]) items.push_back(std::to_string(d));
    if (items.empty()) continue;
    classLists_[c]->Items.Assign(items);
    classLists_[c]->SetText(items.back());
  }

  // Every pass but one at the archive's last draw moves on: the window ends on the draw after the
  // range, checked.
  if (range.passes > 0) {
    const int shown = range.lastChecked < state.DrawCount() ? range.lastChecked + 1 : range.lastChecked;
    if (shown != state.main.ShownDraw) {
      state.main.DrawPos = shown;
      state.main.ShownDraw = shown;
      app_.Form1->ShowDraw();
      MirrorMainViewer();
    }
  }
  WriteRangeSummary();
}
