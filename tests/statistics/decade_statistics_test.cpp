// The main window's decade statistics and the decade statistics window.
#include "statistics/decade_statistics_window.h"

#include <gtest/gtest.h>

#include "app/web_addresses.h"
#include "stats_test_support.h"

namespace {

// Five draws: "40-49" comes out with three numbers in every draw, "90-09" in draws 1 and 4,
// "20-29" only with the Jolly of draw 2.
DrawTable FiveDraws() {
  // The second list gives the Jolly of each draw in order. The 25 belongs to draw 2, where 21, 22
  // and 25 make three numbers of 20-29 only if the Jolly is counted.
  return statstest::MakeTable({{90, 5, 7, 41, 42, 43},
                               {21, 22, 44, 45, 46, 60},
                               {40, 41, 42, 11, 12, 70},
                               {1, 2, 3, 47, 48, 49},
                               {40, 44, 45, 50, 61, 80}},
                              {0, 25, 0, 0, 0});
}

class DecadesTest : public statstest::StatsFixture {
 protected:
  // The table is in the shared state before a test body begins, so a test can run the computation
  // at once.
  DecadesTest() { State().table = FiveDraws(); }
  TForm30& Decades() { return *app->Form30; }
  // The computation is started from the main window, which also supplies the range, criterion,
  // threshold and Jolly setting; the tests therefore set their inputs there first.
  void Run() {
    User([&] { Main().BitBtn14->Click(); });
  }
};

// The maximum delay is the largest distance between hits: 40-49 comes out in each draw, giving 1,
// while 90-09 comes out in draws 1 and 4, giving 4 - 1 = 3.
TEST_F(DecadesTest, SortedByHitsTheWindowShowsBarsValuesAndMaxima) {
  Main().ComboBox10->SetText("sortita");
  Run();
  TForm30& w = Decades();
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.Caption, "Zandoria - Le decine che hanno maggiore sortita di tre");
  EXPECT_TRUE(State().statistics.DecadeStatsHeld);
  EXPECT_EQ(Main().ComboBox3->Text(), "1");
  EXPECT_EQ(Main().ComboBox4->Text(), "5");
  EXPECT_EQ(w.Label113->Caption, "5");
  EXPECT_EQ(w.Label114->Caption, "5");
  EXPECT_EQ(w.ComboBox10->Text(), "sortita");
  EXPECT_EQ(w.ComboBox9->Text(), "tre");
  EXPECT_EQ(w.ris1->Caption, "40-49");
  EXPECT_EQ(w.rr1->Caption, "5");
  EXPECT_EQ(w.mr1->Caption, "1");
  EXPECT_EQ(w.ris2->Caption, "90-09");
  EXPECT_EQ(w.rr2->Caption, "2");
  EXPECT_EQ(w.mr2->Caption, "3");
  EXPECT_EQ(w.rr9->Caption, "0");
  EXPECT_EQ(w.Label10->Caption, "GRAFICA SORTITE");
  EXPECT_EQ(w.Label16->Caption, "GRAFICA SORTITE");
  EXPECT_EQ(w.Label12->Caption, "SORTITE");
  EXPECT_EQ(w.Label18->Caption, "SORTITE");
  // The nine bars share one scale so that their lengths can be compared. It reaches one past the
  // values on both sides: hits run from 0 to 5, so the limits are -1 and 6.
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(w.RowBar(i)->Min, -1);  // a decade that never came out
    EXPECT_EQ(w.RowBar(i)->Max, 6);
  }
  EXPECT_EQ(w.ProgressBar2->Position, 2);
  EXPECT_EQ(State().statistics.numbers.RangeFrom, 1);
  EXPECT_EQ(State().statistics.numbers.RangeTo, 5);

  // Row 1 is selected: its caption red, the exports name its decade.
  EXPECT_TRUE(w.CheckBox1->Checked());
  EXPECT_EQ(w.ris1->Color, ui::clRed);
  EXPECT_EQ(w.ris2->Color, ui::clOlive);
  EXPECT_EQ(w.BitBtn13->Caption, "Esporta i Numeri della Decina 40-49 a \"Crea il Tuo Sistema Ridotto\"");
  EXPECT_EQ(w.BitBtn2->Caption, "Esporta i Numeri della Decina 40-49 a \"Sistemi in Sestine\"");
  EXPECT_EQ(w.BitBtn3->Caption, "Esporta i Numeri della Decina 40-49 a \"MemoranduM\"");
  EXPECT_EQ(w.Label26->Caption, "Esporta i Numeri della Decina 40-49");
  EXPECT_EQ(w.Label27->Caption, "Esporta i Numeri della Decina 40-49");
}

// The settings are read from the main window at each run, so changing a box there takes effect
// with the next Run().
TEST_F(DecadesTest, JollyAndThresholdComeFromTheMainWindow) {
  Main().ComboBox10->SetText("sortita");
  Main().CheckBoxJolly->SetChecked(true);
  Run();
  int row = 0;
  // Several decades can tie, so the row of 20-29 is looked up by its caption rather than assumed.
  for (int i = 1; i <= 9; ++i) {
    if (Decades().RowCaption(i)->Caption == "20-29") row = i;
  }
  // Row numbers start at 1, so 0 means the decade was not found, and the test must stop before
  // asking for that row's value.
  ASSERT_NE(row, 0);
  EXPECT_EQ(Decades().RowValue(row)->Caption, "1");

  Main().ComboBox9->SetText("quattro");
  Run();
  EXPECT_EQ(Decades().rr1->Caption, "0");  // no decade reaches four numbers
  EXPECT_EQ(Main().DecadeStatsThreshold, 4);
  // The threshold used for counting and the word shown are separate: 4 stays in force while the
  // caption repeats whatever the box says.
  Main().ComboBox9->SetText("molti");  // an unknown word keeps the threshold
  Run();
  EXPECT_EQ(Main().DecadeStatsThreshold, 4);
  EXPECT_EQ(Decades().Caption, "Zandoria - Le decine che hanno maggiore sortita di molti");
}

// The range 4 to 3 holds no draws, so the values are all 0. The lower limit still depends on the
// criterion: 0 with the starting one, -1 with the frequency. The upper limit stays above the lower
// one in both cases.
TEST_F(DecadesTest, EmptyRangeLimitsOfTheBars) {
  SetRange("4", "3");
  Run();
  EXPECT_EQ(Decades().ProgressBar1->Min, 0);
  EXPECT_EQ(Decades().ProgressBar1->Max, 1);
  Main().ComboBox10->SetText("frequenza");
  Run();
  EXPECT_EQ(Decades().ProgressBar1->Min, -1);
  EXPECT_EQ(Decades().ProgressBar1->Max, 1);
  EXPECT_EQ(Decades().Label12->Caption, "FREQ.");
}

// The first run is there to leave texts behind: the second one changes the title and resets the
// bars but does not touch the row captions.
TEST_F(DecadesTest, AnUnknownCriterionComputesButFillsNoRow) {
  Main().ComboBox10->SetText("sortita");
  Run();
  Main().ComboBox10->SetText("bello");
  Run();
  EXPECT_EQ(Decades().ris1->Caption, "40-49");  // previous texts
  EXPECT_EQ(Decades().ProgressBar1->Max, 10000);
  EXPECT_EQ(Decades().ProgressBar1->Position, 0);
  EXPECT_EQ(Decades().Caption, "Zandoria - Le decine che hanno maggiore bello di tre");
  EXPECT_TRUE(State().statistics.DecadeStatsHeld);
}

// DecadeStatsHeld decides how the window's controls react. A run sets it and closing the window
// clears it; showing the window again does not bring it back.
TEST_F(DecadesTest, StepsPastTheLastDrawReportOnlyWhileTheTagIsHeld) {
  Run();
  User([&] { Decades().SpeedButton1->Click(); });
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Non esistono estrazioni successive alla 5");
  // The refused step leaves the end of the range where it was, so the next step back starts from 5
  // and gives 4.
  EXPECT_EQ(Main().ComboBox4->Text(), "5");
  User([&] { Decades().SpeedButton2->Click(); });
  EXPECT_EQ(Main().ComboBox4->Text(), "4");
  EXPECT_EQ(Decades().Label113->Caption, "4");

  // After closing, the previous-draw button and the combo boxes do nothing; the next-draw button
  // re-runs without the message and takes the tag again.
  User([&] { Decades().BitBtn1->Click(); });
  EXPECT_FALSE(Decades().Visible);
  EXPECT_FALSE(State().statistics.DecadeStatsHeld);
  Decades().Show();
  // Both actions are ignored without the tag: the main window keeps 4 and "ritardo", although the
  // combo in this window was changed.
  User([&] { Decades().SpeedButton2->Click(); });
  User([&] { Decades().ComboBox10->UserSelect(1); });
  EXPECT_EQ(Main().ComboBox4->Text(), "4");
  EXPECT_EQ(Main().ComboBox10->Text(), "ritardo");
  // With the end at the last draw again, the step goes too far as it did before, but the message
  // count stays at 1 because the tag is not held.
  Main().ComboBox4->SetText("5");
  User([&] { Decades().SpeedButton1->Click(); });
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(State().statistics.DecadeStatsHeld);
  // The same choice that was ignored above now reaches the main window and runs the computation
  // again.
  User([&] { Decades().ComboBox10->UserSelect(1); });
  EXPECT_EQ(Main().ComboBox10->Text(), "sortita");
  EXPECT_EQ(Decades().ris1->Caption, "40-49");
}

// Unlike the two combo boxes, the Jolly box works after the window was closed. Its run takes the
// tag, which is why the threshold combo right after it has an effect.
TEST_F(DecadesTest, TheWindowsJollyBoxRerunsAlsoWithoutTheTag) {
  Main().ComboBox10->SetText("sortita");
  Run();
  User([&] { Decades().Close(); });
  Decades().Show();
  User([&] { Decades().CheckBoxJolly->UserClick(); });
  EXPECT_TRUE(Main().CheckBoxJolly->Checked());
  EXPECT_TRUE(State().statistics.DecadeStatsHeld);
  User([&] { Decades().ComboBox9->UserSelect(2); });
  EXPECT_EQ(Main().ComboBox9->Text(), "cinque");
  EXPECT_EQ(Decades().Caption, "Zandoria - Le decine che hanno maggiore sortita di cinque");
}

// Only 40-49 and 90-09 have hits here, so row 3 is one of the tied decades without any. Its name
// is read from the window instead of being fixed in the test.
TEST_F(DecadesTest, RowSelection) {
  Main().ComboBox10->SetText("sortita");
  Run();
  TForm30& w = Decades();
  User([&] { w.ris3->UserClick(); });
  EXPECT_TRUE(w.CheckBox3->Checked());
  EXPECT_FALSE(w.CheckBox1->Checked());
  EXPECT_EQ(w.ris3->Color, ui::clRed);
  EXPECT_EQ(w.ris1->Color, ui::clOlive);
  const std::string exported = "Esporta i Numeri della Decina " + w.ris3->Caption;
  EXPECT_EQ(w.Label26->Caption, exported);
  // Clicking the selected caption again, or unticking its box, leaves the selection as it is.
  User([&] { w.ris3->UserClick(); });
  User([&] { w.CheckBox3->UserClick(); });
  EXPECT_FALSE(w.CheckBox3->Checked());
  EXPECT_EQ(w.Label26->Caption, exported);
  EXPECT_EQ(w.ris3->Color, ui::clRed);
}

TEST_F(DecadesTest, PrintsTheTableThroughThePrintBuffer) {
  Main().ComboBox10->SetText("sortita");
  Run();
  User([&] { Decades().BitBtn16->Click(); });
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  const std::string site = ReadWebAddresses(*app).MakerSiteUrl;
  const std::vector<std::string>& lines = services.printer.jobs[0].lines;
  // The checks below read up to index 15, so the test has to stop here if the job is shorter.
  ASSERT_GE(lines.size(), 16u);
  EXPECT_EQ(lines[0], std::string(180, '-'));
  EXPECT_EQ(lines[1], "          Le decine che hanno maggiore SORTITE di tre - Zandoria by " + site);
  EXPECT_EQ(lines[2], std::string(180, '-'));
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "1= 40-49 - SORTITE= 5 - MAX RIT STORICO= 1");
  EXPECT_EQ(lines[5], "2= 90-09 - SORTITE= 2 - MAX RIT STORICO= 3");
  EXPECT_EQ(lines[13], "");
  EXPECT_EQ(lines[14], "");
  EXPECT_EQ(lines[15], "Ritardi e Frequenze delle Decine calcolati con Zandoria - by " + site);
}

// "Prima Estrazione" is accepted as a start; it is the end text that fails, as the message shows.
// The run stops before the range is stored, the tag is taken or the window appears.
TEST_F(DecadesTest, ABadRangeNeitherFillsNorShowsTheWindow) {
  SetRange("Prima Estrazione", "ultima");
  Run();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "'ultima' is not a valid integer value");
  EXPECT_FALSE(Decades().Visible);
  EXPECT_FALSE(State().statistics.DecadeStatsHeld);
  EXPECT_EQ(State().statistics.numbers.RangeTo, 0);
}

}  // namespace
