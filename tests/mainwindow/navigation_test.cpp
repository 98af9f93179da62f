// The main window's viewer and navigation: showing a draw, the ends of the archive, the search
// with its refresh button, the moves by a number of draws, and an archive with no draws.
#include <gtest/gtest.h>

#include "draw_archive_support.h"
#include "mainwindow/main_window.h"
#include "support/app_fixture.h"

namespace {

// Drives the main window through its own controls and reads the result from the captions, the
// messages and the position kept in app->state.main. A test starts with 100 sample draws and the
// last one shown; some then load a smaller archive of their own. The helpers type or click through
// User, and MoveTo reaches a draw by way of the search field, so it also leaves text in Edit7. The
// Moves suite adds a table of steps to the same fixture. The last test builds a second App that
// gets no archive.
class NavigationTest : public testsupport::AppFixture {
 protected:
  void SetUp() override { mwtest::LoadArchive(*app, mwtest::SampleArchive(100)); }
  TForm1& Main() { return *app->Form1; }
  std::string Shown() { return Main().tot->Caption; }
  void Click(ui::Button* button) {
    User([&] { button->UserClick(); });
  }
  void Type(ui::Edit* edit, const std::string& text) {
    User([&] { edit->UserType(text); });
  }
  void Search(const std::string& text) { Type(Main().Edit7, text); }
  void MoveTo(int draw) { Search(std::to_string(draw)); }
};

TEST_F(NavigationTest, ShowDrawWritesEveryViewerFieldWithoutLeadingZeros) {
  std::vector<std::string> lines = mwtest::SampleArchive(2);
  lines.push_back("05 12 33 45 67 88 09 045 2017 04 13 04 2017");
  // Replaces the 100 draws of SetUp, so the added line is draw 3 and the one shown.
  mwtest::LoadArchive(*app, lines);
  TForm1& m = Main();
  const std::vector<std::string> numbers = {m.numer1->Text(), m.numer2->Text(), m.numer3->Text(), m.numer4->Text(),
                                            m.numer5->Text(), m.numer6->Text(), m.numer7->Text()};
  EXPECT_EQ(numbers, (std::vector<std::string>{"5", "12", "33", "45", "67", "88", "9"}));
  EXPECT_EQ(m.tot->Caption, "3");
  EXPECT_EQ(m.concorso->Caption, "45");
  EXPECT_EQ(m.annoconcorso->Caption, "2017");
  // The name comes from the stored code 04, not from the date.
  EXPECT_EQ(m.giornoo->Caption, "giovedì");
  EXPECT_EQ(m.gg->Caption + "/" + m.mm->Caption + "/" + m.aa->Caption, "13/4/2017");
}

TEST_F(NavigationTest, UnknownWeekdayCodeKeepsThePreviousName) {
  // The weekday codes are 07, 00 and 08. Just the first lies in 1 to 7, so the label written for
  // draw 1 has to survive the next two.
  mwtest::LoadArchive(*app,
                      {"01 02 03 04 05 06 07 001 2020 07 05 01 2020", "01 02 03 04 05 06 07 002 2020 00 07 01 2020",
                       "01 02 03 04 05 06 07 003 2020 08 09 01 2020"});
  MoveTo(1);
  EXPECT_EQ(Main().giornoo->Caption, "domenica");
  Click(Main().BitBtn2);
  EXPECT_EQ(Shown(), "2");
  EXPECT_EQ(Main().giornoo->Caption, "domenica");
  Click(Main().BitBtn2);
  EXPECT_EQ(Main().giornoo->Caption, "domenica");
  // The day did change, so an unknown code skips the weekday label alone and not the rest of the
  // draw.
  EXPECT_EQ(Main().gg->Caption, "9");
}

TEST_F(NavigationTest, FirstLastPreviousNext) {
  Click(Main().BitBtn3);
  EXPECT_EQ(Shown(), "1");
  Click(Main().BitBtn2);
  EXPECT_EQ(Shown(), "2");
  // The kept position must follow the caption, since a later move could otherwise start from
  // another draw.
  EXPECT_EQ(app->state.main.DrawPos, 2);
  Click(Main().BitBtn4);
  EXPECT_EQ(Shown(), "100");
  Click(Main().BitBtn1);
  EXPECT_EQ(Shown(), "99");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(NavigationTest, EndsOfTheArchiveSayNothingMovesUnlessSilent) {
  // SetUp leaves draw 100 shown, so Next is already at the end.
  Click(Main().BitBtn2);
  EXPECT_EQ(Shown(), "100");
  Click(Main().BitBtn3);
  Click(Main().BitBtn1);
  EXPECT_EQ(Shown(), "1");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Nessuna estrazione successiva", "Nessuna estrazione precedente"}));

  // From here the two ends are hit again, and the count of messages must stay at the two collected
  // above.
  app->state.main.SilentBrowse = true;
  Click(Main().BitBtn1);
  Click(Main().BitBtn4);
  Click(Main().BitBtn2);
  EXPECT_EQ(Shown(), "100");
  EXPECT_EQ(app->state.main.DrawPos, 100);
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(NavigationTest, SearchShowsTheDrawOrTheLastBeyondTheCount) {
  Search("50");
  EXPECT_EQ(Shown(), "50");
  EXPECT_EQ(app->state.main.DrawPos, 50);
  EXPECT_TRUE(Main().SpeedButton3->Visible);
  // Above the count the search says so and still moves, to the last draw; below 1 it says so and
  // does not move.
  Search("150");
  EXPECT_EQ(Shown(), "100");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Estrazione non esistente"});
}

TEST_F(NavigationTest, SearchBelowOneSaysSoAndStays) {
  MoveTo(40);
  Search("0");
  EXPECT_EQ(Shown(), "40");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Estrazione non esistente"});
  // Next gives 41, which shows that the refused search left the position at 40 and not just the
  // caption.
  Click(Main().BitBtn2);
  EXPECT_EQ(Shown(), "41");
}

TEST_F(NavigationTest, TypingRunsTheSearchAtEveryKeystroke) {
  // "1" and "12" are found without a message; "123" and "1234" are beyond 100, so each adds one
  // message and shows draw 100.
  for (const char* prefix : {"1", "12", "123", "1234"}) Search(prefix);
  EXPECT_EQ(Shown(), "100");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Estrazione non esistente", "Estrazione non esistente"}));
}

TEST_F(NavigationTest, NonNumericSearchStopsWithTheConversionError) {
  MoveTo(30);
  // The failed conversion ends the search before anything is shown, and its text reaches the user
  // as a message.
  Search("3x");
  EXPECT_EQ(Shown(), "30");
  EXPECT_EQ(Messages(), std::vector<std::string>{"'3x' is not a valid integer value"});
}

TEST_F(NavigationTest, ClearingTheSearchHidesRefreshAndMovesNothing) {
  MoveTo(30);
  // An empty text is not converted, so no error message comes up as it would for "3x".
  Search("");
  EXPECT_FALSE(Main().SpeedButton3->Visible);
  EXPECT_EQ(Shown(), "30");
}

TEST_F(NavigationTest, RefreshRunsTheSearchAgainForAnUnchangedText) {
  Search("50");
  Click(Main().BitBtn3);
  std::vector<std::string> seen;
  // A copy of the window's own handler, taken before it is replaced; calling OnChange from inside
  // the new one would call itself without end.
  auto search = Main().Edit7->OnChange;
  Main().Edit7->OnChange = [&] {
    search();
    seen.push_back(Shown());
  };
  // The refresh writes "1" and then the old text back, and each write that changes the field runs
  // the search. That is why draw 1 is seen before 50.
  Click(Main().SpeedButton3);
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "50"}));
  EXPECT_EQ(Main().Edit7->Text(), "50");

  // With "1" already in the field neither write changes it: nothing runs.
  Search("1");
  // Leaves draw 1, so that a search run by the refresh would show in the caption as well. The list
  // is cleared because typing "1" was itself recorded.
  Click(Main().BitBtn4);
  seen.clear();
  Click(Main().SpeedButton3);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(Shown(), "100");
}

struct MoveCase {
  const char* name;
  int shown;
  const char* step;
  bool forward;
  int target;
  bool message;
  friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

// NavigationTest already brings the test base class, so the parameter comes from
// WithParamInterface; TestWithParam would add a second one.
class Moves : public NavigationTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Moves, StartFromTheShownDrawAndStopAtTheEnds) {
  const MoveCase& c = GetParam();
  MoveTo(c.shown);
  Type(Main().Edit8, c.step);
  Click(c.forward ? Main().BitBtn7 : Main().BitBtn6);
  EXPECT_EQ(Shown(), std::to_string(c.target));
  EXPECT_EQ(app->state.main.DrawPos, c.target);
  // The whole list is compared, so the search made by MoveTo must have stayed silent too.
  EXPECT_EQ(Messages(),
            c.message ? std::vector<std::string>{"Questa estrazione non esiste"} : std::vector<std::string>{});
}

// The step is typed as text. 95 + 5 = 100 is still inside and gives no message, 95 + 6 = 101 stops
// at 100 with one. A step of -20 forward from 10 would be -10 and stops at 1.
INSTANTIATE_TEST_SUITE_P(Navigation, Moves,
                         ::testing::Values(MoveCase{"BackPastTheStart", 10, "15", false, 1, true},
                                           MoveCase{"BackToZero", 10, "10", false, 1, true},
                                           MoveCase{"BackToTheFirst", 10, "9", false, 1, false},
                                           MoveCase{"ForwardToTheLast", 95, "5", true, 100, false},
                                           MoveCase{"ForwardPastTheEnd", 95, "6", true, 100, true},
                                           MoveCase{"NegativeStepBack", 10, "-5", false, 15, false},
                                           MoveCase{"NegativeStepPastTheStart", 10, "-20", true, 1, true},
                                           MoveCase{"HugeStep", 50, "2147483647", true, 100, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, MovesNeedAStepThatIsANumber) {
  MoveTo(20);
  Click(Main().BitBtn7);
  Click(Main().BitBtn6);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "Di quante estrazioni vuoi spostarti avanti? Scrivi il numero nell'apposita casella",
                            "Di quante estrazioni vuoi spostarti indietro? Scrivi il numero nell'apposita casella"}));
  // The prompt also puts the focus on the field that has to be filled in.
  EXPECT_EQ(Main().ActiveControl, Main().Edit8);
  Type(Main().Edit8, "due");
  Click(Main().BitBtn7);
  EXPECT_EQ(Messages().back(), "'due' is not a valid integer value");
  EXPECT_EQ(Shown(), "20");
}

TEST_F(NavigationTest, WithNoDrawsTheViewerKeepsItsTextsAndNothingMoves) {
  App empty(services.services, dir.path());
  TForm1& m = *empty.Form1;
  // The casts give the list one element type, which the loop needs.
  for (ui::Button* b : {static_cast<ui::Button*>(m.BitBtn1), static_cast<ui::Button*>(m.BitBtn2),
                        static_cast<ui::Button*>(m.BitBtn3), static_cast<ui::Button*>(m.BitBtn4),
                        static_cast<ui::Button*>(m.BitBtn6), static_cast<ui::Button*>(m.BitBtn7)}) {
    empty.ctx.Dispatch([&] { b->UserClick(); });
  }
  // The loop above clicked both moves with Edit8 empty and no prompt may appear, so the lack of
  // draws is tested before the lack of a step. With "5" typed the move must stay silent too.
  empty.ctx.Dispatch([&] { m.Edit8->UserType("5"); });
  empty.ctx.Dispatch([&] { m.BitBtn7->UserClick(); });
  empty.ctx.Dispatch([&] { m.Edit7->UserType("3"); });
  EXPECT_TRUE(m.SpeedButton3->Visible);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(m.tot->Caption, "tot");
  EXPECT_EQ(m.numer1->Text(), "22");
  EXPECT_EQ(m.concorso->Caption, "999");
  // Position 0 stands for no draw, as draws count from 1.
  EXPECT_EQ(empty.state.main.DrawPos, 0);
  EXPECT_EQ(empty.state.main.ShownDraw, 0);
}

}  // namespace
