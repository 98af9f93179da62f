// The main window's frequencies of the 90 numbers and the frequencies window.
#include "statistics/frequencies_window.h"

#include <gtest/gtest.h>

#include "statistics/delays_window.h"
#include "stats_test_support.h"

namespace {

// Reads the window through its rows, numbered 1 to 90. A row is a place in the current order and
// not a number, so tests use RowOf to find a given number.
class FrequenciesTest : public statstest::StatsFixture {
 protected:
  TForm3& Freq() { return *app->Form3; }
  std::string Number(int row) { return Freq().NumberLabel(row)->Caption; }
  std::string Hits(int row) { return Freq().HitsEdit(row)->Text(); }
  std::string Frequency(int row) { return Freq().FrequencyEdit(row)->Text(); }
  // Looks for the number's label because each sort moves the rows. It returns 0, which is no row,
  // if the number is not shown.
  int RowOf(int n) {
    for (int k = 1; k <= 90; ++k) {
      if (Number(k) == std::to_string(n)) return k;
    }
    return 0;
  }
  void ClickFrequencies() {
    User([&] { Main().BitBtn8->Click(); });
  }
};

// 1000 draws: number 1 in the first 67, number 2 in the first 100, number 3 in the first 8.
DrawTable ThousandDraws() {
  DrawTable table;
  for (int d = 1; d <= 1000; ++d) {
    Draw draw;
    // The fillers 40, 41 and 42 take over when 1, 2 and 3 stop, so each draw keeps six different
    // numbers.
    draw.N = {d <= 67 ? 1 : 40, d <= 100 ? 2 : 41, d <= 8 ? 3 : 42, 50, 51, 52};
    table.draws.push_back(draw);
  }
  return table;
}

TEST_F(FrequenciesTest, FrequenzaIsTheDrawsPerHitWithADecimalComma) {
  State().table = ThousandDraws();
  ClickFrequencies();
  // 1000 / 67 = 14.92537..., shown with fifteen significant digits and a comma. Whole results have
  // no decimals, as with 1000 / 100 = 10, and a number without hits shows 0 instead of dividing by
  // zero.
  EXPECT_EQ(Frequency(RowOf(1)), "14,9253731343284");
  EXPECT_EQ(Hits(RowOf(1)), "67");
  EXPECT_EQ(Frequency(RowOf(2)), "10");
  EXPECT_EQ(Frequency(RowOf(3)), "125");
  EXPECT_EQ(Frequency(RowOf(4)), "0");
  EXPECT_EQ(Hits(RowOf(4)), "0");
  EXPECT_EQ(Number(1), "50");  // 1000 hits, first of the ties 50, 51, 52
  EXPECT_EQ(Freq().Caption, "Zandoria - Le Frequenze dei 90 numeri");
  EXPECT_TRUE(Freq().Visible);
  EXPECT_EQ(Main().ComboBox3->Text(), "1");
  EXPECT_EQ(Main().ComboBox4->Text(), "1000");
  EXPECT_EQ(Freq().Label113->Caption, "1000");
  EXPECT_EQ(Freq().Label114->Caption, "1000");
  EXPECT_EQ(State().statistics.FreqSavedFrom, "1");
  EXPECT_EQ(State().statistics.FreqSavedTo, "1000");
}

TEST_F(FrequenciesTest, ExtremeRangeNumbersGiveAnEmptyRange) {
  State().table = ThousandDraws();
  // In plain int, the lowest value minus 1 and the highest plus 1 both overflow, so these bounds
  // catch range arithmetic done too early. Neither pair may count a draw or report an error.
  for (const char* end : {"-2147483648", "2147483647"}) {
    Main().ComboBox3->SetText(end[0] == '-' ? "1" : "2147483647");
    Main().ComboBox4->SetText(end);
    ClickFrequencies();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Hits(RowOf(1)), "0") << end;
    EXPECT_EQ(Frequency(RowOf(1)), "0") << end;
  }
}

TEST_F(FrequenciesTest, OneDrawShowsTheWorkedOrder) {
  State().table = statstest::MakeTable({{1, 2, 3, 4, 5, 6}, {3, 17, 25, 40, 66, 88}}, {0, 45});
  // Cuts the range to draw 2 alone; the far end comes down to the last draw.
  SetRange("2", "99999");
  ClickFrequencies();
  EXPECT_EQ(Main().ComboBox4->Text(), "2");
  // The six drawn numbers change places with those in rows 1 to 6, which move into the gaps they
  // leave. So 7 comes next, not 1, as a stable sort would have it.
  const char* first[] = {"3", "17", "25", "40", "66", "88", "7", "8", "9", "10", "11"};
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(Number(k), first[k - 1]);
  for (int k = 1; k <= 90; ++k) {
    EXPECT_EQ(Hits(k), k <= 6 ? "1" : "0");
    EXPECT_EQ(Frequency(k), k <= 6 ? "1" : "0");
  }
  EXPECT_EQ(Hits(RowOf(45)), "0");  // the Jolly
}

TEST_F(FrequenciesTest, KeepsTheRangeItsNumbersWereCountedOver) {
  // Number 8 only in the first draw.
  for (int d = 1; d <= 40; ++d) {
    Draw draw;
    // The last number runs from 20 to 24 and the others are fixed, so 8 cannot turn up after draw
    // 1.
    draw.N = {d == 1 ? 8 : 80, 11, 12, 13, 14, 10 + d % 5 + 10};
    State().table.draws.push_back(draw);
  }
  SetRange("1", "10");
  ClickFrequencies();
  const int row = RowOf(8);
  ASSERT_EQ(Hits(row), "1");
  EXPECT_EQ(Frequency(row), "10");
  // Another computation writes the shared range; the frequencies window keeps its own.
  SetRange("1", "40");
  User([&] { Main().BitBtn5->Click(); });
  EXPECT_EQ(State().statistics.numbers.RangeTo, 40);
  // Sorting by number puts 8 in row 8. Its frequency must still be 10 draws / 1 hit = 10; taken
  // from the shared range it would be 40.
  User([&] { Freq().BitBtn1->Click(); });
  EXPECT_EQ(Hits(8), "1");
  EXPECT_EQ(Frequency(8), "10");
  for (int k = 1; k <= 90; ++k) EXPECT_EQ(Number(k), std::to_string(k));
  EXPECT_EQ(Freq().FreqSortKey, "numero");
}

TEST_F(FrequenciesTest, StepsKeepTheChosenOrderAndClosingGivesTheRangeBack) {
  State().table = statstest::PatternTable(40);
  ClickFrequencies();
  User([&] { Freq().BitBtn1->Click(); });
  // Takes one draw off the end, 40 to 39, and computes again without going back to the order by
  // hits.
  User([&] { Freq().SpeedButton2->Click(); });
  EXPECT_EQ(Main().ComboBox4->Text(), "39");
  EXPECT_EQ(Freq().Label113->Caption, "39");
  EXPECT_EQ(Freq().Label114->Caption, "39");
  for (int k = 1; k <= 90; ++k) EXPECT_EQ(Number(k), std::to_string(k));
  EXPECT_FALSE(State().statistics.FreqKeepSaved);
  // Closing writes back the texts saved when the frequencies were computed, so the main window
  // shows 40 again and not the stepped 39.
  User([&] { Freq().Close(); });
  EXPECT_EQ(Main().ComboBox3->Text(), "1");
  EXPECT_EQ(Main().ComboBox4->Text(), "40");

  // With "Ordina x Sortite" the re-sort is a fresh computation, which saves the stepped range.
  ClickFrequencies();
  User([&] { Freq().BitBtn2->Click(); });
  EXPECT_EQ(Freq().FreqSortKey, "sortite");
  User([&] { Freq().SpeedButton2->Click(); });
  for (int k = 1; k < 90; ++k) EXPECT_GE(std::stoi(Hits(k)), std::stoi(Hits(k + 1)));
  User([&] { Freq().Close(); });
  EXPECT_EQ(Main().ComboBox4->Text(), "39");
}

TEST_F(FrequenciesTest, StepForwardAtTheLastDrawAndBackPastTheFirst) {
  State().table = statstest::PatternTable(3);
  ClickFrequencies();
  User([&] { Freq().SpeedButton1->Click(); });
  EXPECT_EQ(Freq().Label113->Caption, "3");
  SetRange("1", "1");
  ClickFrequencies();
  // Stepping back from 1 leaves no draws at all. With all frequencies 0 nothing is exchanged, so
  // the rows stay in number order.
  User([&] { Freq().SpeedButton2->Click(); });
  EXPECT_EQ(Freq().Label113->Caption, "0");
  for (int k = 1; k <= 90; ++k) {
    EXPECT_EQ(Number(k), std::to_string(k));
    EXPECT_EQ(Frequency(k), "0");
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(FrequenciesTest, SilentComputeUpdatesAHiddenWindow) {
  State().table = statstest::PatternTable(20);
  // With this flag set the window is filled in the usual way but not brought up.
  State().main.SilentCompute = true;
  ClickFrequencies();
  EXPECT_FALSE(Freq().Visible);
  EXPECT_EQ(Freq().Caption, "Zandoria - Le Frequenze dei 90 numeri");
  EXPECT_EQ(Freq().Label113->Caption, "20");
}

TEST_F(FrequenciesTest, BadRangeLeavesTheWindowAndSavedTextsAlone) {
  State().table = statstest::PatternTable(20);
  ClickFrequencies();
  // Comes from a good run, to show that the failed one leaves the rows alone.
  const std::string first = Number(1);
  SetRange("zero", "Ultima Estrazione");
  ClickFrequencies();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "'zero' is not a valid integer value");
  // The name of the last draw has already been replaced by 20 although the start then fails to
  // convert.
  EXPECT_EQ(Main().ComboBox4->Text(), "20");
  EXPECT_EQ(Number(1), first);
  EXPECT_EQ(State().statistics.FreqSavedFrom, "1");
  EXPECT_EQ(State().statistics.numbers.NumberFrequency[1], 0);
}

TEST_F(FrequenciesTest, StampaSchermataPrintsTheWindowsImage) {
  State().table = statstest::PatternTable(20);
  ClickFrequencies();
  User([&] { Freq().BitBtn6->Click(); });
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  // The job carries the form's name, which shows that the window itself was printed.
  EXPECT_EQ(services.printer.jobs[0].formName, "Form3");
}

}  // namespace
