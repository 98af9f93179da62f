// The distance method window: its search, the crossed-results protocol, panel, hit check, lookup,
// reports and export.
#include "methods/distance_method_window.h"

#include "magic_method_window_fixture.h"
#include "mainwindow/main_window.h"
#include "methods/astral_method.h"

namespace {

using methodwindowtest::MakeDraw;

class DistanceWindowTest : public methodwindowtest::MethodWindowTest<TForm33> {
 protected:
  // The window belongs to the app; w is a plain pointer to it and is valid just as long as the app
  // keeps that Form33.
  void Open() override {
    w = app->Form33.get();
    User([&] { app->Form1->BitBtn30->UserClick(); });
  }
};

TEST_F(DistanceWindowTest, SearchRanksTheDistancesAndProposesFromTheRangeEnd) {
  // From draw 1 to 2 all six positions move by +5; from 2 to 3 four more do, the second goes from
  // 25 to 22 and the third stays at 35.
  Load({MakeDraw({10, 20, 30, 40, 50, 60}, 1), MakeDraw({15, 25, 35, 45, 55, 65}, 2),
        MakeDraw({20, 22, 35, 50, 60, 70}, 3)});
  w = app->Form33.get();
  Search();
  // +5 ten times, -3 once; the unchanged 35 counts nothing.
  EXPECT_EQ(w->ComboBox1->Items[0], "5");
  EXPECT_EQ(w->ComboBox1->Items[1], "-3");
  // One item for each distance from -89 to 89, including 0: 89 + 1 + 89 = 179.
  EXPECT_EQ(w->ComboBox1->Items.Count(), 179);
  EXPECT_EQ(w->ComboBox1->Text(), "seleziona numero");
  EXPECT_TRUE(w->ComboBox1->Enabled);
  // The proposals add the ranked distances to the last draw of the range, position by position: 20
  // + 5 = 25, then 22 - 3 = 19.
  EXPECT_EQ(w->best1->Caption, "25");
  EXPECT_EQ(w->best2->Caption, "19");
  const DistanceMethodResult direct = ComputeDistanceMethod(app->state.table, 1, 3);
  for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(w->Proposal().best[k]->Caption, std::to_string(direct.best[k]));
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(w->Proposal().rit[k]->Caption, std::to_string(direct.rit[k]));
  EXPECT_EQ(w->ComboBox2->Text(), "1");
  EXPECT_EQ(w->ComboBox3->Text(), "3");
  EXPECT_EQ(w->Edit1->Text(), "3");
  ASSERT_EQ(w->Chart1->Bars.size(), 10u);
  EXPECT_EQ(w->Chart1->Bars[0].label, "5");
  EXPECT_EQ(w->Chart1->Bars[0].value, 10);
  // The samples at indexes 3 and 4 pin the change of colour between the fourth and fifth bar; the
  // last bar is green.
  EXPECT_EQ(w->Chart1->Bars[3].color, ui::clRed);
  EXPECT_EQ(w->Chart1->Bars[4].color, ui::clBlue);
  EXPECT_EQ(w->Chart1->Bars[9].color, ui::clGreen);
  // Seven lines with an empty first one is the form without a repeated number; a repeat gives six
  // lines that start with the warning.
  EXPECT_EQ(w->Memo1->Lines.Count(), 7);
  EXPECT_EQ(w->Memo1->Lines[0], "");
  EXPECT_TRUE(w->BitBtn6->Enabled);
  EXPECT_FALSE(w->Animate1->Visible);
  // The shared range of the main window's statistics keeps its meaning.
  EXPECT_EQ(app->state.statistics.numbers.RangeTo, 0);
}

TEST_F(DistanceWindowTest, RangeBeyondTheArchiveIsCutAndTheLookupShowsZeroOutsideTheCounters) {
  LoadMoving(20);
  // Both ends lie outside the 20 draws. The search corrects them to 1 and 20 and writes them back
  // to the boxes without a message.
  w->ComboBox2->SetText("-5");
  w->ComboBox3->SetText("500");
  Search();
  EXPECT_EQ(w->ComboBox2->Text(), "1");
  EXPECT_EQ(w->ComboBox3->Text(), "20");
  EXPECT_EQ(w->tot->Caption, "20");
  EXPECT_TRUE(Messages().empty());
  User([&] { w->ComboBox1->UserSelect(0); });
  EXPECT_EQ(w->distanza->Caption, w->ComboBox1->Items[0]);
  EXPECT_EQ(w->quante->Caption, std::to_string(w->DistanceRanks[0].count));
  // 200 lies beyond the largest distance, 89, so there is no counter for it; the lookup shows the
  // typed number with a count of 0.
  User([&] { w->ComboBox1->UserType("200"); });
  EXPECT_EQ(w->distanza->Caption, "200");
  EXPECT_EQ(w->quante->Caption, "0");
}

// The crossed-results window writes the draw number, presses 'Aggiorna' and 'Cerca' and reads best1..best3.
TEST_F(DistanceWindowTest, CrossedResultsProtocolProposesForTheSearchedDraw) {
  LoadMoving(30);
  // The repeated 12 checks that a second request for the same draw works like the first.
  for (const char* n : {"12", "12", "25"}) {
    // SetText and Click stand for another window driving this one. The order is fixed: the number,
    // then 'Aggiorna', which moves the range end, then 'Cerca', which reads it.
    w->Edit1->SetText(n);
    w->SpeedButton3->Click();
    w->button1->Click();
    const int drawNo = std::stoi(n);
    const DistanceMethodResult direct = ComputeDistanceMethod(app->state.table, 1, drawNo);
    EXPECT_EQ(w->tot->Caption, n);
    EXPECT_EQ(w->ComboBox3->Text(), n);
    for (std::size_t k = 0; k < 3; ++k) {
      // Draw numbers start at 1 and the vector at 0. Position k takes the distance of rank k,
      // wrapped into 1..90, for example 85 + 12 = 97, which becomes 7.
      const int expected = WrapByDistance(draws[static_cast<std::size_t>(drawNo - 1)].N[k], direct.ranking[k].distance);
      EXPECT_EQ(w->Proposal().best[k]->Caption, std::to_string(expected)) << n << " best" << k + 1;
    }
    // Overwrites the range end so that the next round passes only if 'Aggiorna' writes the number
    // again; otherwise the second 12 could succeed on the old text.
    w->ComboBox3->SetText("Ultima Estrazione");
  }
}

TEST_F(DistanceWindowTest, NavigationMovesTheRangeEndAndMarksHitsOfTheFirstThreeAndTheDelayed) {
  LoadMoving(20);
  // Before any search, browsing only moves the panel and the range end.
  User([&] { w->BitBtn1->UserClick(); });
  EXPECT_EQ(w->ComboBox3->Text(), "19");
  EXPECT_EQ(w->numer1->Color, ui::clWindow);

  // Ending the range at 10 leaves later draws to step to, so proposals can be compared with a draw
  // they were not computed from.
  w->ComboBox3->SetText("10");
  Search();
  // The next draw holds best1 as its Jolly and best4 as its first number.
  StepToDrawHolding(*w->best1, *w->best4);
  EXPECT_EQ(w->tot->Caption, "11");
  EXPECT_EQ(w->ComboBox3->Text(), "11");
  // best1 is marked although it came out as the Jolly, while best4 keeps its blue although it was
  // drawn: the marks cover the first three and the delayed numbers.
  EXPECT_EQ(w->best1->Font.Color, ui::clRed);
  EXPECT_EQ(w->best4->Font.Color, ui::clBlue);
  EXPECT_EQ(w->numer7->Color, ui::clYellow);
  // '1° Estrazione' moves the panel but not the range end.
  User([&] { w->BitBtn3->UserClick(); });
  EXPECT_EQ(w->tot->Caption, "1");
  EXPECT_EQ(w->ComboBox3->Text(), "11");
}

TEST_F(DistanceWindowTest, EmptySearchFieldEmptiesTheRangeEndAndHidesAggiorna) {
  LoadMoving(10);
  User([&] { w->Edit1->UserType("4"); });
  EXPECT_TRUE(w->SpeedButton3->Visible);
  EXPECT_EQ(w->ComboBox3->Text(), "4");
  User([&] { w->Edit1->UserType(""); });
  EXPECT_FALSE(w->SpeedButton3->Visible);
  EXPECT_EQ(w->ComboBox3->Text(), "");
  // The empty range end cannot be converted to a number. The search must end with that one message
  // and with its animation hidden again.
  Search();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "'' is not a valid integer value");
  EXPECT_FALSE(w->Animate1->Visible);
}

TEST_F(DistanceWindowTest, ReportsLineForLine) {
  LoadMoving(10);
  User([&] { w->SpeedButton1->UserClick(); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Attenzione: per poter stampare devi prima cercare dei numeri tramite "
                                                 "l'apposito pulsante 'Cerca'"});
  Search();
  User([&] { w->BitBtn18->UserClick(); });
  // A single job also proves that the refused print before the search sent nothing to the printer.
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  std::vector<std::string> expected =
      ReportHead(19, "Zandoria: Sistema Calcolato con Il Metodo delle Distanze ~ " + Site(), 1, 10);
  expected.insert(expected.end(), {"", "I migliori sette: " + BestSeven(), "I tre ritardatari: " + Delayed(), "", "",
                                   "Il Sistema Ridotto:"});
  // The reduced system is printed as the memo shows it, so these lines are taken from the window
  // and not worked out again.
  for (const std::string& line : w->Memo1->Lines.Lines()) expected.push_back(line);
  expected.insert(
      expected.end(),
      {"", "", "", "Sistema calcolato con i Numeri del Metodo delle Distanze fornito da Zandoria - by " + Site(), ""});
  EXPECT_EQ(services.printer.jobs[0].lines, expected);

  User([&] { w->SpeedButton1->UserClick(); });
  ASSERT_EQ(services.printer.jobs.size(), 2u);
  const std::vector<std::string>& numbers = services.printer.jobs[1].lines;
  ASSERT_EQ(numbers.size(), 15u);
  EXPECT_EQ(numbers[1], std::string(25, ' ') + "Zandoria: I Numeri del metodo delle distanze ~  " + Site());
  EXPECT_EQ(numbers[8], "I tre migliori: " + Joined({w->best1, w->best2, w->best3}));
  EXPECT_EQ(numbers[13], "Zandoria: Il Metodo delle Distanze - " + Site());
}

TEST_F(DistanceWindowTest, ExportWritesAllTenEvenARepeatedOne) {
  LoadMoving(10);
  Search();
  // Forces a repeat between a proposal and a delayed number. Each of the ten must still get its
  // own slot, and the eleventh stays empty.
  w->rit2->Caption = w->best3->Caption;
  User([&] { w->BitBtn6->UserClick(); });
  EXPECT_EQ(MemoSlots(11),
            (std::vector<std::string>{w->best1->Caption, w->best2->Caption, w->best3->Caption, w->best4->Caption,
                                      w->best5->Caption, w->best6->Caption, w->best7->Caption, w->rit1->Caption,
                                      w->rit2->Caption, w->rit3->Caption, ""}));
  EXPECT_EQ(app->Form49->Slot(1)->Hint, "Numero Importato da Metodo delle Distanze");
  EXPECT_EQ(Messages().back(),
            "Numeri Esportati con Successo! Clicca nel Menù Principale --> Sistemi --> Memorandum per consultarli.");
  EXPECT_FALSE(w->BitBtn6->Enabled);
}

TEST_F(DistanceWindowTest, TheWheelStartsWithTheWarningExactlyWhenTwoNumbersAreEqual) {
  LoadMoving(40);
  int warned = 0;
  // Starts at 2 because a range of one draw has no pair and so no distances to count.
  for (int end = 2; end <= 40; ++end) {
    w->ComboBox3->SetText(std::to_string(end));
    Search();
    const bool repeated = HasRepeatedNumber(w->Proposal().Texts());
    warned += repeated ? 1 : 0;
    // An assertion that stops the test, because the checks after it read memo lines by index.
    ASSERT_EQ(w->Memo1->Lines.Count(), repeated ? 6 : 7) << end;
    EXPECT_EQ(w->Memo1->Lines[0], repeated ? "ATTENZIONE SONO PRESENTI UNO O PIU' NUMERI DOPPI" : "") << end;
    // The first line of the system follows the warning directly, or otherwise two lines that
    // precede it. Comparing the space as well keeps a best1 of 4 from matching a line that starts
    // with 45.
    EXPECT_EQ(w->Memo1->Lines[repeated ? 1 : 2].substr(0, w->best1->Caption.size() + 1), w->best1->Caption + " ");
  }
  // The loop makes 39 searches. These bounds demand at least one with a repeat and one without, so
  // both forms of the memo are really tested.
  EXPECT_GT(warned, 0);
  EXPECT_LT(warned, 39);
}

}  // namespace
