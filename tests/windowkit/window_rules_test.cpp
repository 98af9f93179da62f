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
#include "methods/astral_method_window.h"
#include "methods/cabalistic_methods_window.h"
#include "methods/custom_method_window.h"
#include "methods/distance_method_window.h"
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

using analysistest::MakeDraw;

constexpr int kDraws = 20;

// Draws with some variety, so that every computation finds something in a range that holds draws.
std::vector<Draw> VariedDraws(int count) {
  std::vector<Draw> draws;
  for (int d = 0; d < count; ++d) {
    std::array<int, 6> n{};
    for (int k = 0; k < 6; ++k) n[static_cast<std::size_t>(k)] = (d * 7 + k * 13) % 90 + 1;
    draws.push_back(MakeDraw(n, (d * 11) % 90 + 1));
  }
  return draws;
}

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

void TypeNumbers(std::initializer_list<ui::Edit*> boxes) {
  int n = 1;
  for (ui::Edit* e : boxes) e->SetText(std::to_string(n++));
}

// The windows that refuse a range with nothing in it: the others show their own empty result.
std::vector<RangeAction> RangeActions() {
  return {
      Action<TForm32>("TrackRecord", Window<TForm32, &App::Form32>, &TForm32::ComboBox6, &TForm32::ComboBox7,
                      [](TForm32& w) -> ui::Control* { return w.BitBtn1; }),
      Action<TForm27>("GenieSearch", Window<TForm27, &App::Form27>, &TForm27::ComboBox2, &TForm27::ComboBox3,
                      [](TForm27& w) -> ui::Control* { return w.button1; }),
      Action<TForm27>("GenieSimulation", Window<TForm27, &App::Form27>, &TForm27::ComboBox6, &TForm27::ComboBox7,
                      [](TForm27& w) -> ui::Control* { return w.BitBtn5; }),
      Action<TForm35>(
          "Astral", Window<TForm35, &App::Form35>, &TForm35::ComboBox2, &TForm35::ComboBox3,
          [](TForm35& w) -> ui::Control* { return w.button1; },
          [](TForm35& w) {
            TypeNumbers({w.Edit2, w.Edit3, w.Edit4});
          }),
      // Distances are counted between consecutive draws.
      Action<TForm33>(
          "Distance", Window<TForm33, &App::Form33>, &TForm33::ComboBox2, &TForm33::ComboBox3,
          [](TForm33& w) -> ui::Control* { return w.button1; }, {}, 2),
      Action<TForm39>(
          "CabalisticBacktest", Window<TForm39, &App::Form39>, &TForm39::ComboBox2, &TForm39::ComboBox3,
          [](TForm39& w) -> ui::Control* { return w.BitBtn12; }, {}, 2),
      Action<TForm41>(
          "FortuneBacktest", Window<TForm41, &App::Form41>, &TForm41::ComboBox2, &TForm41::ComboBox3,
          [](TForm41& w) -> ui::Control* { return w.BitBtn12; }, {}, 2),
      Action<TForm45>(
          "CustomBacktest", Window<TForm45, &App::Form45>, &TForm45::ComboBox15, &TForm45::ComboBox16,
          [](TForm45& w) -> ui::Control* { return w.BitBtn12; },
          [](TForm45& w) {
            for (int k = 0; k < 16; ++k) w.NumberClick(k % 7 + 1);
          },
          2),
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

// A job that may take long: its click, the question it asks when every slice it times seems to take a
// second (so the whole job seems to take one second a step), and the windows it may change.
struct WaitAction {
  const char* name;
  std::function<std::pair<ui::ComboBox*, ui::ComboBox*>(App&)> range;
  std::function<ui::Control&(App&)> button;
  std::string question;
  std::function<std::vector<ui::Form*>(App&)> shows;
};

void PrintTo(const WaitAction& a, std::ostream* os) { *os << a.name; }

std::string BacktestQuestion(int draws, int seconds) {
  return "Il calcolo verrà eseguito su " + std::to_string(draws) + " estrazioni e richiederà circa " +
         std::to_string(seconds) + " secondi (circa 0 minuti). Vuoi Continuare?";
}

std::string BestQuestion(int draws) {
  return "Il calcolo verrà eseguito su " + std::to_string(draws) + " estrazioni e richiederà circa " +
         std::to_string(draws) + " secondi (circa 0 minuti e " + std::to_string(draws) + " secondi). Vuoi Continuare?";
}

std::vector<WaitAction> WaitActions() {
  return {
      // A back-test plays each draw but the last: one step less than the draws.
      {"CabalisticBacktest",
       [](App& app) {
         return std::pair{app.Form39->ComboBox2, app.Form39->ComboBox3};
       },
       [](App& app) -> ui::Control& { return *app.Form39->BitBtn12; }, BacktestQuestion(kDraws, kDraws - 1),
       [](App& app) { return std::vector<ui::Form*>{app.Form39.get()}; }},
      {"FortuneBacktest",
       [](App& app) {
         return std::pair{app.Form41->ComboBox2, app.Form41->ComboBox3};
       },
       [](App& app) -> ui::Control& { return *app.Form41->BitBtn12; }, BacktestQuestion(kDraws, kDraws - 1),
       [](App& app) { return std::vector<ui::Form*>{app.Form41.get()}; }},
      {"GenieSimulation",
       [](App& app) {
         return std::pair{app.Form27->ComboBox6, app.Form27->ComboBox7};
       },
       [](App& app) -> ui::Control& { return *app.Form27->BitBtn5; }, BacktestQuestion(kDraws, kDraws),
       [](App& app) { return std::vector<ui::Form*>{app.Form27.get()}; }},
      {"GroupBest",
       [](App& app) {
         return std::pair{app.Form42->ComboBox6, app.Form42->ComboBox7};
       },
       [](App& app) -> ui::Control& { return *app.Form42->BitBtn8; }, BestQuestion(kDraws),
       [](App& app) {
         return std::vector<ui::Form*>{app.Form42.get(), app.Form47.get()};
       }},
      {"CinquineBest",
       [](App& app) {
         return std::pair{app.Form64->ComboBox6, app.Form64->ComboBox7};
       },
       [](App& app) -> ui::Control& { return *app.Form64->BitBtn8; }, BestQuestion(kDraws),
       [](App& app) {
         return std::vector<ui::Form*>{app.Form64.get(), app.Form66.get()};
       }},
      {"CinquineRanking",
       [](App& app) {
         return std::pair{app.Form64->ComboBox6, app.Form64->ComboBox7};
       },
       [](App& app) -> ui::Control& { return *app.Form64->BitBtn6; },
       "Attenzione: il seguente calcolo su Tutte le Ruote richiede circa " + std::to_string(kDraws) +
           " secondi. Vuoi Continuare?",
       [](App& app) {
         return std::vector<ui::Form*>{app.Form64.get(), app.Form65.get()};
       }},
  };
}

class LongJobTest : public analysistest::AnalysisFixture, public ::testing::WithParamInterface<WaitAction> {
 protected:
  void SetUp() override { Load(VariedDraws(kDraws)); }
};

TEST_P(LongJobTest, IsAskedWithTheRealTimeOnlyWhenTheWaitIsNoticeable) {
  const WaitAction& a = GetParam();
  const auto [from, to] = a.range(*app);
  from->SetText("1");
  to->SetText(std::to_string(kDraws));
  // A slow machine: the whole range is asked about, and No changes nothing.
  services.clock.tick = std::chrono::seconds(1);
  services.dialogs.answers = {ui::Answer::No};
  const auto before = Snapshot(a.shows(*app));
  User([&] { a.button(*app).UserClick(); });
  EXPECT_EQ(services.dialogs.questions, std::vector<std::string>{a.question});
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Snapshot(a.shows(*app)), before);

  // Here the job takes no noticeable time: it runs without a question.
  services.clock.tick = {};
  services.dialogs.questions.clear();
  User([&] { a.button(*app).UserClick(); });
  EXPECT_TRUE(services.dialogs.questions.empty());
  EXPECT_NE(Snapshot(a.shows(*app)), before);
}

INSTANTIATE_TEST_SUITE_P(EveryLongJob, LongJobTest, ::testing::ValuesIn(WaitActions()),
                         [](const ::testing::TestParamInfo<WaitAction>& info) { return std::string(info.param.name); });

}  // namespace
