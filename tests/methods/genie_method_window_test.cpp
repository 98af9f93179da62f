// The genie method window: its search, the crossed-results protocol, panel, hit check, simulation,
// reports and export.
#include "methods/genie_method_window.h"

#include <chrono>

#include "magic_method_window_fixture.h"
#include "mainwindow/main_window.h"
#include "methods/genie_method.h"
#include "statistics/delays_window.h"
#include "statistics/number_stats.h"

namespace {

using methodwindowtest::MakeDraw;

// The tests compare the window with GenieProposal, SimulateGenie and the delay functions run
// directly on the same table, so expected numbers need not be written out for long archives. Open
// fetches the window again each time, and a test that calls Load itself must do the same before it
// uses w.
class GenieWindowTest : public methodwindowtest::MethodWindowTest<TForm27> {
 protected:
  void Open() override {
    w = app->Form27.get();
    User([&] { app->Form1->BitBtn31->UserClick(); });
  }
  // The three most delayed numbers over draws 1..to, as the main window's delays rank them.
  std::array<std::string, 3> TopDelays(int to) {
    NumberColumn delay{};
    NumberColumn maxDelay{};
    ComputeDelays(app->state.table, 1, to, delay, maxDelay);
    NumberColumn order{};
    // The sort rearranges row numbers, so the column must first hold 1 to 90. Index 0 is unused,
    // and the most delayed number ends at index 1.
    for (int k = 1; k <= 90; ++k) order[k] = k;
    SortDelayRows(order, delay, maxDelay, DelaySortKey::Delay);
    return {std::to_string(order[1]), std::to_string(order[2]), std::to_string(order[3])};
  }
};

// The key 7 is in draws 2 and 3 together with both 50 and 51, so these count 2 and lead, the lower
// one first. The other companions count 1.
TEST_F(GenieWindowTest, SearchCountsTheCompanionsOfTheKeyAndFetchesTheDelays) {
  // Key position 3 of the shown draw: 7. Draw 1 holds 7 only as its Jolly and adds nothing.
  Load({MakeDraw({40, 41, 42, 43, 44, 45}, 7), MakeDraw({7, 50, 51, 52, 53, 54}, 1),
        MakeDraw({60, 50, 7, 61, 51, 62}, 2), MakeDraw({12, 45, 7, 33, 81, 2}, 3)});
  w = app->Form27.get();
  User([&] { app->Form1->BitBtn31->UserClick(); });
  // The main window is given the range 2 to 3 so that the search has something to override: the
  // delays must still cover draws 1 to 4, and both boxes end on their first and last entries.
  app->Form1->ComboBox3->SetText("2");
  app->Form1->ComboBox4->SetText("3");
  w->ComboBox1->SetText("3");
  Search();
  EXPECT_EQ(w->GenieKeyNumber, 7);
  EXPECT_EQ(w->best1->Caption, "50");
  EXPECT_EQ(w->best2->Caption, "51");
  EXPECT_EQ(w->best7->Caption, std::to_string(GenieProposal(app->state.table, 7, 1, 4)[6]));
  const std::array<std::string, 3> rit = TopDelays(4);
  EXPECT_EQ(w->rit1->Caption, rit[0]);
  EXPECT_EQ(w->rit3->Caption, rit[2]);
  EXPECT_EQ(app->Form2->NumberLabel(1)->Caption, rit[0]);
  // The delays window is used only for its computation. It is filled but stays hidden, and the
  // silent flag must be down again afterwards, or it would still be set for later computations.
  EXPECT_FALSE(app->Form2->Visible);
  EXPECT_FALSE(app->state.main.SilentCompute);
  EXPECT_EQ(app->Form1->ComboBox3->Text(), "Prima Estrazione");
  EXPECT_EQ(app->Form1->ComboBox4->Text(), "Ultima Estrazione");
  EXPECT_EQ(w->ComboBox2->Text(), "1");
  EXPECT_EQ(w->ComboBox3->Text(), "4");
  EXPECT_TRUE(w->BitBtn11->Enabled);
  EXPECT_EQ(w->Memo1->Lines.Count(), 7);
  EXPECT_EQ(w->Memo1->Lines[2].substr(0, 6), "50 51 ");
}

TEST_F(GenieWindowTest, InvalidPositionKeepsThePreviousKeyAndNoKeyGivesOneToSeven) {
  LoadMoving(20);
  w->ComboBox1->SetText("7");
  Search();
  // Position 7 is not accepted and no earlier key exists, so the key stays 0. No number is drawn
  // with 0, and the proposal falls back to 1 to 7.
  EXPECT_EQ(w->GenieKeyNumber, 0);
  EXPECT_EQ(w->Proposal().Texts()[0], "1");
  EXPECT_EQ(w->best7->Caption, "7");
  w->ComboBox1->SetText("2");
  Search();
  // Draw 20 is at index 19, and position 2 of it at index 1.
  const int key = draws[19].N[1];
  EXPECT_EQ(w->GenieKeyNumber, key);
  // Even "01" is refused, although it reads as the number 1: the box must hold the position
  // exactly as listed. In all three cases the key of the previous search remains.
  for (const char* text : {"01", "", "7"}) {
    w->ComboBox1->SetText(text);
    Search();
    EXPECT_EQ(w->GenieKeyNumber, key) << text;
  }
}

// The crossed-results window writes the draw number, presses 'Aggiorna' and 'Cerca' and reads best1..best3.
TEST_F(GenieWindowTest, CrossedResultsProtocolProposesForTheSearchedDraw) {
  LoadMoving(30);
  w->ComboBox1->SetText("4");
  // Draw 12 is asked for twice to show that a repeated search gives the same result, and 25 then
  // moves the range end forward.
  for (int n : {12, 12, 25}) {
    w->Edit1->SetText(std::to_string(n));
    w->SpeedButton2->Click();
    w->button1->Click();
    const std::array<int, 7> direct =
        GenieProposal(app->state.table, draws[static_cast<std::size_t>(n - 1)].N[3], 1, n);
    EXPECT_EQ(w->tot->Caption, std::to_string(n));
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(w->Proposal().best[k]->Caption, std::to_string(direct[k])) << n;
    // Texts() lists the seven best first, so index 7 is the most delayed number.
    EXPECT_EQ(w->Proposal().Texts()[7], TopDelays(n)[0]);
    EXPECT_EQ(app->Form1->ComboBox3->Text(), "Prima Estrazione");
    EXPECT_EQ(app->Form1->ComboBox4->Text(), "Ultima Estrazione");
  }
}

TEST_F(GenieWindowTest, BadRangeStopsTheSearchAndGivesTheFlagBack) {
  LoadMoving(10);
  w->ComboBox2->SetText("abc");
  Search();
  EXPECT_EQ(Messages(), std::vector<std::string>{"'abc' is not a valid integer value"});
  // The flag must come back even when the search stops on an error. The numbers keep their initial
  // "xx" and the export stays closed.
  EXPECT_FALSE(app->state.main.SilentCompute);
  EXPECT_EQ(w->best1->Caption, "xx");
  EXPECT_FALSE(w->BitBtn11->Enabled);
}

TEST_F(GenieWindowTest, PanelMarksHitsOfSixBestAndTheDelayedWithTheJolly) {
  LoadMoving(20);
  User([&] { w->BitBtn1->UserClick(); });
  // Stepping back one draw also moves the end of the range, from 20 to 19.
  EXPECT_EQ(w->ComboBox3->Text(), "19");
  EXPECT_EQ(w->numer1->Color, ui::clWindow);
  w->ComboBox3->SetText("10");
  Search();
  StepToDrawHolding(*w->best6, *w->best7);
  EXPECT_EQ(w->ComboBox3->Text(), "11");
  // The sixth number is marked and the seventh is not: the check covers the first six, as the
  // simulation does. The yellow Jolly box shows that a Jolly hit counts here, unlike in the
  // cabalistic window.
  EXPECT_EQ(w->best6->Font.Color, ui::clRed);
  EXPECT_EQ(w->best7->Font.Color, ui::clBlue);
  EXPECT_EQ(w->numer7->Color, ui::clYellow);
  EXPECT_EQ(w->numer1->Color, ui::clWindow);
  User([&] { w->BitBtn3->UserClick(); });
  EXPECT_EQ(w->ComboBox3->Text(), "11");
  User([&] { w->Edit1->UserType(""); });
  EXPECT_FALSE(w->SpeedButton2->Visible);
}

TEST_F(GenieWindowTest, SimulationShowsTheTotalsAndTheBestPositionAtTheRangeEnd) {
  LoadMoving(60);
  User([&] { w->SpeedButton1->UserClick(); });
  EXPECT_FALSE(w->Panel7->Visible);
  EXPECT_EQ(w->SpeedButton1->Caption, "Fai Riposare il Genio della Lampada");
  w->ComboBox6->SetText("20");
  w->ComboBox7->SetText("50");
  // Each proposal is played on the two draws after it. The archive goes on to 60, so even draw 50
  // has both.
  w->ComboBox4->SetText("2");
  w->Edit1->SetText("50");
  User([&] { w->BitBtn5->UserClick(); });
  const GenieSimulationResult direct = SimulateGenie(app->state.table, 20, 50, 2);
  for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(w->uscit[k]->Caption, std::to_string(direct.totals[k]));
  EXPECT_EQ(w->migliore->Caption, std::to_string(direct.bestPosition));
  EXPECT_TRUE(w->migliore->Visible);
  // After the totals the window puts the best position in its box and searches with it at the
  // range end. The proposal below is therefore that of draw 50, counted from draw 1 and not from
  // 20.
  EXPECT_EQ(w->ComboBox1->Text(), w->migliore->Caption);
  EXPECT_EQ(w->tot->Caption, "50");
  EXPECT_EQ(w->ComboBox2->Text(), "1");
  EXPECT_EQ(w->ComboBox3->Text(), "50");
  const std::array<int, 7> proposal =
      GenieProposal(app->state.table, draws[49].N[static_cast<std::size_t>(direct.bestPosition - 1)], 1, 50);
  EXPECT_EQ(w->best1->Caption, std::to_string(proposal[0]));
  EXPECT_FALSE(w->Animate1->Visible);
  EXPECT_FALSE(app->state.main.SilentBrowse);
  EXPECT_TRUE(Messages().empty());
  User([&] { w->Image2->UserClick(); });
  EXPECT_TRUE(w->Panel7->Visible);
}

// The designed start, 4000, fits only a long archive: on a shorter one the simulation starts at the
// latest of its box's starts that the archive reaches, so the first run simulates something.
struct StartCase {
  int count;
  const char* start;
  int from;
  friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.count << " draws"; }
};

class GenieStartTest : public GenieWindowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(GenieStartTest, TheSimulationsDefaultStartFitsTheArchive) {
  const StartCase& c = GetParam();
  LoadMoving(c.count);
  EXPECT_EQ(w->ComboBox6->Text(), c.start);
  User([&] { w->BitBtn5->UserClick(); });
  EXPECT_TRUE(Messages().empty());
  // The comparison uses one played draw and an end at the last draw, because the test leaves those
  // boxes at their defaults.
  EXPECT_EQ(w->uscit[0]->Caption, std::to_string(SimulateGenie(app->state.table, c.from, c.count, 1).totals[0]));
}

INSTANTIATE_TEST_SUITE_P(Archives, GenieStartTest,
                         ::testing::Values(StartCase{300, "Prima Estrazione", 1}, StartCase{1200, "1000", 1000},
                                           StartCase{4500, "4000", 4000}),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                           return std::to_string(info.param.count) + "Draws";
                         });

// The user's 40 survives closing and reopening, although the archive ends at 30. A range from 40
// to 30 holds no draw, so all totals are 0 and the tie goes to position 1. The closing search
// still runs, at draw 30.
TEST_F(GenieWindowTest, AStartTheUserChoseIsKeptAndAStartPastTheEndSimulatesNothing) {
  LoadMoving(30);
  User([&] { w->ComboBox6->UserType("40"); });
  User([&] { w->Close(); });
  Open();
  EXPECT_EQ(w->ComboBox6->Text(), "40");
  User([&] { w->BitBtn5->UserClick(); });
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(w->uscit[0]->Caption, "0");
  EXPECT_TRUE(w->migliore->Visible);
  EXPECT_EQ(w->ComboBox1->Text(), "1");
  EXPECT_EQ(w->ComboBox6->Text(), "40");
  EXPECT_EQ(w->ComboBox7->Text(), "30");
  EXPECT_EQ(w->tot->Caption, "30");
}

// No to the question stops the simulation after its first step: the position box keeps "1".
TEST_F(GenieWindowTest, NoToTheSimulationsQuestionLeavesThePositionAtOne) {
  LoadMoving(30);
  w->ComboBox1->SetText("4");
  w->ComboBox6->SetText("1");
  // The ticking clock makes the run look slow enough to raise the question. The estimate of 30
  // seconds is shown as 0 minutes.
  services.clock.tick = std::chrono::seconds(1);  // thirty draws, thirty seconds
  services.dialogs.answers = {ui::Answer::No};
  User([&] { w->BitBtn5->UserClick(); });
  EXPECT_EQ(
      services.dialogs.questions,
      std::vector<std::string>{"Il calcolo verrà eseguito su 30 estrazioni e richiederà circa 30 secondi (circa 0 "
                               "minuti). Vuoi Continuare?"});
  // The box held 4 before the run. Neither the totals nor the proposal has been filled when the
  // answer arrives.
  EXPECT_EQ(w->ComboBox1->Text(), "1");
  EXPECT_EQ(w->ComboBox7->Text(), "30");
  EXPECT_EQ(w->uscit[0]->Caption, "xx");
  EXPECT_FALSE(w->migliore->Visible);
  EXPECT_FALSE(w->Animate1->Visible);
  EXPECT_EQ(w->Proposal().Texts()[0], "xx");
}

TEST_F(GenieWindowTest, SimulationWithBadColpiStopsAndHidesTheAnimation) {
  LoadMoving(10);
  w->ComboBox6->SetText("1");
  w->ComboBox4->SetText("x");
  User([&] { w->BitBtn5->UserClick(); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"'x' is not a valid integer value"});
  EXPECT_FALSE(w->Animate1->Visible);
  EXPECT_EQ(w->uscit[0]->Caption, "xx");
}

TEST_F(GenieWindowTest, PrintOfTheNumbersLineForLine) {
  LoadMoving(10);
  // Before any search there is no system to print, so the click gives one message and no job.
  User([&] { w->BitBtn18->UserClick(); });
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(services.printer.jobs.empty());
  w->ComboBox1->SetText("2");
  Search();
  User([&] { w->SpeedButton6->UserClick(); });
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  std::vector<std::string> expected = ReportHead(24, "I Numeri del metodo del genio ~ Brivento ~ by " + Site(), 1, 10);
  expected.insert(expected.end(), {"Calcoli eseguiti: prendendo in considerazione il 2° Estratto", "",
                                   "I sette migliori: " + BestSeven(), "I tre ritardatari: " + Delayed(), ""});
  EXPECT_EQ(services.printer.jobs[0].lines, expected);
  User([&] { w->BitBtn18->UserClick(); });
  ASSERT_EQ(services.printer.jobs.size(), 2u);
  const std::vector<std::string>& system = services.printer.jobs[1].lines;
  // The seven lines of the reduced system start at index 14, right after their heading.
  ASSERT_EQ(system.size(), 26u);
  EXPECT_EQ(system[7], "Calcoli eseguiti sul: 2° estratto");
  EXPECT_EQ(system[13], "Il Sistema Ridotto:");
  EXPECT_EQ(system[14], w->Memo1->Lines[0]);
  EXPECT_EQ(system[24], "Sistema calcolato con i Numeri del Metodo del Genio fornito da Zandoria - by " + Site());
}

TEST_F(GenieWindowTest, ExportWithARepeatedNumberSendsOnlyTheGenieNumbers) {
  LoadMoving(10);
  Search();
  // The flag is set by hand so that the export takes its shorter path whatever numbers the archive
  // gives.
  w->GenieDuplicate = true;
  w->ComboBox1->SetText("4");
  User([&] { w->BitBtn11->UserClick(); });
  // Eight slots are read because the eighth is where the first delayed number would go. It must be
  // empty, since the three delayed numbers are left out together.
  EXPECT_EQ(MemoSlots(8),
            (std::vector<std::string>{w->best1->Caption, w->best2->Caption, w->best3->Caption, w->best4->Caption,
                                      w->best5->Caption, w->best6->Caption, w->best7->Caption, ""}));
  // The position was changed to 4 after the search, and the source text names the 4: it follows
  // the box at the time of the export.
  EXPECT_EQ(app->state.memo.MemoImportSource, "Metodo del Genio calcolato in base al 4° Estratto");
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "Attenzione, tra i numeri del genio e i ritardatari esistono uno o più doppi, verranno "
                            "quindi esportati solo i numeri del genio.",
                            "Numeri Esportati con Successo! (I ritardatari sono stati esclusi a causa di uno o più "
                            "numeri doppi) Clicca nel Menù Principale --> Sistemi --> Memorandum per consultarli."}));
  EXPECT_FALSE(w->BitBtn11->Enabled);
}

TEST_F(GenieWindowTest, ExportIntoTheGapsStopsWhenRoomRunsOut) {
  LoadMoving(10);
  Search();
  // With 28 slots taken, the remaining four receive best1 to best4.
  for (int k = 1; k <= 28; ++k) app->Form49->Slot(k)->SetText("1");
  User([&] { w->BitBtn11->UserClick(); });
  EXPECT_EQ(app->Form49->Slot(32)->Text(), w->best4->Caption);
  EXPECT_EQ(Messages().back(), "Attenzione: spazio in Memorandum insufficiente");
  // An export cut short leaves its button enabled, while a completed one disables it.
  EXPECT_TRUE(w->BitBtn11->Enabled);
}

}  // namespace
