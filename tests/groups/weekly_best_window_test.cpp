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
  // Six numbers of a draw never repeat, because their offsets, 0 to 65 in steps of 13, stay below
  // 90. Draw 1 becomes 8, 21, 34, 47, 60, 73 with Jolly 12. The formula is fixed, so every run
  // sees the same archive.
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
  // Needs the draws loaded first, since the window takes its draw from the main window as it
  // opens. The tests reach the form through w, which is null until this call.
  void Open() {
    w = app->Form20.get();
    User([&] { app->Form1->BitBtn23->UserClick(); });
  }
  // Reads the labels in list order, so a comparison checks the ranking as well as the numbers.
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
  // The repeated 40 checks that the button searches even when the text in the box has not changed.
  // 999 lies past the 60 draws and ends at the last one.
  for (const auto& [typed, shown] : std::vector<std::pair<std::string, int>>{{"40", 40}, {"40", 40}, {"999", 60}}) {
    app->Form1->BitBtn3->Click();  // the main window elsewhere: the search still moves both
    w->Edit3->SetText(typed);
    w->SpeedButton3->Click();
    EXPECT_EQ(app->Form1->tot->Caption, std::to_string(shown));
    EXPECT_EQ(w->tot->Caption, std::to_string(shown));
    EXPECT_EQ(w->ComboBox8->Text(), std::to_string(shown));
    EXPECT_EQ(w->Label16->Caption, std::to_string(shown + 1));

    // The plain clicks, without a user action around them, mirror a caller that reads the labels
    // straight afterwards. The search has put the shown draw into the range end, so the expected
    // values are computed from 1 to that draw, with class 3.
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
  // A draw other than the last one tells the two values apart: the panel follows the main window
  // to 20, while the range end keeps its own text, which stands for draw 30.
  app->Form1->Edit7->SetText("20");
  Open();
  EXPECT_EQ(w->tot->Caption, "20");
  EXPECT_EQ(w->Label16->Caption, "21");
  EXPECT_EQ(w->ComboBox8->Text(), "Ultima Estrazione");
  User([&] { w->BitBtn1->UserClick(); });
  EXPECT_EQ(w->ComboBox8->Text(), "30");  // the run went up to the last draw
  EXPECT_EQ(w->Label16->Caption, "21");   // the replacement runs no change action
  // A choice by the user does run the change action, unlike the replacement above, so the
  // next-draw label moves to 31.
  User([&] { w->ComboBox8->UserSelect(8); });
  EXPECT_EQ(w->ComboBox8->Text(), "30");
  EXPECT_EQ(w->Label16->Caption, "31");
}

TEST_F(WeeklyWindowTest, StepsGoFromThisWindowsDrawAndMirrorIntoTheRangeEnd) {
  Load(MovingDraws(30));
  Open();
  // The typed 10 sets the draw of this window. Since the main window then goes back to the first
  // draw, arriving at 9 proves that the step counts from 10.
  User([&] { w->Edit3->UserType("10"); });
  app->Form1->BitBtn3->Click();  // the user moved the main window elsewhere
  User([&] { w->BitBtn9->UserClick(); });
  EXPECT_EQ(app->Form1->tot->Caption, "9");
  EXPECT_EQ(w->ComboBox8->Text(), "9");
  EXPECT_EQ(w->Label16->Caption, "10");
  // At the first draw a step back leaves the window on 1 and gives a message.
  User([&] { w->BitBtn11->UserClick(); });
  User([&] { w->BitBtn9->UserClick(); });
  EXPECT_EQ(w->tot->Caption, "1");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Nessuna estrazione precedente"});
  // At the last draw a step forward leaves both the range end and the next-draw label where they
  // were.
  User([&] { w->BitBtn12->UserClick(); });
  User([&] { w->BitBtn10->UserClick(); });
  EXPECT_EQ(w->ComboBox8->Text(), "30");
  EXPECT_EQ(w->Label16->Caption, "31");
  // An empty box holds nothing to search for, so the search button is hidden.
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
  // Two blank lines come before the five lines of the system, so its first line is at index 2.
  ASSERT_EQ(w->Memo1->Lines.Count(), 7);
  EXPECT_EQ(w->Memo1->Lines[0], "");
  EXPECT_EQ(w->Memo1->Lines[2], "1 9 3 25 26 28" + std::string(13, ' ') + "1 26 28 2 4 7");
  // Green marks the list computed last and is shared by the system memo, olive marks the other
  // list; this shows which list the system belongs to.
  EXPECT_EQ(w->Memo1->Color, ui::clGreen);
  EXPECT_EQ(w->Panel10->Color, ui::clGreen);
  EXPECT_EQ(w->Panel11->Color, ui::clOlive);
  EXPECT_TRUE(w->SystemShown);

  // A count of 8 drops the system; a count that is no item shows nothing new.
  w->ComboBox1->SetText("8");
  User([&] { w->BitBtn1->UserClick(); });
  // The count hides places without changing the ranking: the first eight numbers stay as before
  // and the last two become "0".
  EXPECT_EQ(Captions(w->DecadeLabels()),
            (std::vector<std::string>{"1", "9", "3", "25", "26", "28", "2", "4", "0", "0"}));
  EXPECT_EQ(w->Memo1->Lines.Text(), "\r\n\r\nI numeri del sistema vengono mostrati solo calcolando 10 numeri\r\n");
  EXPECT_FALSE(w->SystemShown);
  w->ComboBox1->SetText("11");
  w->ComboBox4->SetText("Sei");
  User([&] { w->BitBtn1->UserClick(); });
  // With "11" the labels keep what the count of 8 left, a "0" in place 9 included, while
  // BestNumbers already holds the new result. The two can therefore differ.
  EXPECT_EQ(w->i1->Caption, "1");
  EXPECT_EQ(w->i9->Caption, "0");
  EXPECT_EQ(w->BestNumbers[3], "5");  // class six: nothing counts, both decades "1-9"
  EXPECT_EQ(w->Memo1->Lines.Count(), 0);
}

TEST_F(WeeklyWindowTest, BeforeAnyClassIsReadEveryDrawCountsForEveryDecade) {
  Load({MakeDraw({50, 51, 52, 53, 54, 55}, 1), MakeDraw({50, 51, 52, 53, 54, 55}, 1)});
  Open();
  // "Due" is not a class the window reads, so the starting class 0 stays. Every decade is then
  // reached by every draw, the ties go to 1-9 twice, and the six numbers of 50-59 make no
  // difference.
  w->ComboBox4->SetText("Due");
  User([&] { w->BitBtn1->UserClick(); });
  EXPECT_EQ(Captions(w->DecadeLabels()), Texts({1, 9, 3, 5, 6, 8, 2, 4, 7, 90}));
  w->ComboBox4->SetText("Tre");
  // With class 3 read, only 50-59 reaches it, and the first number becomes 51.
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
  // A count of 6 blanks places 7 to 10 on the labels, but the full ten stay in BestNumbers, whose
  // last entry is 3.
  w->ComboBox1->SetText("6");
  User([&] { w->BitBtn2->UserClick(); });
  EXPECT_EQ(Captions(w->AllLabels()), (std::vector<std::string>{"10", "11", "12", "13", "4", "5", "0", "0", "0", "0"}));
  EXPECT_EQ(Captions(w->DecadeLabels()), decades);
  EXPECT_EQ(w->Panel11->Color, ui::clGreen);
  EXPECT_EQ(w->Panel10->Color, ui::clOlive);
  EXPECT_EQ(w->BestNumbers[9], "3");
  EXPECT_FALSE(w->SystemShown);
  // The system print needs a shown system. With a count of 6 there is none, so a message comes and
  // no print job starts.
  User([&] { w->BitBtn18->UserClick(); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Non ci sono dati da stampare"});
  EXPECT_TRUE(services.printer.jobs.empty());
}

TEST_F(WeeklyWindowTest, ARangeTextThatIsNoNumberStopsAfterClearingTheSystem) {
  Load(MovingDraws(20));
  Open();
  // A good run first fills the labels and the system, so that the failing run has something to
  // clear or to keep.
  User([&] { w->BitBtn2->UserClick(); });
  const auto before = Captions(w->AllLabels());
  w->ComboBox7->SetText("abc");
  // The system is cleared before the range is read. When the conversion fails, the system is
  // already gone but the numbers of the last good run are still on the labels.
  User([&] { w->BitBtn2->UserClick(); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"'abc' is not a valid integer value"});
  EXPECT_EQ(Captions(w->AllLabels()), before);
  EXPECT_EQ(w->Memo1->Lines.Count(), 0);
  EXPECT_FALSE(w->SystemShown);
}

// A window with both lists computed over 60 draws and the selection mode on.
class WeeklySelectionTest : public WeeklyWindowTest {
 protected:
  // The order matters: a computation ends the selection mode, so the mode button has to come last.
  // The all-number list is computed second, which makes it the owner of the shown system, and both
  // lists are computed up to draw 60.
  void SetUp() override {
    Load(MovingDraws(60));
    Open();
    User([&] { w->BitBtn1->UserClick(); });
    User([&] { w->BitBtn2->UserClick(); });
    User([&] { w->BitBtn14->UserClick(); });
  }
  void Pick(ui::Label* label) {
    User([&] { label->UserClick(); });
  }
  // A label of the all-number list whose number the decade list does not show.
  ui::Label* OwnAllLabel() {
    for (ui::Label* l : w->AllLabels()) {
      bool shared = false;
      for (ui::Label* d : w->DecadeLabels()) shared = shared || d->Caption == l->Caption;
      if (!shared) return l;
    }
    return nullptr;
  }
};

TEST_F(WeeklySelectionTest, ADeselectedCellIsTheNextOneFilled) {
  // The picks fill cells 1, 2 and 3. Dropping i1 empties cell 1 without moving the others, and i4
  // takes that cell, so the order becomes i4, i2, i3.
  Pick(w->i1);
  Pick(w->i2);
  Pick(w->i3);
  EXPECT_EQ(w->Label46->Caption, "Esporta 3 Numeri");
  EXPECT_TRUE(w->BitBtn15->Enabled);
  Pick(w->i1);
  // Red means selectable and maroon selected, so a dropped label goes back to red, not to its
  // colour outside the mode.
  EXPECT_EQ(w->i1->Color, ui::clRed);
  Pick(w->i4);
  const int d = ui::StrToInt(w->i4->Caption);
  EXPECT_EQ((std::vector<int>(w->WeeklySelection.begin(), w->WeeklySelection.begin() + 3)),
            (std::vector<int>{d, ui::StrToInt(w->i2->Caption), ui::StrToInt(w->i3->Caption)}));
  EXPECT_EQ(w->WeeklySelectionCount, 3);
  EXPECT_EQ(w->i4->Color, ui::clMaroon);
}

TEST_F(WeeklySelectionTest, ANumberShownTwiceIsSelectedOnce) {
  // The caption is overwritten because the two computed lists need not share a number at these
  // places.
  w->c5->Caption = w->i3->Caption;  // the same number in both lists
  Pick(w->i3);
  Pick(w->c5);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"Attenzione: il numero " + w->i3->Caption + " è già presente nella selezione"});
  EXPECT_EQ(w->c5->Color, ui::clRed);
  // Dropping the number from one list frees it for the other, so the refusal depends on the
  // current selection and not on the label.
  Pick(w->i3);
  Pick(w->c5);
  EXPECT_EQ(w->c5->Color, ui::clMaroon);
  EXPECT_EQ(w->WeeklySelectionCount, 1);
}

TEST_F(WeeklySelectionTest, LeavingTheModeOrComputingAgainEmptiesTheSelection) {
  // One pick from each list shows that a single computation empties the whole selection, not just
  // the part of its own list.
  Pick(w->i1);
  Pick(w->c10);
  User([&] { w->BitBtn2->UserClick(); });
  EXPECT_EQ(w->BitBtn14->Font.Color, ui::clBlack);
  EXPECT_EQ(w->WeeklySelectionCount, 0);
  // The cells must go back to 0 together with the count, as 0 is what marks a cell as free.
  EXPECT_EQ(w->WeeklySelection, (std::array<int, 20>{}));
  EXPECT_EQ(w->Label46->Caption, "Esporta 0 Numeri");
  EXPECT_FALSE(w->BitBtn17->Enabled);
  for (ui::Label* l : w->AllLabels()) EXPECT_EQ(l->Color, ui::clPurple);
  Pick(w->i1);  // the mode is off: nothing happens
  EXPECT_EQ(w->WeeklySelectionCount, 0);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(WeeklySelectionTest, AnEmptyPlaceSelectsNothing) {
  w->ComboBox1->SetText("6");
  User([&] { w->BitBtn1->UserClick(); });  // ends the mode
  // The computation just ended the mode, so it is switched on again; otherwise the pick would do
  // nothing and no message would come.
  User([&] { w->BitBtn14->UserClick(); });
  Pick(w->i7);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Nessun Numero da Selezionare"});
  EXPECT_EQ(w->WeeklySelectionCount, 0);
}

TEST_F(WeeklyWindowTest, SelectingNeedsAComputationFirst) {
  Load(MovingDraws(10));
  Open();
  // Without a computed list the mode does not start: the button stays black and the labels keep
  // their normal colour.
  User([&] { w->BitBtn14->UserClick(); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Attenzione: prima di poter selezionare dei nueri da esportare devi  "
                                                 "calcolare dei numeri tramite i pulsanti 'Calcola...'."});
  EXPECT_EQ(w->BitBtn14->Font.Color, ui::clBlack);
  EXPECT_EQ(w->i1->Color, ui::clPurple);
}

// The check moves the main window to the draw the results were computed at, whatever the panel shows since.
TEST_F(WeeklySelectionTest, CountSixChecksSixTerniAtTheDrawAfterTheComputation) {
  // Three draws are kept apart here: the computation ends at 40, browsing sets the range end to
  // 12, and the check has to go to 41, the draw after the computation.
  w->ComboBox1->SetText("6");
  w->ComboBox8->SetText("40");
  User([&] { w->BitBtn1->UserClick(); });
  User([&] { w->Edit3->UserType("12"); });  // browsing moves the range end
  User([&] { w->BitBtn6->UserClick(); });
  TForm22& checker = *app->Form22;
  EXPECT_TRUE(checker.Visible);
  EXPECT_EQ(checker.tot->Caption, "41");
  // Places count from 1 in this table, while the shown list is indexed from 0. Ticket 4, for
  // instance, takes places 4, 5 and 1, in that order.
  const std::array<int, 6> position[6] = {{1, 2, 4}, {2, 3, 5}, {3, 4, 6}, {4, 5, 1}, {5, 6, 2}, {6, 1, 3}};
  for (int t = 1; t <= 6; ++t) {
    for (int p = 1; p <= 3; ++p) {
      const int from = position[t - 1][static_cast<std::size_t>(p - 1)];
      EXPECT_EQ(checker.TicketEdit(t, p)->Text(), w->DecadeBestShown[static_cast<std::size_t>(from - 1)]);
    }
    // A ticket has just three numbers, so its fourth field has to be empty, and so does the ticket
    // after the sixth.
    EXPECT_EQ(checker.TicketEdit(t, 4)->Text(), "");
  }
  EXPECT_EQ(checker.TicketEdit(7, 1)->Text(), "");
  // The checker's memo has lines only when the check ran, which tells this case from the one where
  // the tickets are merely written.
  EXPECT_GT(checker.memo1->Lines.Count(), 0);
}

// Only "6" down to "2" name tickets: any other text, the list's own "7" to "10" among them, writes
// none, and the checker's emptied tickets are checked at the draw after the range as they are.
TEST_F(WeeklySelectionTest, CountsWithoutARowCheckEmptyTickets) {
  w->ComboBox8->SetText("30");
  User([&] { w->BitBtn2->UserClick(); });
  TForm22& checker = *app->Form22;
  for (const char* count : {"10", "7", "12"}) {
    SCOPED_TRACE(count);
    // A leftover number in ticket 9 proves that the checker is emptied even when no new ticket is
    // written.
    checker.TicketEdit(9, 2)->SetText("45");  // something the checker held before
    // The count is read again when the check starts, so changing the box is enough and no new
    // computation is needed.
    w->ComboBox1->SetText(count);
    User([&] { w->BitBtn7->UserClick(); });
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(checker.Visible);
    EXPECT_EQ(checker.tot->Caption, "31");
    for (int t = 1; t <= 20; ++t) {
      for (int p = 1; p <= 6; ++p) EXPECT_EQ(checker.TicketEdit(t, p)->Text(), "") << t << " " << p;
    }
    EXPECT_GT(checker.memo1->Lines.Count(), 0);  // the check ran: every class total is 0
  }
}

// "5" to "2" reach the box only typed; they read the entries an earlier computation left.
TEST_F(WeeklySelectionTest, SmallerCountsWriteTheirRowsOfTheShownNumbers) {
  // A count of 8 fills places 1 to 8 first. The tickets for 4 read places 1, 2, 3 and 5, so place
  // 5 must still hold its number when the smaller count is typed.
  w->ComboBox1->SetText("8");
  User([&] { w->BitBtn2->UserClick(); });
  w->ComboBox1->SetText("4");
  User([&] { w->BitBtn7->UserClick(); });
  TForm22& checker = *app->Form22;
  const std::array<int, 3> position[4] = {{1, 2, 5}, {2, 3, 5}, {1, 2, 3}, {1, 3, 5}};
  for (int t = 1; t <= 4; ++t) {
    for (int p = 1; p <= 3; ++p) {
      const int from = position[t - 1][static_cast<std::size_t>(p - 1)];
      EXPECT_EQ(checker.TicketEdit(t, p)->Text(), w->AllBestShown[static_cast<std::size_t>(from - 1)]);
    }
  }
  EXPECT_EQ(checker.TicketEdit(5, 1)->Text(), "");
}

TEST_F(WeeklyWindowTest, CheckingTheLastDrawWritesTheTicketsWithoutCheckingThem) {
  Load(MovingDraws(20));
  Open();
  // Before any computation the check is refused, and the checker is not even shown.
  User([&] { w->BitBtn6->UserClick(); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Devi prima calcolare i numeri"});
  EXPECT_FALSE(app->Form22->Visible);
  w->ComboBox1->SetText("6");
  // The range runs up to draw 20, the last of the archive, so there is no draw 21 to check
  // against. The tickets are still filled in, the checker stays at 20 and its memo stays empty.
  User([&] { w->BitBtn1->UserClick(); });
  User([&] { w->BitBtn6->UserClick(); });
  EXPECT_EQ(app->Form22->tot->Caption, "20");
  EXPECT_EQ(app->Form22->TicketEdit(1, 1)->Text(), w->i1->Caption);
  EXPECT_EQ(app->Form22->memo1->Lines.Count(), 0);
}

TEST_F(WeeklySelectionTest, ReportsNameTheDrawOfTheirResults) {
  // Only the decade list is computed again, at 40; the other list keeps draw 60 from the set-up.
  // Browsing to 12 afterwards must not reach either report.
  w->ComboBox8->SetText("40");
  w->ComboBox1->SetText("6");
  User([&] { w->BitBtn1->UserClick(); });
  User([&] { w->Edit3->UserType("12"); });
  const std::string site = ReadWebAddresses(*app).MakerSiteUrl;
  User([&] { w->BitBtn3->UserClick(); });
  User([&] { w->BitBtn5->UserClick(); });
  ASSERT_EQ(services.printer.jobs.size(), 2u);
  const auto& decade = services.printer.jobs[0].lines;
  ASSERT_EQ(decade.size(), 12u + 1);  // the print ends the text with a line end
  EXPECT_EQ(decade[4], "Numeri calcolati all'estrazione numero 40, validi per l'estrazione numero 41");
  // With a count of 6 the second row has just the sixth number, followed by the "0" of the four
  // empty places.
  EXPECT_EQ(decade[7], w->i6->Caption + "  0  0  0  0");
  const auto& both = services.printer.jobs[1].lines;
  ASSERT_EQ(both.size(), 19u + 1);
  // The two lists now differ in their draw, so the combined report names the second one, 60, on
  // its own line.
  EXPECT_EQ(both[11], "Numeri calcolati all'estrazione numero 60, validi per l'estrazione numero 61");
  EXPECT_EQ(both[18], "I Migliori della Settimana forniti da Zandoria - by " + site);
}

TEST_F(WeeklySelectionTest, TheSystemPrintListsTheNumbersOfTheLastComputation) {
  const std::string site = ReadWebAddresses(*app).MakerSiteUrl;
  // The set-up computed the all-number list last, so the print has to show that list and its
  // system, not the decades.
  User([&] { w->BitBtn18->UserClick(); });
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  const auto& lines = services.printer.jobs[0].lines;
  ASSERT_EQ(lines.size(), 21u + 1);
  EXPECT_EQ(lines[1],
            std::string(23, ' ') + "Zandoria: I migliori della settimana (sistema 10 numeri in 10 sestine - ridotto)");
  std::string numbers;
  for (ui::Label* l : w->AllLabels()) numbers += (numbers.empty() ? "" : "  ") + l->Caption;
  EXPECT_EQ(lines[8], numbers);
  EXPECT_EQ(lines[13], w->Memo1->Lines[2]);
  EXPECT_EQ(lines[20],
            "I Migliori della Settimana: Sistema 10 Numeri in 10 Sestine (ridotto) fornito da Zandoria - by " + site);
}

TEST_F(WeeklySelectionTest, ExportToTheBuilderPutsLaterCellsIntoFreeSlots) {
  // The ten decade numbers take cells 1 to 10 and the extra one cell 11. Dropping i1 then leaves
  // ten numbers with a gap at the front, the case in which a cell lies beyond the ten slots of the
  // builder.
  for (ui::Label* l : w->DecadeLabels()) Pick(l);
  ui::Label* own = OwnAllLabel();
  ASSERT_NE(own, nullptr);
  Pick(own);    // cell 11
  Pick(w->i1);  // cell 1 free again
  ASSERT_EQ(w->WeeklySelectionCount, 10);
  EXPECT_EQ(w->WeeklySelection[10], ui::StrToInt(own->Caption));
  User([&] { w->BitBtn15->UserClick(); });
  Tsistem& builder = *app->sistem;
  EXPECT_TRUE(builder.Visible);
  EXPECT_EQ(builder.numeri->Caption, "10");
  // Numbers in cells 1 to 10 keep the slot of the same number, and the one from cell 11 goes into
  // the free slot 1, so i2 is still in slot 2.
  EXPECT_EQ(builder.Slot(1)->Text(), std::to_string(w->WeeklySelection[10]));
  EXPECT_EQ(builder.Slot(2)->Text(), w->i2->Caption);
  EXPECT_EQ(builder.ris1->Caption, "Numeri Importati da 'I Migliori della Settimana'");
  EXPECT_EQ(builder.Label50->Caption, "60");
  EXPECT_EQ(app->state.reduced.ReducedSourceModule, "\"I Migliori della Settimana\"");

  Pick(w->i1);  // eleven numbers: the builder refuses them all
  // Hiding the builder first makes the check below meaningful: it would still be visible from the
  // export before.
  builder.Hide();
  User([&] { w->BitBtn15->UserClick(); });
  EXPECT_FALSE(builder.Visible);
  EXPECT_EQ(Messages().back(),
            "Attenzione: nel modulo \"Crea il Tuo Sistema Ridotto\" si possono esportare al massimo 10 numeri: "
            "selezionane di meno.");
}

TEST_F(WeeklySelectionTest, ExportToTheMemorandumSendsEveryCellOnce) {
  // The second click on i2 drops it again, so cells 1 and 3 stay filled with an empty one between
  // them.
  Pick(w->i1);
  Pick(w->i2);
  Pick(w->i3);
  Pick(w->i2);
  User([&] { w->BitBtn17->UserClick(); });
  TForm49& memo = *app->Form49;
  // The memorandum closes the gap: the number of cell 3 goes to slot 2, whereas the builder keeps
  // numbers at their cell.
  EXPECT_EQ(memo.Slot(1)->Text(), w->i1->Caption);
  EXPECT_EQ(memo.Slot(2)->Text(), w->i3->Caption);
  EXPECT_EQ(memo.Slot(3)->Text(), "");
  EXPECT_EQ(memo.Slot(1)->Hint, "Numero Importato da Migliori della Settimana");
  // The memorandum button goes off after its export, which prevents the same selection from being
  // sent twice; the builder button stays on. The next change of the selection switches it on
  // again.
  EXPECT_FALSE(w->BitBtn17->Enabled);
  EXPECT_TRUE(w->BitBtn15->Enabled);
  Pick(w->i2);
  EXPECT_TRUE(w->BitBtn17->Enabled);
}

TEST_F(WeeklySelectionTest, ExportToTheSestineWindowRelaysThroughAnEmptiedBuilder) {
  Pick(w->i1);
  Pick(w->i2);
  User([&] { w->BitBtn16->UserClick(); });
  EXPECT_TRUE(app->Form60->Visible);
  EXPECT_FALSE(app->sistem->Visible);
  // The builder serves only as a passage, so afterwards its slot is empty, it is not shown, and
  // the relay mark is back at 0. A mark left set would outlast this export.
  EXPECT_EQ(app->sistem->Slot(1)->Text(), "");
  EXPECT_EQ(app->state.reduced.SestineRelay, 0);
}

}  // namespace
