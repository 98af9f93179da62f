// The main window's delays of the 90 numbers, the delays window's re-sorts, steps and closing.
#include "statistics/delays_window.h"

#include <gtest/gtest.h>

#include "stats_test_support.h"
#include "windowkit/click_recompute.h"

namespace {

class DelaysTest : public statstest::StatsFixture {
 protected:
  // Each test starts with the same 40 draws; one that needs exact delays replaces the table before
  // computing.
  DelaysTest() { State().table = statstest::PatternTable(40); }
  TForm2& Delays() { return *app->Form2; }
  // Rows count from 1 to 90. These helpers return the text on screen, so the tests convert it with
  // std::stoi wherever order matters: as text, "9" would come after "10".
  std::string Number(int row) { return Delays().NumberLabel(row)->Caption; }
  std::string DelayText(int row) { return Delays().DelayEdit(row)->Text(); }
  std::string MaxText(int row) { return Delays().MaxDelayEdit(row)->Text(); }
  // The delay and maximum shown for number n, wherever its row is.
  std::pair<std::string, std::string> ValuesOf(int n) {
    for (int k = 1; k <= 90; ++k) {
      if (Number(k) == std::to_string(n)) return {DelayText(k), MaxText(k)};
    }
    // Reached only if the number is in no row; the pair is then two empty strings, which match no
    // expected value.
    return {};
  }
  void ClickDelays() {
    User([&] { Main().BitBtn5->Click(); });
  }
};

// No range is set, so this starts from the boxes' initial contents. The run stores the range
// twice: as text for giving it back when the window closes, and as numbers for the computation.
TEST_F(DelaysTest, WordsBecomeNumbersAndTheWindowIsFilledAndShown) {
  ClickDelays();
  EXPECT_EQ(Main().ComboBox3->Text(), "1");
  EXPECT_EQ(Main().ComboBox4->Text(), "40");
  EXPECT_TRUE(Delays().Visible);
  EXPECT_EQ(Delays().Caption, "Zandoria - I 90 numeri ordinati per Ritardo");
  EXPECT_EQ(Delays().Label113->Caption, "40");
  EXPECT_EQ(Delays().Label114->Caption, "40");
  EXPECT_EQ(State().statistics.DelaysSavedFrom, "1");
  EXPECT_EQ(State().statistics.DelaysSavedTo, "40");
  EXPECT_EQ(State().statistics.numbers.RangeFrom, 1);
  EXPECT_EQ(State().statistics.numbers.RangeTo, 40);
  for (int k = 1; k < 90; ++k) EXPECT_GE(std::stoi(DelayText(k)), std::stoi(DelayText(k + 1)));
  // The shared arrays hold the same rows.
  for (int k = 1; k <= 90; ++k) {
    // The arrays use the same 1 to 90 index as the rows, with index k describing row k and not the
    // number k.
    EXPECT_EQ(std::to_string(State().statistics.numbers.NumberOrder[k]), Number(k));
    EXPECT_EQ(std::to_string(State().statistics.numbers.NumberDelay[k]), DelayText(k));
  }
  EXPECT_TRUE(Messages().empty());
}

// Numbers 1 to 5 come out in each draw, while 6, 7, 8 and 9 come out once, in draws 1, 2, 3 and 4.
// For 6 the delay is 4 - 1 = 3 and the maximum 1; for 7 both are 2. A row is marked only if the
// delay is strictly greater.
TEST_F(DelaysTest, RowsWhoseDelayExceedsTheirMaximumAreMarked) {
  State().table =
      statstest::MakeTable({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 5, 8}, {1, 2, 3, 4, 5, 9}});
  ClickDelays();
  int marked = 0;
  for (int k = 1; k <= 90; ++k) {
    const bool exceeds = std::stoi(DelayText(k)) > std::stoi(MaxText(k));
    EXPECT_EQ(Delays().NumberLabel(k)->Color, exceeds ? ui::clRed : ui::clBtnFace) << Number(k);
    EXPECT_EQ(Delays().NumberLabel(k)->Font.Bold(), exceeds);
    EXPECT_EQ(Delays().DelayEdit(k)->Color, exceeds ? ui::clYellow : ui::clWindow);
    EXPECT_EQ(Delays().MaxDelayEdit(k)->Color, exceeds ? ui::clRed : ui::clWindow);
    marked += exceeds ? 1 : 0;
  }
  EXPECT_EQ(marked, 82);  // 6 (delay 3 over maximum 1) and the 81 numbers never drawn
  EXPECT_EQ(ValuesOf(6), std::make_pair(std::string("3"), std::string("1")));
  EXPECT_EQ(ValuesOf(7), std::make_pair(std::string("2"), std::string("2")));  // equal: not marked
  EXPECT_EQ(ValuesOf(1), std::make_pair(std::string("0"), std::string("1")));
}

// A silent run updates the contents and leaves the window's visibility alone: hidden stays hidden,
// and an open window is not shown again.
TEST_F(DelaysTest, SilentComputeFillsWithoutShowing) {
  State().main.SilentCompute = true;
  ClickDelays();
  EXPECT_FALSE(Delays().Visible);
  EXPECT_EQ(Delays().Label113->Caption, "40");
  Delays().Show();
  const int serial = Delays().ShowSerial();
  ClickDelays();
  EXPECT_TRUE(Delays().Visible);
  EXPECT_EQ(Delays().ShowSerial(), serial);  // not brought to the front
}

// The flag holds for one run: the computation over 5 to 30 leaves the saved 1 and 40 alone and
// then resets the flag, so a later run saves its range again.
TEST_F(DelaysTest, KeepFlagLeavesTheSavedTextsAndIsCleared) {
  ClickDelays();
  SetRange("5", "30");
  State().statistics.DelaysKeepSaved = true;
  ClickDelays();
  EXPECT_EQ(State().statistics.DelaysSavedFrom, "1");
  EXPECT_EQ(State().statistics.DelaysSavedTo, "40");
  EXPECT_FALSE(State().statistics.DelaysKeepSaved);
}

// "Prima Estrazione" is understood in the start box, but the lower-case text in the end box is
// not. The checks show how far the run gets: the start is already replaced, while the saved texts
// and RangeTo still hold the values of the first run.
TEST_F(DelaysTest, BadRangeStopsWithTheConversionMessage) {
  ClickDelays();
  SetRange("Prima Estrazione", "prima estrazione");
  ClickDelays();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "'prima estrazione' is not a valid integer value");
  EXPECT_EQ(Main().ComboBox3->Text(), "1");  // replaced before the failing conversion
  EXPECT_EQ(State().statistics.numbers.NumberDelay[1], 0);
  EXPECT_EQ(State().statistics.DelaysSavedTo, "40");
  EXPECT_EQ(State().statistics.numbers.RangeTo, 40);
}

// A re-sort moves whole rows: the delay and maximum travel with their number. Number 17 is
// followed through the sorts to catch values that stay behind in their old row.
TEST_F(DelaysTest, ResortsSetCaptionAndKeyAndKeepEachNumbersValues) {
  ClickDelays();
  const auto before = ValuesOf(17);
  User([&] { Delays().BitBtn1->Click(); });
  for (int k = 1; k <= 90; ++k) EXPECT_EQ(Number(k), std::to_string(k));
  EXPECT_EQ(Delays().Caption, "Zandoria - I 90 numeri ordinati per Numero");
  EXPECT_EQ(Delays().DelaysSortKey, "numero");
  EXPECT_EQ(ValuesOf(17), before);

  // The frequencies computation rewrites the shared order; the window keeps its own rows.
  User([&] { Main().BitBtn8->Click(); });
  User([&] { Delays().BitBtn5->Click(); });
  EXPECT_EQ(Delays().Caption, "Zandoria - I 90 numeri ordinati per Probabilità di Sortita");
  EXPECT_EQ(Delays().DelaysSortKey, "probabilita");
  EXPECT_EQ(ValuesOf(17), before);
  // This order is by delay minus maximum, the largest first: delay 3 with maximum 1 gives 2 and
  // stands above delay 2 with maximum 2, which gives 0.
  for (int k = 1; k < 90; ++k) {
    EXPECT_GE(std::stoi(DelayText(k)) - std::stoi(MaxText(k)), std::stoi(DelayText(k + 1)) - std::stoi(MaxText(k + 1)));
  }
  User([&] { Delays().BitBtn3->Click(); });
  EXPECT_EQ(Delays().DelaysSortKey, "ritardostorico");
  for (int k = 1; k < 90; ++k) EXPECT_GE(std::stoi(MaxText(k)), std::stoi(MaxText(k + 1)));
  // A new computation keeps the key but shows the rows by delay.
  ClickDelays();
  EXPECT_EQ(Delays().DelaysSortKey, "ritardostorico");
  EXPECT_EQ(Delays().Caption, "Zandoria - I 90 numeri ordinati per Ritardo");
}

// Each step runs a full computation, which alone would show the rows by delay, and then applies
// the stored sort key again.
TEST_F(DelaysTest, StepsReapplyTheSortAndClosingGivesTheRangeBack) {
  SetRange("Prima Estrazione", "30");
  ClickDelays();
  User([&] { Delays().BitBtn1->Click(); });
  User([&] { Delays().SpeedButton2->Click(); });
  User([&] { Delays().SpeedButton2->Click(); });
  EXPECT_EQ(Main().ComboBox4->Text(), "28");
  EXPECT_EQ(Delays().Label113->Caption, "28");
  EXPECT_EQ(Delays().Label114->Caption, "28");
  EXPECT_EQ(State().statistics.numbers.RangeTo, 28);
  EXPECT_EQ(Delays().Caption, "Zandoria - I 90 numeri ordinati per Numero");
  for (int k = 1; k <= 90; ++k) EXPECT_EQ(Number(k), std::to_string(k));
  // The steps shorten the range to 28 without saving it, so the saved end is still the 30 the user
  // had set. The flag they use for this must be down again afterwards.
  EXPECT_FALSE(State().statistics.DelaysKeepSaved);
  EXPECT_EQ(State().statistics.DelaysSavedTo, "30");

  // Closing writes the saved texts back to the main window. The start comes back as "1", since the
  // word was replaced before it was saved.
  User([&] { Delays().Close(); });
  EXPECT_FALSE(Delays().Visible);
  EXPECT_EQ(Main().ComboBox3->Text(), "1");
  EXPECT_EQ(Main().ComboBox4->Text(), "30");
}

// The two directions differ: a step forward is cut back at the last draw, while a step back has no
// lower limit and can take the end to 0 and -1 without a message.
TEST_F(DelaysTest, StepsForwardStopAtTheLastDrawAndBackBeyondTheStartEmptyTheRange) {
  ClickDelays();
  User([&] { Delays().SpeedButton1->Click(); });
  EXPECT_EQ(Main().ComboBox4->Text(), "40");
  EXPECT_EQ(Delays().Label113->Caption, "40");
  EXPECT_EQ(Delays().Caption, "Zandoria - I 90 numeri ordinati per Ritardo");  // no key: order by delay

  SetRange("1", "1");
  ClickDelays();
  User([&] { Delays().SpeedButton2->Click(); });
  EXPECT_EQ(Main().ComboBox4->Text(), "0");
  // With no draws in the range the rows fall back to number order, and none is marked because 0 is
  // not greater than 0.
  for (int k = 1; k <= 90; ++k) {
    EXPECT_EQ(Number(k), std::to_string(k));
    EXPECT_EQ(DelayText(k), "0");
    EXPECT_EQ(MaxText(k), "0");
    EXPECT_EQ(Delays().NumberLabel(k)->Color, ui::clBtnFace);
  }
  User([&] { Delays().SpeedButton2->Click(); });
  EXPECT_EQ(Main().ComboBox4->Text(), "-1");
  EXPECT_TRUE(Messages().empty());
}

// The step lowers the end to 39 before the recomputation fails on "abc", and that change stays.
// The keep flag must be cleared on this path too, or the next ordinary run would not save its
// range.
TEST_F(DelaysTest, AFailedStepLeavesNoKeepFlagBehind) {
  ClickDelays();
  User([&] { Main().ComboBox3->SetText("abc"); });
  User([&] { Delays().SpeedButton2->Click(); });
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "'abc' is not a valid integer value");
  EXPECT_EQ(Main().ComboBox4->Text(), "39");
  EXPECT_FALSE(State().statistics.DelaysKeepSaved);
  // So the user's next computation saves its range as every computation does.
  SetRange("3", "20");
  // Valid texts are in the boxes again, so this run completes, and the saved range shows whether
  // the flag was left set.
  ClickDelays();
  EXPECT_EQ(State().statistics.DelaysSavedFrom, "3");
  EXPECT_EQ(State().statistics.DelaysSavedTo, "20");
}

// Here the step itself fails, because it has to convert the end before it can move it. Nothing has
// been written at that point, neither the box nor the flag.
TEST_F(DelaysTest, AStepOnANonNumericEndChangesNothing) {
  ClickDelays();
  Main().ComboBox4->SetText("Ultima Estrazione");
  User([&] { Delays().SpeedButton1->Click(); });
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "'Ultima Estrazione' is not a valid integer value");
  EXPECT_EQ(Main().ComboBox4->Text(), "Ultima Estrazione");
  EXPECT_FALSE(State().statistics.DelaysKeepSaved);
}

TEST_F(DelaysTest, StampaSchermataPrintsTheWindowsImage) {
  ClickDelays();
  User([&] { Delays().BitBtn6->Click(); });
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  EXPECT_EQ(services.printer.jobs[0].formName, "Form2");
  // The fake printer now fails with this text, which has to reach the user as a message.
  services.printer.failWith = "Stampante non pronta";
  User([&] { Delays().BitBtn6->Click(); });
  EXPECT_EQ(Messages().back(), "Stampante non pronta");
}

// The helper sets SilentCompute for the length of one click and then puts back the value it found,
// which is not necessarily false.
TEST_F(DelaysTest, ClickRecomputeRunsSilentlyAndRestoresTheFlag) {
  SetRange("1", "10");
  ClickRecompute(State(), *Main().BitBtn5, true);
  EXPECT_FALSE(Delays().Visible);
  EXPECT_FALSE(State().main.SilentCompute);
  EXPECT_EQ(Delays().Label113->Caption, "10");
  // An open chart keeps the flag at 1 through another window's silent run, also a failing one.
  State().main.SilentCompute = true;
  SetRange("x", "10");
  // Called without User, so the conversion error arrives here as an exception instead of in
  // Messages(). The flag has to be restored while that exception passes through.
  EXPECT_THROW(ClickRecompute(State(), *Main().BitBtn5, true), ui::ConvertError);
  EXPECT_TRUE(State().main.SilentCompute);
}

}  // namespace
