// The group windows' handlers: the catalogue on the window, search, ranking, best intervals,
// marking, report and exports.
#include "groups/group_stats_window.h"

#include <utility>

#include "app/app.h"
#include "groups/group_result_window.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_export.h"
#include "systems/reduced_system_export.h"
#include "systems/sestine_relay.h"
#include "systems/source_back_link.h"
#include "windowkit/busy_animation.h"
#include "windowkit/draw_range.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"
#include "windowkit/wait_question.h"
#include "windowkit/window_parts.h"

namespace {

// Sets a flag for the life of the guard, however the run ends.
class FlagGuard {
 public:
  // The destructor writes false instead of restoring the earlier value, so two guards on one flag
  // must not nest: the inner one would clear it while the outer run goes on. BitBtn6Click and
  // BitBtn8Click nest, but on different flags.
  explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagGuard() { flag_ = false; }
  FlagGuard(const FlagGuard&) = delete;
  FlagGuard& operator=(const FlagGuard&) = delete;

 private:
  // Held by reference, so the flag must outlive the guard; here both flags are members of the
  // window.
  bool& flag_;
};

ui::Font RunFont(const std::string& name, int size, ui::Color colour, unsigned style) {
  ui::Font f;
  f.Name = name;
  f.Size = size;
  f.Color = colour;
  f.Style = style;
  return f;
}

const ui::Color kHeadingGreen = ui::Rgb(0, 128, 0);

// One ranked entry as a paragraph of runs.
void AppendEntry(ui::RichEdit& memo, int place, const std::string& gap, const groups::RankEntry& e,
                 const groups::RankLabels& labels, int size) {
  const std::string face = "MS Sans Serif";
  memo.AppendRun(std::to_string(place), RunFont(face, size, ui::clBlack, ui::fsBold));
  memo.AppendRun(gap, RunFont(face, size, ui::clBlack, 0));
  memo.AppendRun(e.label, RunFont(face, size, ui::clRed, ui::fsBold));
  memo.AppendRun(labels.first, RunFont(face, size, ui::clBlack, 0));
  memo.AppendRun(std::to_string(e.key), RunFont(face, size, ui::clRed, ui::fsBold));
  memo.AppendRun(labels.second, RunFont(face, size, ui::clBlack, 0));
  memo.AppendRun(std::to_string(e.second), RunFont(face, size, ui::clRed, ui::fsBold));
  memo.AppendRun(labels.closing + "\n", RunFont(face, size, ui::clBlack, 0));
}

// The number of a viewer field, when it holds one.
bool ViewerNumber(const ui::Edit& e, int& n) { return ui::TryStrToInt(e.Text(), n); }

}  // namespace

// Form comes before DrawBrowserPanel in the base list, so the panel receives a form that is
// already constructed. The body reads kind_, not kind, because the parameter has been moved from.
GroupStatsWindow::GroupStatsWindow(App& app, const std::string& className, const std::string& name, Kind kind)
    : ui::Form(app.ctx, className, name), DrawBrowserPanel(app, *this), app_(app), kind_(std::move(kind)) {
  Caption = kind_.caption;
  SetBounds(0, 0, 639, 752);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;
  OnShow = [this] { FormShow(); };
  if (kind_.showsMainOnClose) {
    OnClose = [this](ui::CloseAction&) { app_.Form1->Show(); };
  }
  // The control pointers start as null and FillIntervals dereferences them, so the layout is built
  // first. Label54 is set last because FillIntervals writes the interval's name there, and the
  // kind's own first caption has to replace it.
  BuildLayout();
  FillIntervals();
  Label54->Caption = kind_.firstIntervalCaption;
}

// The search results are dropped: this exists to be timed by the wait questions, so nothing on the
// window changes.
void GroupStatsWindow::SearchGroupSlice(const groups::CatalogueGroup& group, int from, long long draws) const {
  // Both ends of the range are included, hence the minus one: from 101 with 1000 draws ends at
  // 1100.
  const int to = from + static_cast<int>(draws) - 1;
  for (const groups::CatalogueInterval& interval : group.intervals) {
    groups::SearchInterval(app_.state.table, interval.numbers, from, to);
  }
}

void GroupStatsWindow::ResetColours() {
  for (ui::Edit* e : ViewerNumbers()) e->Color = ui::clWindow;
  for (ui::Label* l : i) l->Font.Color = ui::clAqua;
}

// Works in two passes after wiping the old marks. The first turns a number label red when a viewer
// field holds the same number; the second colours the viewer fields whose text equals a label's
// caption.
void GroupStatsWindow::MarkHits() {
  ResetColours();
  const auto viewer = ViewerNumbers();
  for (ui::Label* l : i) {
    int value = 0;
    // A slot holding 0 is empty, so it must not count as a hit.
    if (!ui::TryStrToInt(l->Caption, value) || value == 0) continue;
    for (ui::Edit* e : viewer) {
      int drawn = 0;
      if (ViewerNumber(*e, drawn) && drawn == value) l->Font.Color = ui::clRed;
    }
  }
  for (std::size_t k = 0; k < viewer.size(); ++k) {
    for (ui::Label* l : i) {
      // The position in the viewer picks the colour: indexes 0 to 5 turn yellow, index 6 and later
      // fuchsia.
      if (viewer[k]->Text() == l->Caption) viewer[k]->Color = k < 6 ? ui::clYellow : ui::clFuchsia;
    }
  }
}

// button1Click takes its numbers from these hidden fields and not from the labels, so code that
// changes the labels has to call this before a search. There must be at least as many hidden
// fields as labels.
void GroupStatsWindow::StoreNumbers() {
  for (std::size_t k = 0; k < i.size(); ++k) hidden[k]->SetText(i[k]->Caption);
}

// Brings the window in line with the group selector: interval list, first interval, its numbers
// and the interval count used by the ranking. A group name not in the catalogue leaves those as
// they were, while the captions still follow the selectors. A group needs at least one interval,
// since front() is read unchecked.
void GroupStatsWindow::FillIntervals() {
  ResetColours();
  Label50->Caption = ComboBox12->Text();
  if (const groups::CatalogueGroup* g = groups::FindGroup(Catalogue(), ComboBox12->Text())) {
    std::vector<std::string> names;
    for (const auto& interval : g->intervals) names.push_back(interval.name);
    ComboBox8->Items.Assign(std::move(names));
    ComboBox8->SetText(g->intervals.front().name);
    IntervalCount = static_cast<int>(g->intervals.size());
    // The last label shows only for a group as wide as the row of labels. Its caption is filled
    // even when hidden, so an interval's numbers must have an entry for each label. The search
    // also stores this visibility to tell a full interval from a short one.
    i.back()->Visible = g->width == Slots();
    for (std::size_t k = 0; k < i.size(); ++k) i[k]->Caption = std::to_string(g->intervals.front().numbers[k]);
    StoreNumbers();
  }
  Label54->Caption = ComboBox8->Text();
  Label58->Caption = ComboBox12->Text();
}

// Puts the selected interval's numbers on the labels and in the hidden fields. If the group or
// interval is unknown, the colours are still reset but the previous numbers stay.
void GroupStatsWindow::ShowNumbers() {
  ResetColours();
  const groups::CatalogueGroup* g = groups::FindGroup(Catalogue(), ComboBox12->Text());
  const groups::CatalogueInterval* interval = g == nullptr ? nullptr : groups::FindInterval(*g, ComboBox8->Text());
  if (interval == nullptr) return;
  for (std::size_t k = 0; k < i.size(); ++k) i[k]->Caption = std::to_string(interval->numbers[k]);
  StoreNumbers();
}

void GroupStatsWindow::ComboBox8Change() {
  ShowNumbers();
  Label54->Caption = ComboBox8->Text();
  Label58->Caption = ComboBox12->Text();
}

// Searches the interval in the hidden fields over the chosen range and writes the outcome to the
// result rows. The ranking runs this same handler for its intervals and reads the captions back,
// so those must remain plain integers.
void GroupStatsWindow::button1Click() {
  SearchDone = true;
  ResetColours();
  for (int c = 0; c < groups::kGroupClassCount; ++c) {
    // The frequency is written below only for a class that came out, so without this reset a class
    // with no hits would keep the figure of the previous search.
    freqs_[c]->Caption = "0";
    lists_[c]->Items.Clear();
    lists_[c]->SetText("");
  }
  const BusyAnimation busy(*Animate1);
  const DrawRange range = ReadDrawRange(*ComboBox6, *ComboBox7, app_.state.DrawCount());
  std::vector<int> numbers;
  for (const ui::Edit* e : hidden) {
    // Blank fields are skipped, but an empty slot is stored as "0" and so reaches the search as 0,
    // just as it does in SearchGroupSlice.
    if (!e->Text().empty()) numbers.push_back(ui::StrToInt(e->Text()));
  }
  const groups::IntervalSearchResult r = groups::SearchInterval(app_.state.table, numbers, range.From, range.To);
  for (std::size_t c = 0; c < groups::kGroupClassCount; ++c) {
    counts_[c]->Caption = std::to_string(r.counts[c]);
    delays_[c]->Caption = std::to_string(r.delays[c]);
    if (r.counts[c] != 0) freqs_[c]->Caption = std::to_string(r.frequencies[c]);
    std::vector<std::string> items;
    for (int d : r.draws[c]) items.push_back(std::to_string(d));
    lists_[c]->Items.Assign(std::move(items));
    // The list's text doubles as a marker: further down, a list is enabled only if its text is not
    // empty, that is, if its class has draws to show.
    if (r.counts[c] != 0) lists_[c]->SetText("Estrazioni");
  }
  // A copy of what was searched, so that the report keeps naming this search after the user moves
  // the selectors. The empty braces are the numbers, filled on the next line from every label, the
  // hidden last one included.
  searched_ = {ComboBox12->Text(), ComboBox8->Text(), ComboBox6->Text(), ComboBox7->Text(), {}, i.back()->Visible};
  for (const ui::Label* l : i) searched_.numbers.push_back(l->Caption);
  RefreshPrintPanel();
  SetShadowed(Label2, Label34, ComboBox12->Text() + " " + ComboBox8->Text());
  for (ui::ComboBox* list : lists_) list->Enabled = !list->Text().empty();
  // FormShow takes an enabled up-down as the sign that the range end on screen should be kept. The
  // position and upDownAt_ are set together so that the next arrow is measured from the draw just
  // searched.
  UpDown1->Enabled = true;
  UpDown1->ShowHint = true;
  UpDown1->Position = range.To;
  upDownAt_ = range.To;
}

void GroupStatsWindow::RefreshPrintPanel() {
  // A ranking goes through many searches; without this return each would rewrite the panel and
  // enable printing in the middle of the run.
  if (RankingRunning) return;
  for (ui::Label* l : {Label13, Label15, Label19, Label21}) l->Font.Color = ui::clWhite;
  Label15->Caption = "del Gruppo " + ComboBox12->Text();
  Label13->Caption = "l'intervallo " + ComboBox8->Text();
  Label19->Caption = "Calcolati dall'Estrazione " + ComboBox6->Text();
  Label21->Caption = "all'Estrazione: " + ComboBox7->Text();
  SpeedButton3->Enabled = true;
}

// Empties the result rows and blocks printing. SearchDone and searched_ are left alone, so after a
// search it is the disabled button that holds the report back.
void GroupStatsWindow::ClearResults() {
  SetShadowed(Label2, Label34, "I Risultati della Ricerca");
  for (int c = 0; c < groups::kGroupClassCount; ++c) {
    counts_[c]->Caption = "0";
    delays_[c]->Caption = "0";
    freqs_[c]->Caption = "0";
    lists_[c]->Items.Clear();
    lists_[c]->SetText("");
    lists_[c]->Enabled = false;
  }
  Label13->Caption = "Stampa non";
  Label15->Caption = "Disponibile al Momento";
  Label19->Caption = "Calcolati dall'Estrazione xxxx";
  Label21->Caption = "all'Estrazione xxxx";
  for (ui::Label* l : {Label13, Label15, Label19, Label21}) l->Font.Color = ui::clSilver;
  SpeedButton3->Enabled = false;
}

void GroupStatsWindow::ResetGroupWindow() {
  ComboBox12->SetText(ComboBox12->Items[0]);
  FillIntervals();
  ClearResults();
}

// Ranks the group's intervals by driving the window itself: it selects an interval, clicks the
// search and reads the result captions. It leaves its outcome in Ranking, which BitBtn8Click picks
// up after each click.
void GroupStatsWindow::BitBtn6Click() {
  const DrawRange range = ReadDrawRange(*ComboBox6, *ComboBox7, app_.state.DrawCount());
  // During a best-intervals run the question is skipped, because BitBtn8Click has already asked
  // once for the whole run; otherwise it could come up again for each group.
  if (kind_.rankingQuestion && !BestRunning) {
    const groups::CatalogueGroup* shown = groups::FindGroup(Catalogue(), ComboBox12->Text());
    // Asked from 11 seconds on: the wait of 11,000 draws at a thousand a second.
    const bool goAhead = AskBeforeLongWait(
        app_, range.Length(), std::chrono::seconds{10},
        [&](long long n) {
          if (shown != nullptr) SearchGroupSlice(*shown, range.From, n);
        },
        [](const WaitTime& t) {
          return "Attenzione: il seguente calcolo su Tutte le Ruote richiede circa " + std::to_string(t.seconds) +
                 " secondi. Vuoi Continuare?";
        });
    if (!goAhead) return;
  }
  const FlagGuard running(RankingRunning);
  Edit7->SetText("1");
  Edit7->SetText(ComboBox7->Text());

  GroupResultWindow& out = kind_.rankingWindow();
  // The loop indexes the selector's items by k, so the count is capped by the list as well as by
  // the catalogue.
  const int n = std::min(IntervalCount, ComboBox8->Items.Count());
  for (ui::ProgressBar* bar : {ProgressBar1, out.ProgressBar1}) {
    bar->Position = 0;
    bar->Min = 0;
    bar->Max = kind_.rankingBarsToCount ? n - 1 : 9;
    bar->Step = 1;
  }
  std::vector<groups::IntervalTally> tallies;
  for (int k = 0; k < n; ++k) {
    ProgressBar1->StepIt();
    out.ProgressBar1->StepIt();
    ComboBox8->SetText(ComboBox8->Items[k]);
    // The order matters: the text selects the interval, ShowNumbers copies its numbers to the
    // hidden fields, and only then does the click search them. Without this call each pass would
    // search the same numbers.
    ShowNumbers();
    button1->Click();
    tallies.push_back({ComboBox8->Items[k], ui::StrToInt(rit->Caption), ui::StrToInt(rit2->Caption),
                       ui::StrToInt(trea->Caption), ui::StrToInt(quattroa->Caption)});
  }
  // Cleared before the selectors are parsed, so settings that cannot be read leave an empty
  // ranking and not the one of the previous group.
  Ranking.clear();
  if (const auto settings = groups::ParseRankSettings(ComboBox10->Text(), ComboBox11->Text())) {
    Ranking = groups::RankIntervals(tallies, *settings);
    out.Memo1->Lines.Clear();
    // In a best-intervals run the ranking is needed just for its first entry, so it is neither
    // printed nor shown.
    if (!BestRunning) {
      ui::RichEdit& memo = *out.Memo1;
      memo.AppendRun("\n\n\n", RunFont("MS Sans Serif", 10, ui::clBlack, 0));
      memo.AppendRun(ComboBox12->Text() + "\n\n", RunFont("Arial Rounded MT Bold", 20, kHeadingGreen, ui::fsBold));
      const groups::RankLabels labels = groups::LabelsOf(*settings);
      for (std::size_t p = 0; p < Ranking.size(); ++p) {
        AppendEntry(memo, static_cast<int>(p) + 1, std::string(12, ' '), Ranking[p], labels, 10);
      }
      out.Show();
    }
  }
  ProgressBar1->Position = 0;
  out.ProgressBar1->Position = 0;
  out.Caption = Label50->Caption + " - " + ComboBox10->Text() + " di " + ComboBox11->Text();
  out.ComboBox10->SetText(ComboBox10->Text());
  out.ComboBox11->SetText(ComboBox11->Text());
  // Not every result window has a group selector, hence the null check.
  if (out.ComboBox12 != nullptr) out.ComboBox12->SetText(ComboBox12->Text());
  // The window stays on the ranked group, on its first interval, with nothing computed on screen: the
  // result window's selectors re-rank this group, and the report prints nothing it did not search.
  if (ComboBox8->Items.Count() > 0) ComboBox8->SetText(ComboBox8->Items[0]);
  ShowNumbers();
  Label54->Caption = ComboBox8->Text();
  ClearResults();
}

// Runs the ranking for each group in turn, keeps the first entry of each, then sorts and prints
// these winners. The wait is measured on a slice of the same work over the whole catalogue.
void GroupStatsWindow::BitBtn8Click() {
  const DrawRange range = ReadDrawRange(*ComboBox6, *ComboBox7, app_.state.DrawCount());
  const bool goAhead = AskBeforeLongWait(
      app_, range.Length(), kind_.bestAsksAbove,
      [&](long long n) {
        for (const groups::CatalogueGroup& g : Catalogue()) SearchGroupSlice(g, range.From, n);
      },
      [&](const WaitTime& t) {
        return "Il calcolo verrà eseguito su " + std::to_string(range.Length()) + " estrazioni e richiederà circa " +
               std::to_string(t.seconds) + " secondi (circa " + std::to_string(t.minutes) + " minuti e " +
               std::to_string(t.restSeconds) + " secondi). Vuoi Continuare?";
      });
  if (!goAhead) return;
  GroupResultWindow& out = kind_.bestWindow();
  {
    // The inner block ends the flag's life before ResetGroupWindow. While it is set, BitBtn6Click
    // asks nothing and prints nothing.
    const FlagGuard running(BestRunning);
    const int groupCount = static_cast<int>(Catalogue().size());
    out.ProgressBar1->Position = 0;
    out.ProgressBar1->Min = 0;
    out.ProgressBar1->Max = groupCount;
    out.ProgressBar1->Step = 1;
    std::vector<groups::RankEntry> best;
    for (int g = 0; g < groupCount; ++g) {
      out.ProgressBar1->StepIt();
      // Selector and catalogue are paired by index here, so the items of ComboBox12 must stand in
      // catalogue order or a winner would get another group's name.
      ComboBox12->SetText(ComboBox12->Items[g]);
      // Must come before the click: the ranking walks the interval list and IntervalCount that
      // this call sets for the group.
      FillIntervals();
      BitBtn6->Click();
      const std::string& name = Catalogue()[static_cast<std::size_t>(g)].name;
      if (Ranking.empty()) {
        // A group without a ranking still gets a line, with zeros and the interval on which
        // BitBtn6Click left the selector.
        best.push_back({name + " " + ComboBox8->Text(), 0, 0});
      } else {
        best.push_back({name + " " + Ranking.front().label, Ranking.front().key, Ranking.front().second});
      }
    }
    groups::SortByKey(best);
    ui::RichEdit& memo = *out.Memo1;
    memo.Lines.Clear();
    const ui::Font heading = RunFont("Arial Rounded MT Bold", 16, kHeadingGreen, ui::fsBold);
    memo.AppendRun("\n\n\n", RunFont("MS Sans Serif", 8, ui::clBlack, 0));
    memo.AppendRun("I Migliori Intervalli fra Tutti\n", heading);
    ui::Font sub = heading;
    sub.Size = 10;
    memo.AppendRun(ComboBox10->Text() + " di " + ComboBox11->Text() + "\n\n", sub);
    if (const auto settings = groups::ParseRankSettings(ComboBox10->Text(), ComboBox11->Text())) {
      const groups::RankLabels labels = groups::LabelsOf(*settings);
      for (std::size_t p = 0; p < best.size(); ++p) {
        AppendEntry(memo, static_cast<int>(p) + 1, " - ", best[p], labels, 8);
      }
    }
    out.Caption = "I Migliori Intervalli fra Tutti - Ordinati per " + ComboBox10->Text() + " di " + ComboBox11->Text();
    out.ComboBox10->SetText(ComboBox10->Text());
    out.ComboBox11->SetText(ComboBox11->Text());
    out.Show();
  }
  out.ProgressBar1->Position = 0;
  ResetGroupWindow();
}

// Builds the report from two sources: the names, range and numbers come from searched_, the
// figures from the result captions. They agree because a new search writes both.
void GroupStatsWindow::SpeedButton3Click() {
  if (!SearchDone) {
    ShowMessage(app_, "Attenzione: Per stampare devi prima impostare il gruppo, l'intervallo e cliccare 'Cerca'.");
    return;
  }
  const Searched& s = searched_;
  const std::string ruler = report::Ruler(report::kRulerWide);
  const std::string indent(24, ' ');
  std::string numbers = s.full ? kind_.bigNumbers : kind_.smallNumbers;
  // A short interval leaves out the last slot, which is hidden on the window: with seven labels
  // stored, the first six are printed.
  const std::size_t shown = s.full ? s.numbers.size() : s.numbers.size() - 1;
  for (std::size_t k = 0; k < shown; ++k) numbers += (k == 0 ? "" : " ") + s.numbers[k];
  // Rows are picked by class constant, not by position, so the order of the printed lines can
  // differ from the order on the window.
  auto resultLine = [&](const std::string& label, int c, const std::string& word) {
    const auto cls = static_cast<std::size_t>(c);
    return label + cameOut_[cls]->Caption + " " + counts_[cls]->Caption + word + "Il ritardo attuale e' " + " " +
           delays_[cls]->Caption + " " + "la frequenza e' " + " " + freqs_[cls]->Caption;
  };
  const std::vector<std::string> lines = {
      ruler,
      indent + "I Dati dell'Intervallo " + s.interval + " del Gruppo " + s.group,
      indent + "Calcolati dall'Estrazione " + s.from + " " + "all'Estrazione: " + s.to,
      ruler,
      "",
      "Gruppo: " + s.group,
      "Intervallo: " + s.interval,
      numbers,
      "",
      "",
      resultLine("SESTINE: ", groups::kSei, " Sestine "),
      "",
      resultLine("TERNI: ", groups::kTre, " Terni "),
      "",
      resultLine("QUATERNE: ", groups::kQuattro, " Quaterne "),
      "",
      resultLine("CINQUINE: ", groups::kCinque, " Cinquine "),
      "",
      "",
      "",
      "",
      report::Footer(app_, kind_.reportFooter),
  };
  report::Print(app_, lines);
}

// Reads the labels and not searched_, so the exports send the interval now on screen, whether or
// not it has been searched.
std::vector<std::string> GroupStatsWindow::ShownNumbers() const {
  std::vector<std::string> numbers;
  for (const ui::Label* l : i) {
    if (l->Caption != "0") numbers.push_back(l->Caption);
  }
  return numbers;
}

std::string GroupStatsWindow::RangeEnd() {
  if (ComboBox7->Text() == kLastDrawText) ComboBox7->SetText(ui::IntToStr(app_.state.DrawCount()));
  return ComboBox7->Text();
}

std::string GroupStatsWindow::MemoText() const {
  return kind_.memoTitle + " - " + ComboBox12->Text() + " - Intervallo: " + ComboBox8->Text();
}

// The range end is passed as a callback because RangeEnd may rewrite ComboBox7; that happens only
// if the export calls it. The result tells the callers whether they may go on.
bool GroupStatsWindow::ExportToBuilder() {
  const std::string label = kind_.builderText.empty() ? "Numeri Importati da: " + SenderKey(kind_.title)
                                                      : kind_.builderText + Label58->Caption + " " + Label54->Caption;
  return ExportToReducedSystem(app_, {ShownNumbers(), kind_.title, label, [this] { return RangeEnd(); }});
}

void GroupStatsWindow::BitBtn13Click() {
  // The export runs first and the relay is tested after it, so a value set during the export
  // counts. With the relay at 1 the window stays open.
  if (ExportToBuilder() && kind_.closesAfterExport && app_.state.reduced.SestineRelay != 1) Close();
}

// Two routes: through the builder, with ExportToBuilder handed over as a step to run, or straight
// to the sestine window. Only the direct route can close this window here, and only after an
// export that succeeded.
void GroupStatsWindow::BitBtn7Click() {
  if (!kind_.sestineDirect) {
    ExportToSestine(
        app_, [this] { return ExportToBuilder(); }, kind_.title, [this] { return RangeEnd(); });
    return;
  }
  if (!ExportNumbersToSestine(app_, ShownNumbers(), kind_.title, RangeEnd())) return;
  if (kind_.closesAfterExport) Close();
}

void GroupStatsWindow::BitBtn9Click() { ExportToMemorandum(app_, ShownNumbers(), MemoText()); }

void GroupStatsWindow::BitBtn5Click() { ShowMessage(app_, kind_.help); }

void GroupStatsWindow::FormShow() {
  button1->SetFocus();
  if (const groups::CatalogueGroup* g = groups::FindGroup(Catalogue(), ComboBox12->Text())) {
    IntervalCount = static_cast<int>(g->intervals.size());
  }
  if (UpDown1->Enabled) {
    // A range end that is no number is reported in the platform's error box; the window shows all the same.
    try {
      // The conversion throws before the assignment, so a bad text leaves the up-down where it
      // was.
      UpDown1->Position = ui::StrToInt(ComboBox7->Text());
    } catch (const ui::ConvertError& e) {
      app_.ctx.ShowError(e.Text());
    }
  } else {
    UpDown1->Position = app_.state.DrawCount();
    ComboBox7->SetText(kLastDrawText);
  }
  // Taken after both branches, so the remembered position matches the up-down whether it was set,
  // reset or left unchanged.
  upDownAt_ = UpDown1->Position;
}
