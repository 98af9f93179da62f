// The bar chart of the 90 numbers, filled from the delays and the frequencies windows.
#include "statistics/bar_chart_window.h"

#include <gtest/gtest.h>

#include "statistics/delays_window.h"
#include "statistics/frequencies_window.h"
#include "stats_test_support.h"

namespace {

// Follows values from a statistics window into the chart and follows the chart's step buttons back
// to the main window's range and the source window. The constructor puts a 60-draw table in the
// shared state before a window computes from it. A test first computes a source window through the
// main window, then fills the chart from that window's own button; the chart reads the fields as
// they stand at that moment. While the frequencies chart is open, the shared SilentCompute flag
// keeps recomputed windows from being shown.
class BarChartTest : public statstest::StatsFixture {
 protected:
  BarChartTest() { State().table = statstest::PatternTable(60); }
  TForm50& Chart() { return *app->Form50; }
  TForm2& Delays() { return *app->Form2; }
  TForm3& Freq() { return *app->Form3; }
};

TEST_F(BarChartTest, FrequenciesChartSharesOneScaleAndSilencesTheComputations) {
  User([&] { Main().BitBtn8->Click(); });
  User([&] { Freq().BitBtn4->Click(); });
  int largest = 0;
  // Starts above what 60 draws can give, so the first field read replaces it.
  int smallest = 1000;
  for (int k = 1; k <= 90; ++k) {
    const int hits = std::stoi(Freq().HitsEdit(k)->Text());
    largest = std::max(largest, hits);
    smallest = std::min(smallest, hits);
    EXPECT_EQ(Chart().Bar(k)->Position, hits);
    EXPECT_EQ(Chart().ValueLabel(k)->Caption, Freq().HitsEdit(k)->Text());
    EXPECT_EQ(Chart().NumberLabel(k)->Caption, Freq().NumberLabel(k)->Caption);
  }
  // A second pass is needed because the scale depends on all 90 values. The minimum lies one below
  // the smallest count, so the rarest number still gets a bar one unit long: with counts from 2 to
  // 9 the scale would run from 1 to 9.
  for (int k = 1; k <= 90; ++k) {
    EXPECT_EQ(Chart().Bar(k)->Max, largest);
    EXPECT_EQ(Chart().Bar(k)->Min, smallest - 1);
  }
  EXPECT_TRUE(Chart().Visible);
  EXPECT_EQ(Chart().Source(), ChartSource::Frequencies);
  EXPECT_TRUE(State().main.SilentCompute);
  EXPECT_EQ(Chart().Caption, "Zandoria - Le Frequenze dei 90 numeri");
  EXPECT_EQ(Chart().Label99->Caption, "La Frequenza dei");
  EXPECT_EQ(Chart().Label100->Caption, "La Frequenza dei");
  EXPECT_EQ(Chart().Label92->Caption, "= Sortite");
  EXPECT_EQ(Chart().Label91->Caption, Chart().ValueLabel(1)->Caption);
  EXPECT_EQ(Chart().Label97->Caption, Chart().NumberLabel(1)->Caption);
  EXPECT_EQ(Chart().Label113->Caption, "60");

  // With the chart open, the user's own click refills a closed frequencies window without showing it.
  User([&] { Freq().Close(); });
  Main().ComboBox4->SetText("30");
  User([&] { Main().BitBtn8->Click(); });
  EXPECT_FALSE(Freq().Visible);
  EXPECT_EQ(Freq().Label113->Caption, "30");

  User([&] { Chart().Close(); });
  EXPECT_FALSE(State().main.SilentCompute);
  // The minimum must go back to zero on closing, since the frequencies scale had raised it and the
  // delays chart counts from zero.
  for (int k = 1; k <= 90; ++k) EXPECT_EQ(Chart().Bar(k)->Min, 0);
  User([&] { Main().BitBtn8->Click(); });
  EXPECT_TRUE(Freq().Visible);
}

TEST_F(BarChartTest, ChartStepsMoveTheFrequenciesWindowAndKeepItsOrder) {
  User([&] { Main().BitBtn8->Click(); });
  // Puts the frequencies window in number order, which the loop below looks for again after the
  // step has recomputed it.
  User([&] { Freq().BitBtn1->Click(); });
  User([&] { Freq().BitBtn4->Click(); });
  User([&] { Chart().SpeedButton2->Click(); });
  // A step back from the 60 draws of the table gives 59, and it is written to the main window's
  // box as well as to the chart.
  EXPECT_EQ(Main().ComboBox4->Text(), "59");
  EXPECT_EQ(Chart().Label113->Caption, "59");
  for (int k = 1; k <= 90; ++k) EXPECT_EQ(Chart().NumberLabel(k)->Caption, std::to_string(k));
  EXPECT_TRUE(State().main.SilentCompute);
}

TEST_F(BarChartTest, DelaysChartScalesByTheLargestMaximumAndStepsTheDelaysWindow) {
  User([&] { Main().BitBtn5->Click(); });
  User([&] { Delays().BitBtn9->Click(); });
  int largestMax = 0;
  for (int k = 1; k <= 90; ++k) {
    // The scale comes from the largest maximum delay while the bars show current delays, so a full
    // bar means that a number's delay has reached the largest maximum of all 90.
    largestMax = std::max(largestMax, std::stoi(Delays().MaxDelayEdit(k)->Text()));
    EXPECT_EQ(Chart().Bar(k)->Position, std::stoi(Delays().DelayEdit(k)->Text()));
    EXPECT_EQ(Chart().NumberLabel(k)->Caption, Delays().NumberLabel(k)->Caption);
  }
  for (int k = 1; k <= 90; ++k) {
    EXPECT_EQ(Chart().Bar(k)->Max, largestMax);
    EXPECT_EQ(Chart().Bar(k)->Min, 0);
  }
  // Entry 1 holds the largest maximum, which ties the chart's scale to the computed statistics as
  // well as to the text of the fields.
  EXPECT_EQ(State().statistics.numbers.NumberMaxDelay[1], largestMax);
  EXPECT_EQ(Chart().Source(), ChartSource::Delays);
  EXPECT_EQ(Chart().Label99->Caption, "Il Ritardo dei");
  EXPECT_EQ(Chart().Label92->Caption, "= Ritardo");
  EXPECT_EQ(Chart().Caption, Delays().Caption);

  // The delays window closes first: the chart keeps stepping it while hidden, and nothing gives the
  // main window its range back.
  User([&] { Delays().Close(); });
  EXPECT_EQ(Main().ComboBox4->Text(), "60");
  User([&] { Chart().SpeedButton2->Click(); });
  User([&] { Chart().SpeedButton2->Click(); });
  EXPECT_FALSE(Delays().Visible);
  EXPECT_EQ(Delays().Label113->Caption, "58");
  EXPECT_EQ(Chart().Label113->Caption, "58");
  EXPECT_EQ(Main().ComboBox4->Text(), "58");
  // The range saved for the main window is still 60 although its box now reads 58: the two steps
  // after the close changed the box and left the saved value alone.
  EXPECT_EQ(State().statistics.DelaysSavedTo, "60");
}

TEST_F(BarChartTest, ANonNumericSortiteStopsTheFillBeforeTheFlag) {
  User([&] { Main().BitBtn8->Click(); });
  // The bad text sits in the fifth field, so the fill has to convert all the fields it needs
  // before it shows the chart or sets the flag. A flag left set here would keep later computations
  // from showing their window with no chart open to clear it.
  Freq().HitsEdit(5)->SetText("tanti");
  User([&] { Freq().BitBtn4->Click(); });
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "'tanti' is not a valid integer value");
  EXPECT_FALSE(Chart().Visible);
  EXPECT_FALSE(State().main.SilentCompute);
}

TEST_F(BarChartTest, AStepWithoutAFillDoesNothing) {
  User([&] { Chart().SpeedButton1->Click(); });
  // The box keeps its initial words: without a source the step neither turns them into a draw
  // number nor reports an error.
  EXPECT_EQ(Main().ComboBox4->Text(), "Ultima Estrazione");
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
