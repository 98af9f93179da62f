// The astral search and the genie simulation read their numbers as the draws are examined: over a range
// of no draw a text that is no number goes unnoticed and the run gives its result for such a range;
// over a range with draws it stops the run there, with what came before it done.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "magic_method_window_fixture.h"
#include "methods/astral_method_window.h"
#include "methods/genie_method.h"
#include "methods/genie_method_window.h"

namespace {

constexpr int kDraws = 20;

struct ConversionCase {
  const char* name;
  std::function<void(App&)> prepare;  // opens the window and fills it as the user would
  std::function<ui::Control&(App&)> button;
  const char* error;  // "" when the run goes through
  std::function<void(App&)> check;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> CaptionsOf(const std::vector<ui::Label*>& labels) {
  std::vector<std::string> out;
  for (const ui::Label* l : labels) out.push_back(l->Caption);
  return out;
}

std::vector<ui::Label*> Best(ProposalWindowParts& w) {
  return {w.best1, w.best2, w.best3, w.best4, w.best5, w.best6, w.best7};
}

// The astral window with the month box holding a word, over draws from..to.
std::function<void(App&)> AstralWithWord(const char* from, const char* to) {
  return [=](App& app) {
    app.Form1->BitBtn32->UserClick();
    TForm35& w = *app.Form35;
    w.Edit2->UserType("12");
    w.Edit3->UserType("x");
    w.Edit4->UserType("99");
    w.ComboBox2->UserType(from);
    w.ComboBox3->UserType(to);
  };
}

// The genie simulation with colpi a word, over draws from..to, after the key position was set to 4.
std::function<void(App&)> GenieWithWord(const char* from, const char* to) {
  return [=](App& app) {
    app.Form1->BitBtn31->UserClick();
    TForm27& w = *app.Form27;
    w.ComboBox1->UserType("4");
    w.ComboBox6->UserType(from);
    w.ComboBox7->UserType(to);
    w.ComboBox4->UserType("x");
  };
}

std::vector<ConversionCase> Cases() {
  return {
      // No draw counted: the astral numbers are 1..7, the delays and the wheel come as always.
      {"AstralWordOverNoDraw", AstralWithWord("15", "10"),
       [](App& app) -> ui::Control& { return *app.Form35->button1; }, "",
       [](App& app) {
         TForm35& w = *app.Form35;
         EXPECT_EQ(CaptionsOf(Best(w)), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
         EXPECT_NE(w.rit1->Caption, "xx");
         EXPECT_GT(w.Memo1->Lines.Count(), 0);
         EXPECT_TRUE(w.BitBtn17->Enabled);
         EXPECT_EQ(w.Edit3->Text(), "x");
       }},
      // The word stops the count: the delayed numbers were already fetched, the rest stays as it was.
      {"AstralWordOverDraws", AstralWithWord("1", "10"), [](App& app) -> ui::Control& { return *app.Form35->button1; },
       "'x' is not a valid integer value",
       [](App& app) {
         TForm35& w = *app.Form35;
         EXPECT_EQ(CaptionsOf(Best(w)), std::vector<std::string>(7, "xx"));
         EXPECT_NE(w.rit1->Caption, "xx");
         EXPECT_EQ(w.Memo1->Lines.Count(), 0);
         EXPECT_FALSE(w.BitBtn17->Enabled);
         EXPECT_FALSE(app.state.main.SilentCompute);
         EXPECT_EQ(app.Form1->ComboBox3->Text(), "Prima Estrazione");
         EXPECT_EQ(app.Form1->ComboBox4->Text(), "Ultima Estrazione");
       }},
      // Nothing simulated: five zeros, position 1 the best, the final search at the range's end.
      {"GenieColpiWordOverNoDraw", GenieWithWord("15", "10"),
       [](App& app) -> ui::Control& { return *app.Form27->BitBtn5; }, "",
       [](App& app) {
         TForm27& w = *app.Form27;
         EXPECT_EQ(CaptionsOf({w.uscit.begin(), w.uscit.end()}), std::vector<std::string>(5, "0"));
         EXPECT_EQ(w.migliore->Caption, "1");
         EXPECT_TRUE(w.migliore->Visible);
         EXPECT_EQ(w.ComboBox1->Text(), "1");
         EXPECT_EQ(w.tot->Caption, "10");
         EXPECT_EQ(w.ComboBox4->Text(), "x");
       }},
      // The colpi are read after the first pass's first search: the window stands at the range's first
      // draw with the proposal of position 1 there, and no total is written.
      {"GenieColpiWordOverDraws", GenieWithWord("3", "10"),
       [](App& app) -> ui::Control& { return *app.Form27->BitBtn5; }, "'x' is not a valid integer value",
       [](App& app) {
         TForm27& w = *app.Form27;
         EXPECT_EQ(CaptionsOf({w.uscit.begin(), w.uscit.end()}), std::vector<std::string>(5, "xx"));
         EXPECT_FALSE(w.migliore->Visible);
         EXPECT_FALSE(w.Animate1->Visible);
         EXPECT_EQ(w.ComboBox1->Text(), "1");
         EXPECT_EQ(w.ComboBox2->Text(), "1");
         EXPECT_EQ(w.ComboBox3->Text(), "3");
         EXPECT_EQ(w.tot->Caption, "3");
         const std::array<int, 7> first = GenieProposal(app.state.table, app.state.table.At(3).N[0], 1, 3);
         std::vector<std::string> expected;
         for (int n : first) expected.push_back(std::to_string(n));
         EXPECT_EQ(CaptionsOf(Best(w)), expected);
         EXPECT_FALSE(app.state.main.SilentBrowse);
       }},
  };
}

class MethodConversionTest : public methodstest::MethodWindowFixture,
                             public ::testing::WithParamInterface<ConversionCase> {
 protected:
  void SetUp() override { Load(methodwindowtest::MovingDraws(kDraws)); }
};

TEST_P(MethodConversionTest, AWordIsReadWhereTheDrawsAreExamined) {
  const ConversionCase& c = GetParam();
  User([&] { c.prepare(*app); });
  services.dialogs.messages.clear();
  User([&] { c.button(*app).UserClick(); });
  const std::string error = c.error;
  EXPECT_EQ(Messages(), error.empty() ? std::vector<std::string>{} : std::vector<std::string>{error});
  EXPECT_TRUE(services.dialogs.questions.empty());
  c.check(*app);
}

INSTANTIATE_TEST_SUITE_P(MethodWindows, MethodConversionTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ConversionCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
