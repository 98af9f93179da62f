// A range whose end comes before its start (or, where a pair of draws is needed, does not come after it)
// in the method windows: no message, and the result the window's own rules give for a range of no draw.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "magic_method_window_fixture.h"
#include "methods/astral_method_window.h"
#include "methods/cabalistic_methods_window.h"
#include "methods/custom_method_window.h"
#include "methods/distance_method_window.h"
#include "methods/fortune_methods_window.h"
#include "methods/genie_method_window.h"

namespace {

constexpr int kDraws = 20;

struct RangeCase {
  const char* name;
  const char* from;
  const char* to;
  std::function<void(App&)> prepare;  // opens the window and makes it ready (a first run where it shows one)
  std::function<std::pair<ui::ComboBox*, ui::ComboBox*>(App&)> range;
  std::function<ui::Control&(App&)> button;
  std::function<void(App&, const RangeCase&)> check;
  // The window hands its range to the main window's delays, whose answer to it is the main window's own.
  bool mainWindowAnswers = false;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> OneToSeven() { return {"1", "2", "3", "4", "5", "6", "7"}; }

template <class Labels>
std::vector<std::string> CaptionsOf(const Labels& labels) {
  std::vector<std::string> out;
  for (const ui::Label* l : labels) out.push_back(l->Caption);
  return out;
}

// The fortune back-test: every row reads 0, the title names the range as typed, the
// prints are ready, and the panel and the main window stand on the first draw.
RangeCase Fixed(const char* name, const char* from, const char* to, FixedMethodsWindow& (*window)(App&),
                ui::Control* (*opener)(App&)) {
  return {name,
          from,
          to,
          [=](App& app) {
            opener(app)->UserClick();
            window(app).BitBtn12->UserClick();  // a run over the whole archive first
          },
          [=](App& app) {
            return std::pair{window(app).ComboBox2, window(app).ComboBox3};
          },
          [=](App& app) -> ui::Control& { return *window(app).BitBtn12; },
          [=](App& app, const RangeCase& c) {
            FixedMethodsWindow& w = window(app);
            for (std::size_t k = 0; k < 7; ++k) {
              EXPECT_EQ((std::vector<std::string>{w.rit[k]->Caption, w.ter[k]->Caption, w.qua[k]->Caption,
                                                  w.cin[k]->Caption, w.amb[k]->Caption}),
                        std::vector<std::string>(5, "0"))
                  << k;
            }
            EXPECT_EQ(w.Label14->Caption,
                      std::string("Andamento dei Metodi dall'Estrazione N. ") + c.from + " all'Estrazione N. " + c.to);
            EXPECT_TRUE(w.SpeedButton3->Visible);
            EXPECT_EQ(w.NumbersComputed, 1);
            EXPECT_EQ(w.tot->Caption, c.from);
            EXPECT_EQ(app.Form1->tot->Caption, c.from);
          }};
}

FixedMethodsWindow& Fortune(App& app) { return *app.Form41; }
ui::Control* OpensFortune(App& app) { return app.Form1->BitBtn19; }

// The custom back-test: its six result labels read 0.
RangeCase Custom(const char* name, const char* from, const char* to) {
  return {name,
          from,
          to,
          [](App& app) {
            app.Form1->BitBtn48->UserClick();
            for (int k = 0; k < 16; ++k) app.Form45->NumberClick(k % 7 + 1);
            app.Form45->BitBtn12->UserClick();
          },
          [](App& app) {
            return std::pair{app.Form45->ComboBox15, app.Form45->ComboBox16};
          },
          [](App& app) -> ui::Control& { return *app.Form45->BitBtn12; },
          [](App& app, const RangeCase& c) {
            TForm45& w = *app.Form45;
            EXPECT_EQ(CaptionsOf(std::vector<ui::Label*>{w.rit1, w.ter1, w.qua1, w.cin1, w.cinpiu1, w.amb1}),
                      std::vector<std::string>(6, "0"));
            EXPECT_EQ(w.tot->Caption, c.from);
          }};
}

// The distance method with no pair of draws: every count 0, the ranking -89..+89 as it starts, and each
// proposal the range end's number plus its rank.
RangeCase Distance(const char* name, const char* from, const char* to) {
  return {name,
          from,
          to,
          [](App& app) { app.Form1->BitBtn30->UserClick(); },
          [](App& app) {
            return std::pair{app.Form33->ComboBox2, app.Form33->ComboBox3};
          },
          [](App& app) -> ui::Control& { return *app.Form33->button1; },
          [](App& app, const RangeCase& c) {
            TForm33& w = *app.Form33;
            ASSERT_EQ(w.Chart1->Bars.size(), 10u);
            for (int k = 0; k < 10; ++k) {
              const ui::ChartBar& bar = w.Chart1->Bars[static_cast<std::size_t>(k)];
              EXPECT_EQ(bar.label, std::to_string(-89 + k));
              EXPECT_EQ(bar.value, 0);
              EXPECT_EQ(w.ComboBox1->Items[k], std::to_string(-89 + k));
            }
            const Draw& end = app.state.table.At(std::stoi(c.to));
            std::vector<std::string> best;
            for (int k = 1; k <= 7; ++k) {
              const int n = (k < 7 ? end.N[static_cast<std::size_t>(k - 1)] : end.Jolly) + k;
              best.push_back(std::to_string(n > 90 ? n - 90 : n));
            }
            EXPECT_EQ(CaptionsOf(w.Proposal().best), best);
            EXPECT_EQ(w.tot->Caption, c.to);
          }};
}

std::vector<RangeCase> RangeCases() {
  return {
      Fixed("FortuneReversed", "15", "10", Fortune, OpensFortune),
      Fixed("FortuneOneDraw", "12", "12", Fortune, OpensFortune),
      Custom("CustomReversed", "15", "10"),
      Custom("CustomOneDraw", "12", "12"),
      // The genie's search counts no draw: the proposal is 1..7, the delays those of draws 1..end.
      {"GenieSearchReversed", "15", "10", [](App& app) { app.Form1->BitBtn31->UserClick(); },
       [](App& app) {
         return std::pair{app.Form27->ComboBox2, app.Form27->ComboBox3};
       },
       [](App& app) -> ui::Control& { return *app.Form27->button1; },
       [](App& app, const RangeCase& c) {
         TForm27& w = *app.Form27;
         EXPECT_EQ(CaptionsOf(w.Proposal().best), OneToSeven());
         EXPECT_NE(w.rit1->Caption, "xx");
         EXPECT_TRUE(w.BitBtn11->Enabled);
         EXPECT_EQ(w.tot->Caption, c.to);
       }},
      // The simulation simulates nothing: five zeros, position 1 the best, the search's start kept, and the
      // final search at the range's end.
      {"GenieSimulationReversed", "15", "10",
       [](App& app) {
         app.Form1->BitBtn31->UserClick();
         app.Form27->ComboBox2->SetText("5");
         app.Form27->ComboBox1->SetText("4");
       },
       [](App& app) {
         return std::pair{app.Form27->ComboBox6, app.Form27->ComboBox7};
       },
       [](App& app) -> ui::Control& { return *app.Form27->BitBtn5; },
       [](App& app, const RangeCase& c) {
         TForm27& w = *app.Form27;
         EXPECT_EQ(CaptionsOf(w.uscit), std::vector<std::string>(5, "0"));
         EXPECT_EQ(w.migliore->Caption, "1");
         EXPECT_TRUE(w.migliore->Visible);
         EXPECT_EQ(w.ComboBox1->Text(), "1");
         EXPECT_EQ(w.ComboBox2->Text(), "5");
         EXPECT_EQ(w.ComboBox3->Text(), c.to);
         EXPECT_EQ(w.tot->Caption, c.to);
       }},
      // The astral search counts nothing: the astral numbers are 1..7.
      {"AstralReversed", "15", "10",
       [](App& app) {
         app.Form1->BitBtn32->UserClick();
         app.Form35->Edit2->SetText("12");
         app.Form35->Edit3->SetText("5");
         app.Form35->Edit4->SetText("99");
       },
       [](App& app) {
         return std::pair{app.Form35->ComboBox2, app.Form35->ComboBox3};
       },
       [](App& app) -> ui::Control& { return *app.Form35->button1; },
       [](App& app, const RangeCase& c) {
         TForm35& w = *app.Form35;
         EXPECT_EQ(CaptionsOf(w.Proposal().best), OneToSeven());
         EXPECT_TRUE(w.BitBtn17->Enabled);
         EXPECT_EQ(w.tot->Caption, c.to);
       },
       false},
      Distance("DistanceReversed", "15", "10"),
      Distance("DistanceOneDraw", "12", "12"),
  };
}

class MethodRangeTest : public methodstest::MethodWindowFixture, public ::testing::WithParamInterface<RangeCase> {
 protected:
  void SetUp() override { Load(methodwindowtest::MovingDraws(kDraws)); }
};

TEST_P(MethodRangeTest, ARangeOfNoDrawGivesThePartsResultWithoutAMessage) {
  const RangeCase& c = GetParam();
  User([&] { c.prepare(*app); });
  // Plain pointers, not a structured binding: the lambdas below capture them.
  const auto boxes = c.range(*app);
  ui::ComboBox* from = boxes.first;
  ui::ComboBox* to = boxes.second;
  User([&] { from->UserType(c.from); });
  User([&] { to->UserType(c.to); });
  services.dialogs.messages.clear();
  User([&] { c.button(*app).UserClick(); });
  if (!c.mainWindowAnswers) {
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  }
  EXPECT_TRUE(services.dialogs.questions.empty());
  EXPECT_EQ(from->Text(), c.from);
  EXPECT_EQ(to->Text(), c.to);
  c.check(*app, c);
}

INSTANTIATE_TEST_SUITE_P(MethodWindows, MethodRangeTest, ::testing::ValuesIn(RangeCases()),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

}  // namespace
