// Where the cabalistic, fortune and custom back-tests leave their windows: on the range's last draw, with
// the last method's numbers computed at the draw before it, their hits on the last draw marked and counted,
// the search fields on the first draw, and the prints ready.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "demo_archive/demo_archive.h"
#include "method_window_fixture.h"
#include "methods/cabalistic_methods_window.h"
#include "methods/custom_method_window.h"
#include "methods/fortune_methods_window.h"
#include "methods/method_backtest.h"

namespace {

constexpr int kFirst = 5;
constexpr int kLast = 30;

// One back-test window as its end state is read.
struct BacktestWindow {
  const char* name;
  std::function<ui::Control&(App&)> opener;  // the main window's button that opens it
  std::function<void(App&)> prepare;         // makes the window ready to compute
  std::function<DrawBrowserPanel&(App&)> panel;
  std::function<std::pair<ui::ComboBox*, ui::ComboBox*>(App&)> range;
  std::function<ui::Control&(App&)> backtest;
  std::function<ui::Control&(App&)> lastMethod;  // the method the run ends with
  std::function<std::vector<ui::Label*>(App&)> best;
  std::function<std::vector<ui::Label*>(App&)> totals;             // terni, quaterne, cinquine, (cinque+1,) sei
  std::function<std::vector<std::string>(App&)> shownComputation;  // Label2, Label11, computed-at draw
  std::function<std::vector<ProposalMethod>(App&)> methods;
  bool countJolly;
  std::function<ui::Control&(App&)> print;  // prints the numbers
  const char* printedBefore;                // what stands before the numbers in the print's line
  std::function<int(App&)> computedFlag;    // the window's flag the prints read; -1: the window has none
};

void PrintTo(const BacktestWindow& w, std::ostream* os) { *os << w.name; }

template <class W>
std::vector<ui::Label*> Labels(const W& labels) {
  return {labels.begin(), labels.end()};
}

BacktestWindow Fixed(const char* name, FixedMethodsWindow& (*window)(App&), ui::Control* (*opener)(App&),
                     std::vector<ProposalMethod> (*methods)()) {
  return {name,
          [=](App& app) -> ui::Control& { return *opener(app); },
          [](App&) {},
          [=](App& app) -> DrawBrowserPanel& { return window(app); },
          [=](App& app) {
            return std::pair{window(app).ComboBox2, window(app).ComboBox3};
          },
          [=](App& app) -> ui::Control& { return *window(app).BitBtn12; },
          [=](App& app) -> ui::Control& { return *window(app).MethodButtons().back(); },
          [=](App& app) { return Labels(window(app).best); },
          [=](App& app) {
            FixedMethodsWindow& w = window(app);
            return std::vector<ui::Label*>{w.totaleterni, w.totalequaterne, w.totalecinquine, w.totaleambi};
          },
          [=](App& app) {
            FixedMethodsWindow& w = window(app);
            return std::vector<std::string>{w.Label2->Caption, w.Label3->Caption, w.Label11->Caption,
                                            std::to_string(w.ComputedAtDraw)};
          },
          [=](App&) { return methods(); },
          false,
          [=](App& app) -> ui::Control& { return *window(app).SpeedButton2; },
          "",
          [=](App& app) { return window(app).NumbersComputed; }};
}

FixedMethodsWindow& Cabalistic(App& app) { return *app.Form39; }
FixedMethodsWindow& Fortune(App& app) { return *app.Form41; }

BacktestWindow Custom() {
  return {"Custom",
          [](App& app) -> ui::Control& { return *app.Form1->BitBtn48; },
          [](App& app) {
            for (int k = 0; k < 16; ++k) app.Form45->NumberClick(k % 7 + 1);
            app.Form45->ComboBox5->SetText("-");
          },
          [](App& app) -> DrawBrowserPanel& { return *app.Form45; },
          [](App& app) {
            return std::pair{app.Form45->ComboBox15, app.Form45->ComboBox16};
          },
          [](App& app) -> ui::Control& { return *app.Form45->BitBtn12; },
          [](App& app) -> ui::Control& { return *app.Form45->button1; },
          [](App& app) { return Labels(app.Form45->best); },
          [](App& app) {
            TForm45& w = *app.Form45;
            return std::vector<ui::Label*>{w.totaleterni, w.totalequaterne, w.totalecinquine, w.totalecinquinepiu,
                                           w.totaleambi};
          },
          [](App& app) {
            TForm45& w = *app.Form45;
            return std::vector<std::string>{w.Label2->Caption, w.Label11->Caption, std::to_string(w.ComputedAtDraw)};
          },
          [](App& app) { return std::vector<ProposalMethod>{CustomBacktestMethod(app.Form45->ShownMethod())}; },
          true,
          [](App& app) -> ui::Control& { return *app.Form45->SpeedButton3; },
          "I Numeri da Giocare: ",
          [](App&) { return -1; }};
}

class BacktestEndStateTest : public methodstest::MethodWindowFixture,
                             public ::testing::WithParamInterface<BacktestWindow> {
 protected:
  void SetUp() override { Load(GenerateDemoDraws(5, 2001, 40)); }

  // What the window and the main window show of the last computation and check.
  std::vector<std::string> Shown(const BacktestWindow& b) {
    std::vector<std::string> out = b.shownComputation(*app);
    const DrawBrowserPanel& panel = b.panel(*app);
    out.push_back(panel.tot->Caption);
    out.push_back(app->Form1->tot->Caption);
    for (const ui::Label* l : b.best(*app)) out.push_back(l->Caption + "/" + std::to_string(l->Font.Color));
    for (const ui::Edit* box : panel.ViewerNumbers()) out.push_back(box->Text() + "/" + std::to_string(box->Color));
    for (const ui::Label* l : b.totals(*app)) out.push_back(l->Caption);
    return out;
  }
};

TEST_P(BacktestEndStateTest, EndsOnTheLastDrawWithTheLastForecastCheckedOnIt) {
  const BacktestWindow& b = GetParam();
  DrawBrowserPanel& panel = b.panel(*app);
  User([&] { app->Form1->Edit7->UserType("20"); });
  Click(b.opener(*app));
  b.prepare(*app);
  Click(b.lastMethod(*app));  // the player's forecast at draw 20, which the run replaces
  // Plain pointers, not a structured binding: the lambdas below capture them.
  const auto boxes = b.range(*app);
  ui::ComboBox* from = boxes.first;
  ui::ComboBox* to = boxes.second;
  User([&] { from->UserType(std::to_string(kFirst)); });
  User([&] { to->UserType(std::to_string(kLast)); });
  Click(b.backtest(*app));
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());

  // The panel and the main window are on the last draw; both search fields hold the first.
  EXPECT_EQ(panel.tot->Caption, std::to_string(kLast));
  EXPECT_EQ(app->Form1->tot->Caption, std::to_string(kLast));
  EXPECT_EQ(panel.Edit7->Text(), std::to_string(kFirst));
  EXPECT_EQ(app->Form1->Edit7->Text(), std::to_string(kFirst));

  // The numbers are the last method's at the draw before the last, with the totals of their check on it.
  const BacktestResult expected = RunBacktest(app->state.table, {kFirst, kLast}, b.methods(*app), b.countJolly);
  std::vector<std::string> proposal;
  for (int n : expected.lastProposal) proposal.push_back(std::to_string(n));
  EXPECT_EQ(Captions(b.best(*app)), proposal);
  const HitClasses& c = expected.lastCheck.classes;
  std::vector<std::string> totals = {std::to_string(c.terni), std::to_string(c.quaterne), std::to_string(c.cinquine)};
  if (b.countJolly) totals.push_back(std::to_string(c.cinquePiu));
  totals.push_back(std::to_string(c.sei));
  EXPECT_EQ(Captions(b.totals(*app)), totals);
  if (b.computedFlag(*app) != -1) {
    EXPECT_EQ(b.computedFlag(*app), 1);
  }

  // Just what the player gets by computing at the draw before the last and stepping onto it.
  const std::vector<std::string> end = Shown(b);
  Search(panel, kLast - 1);
  Click(b.lastMethod(*app));
  Click(*panel.BitBtn2);
  EXPECT_EQ(end, Shown(b));

  // The numbers print at once.
  services.dialogs.messages.clear();
  Click(b.print(*app));
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  std::string numbers;
  for (const ui::Label* l : b.best(*app)) numbers += (numbers.empty() ? "" : " ") + l->Caption;
  EXPECT_EQ(PrintedLines().at(4), b.printedBefore + numbers);
}

INSTANTIATE_TEST_SUITE_P(
    ThreeWindows, BacktestEndStateTest,
    ::testing::Values(Fixed(
                          "Cabalistic", Cabalistic, [](App& app) -> ui::Control* { return app.Form1->BitBtn22; },
                          CabalisticBacktestMethods),
                      Fixed(
                          "Fortune", Fortune, [](App& app) -> ui::Control* { return app.Form1->BitBtn19; },
                          FortuneBacktestMethods),
                      Custom()),
    [](const ::testing::TestParamInfo<BacktestWindow>& info) { return std::string(info.param.name); });

}  // namespace
