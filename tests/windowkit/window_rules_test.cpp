// The rules windows with a range of draws keep: where a range with nothing in it is refused, it is told
// and changes nothing; a job is asked about only when its real wait here is noticeable.
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "groups/best_cinquine_sestine_window.h"
#include "groups/best_group_intervals_window.h"
#include "groups/cinquine_sestine_results_window.h"
#include "groups/cinquine_sestine_window.h"
#include "groups/cooccurrence_window.h"
#include "groups/group_intervals_window.h"
#include "groups/groups_window.h"
#include "groups/spy_numbers_window.h"
#include "groups/weekly_best_window.h"
#include "mainwindow/main_window.h"
#include "methods/cabalistic_methods_window.h"
#include "methods/custom_method_window.h"
#include "methods/fortune_methods_window.h"
#include "methods/genie_method_window.h"
#include "statistics/all_final_digits_window.h"
#include "statistics/analysis_fixture.h"
#include "statistics/block_trends_window.h"
#include "statistics/decade_analysis_window.h"
#include "statistics/decade_statistics_window.h"
#include "statistics/delays_window.h"
#include "statistics/even_odd_summary_window.h"
#include "statistics/even_odd_window.h"
#include "statistics/final_digit_analysis_window.h"
#include "statistics/frequencies_window.h"
#include "statistics/twelve_number_search.h"
#include "systems/track_record_window.h"
#include "ui/ui.h"
#include "windowkit/draw_range.h"
#include "windowkit/wait_question.h"

namespace {

using analysistest::VariedDraws;

constexpr int kDraws = 20;

// Everything a user can see of some windows, to tell that an action changed nothing.
std::vector<std::string> Snapshot(const std::vector<ui::Form*>& forms) {
  std::vector<std::string> out;
  for (const ui::Form* form : forms) {
    for (const ui::Control* c : form->AllControls()) {
      std::string line = c->Name + "|" + c->Caption + "|" + std::to_string(c->Visible) + std::to_string(c->Enabled) +
                         "|" + std::to_string(static_cast<long long>(c->Color)) + "|" +
                         std::to_string(static_cast<long long>(c->Font.Color)) + "|" + c->Hint;
      if (const auto* e = dynamic_cast<const ui::Edit*>(c)) line += "|" + e->Text();
      if (const auto* m = dynamic_cast<const ui::Memo*>(c)) line += "|" + m->Lines.Text();
      if (const auto* b = dynamic_cast<const ui::ComboBox*>(c)) line += "|" + b->Text() + "|" + b->Items.Text();
      out.push_back(line);
    }
  }
  return out;
}

// A window's action on a range: its two boxes, what the user does first, the click, and the windows
// whose content the action may change.
struct RangeAction {
  const char* name;
  int minDraws;  // a back-test needs a draw after its first
  std::function<ui::ComboBox&(App&)> from;
  std::function<ui::ComboBox&(App&)> to;
  std::function<void(App&)> prepare;
  std::function<ui::Control&(App&)> button;
  std::function<std::vector<ui::Form*>(App&)> shows;
};

void PrintTo(const RangeAction& a, std::ostream* os) { *os << a.name; }

template <class W>
RangeAction Action(const char* name, W& (*window)(App&), ui::ComboBox* W::*from, ui::ComboBox* W::*to,
                   ui::Control* (*button)(W&), std::function<void(W&)> prepare = {}, int minDraws = 1,
                   std::function<std::vector<ui::Form*>(App&)> others = {}) {
  return {name,
          minDraws,
          [=](App& app) -> ui::ComboBox& { return *(window(app).*from); },
          [=](App& app) -> ui::ComboBox& { return *(window(app).*to); },
          [=](App& app) {
            if (prepare) prepare(window(app));
          },
          [=](App& app) -> ui::Control& { return *button(window(app)); },
          [=](App& app) {
            std::vector<ui::Form*> forms = {&window(app), app.Form1.get()};
            if (others) {
              for (ui::Form* f : others(app)) forms.push_back(f);
            }
            return forms;
          }};
}

template <class W, std::unique_ptr<W> App::*member>
W& Window(App& app) {
  return *(app.*member);
}

// The windows that refuse a range with nothing in it: the others show their own empty result.
std::vector<RangeAction> RangeActions() {
  return {
      Action<TForm32>("TrackRecord", Window<TForm32, &App::Form32>, &TForm32::ComboBox6, &TForm32::ComboBox7,
                      [](TForm32& w) -> ui::Control* { return w.BitBtn1; }),
      Action<TForm39>(
          "CabalisticBacktest", Window<TForm39, &App::Form39>, &TForm39::ComboBox2, &TForm39::ComboBox3,
          [](TForm39& w) -> ui::Control* { return w.BitBtn12; }, {}, 2),
  };
}

class EmptyRangeTest : public analysistest::AnalysisFixture, public ::testing::WithParamInterface<RangeAction> {
 protected:
  void SetUp() override { Load(VariedDraws(kDraws)); }
};

TEST_P(EmptyRangeTest, IsToldAndChangesNothing) {
  const RangeAction& a = GetParam();
  a.prepare(*app);
  struct EmptyCase {
    const char* from;
    const char* to;
  };
  std::vector<EmptyCase> cases = {{"15", "10"}, {"21", "Ultima Estrazione"}, {"Prima Estrazione", "0"}};
  if (a.minDraws == 2) cases.push_back({"12", "12"});
  for (const EmptyCase& c : cases) {
    a.from(*app).SetText(c.from);
    a.to(*app).SetText(c.to);
    const auto before = Snapshot(a.shows(*app));
    services.dialogs.messages.clear();
    User([&] { a.button(*app).UserClick(); });
    EXPECT_EQ(Messages(), std::vector<std::string>{EmptyRangeMessage(kDraws)}) << c.from << ".." << c.to;
    EXPECT_EQ(Snapshot(a.shows(*app)), before) << c.from << ".." << c.to;
    EXPECT_TRUE(services.dialogs.questions.empty());
  }
  // The same boxes with draws in them are answered.
  a.from(*app).SetText("3");
  a.to(*app).SetText("12");
  services.dialogs.messages.clear();
  User([&] { a.button(*app).UserClick(); });
  for (const std::string& m : Messages()) EXPECT_NE(m, EmptyRangeMessage(kDraws));
}

INSTANTIATE_TEST_SUITE_P(EveryRangeBox, EmptyRangeTest, ::testing::ValuesIn(RangeActions()),
                         [](const ::testing::TestParamInfo<RangeAction>& info) {
                           return std::string(info.param.name);
                         });

// A job that may take long: its range boxes and the end typed there, what the user does first, its click,
// and the windows it may change.
struct WaitAction {
  const char* name;
  std::function<std::pair<ui::ComboBox*, ui::ComboBox*>(App&)> range;
  const char* last;  // the range runs from "1" to this draw
  std::function<void(App&)> prepare;
  std::function<ui::Control&(App&)> button;
  std::function<std::vector<ui::Form*>(App&)> shows;
};

// The job of window W: its range boxes, the end typed there, its button and the other windows it fills.
template <class W>
WaitAction Job(const char* name, W& (*window)(App&), std::pair<ui::ComboBox*, ui::ComboBox*> (*range)(W&),
               const char* last, ui::Control* (*button)(W&), std::function<void(W&)> prepare = {},
               std::function<std::vector<ui::Form*>(App&)> others = {}) {
  return {name,
          [=](App& app) { return range(window(app)); },
          last,
          [=](App& app) {
            if (prepare) prepare(window(app));
          },
          [=](App& app) -> ui::Control& { return *button(window(app)); },
          [=](App& app) {
            std::vector<ui::Form*> forms = {&window(app)};
            if (others) {
              for (ui::Form* f : others(app)) forms.push_back(f);
            }
            return forms;
          }};
}

template <class W>
std::pair<ui::ComboBox*, ui::ComboBox*> BacktestRange(W& w) {
  return {w.ComboBox2, w.ComboBox3};
}
template <class W>
std::pair<ui::ComboBox*, ui::ComboBox*> GroupRange(W& w) {
  return {w.ComboBox6, w.ComboBox7};
}
template <class W>
ui::Control* BacktestButton(W& w) {
  return w.BitBtn12;
}

// A back-test plays each draw of its range but the last: ten steps over draws 1..11.
WaitAction Cabalistic() {
  return Job<TForm39>("CabalisticBacktest", Window<TForm39, &App::Form39>, BacktestRange, "11", BacktestButton);
}
WaitAction Fortune() {
  return Job<TForm41>("FortuneBacktest", Window<TForm41, &App::Form41>, BacktestRange, "11", BacktestButton);
}
WaitAction Custom() {
  return Job<TForm45>(
      "CustomBacktest", Window<TForm45, &App::Form45>,
      [](TForm45& w) {
        return std::pair{w.ComboBox15, w.ComboBox16};
      },
      "11", BacktestButton,
      [](TForm45& w) {
        for (int k = 0; k < 16; ++k) w.NumberClick(k % 7 + 1);
      });
}
// The others take one step a draw: ten steps over draws 1..10.
WaitAction Simulation() {
  return Job<TForm27>(
      "GenieSimulation", Window<TForm27, &App::Form27>,
      [](TForm27& w) {
        return std::pair{w.ComboBox6, w.ComboBox7};
      },
      "10", [](TForm27& w) -> ui::Control* { return w.BitBtn5; });
}
WaitAction GroupBest() {
  return Job<TForm42>(
      "GroupBest", Window<TForm42, &App::Form42>, GroupRange, "10",
      [](TForm42& w) -> ui::Control* { return w.BitBtn8; }, {},
      [](App& app) { return std::vector<ui::Form*>{app.Form47.get()}; });
}
WaitAction GroupRanking() {
  return Job<TForm42>(
      "GroupRanking", Window<TForm42, &App::Form42>, GroupRange, "10",
      [](TForm42& w) -> ui::Control* { return w.BitBtn6; }, {},
      [](App& app) { return std::vector<ui::Form*>{app.Form43.get()}; });
}
WaitAction CinquineBest() {
  return Job<TForm64>(
      "CinquineBest", Window<TForm64, &App::Form64>, GroupRange, "10",
      [](TForm64& w) -> ui::Control* { return w.BitBtn8; }, {},
      [](App& app) { return std::vector<ui::Form*>{app.Form66.get()}; });
}
WaitAction CinquineRanking() {
  return Job<TForm64>(
      "CinquineRanking", Window<TForm64, &App::Form64>, GroupRange, "10",
      [](TForm64& w) -> ui::Control* { return w.BitBtn6; }, {},
      [](App& app) { return std::vector<ui::Form*>{app.Form65.get()}; });
}

// A job, the time each timed slice of it seems to take (one step a slice: the whole job takes ten times
// as long), and the question then asked (empty: none).
struct WaitCase {
  WaitAction job;
  std::chrono::milliseconds tick;
  std::string question;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.job.name << " " << c.tick.count() << "ms"; }

std::string RangeQuestion(int draws, int seconds) {
  return "Il calcolo verrà eseguito su " + std::to_string(draws) + " estrazioni e richiederà circa " +
         std::to_string(seconds) + " secondi (circa 0 minuti). Vuoi Continuare?";
}

std::string BestQuestion(int seconds) {
  return "Il calcolo verrà eseguito su 10 estrazioni e richiederà circa " + std::to_string(seconds) +
         " secondi (circa 0 minuti e " + std::to_string(seconds) + " secondi). Vuoi Continuare?";
}

std::vector<WaitCase> WaitCases() {
  using std::chrono::milliseconds;
  return {
      // The cabalistic and fortune back-tests ask above 30 seconds.
      {Cabalistic(), milliseconds(3000), ""},
      {Cabalistic(), milliseconds(3100), RangeQuestion(11, 31)},
      {Fortune(), milliseconds(3000), ""},
      {Fortune(), milliseconds(3100), RangeQuestion(11, 31)},
      // The custom method's back-test asks nothing, however long it takes.
      {Custom(), milliseconds(100'000), ""},
      // The genie's simulation asks above 20 seconds.
      {Simulation(), milliseconds(2000), ""},
      {Simulation(), milliseconds(2100), RangeQuestion(10, 21)},
      // "Il Migliore" asks above 10 seconds in the groups window and above 30 in the cinquine and sestine one.
      {GroupBest(), milliseconds(1000), ""},
      {GroupBest(), milliseconds(1100), BestQuestion(11)},
      {CinquineBest(), milliseconds(3000), ""},
      {CinquineBest(), milliseconds(3100), BestQuestion(31)},
      // The cinquine and sestine ranking asks from 11 seconds on; the groups window's ranking never asks.
      {CinquineRanking(), milliseconds(1050), ""},
      {CinquineRanking(), milliseconds(1100),
       "Attenzione: il seguente calcolo su Tutte le Ruote richiede circa 11 secondi. Vuoi Continuare?"},
      {GroupRanking(), milliseconds(100'000), ""},
  };
}

class LongJobTest : public analysistest::AnalysisFixture, public ::testing::WithParamInterface<WaitCase> {
 protected:
  void SetUp() override { Load(VariedDraws(kDraws)); }
};

TEST_P(LongJobTest, IsAskedOnlyWhenItsMeasuredTimeIsAboveItsOwnThreshold) {
  const WaitCase& c = GetParam();
  const WaitAction& a = c.job;
  a.prepare(*app);
  const auto [from, to] = a.range(*app);
  from->SetText("1");
  to->SetText(a.last);
  services.clock.tick = c.tick;
  services.dialogs.answers = {ui::Answer::No};
  const auto before = Snapshot(a.shows(*app));
  User([&] { a.button(*app).UserClick(); });
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  if (c.question.empty()) {
    EXPECT_TRUE(services.dialogs.questions.empty()) << ::testing::PrintToString(services.dialogs.questions);
    EXPECT_NE(Snapshot(a.shows(*app)), before);
  } else {
    // No changes nothing.
    EXPECT_EQ(services.dialogs.questions, std::vector<std::string>{c.question});
    EXPECT_EQ(Snapshot(a.shows(*app)), before);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLongJob, LongJobTest, ::testing::ValuesIn(WaitCases()),
                         [](const ::testing::TestParamInfo<WaitCase>& info) {
                           return std::string(info.param.job.name) + "_" + std::to_string(info.param.tick.count()) +
                                  "ms";
                         });

}  // namespace
