// The weekly best window: its draw panel as other windows drive it, its two computations, the
// selection, the check in the ticket checker, its reports and its exports.
#include "groups/weekly_best_window.h"

#include "app/web_addresses.h"
#include "groups/weekly_best.h"
#include "groups/weekly_best_reports.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "statistics/analysis_fixture.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_systems_window.h"
#include "tickets/ticket_checker_window.h"

namespace {

using analysistest::MakeDraw;

// Draws whose numbers move through the whole range, so every computation has something to rank.
std::vector<Draw> MovingDraws(int count) {
  std::vector<Draw> draws;
  for (int d = 1; d <= count; ++d) {
    std::array<int, 6> n{};
    for (int k = 0; k < 6; ++k) n[static_cast<std::size_t>(k)] = (d * 7 + k * 13 + d / 3) % 90 + 1;
    draws.push_back(MakeDraw(n, (d * 11) % 90 + 1));
  }
  return draws;
}

class WeeklyWindowTest : public analysistest::AnalysisFixture {
 protected:
  void Open() {
    w = app->Form20.get();
    User([&] { app->Form1->BitBtn23->UserClick(); });
  }
  std::vector<std::string> Captions(const std::array<ui::Label*, 10>& labels) const {
    std::vector<std::string> texts;
    for (ui::Label* l : labels) texts.push_back(l->Caption);
    return texts;
  }
  static std::vector<std::string> Texts(std::initializer_list<int> numbers) {
    std::vector<std::string> texts;
    for (int n : numbers) texts.push_back(std::to_string(n));
    return texts;
  }
  TForm20* w = nullptr;
};

// The crossed-results window writes a draw number into Edit3, clicks SpeedButton3, BitBtn1 and
// BitBtn2 and reads i1..i6 and c1..c6 at once.
TEST_F(WeeklyWindowTest, AnotherWindowDrivesThePanelAndBothComputations) {
  Load(MovingDraws(60));
  Open();
  for (const auto& [typed, shown] : std::vector<std::pair<std::string, int>>{{"40", 40}, {"40", 40}, {"999", 60}}) {
    app->Form1->BitBtn3->Click();  // the main window elsewhere: the search still moves both
    w->Edit3->SetText(typed);
    w->SpeedButton3->Click();
    EXPECT_EQ(app->Form1->tot->Caption, std::to_string(shown));
    EXPECT_EQ(w->tot->Caption, std::to_string(shown));
    EXPECT_EQ(w->ComboBox8->Text(), std::to_string(shown));
    EXPECT_EQ(w->Label16->Caption, std::to_string(shown + 1));

    w->BitBtn1->Click();
    const auto decade = groups::ComputeDecadeBest(app->state.table, 1, shown, 3);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(w->DecadeLabels()[k]->Caption, std::to_string(decade.BestNumbers[k]));
    w->BitBtn2->Click();
    const auto all = groups::ComputeAllBest(app->state.table, 1, shown);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(w->AllLabels()[k]->Caption, std::to_string(all.BestNumbers[k]));
    EXPECT_EQ(w->ComboBox7->Text(), "1");
  }
  // The typed number and then its refresh each get the main window's answer.
  EXPECT_EQ(Messages(), std::vector<std::string>(2, "Estrazione non esistente"));
}

TEST_F(WeeklyWindowTest, OpeningFollowsTheMainWindowAndKeepsTheRange) {
  Load(MovingDraws(30));
  app->Form1->Edit7->SetText("20");
  Open();
  EXPECT_EQ(w->tot->Caption, "20");
  EXPECT_EQ(w->Label16->Caption, "21");
  EXPECT_EQ(w->ComboBox8->Text(), "Ultima Estrazione");
  User([&] { w->BitBtn1->UserClick(); });
  EXPECT_EQ(w->ComboBox8->Text(), "30");  // the run went up to the last draw
  EXPECT_EQ(w->Label16->Caption, "21");   // the replacement runs no change action
  User([&] { w->ComboBox8->UserSelect(8); });
  EXPECT_EQ(w->ComboBox8->Text(), "30");
  EXPECT_EQ(w->Label16->Caption, "31");
}

TEST_F(WeeklyWindowTest, StepsGoFromThisWindowsDrawAndMirrorIntoTheRangeEnd) {
  Load(MovingDraws(30));
  Open();
  User([&] { w->Edit3->UserType("10"); });
  app->Form1->BitBtn3->Click();  // the user moved the main window elsewhere
  User([&] { w->BitBtn9->UserClick(); });
  EXPECT_EQ(app->Form1->tot->Caption, "9");
  EXPECT_EQ(w->ComboBox8->Text(), "9");
  EXPECT_EQ(w->Label16->Caption, "10");
  User([&] { w->BitBtn11->UserClick(); });
  User([&] { w->BitBtn9->UserClick(); });
  EXPECT_EQ(w->tot->Caption, "1");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Nessuna estrazione precedente"});
  User([&] { w->BitBtn12->UserClick(); });
  User([&] { w->BitBtn10->UserClick(); });
  EXPECT_EQ(w->ComboBox8->Text(), "30");
  EXPECT_EQ(w->Label16->Caption, "31");
  User([&] { w->Edit3->UserType(""); });
  EXPECT_FALSE(w->SpeedButton3->Visible);
}

// The five draws of the decade example: only the second counts, for "1-9" and "50-59".
TEST_F(WeeklyWindowTest, DecadesOfTheWorkedExampleAndTheirSystem) {
  Load({MakeDraw({11, 22, 33, 44, 66, 77}, 1), MakeDraw({50, 51, 52, 1, 2, 3}, 1),
        MakeDraw({12, 24, 36, 48, 60, 72}, 1), MakeDraw({5, 15, 25, 35, 45, 55}, 1),
        MakeDraw({13, 26, 39, 42, 65, 78}, 1)});
  Open();
  User([&] { w->BitBtn1->UserClick(); });
  EXPECT_EQ(Captions(w->DecadeLabels()), Texts({1, 9, 3, 25, 26, 28, 2, 4, 7, 20}));
  ASSERT_EQ(w->Memo1->Lines.Count(), 7);
  EXPECT_EQ(w->Memo1->Lines[0], "");
  EXPECT_EQ(w->Memo1->Lines[2], "1 9 3 25 26 28" + std::string(13, ' ') + "1 26 28 2 4 7");
  EXPECT_EQ(w->Memo1->Color, ui::clGreen);
  EXPECT_EQ(w->Panel10->Color, ui::clGreen);
  EXPECT_EQ(w->Panel11->Color, ui::clOlive);
  EXPECT_TRUE(w->SystemShown);

  // A count of 8 drops the system; a count that is no item shows nothing new.
  w->ComboBox1->SetText("8");
  User([&] { w->BitBtn1->UserClick(); });
  EXPECT_EQ(Captions(w->DecadeLabels()),
            (std::vector<std::string>{"1", "9", "3", "25", "26", "28", "2", "4", "0", "0"}));
  EXPECT_EQ(w->Memo1->Lines.Text(), "\r\n\r\nI numeri del sistema vengono mostrati solo calcolando 10 numeri\r\n");
  EXPECT_FALSE(w->SystemShown);
  w->ComboBox1->SetText("11");
  w->ComboBox4->SetText("Sei");
  User([&] { w->BitBtn1->UserClick(); });
  EXPECT_EQ(w->i1->Caption, "1");
  EXPECT_EQ(w->i9->Caption, "0");
  EXPECT_EQ(w->BestNumbers[3], "5");  // class six: nothing counts, both decades "1-9"
  EXPECT_EQ(w->Memo1->Lines.Count(), 0);
}

TEST_F(WeeklyWindowTest, BeforeAnyClassIsReadEveryDrawCountsForEveryDecade) {
  Load({MakeDraw({50, 51, 52, 53, 54, 55}, 1), MakeDraw({50, 51, 52, 53, 54, 55}, 1)});
  Open();
  w->ComboBox4->SetText("Due");
  User([&] { w->BitBtn1->UserClick(); });
  EXPECT_EQ(Captions(w->DecadeLabels()), Texts({1, 9, 3, 5, 6, 8, 2, 4, 7, 90}));
  w->ComboBox4->SetText("Tre");
  User([&] { w->BitBtn1->UserClick(); });
  EXPECT_EQ(w->i1->Caption, "51");
  w->ComboBox4->SetText("Due");  // keeps the class of the previous run
  User([&] { w->BitBtn1->UserClick(); });
  EXPECT_EQ(w->i1->Caption, "51");
}

TEST_F(WeeklyWindowTest, AllNumbersOfTheWorkedExampleLeaveTheDecadesAlone) {
  Load({MakeDraw({1, 2, 3, 4, 5, 6}, 90), MakeDraw({4, 5, 6, 7, 8, 9}, 90)});
  Open();
  User([&] { w->BitBtn1->UserClick(); });
  const auto decades = Captions(w->DecadeLabels());
  w->ComboBox1->SetText("6");
  User([&] { w->BitBtn2->UserClick(); });
  EXPECT_EQ(Captions(w->AllLabels()), (std::vector<std::string>{"10", "11", "12", "13", "4", "5", "0", "0", "0", "0"}));
  EXPECT_EQ(Captions(w->DecadeLabels()), decades);
  EXPECT_EQ(w->Panel11->Color, ui::clGreen);
  EXPECT_EQ(w->Panel10->Color, ui::clOlive);
  EXPECT_EQ(w->BestNumbers[9], "3");
  EXPECT_FALSE(w->SystemShown);
  User([&] { w->BitBtn18->UserClick(); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Non ci sono dati da stampare"});
  EXPECT_TRUE(services.printer.jobs.empty());
}

TEST_F(WeeklyWindowTest, ARangeTextThatIsNoNumberStopsAfterClearingTheSystem) {
  Load(MovingDraws(20));
  Open();
  User([&] { w->BitBtn2->UserClick(); });
  const auto before = Captions(w->AllLabels());
  w->ComboBox7->SetText("abc");
  User([&] { w->BitBtn2->UserClick(); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"'abc' is not a valid integer value"});
  EXPECT_EQ(Captions(w->AllLabels()), before);
  EXPECT_EQ(w->Memo1->Lines.Count(), 0);
  EXPECT_FALSE(w->SystemShown);
}

}  // namespace
