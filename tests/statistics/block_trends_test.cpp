// Block trends: hits and delays of a block over a range, the rating of the result windows, and
// the block trend window with its result windows and printed reports.
#include "statistics/block_trends.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/web_addresses.h"
#include "statistics/block_trend_results_window.h"
#include "statistics/block_trends_window.h"
#include "support/app_fixture.h"
#include "windowkit/print_buffer_window.h"

namespace {

// Checks the block figures at three levels: the computation on small hand-made tables, the rating
// derived from hits, length and delay, and the windows and reports that show both. The four
// classes stand in the order Tre, Quattro, Cinque, Sei in every array. A delay is the number of
// draws since a class last hit, or the length of the range if it never did. The window tests
// compute first and then open a result window or print; those later steps use the figures and
// range stored by the computation, not what the boxes read by then.
Draw MakeDraw(std::array<int, 6> numbers, int jolly = 90) {
  Draw d;
  d.N = numbers;
  d.Jolly = jolly;
  return d;
}

// Each draw gets the default Jolly 90, which lies inside the block 61-90. A computation that
// counted the Jolly would therefore change the results expected for that block.
DrawTable MakeTable(std::vector<std::array<int, 6>> draws) {
  DrawTable table;
  for (const auto& n : draws) table.draws.push_back(MakeDraw(n));
  return table;
}

using Counts = std::array<int, kBlockClasses>;

// Classes are cumulative: a draw with six numbers in the block adds one hit to each of the four
// classes, and one with three adds a hit to Tre alone.
TEST(BlockTrend, CountsEachClassUpToTheNumbersInsideTheBlock) {
  // Draw 1: six low numbers; draw 2: two in each fixed block; draw 3: three low and three high,
  // with the Jolly low too.
  DrawTable table = MakeTable({{1, 2, 3, 4, 5, 6}, {1, 2, 31, 32, 61, 62}, {7, 8, 9, 70, 71, 72}});
  // With this Jolly, draw 3 would have four numbers in 1-30 if the Jolly counted. Quattro stays at
  // one hit, from draw 1, so it does not.
  table.draws[2].Jolly = 10;

  const BlockTrend low = ComputeBlockTrend(table, 1, 3, 1, 30);
  // Tre hits in draws 1 and 3, so its delay is 0. The other classes hit in draw 1 alone and are 3
  // - 1 = 2 draws late.
  EXPECT_EQ(low.hits, (Counts{2, 1, 1, 1}));
  EXPECT_EQ(low.delays, (Counts{0, 2, 2, 2}));
  const BlockTrend middle = ComputeBlockTrend(table, 1, 3, 31, 60);
  EXPECT_EQ(middle.hits, (Counts{0, 0, 0, 0}));
  // Draw 2 has just two numbers here, too few for Tre. Without a hit each delay is the full
  // length, 3.
  EXPECT_EQ(middle.delays, (Counts{3, 3, 3, 3}));
  const BlockTrend high = ComputeBlockTrend(table, 1, 3, 61, 90);
  // Draw 3 brings 70, 71 and 72. Draw 2 has 61 and 62, and its Jolly 90 does not make them three.
  EXPECT_EQ(high.hits, (Counts{1, 0, 0, 0}));
  EXPECT_EQ(high.delays, (Counts{0, 3, 3, 3}));
}

TEST(BlockTrend, RangeEdges) {
  const DrawTable table = MakeTable({{1, 2, 3, 4, 5, 6}, {31, 32, 33, 34, 35, 36}});
  // One draw: every delay 0 or 1.
  EXPECT_EQ(ComputeBlockTrend(table, 2, 2, 1, 30).delays, (Counts{1, 1, 1, 1}));
  // A reversed range scans nothing and keeps its ends.
  const BlockTrend reversed = ComputeBlockTrend(table, 2, 1, 1, 30);
  EXPECT_EQ(reversed.hits, (Counts{}));
  // The delays are zero here, not the negative length that the ends 2 and 1 would give.
  EXPECT_EQ(reversed.delays, (Counts{}));
  EXPECT_EQ(reversed.from, 2);
  EXPECT_EQ(reversed.to, 1);
  // Ends outside the table never read outside it.
  EXPECT_EQ(ComputeBlockTrend(table, -5, 10'000, 1, 30).hits, (Counts{1, 1, 1, 1}));
  // Block 1-90: every draw hits every class; a reversed block hits nothing.
  EXPECT_EQ(ComputeBlockTrend(table, 1, 2, 1, 90).hits, (Counts{2, 2, 2, 2}));
  EXPECT_EQ(ComputeBlockTrend(table, 1, 2, 1, 90).delays, (Counts{}));
  // No number can lie in a block from 60 down to 10, so both draws pass without a hit and each
  // delay is 2.
  EXPECT_EQ(ComputeBlockTrend(table, 1, 2, 60, 10).delays, (Counts{2, 2, 2, 2}));
}

// One row of the rating table: the three inputs, the ratio as text, the computed clovers and the
// number of them that can be shown. The last two differ when the rating falls below 0 or rises
// above 5.
struct RatingCase {
  const char* name;
  int hits, length, delay;
  const char* ratio;
  int clovers;
  int visible;
  // GoogleTest finds this function through the argument's type and prints the case's name; without
  // it a failure would show the struct's raw bytes.
  friend void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.name; }
};

class BlockRating : public ::testing::TestWithParam<RatingCase> {};

// The expected values follow one calculation. The frequency is 200 div 7 = 28 and the ratio is
// delay / 28. The clovers are the ratio plus (delay - 28) div 10, rounded half to even: delay 42
// gives 1.5 + 1 = 2.5, so 2, and delay 60 gives 2.14 + 3, so 5. A delay equal to the frequency
// gives 0 clovers instead of 1, and delay 0 has no ratio. The text has a decimal comma and up to
// 15 significant digits.
TEST_P(BlockRating, RatioAndClovers) {
  const RatingCase& c = GetParam();
  const BlockClassRating r = RateBlockClass(c.hits, c.length, c.delay);
  EXPECT_EQ(RatioText(r.ratio), c.ratio);
  EXPECT_EQ(r.clovers, c.clovers);
  EXPECT_EQ(VisibleClovers(r.clovers), c.visible);
}

// Seven hits over 200 draws: one every 28.
INSTANTIATE_TEST_SUITE_P(WorkedValues, BlockRating,
                         ::testing::Values(RatingCase{"d35", 7, 200, 35, "1,25", 1, 1},
                                           RatingCase{"d42HalfToEven", 7, 200, 42, "1,5", 2, 2},
                                           RatingCase{"d60", 7, 200, 60, "2,14285714285714", 5, 5},
                                           RatingCase{"d120AboveFive", 7, 200, 120, "4,28571428571429", 13, 5},
                                           RatingCase{"d27", 7, 200, 27, "0,964285714285714", 1, 1},
                                           RatingCase{"d28EqualsFrequency", 7, 200, 28, "1", 0, 0},
                                           RatingCase{"d5Negative", 7, 200, 5, "0,178571428571429", -2, 0},
                                           RatingCase{"d0", 7, 200, 0, "NON DISPONIBILE", 0, 0},
                                           RatingCase{"noHits", 0, 200, 200, "NON DISPONIBILE", 0, 0},
                                           RatingCase{"reversedRange", 0, -99, 0, "NON DISPONIBILE", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlockRating, FrequencyOnlyWithHits) {
  // The division drops the remainder: 200 / 7 is 28.57 and becomes 28.
  EXPECT_EQ(RateBlockClass(7, 200, 35).frequency, 28);
  EXPECT_FALSE(RateBlockClass(0, 200, 200).frequency);
  // More hits than draws cannot come from one computation; it gives no frequency, no ratio.
  EXPECT_FALSE(RateBlockClass(5, 3, 1).frequency);
  // 3 div 5 is 0, and a ratio would have to divide by it.
  EXPECT_FALSE(RateBlockClass(5, 3, 1).ratio);
}

// Puts ten known draws straight into the application's table before each test, so every figure
// below can be counted by hand. In block 1-30 all ten draws reach Tre and the tenth reaches all
// four classes; in 31-60 the first nine reach Tre; 61-90 gets nothing.
class BlockTrendsWindow : public testsupport::AppFixture {
 protected:
  BlockTrendsWindow() {
    // 10 draws: draw 10 has six low numbers, draws 1..9 three low ones and three in 31-60.
    for (int d = 1; d <= 9; ++d) app->state.table.draws.push_back(MakeDraw({1, 3, 5, 31, 33, 35}));
    app->state.table.draws.push_back(MakeDraw({2, 4, 6, 8, 10, 12}));
  }
  TForm10& w() { return *app->Form10; }
  // Returns the lines of the latest print job. The check for an empty list is needed because
  // back() on an empty vector is undefined.
  std::vector<std::string> Printed() const {
    if (services.printer.jobs.empty()) return {};
    return services.printer.jobs.back().lines;
  }
};

TEST_F(BlockTrendsWindow, DefaultRangeBecomesNumbersAndFillsTheThreeBlocks) {
  EXPECT_FALSE(w().BitBtn3->Enabled);
  User([&] { w().BitBtn1->Click(); });
  // The boxes' initial words are replaced by the numbers they stand for. Later tests rely on this
  // when they change one box and leave the other as the first computation wrote it.
  EXPECT_EQ(w().ComboBox1->Text(), "1");
  EXPECT_EQ(w().ComboBox2->Text(), "10");
  EXPECT_EQ(w().parti->Caption, "1");
  EXPECT_EQ(w().arriva3->Caption, "10");
  EXPECT_EQ(w().trea->Caption, "10");
  EXPECT_EQ(w().seia->Caption, "1");
  EXPECT_EQ(w().r6->Caption, "0");
  EXPECT_EQ(w().treb->Caption, "9");
  // Draw 10 has no number in 31-60, so Tre, last hit in draw 9, is one draw late.
  EXPECT_EQ(w().r3b->Caption, "1");
  EXPECT_EQ(w().trec->Caption, "0");
  EXPECT_EQ(w().r3c->Caption, "10");
  EXPECT_TRUE(w().BitBtn3->Enabled && w().BitBtn5->Enabled && w().BitBtn6->Enabled);
  // The fourth result button and the user block's labels wait for BitBtn2; computing the three
  // fixed blocks does not touch them.
  EXPECT_FALSE(w().BitBtn4->Enabled);
  EXPECT_EQ(w().tred->Caption, "xx");
}

TEST_F(BlockTrendsWindow, RangeIsCutToTheArchiveAndWrittenBack) {
  w().ComboBox1->SetText("-3");
  w().ComboBox2->SetText("4000");
  User([&] { w().BitBtn1->Click(); });
  // Values outside the archive are moved to its nearest end without a message: -3 becomes 1 and
  // 4000 becomes 10.
  EXPECT_EQ(w().ComboBox1->Text(), "1");
  EXPECT_EQ(w().ComboBox2->Text(), "10");
  EXPECT_EQ(w().trea->Caption, "10");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(BlockTrendsWindow, ReversedRangeScansNothingAndItsWindowSaysNotAvailable) {
  w().ComboBox1->SetText("8");
  w().ComboBox2->SetText("5");
  User([&] { w().BitBtn1->Click(); });
  EXPECT_EQ(w().trea->Caption, "0");
  EXPECT_EQ(w().r3->Caption, "0");
  EXPECT_EQ(w().parti->Caption, "8");
  EXPECT_EQ(w().arriva->Caption, "5");
  User([&] { w().BitBtn3->Click(); });
  TForm11& r = *app->Form11;
  EXPECT_TRUE(r.Visible);
  // The length is shown as calculated, 5 - 8 + 1 = -2; the ends are neither swapped nor cut to
  // zero.
  EXPECT_EQ(r.t2->Caption, "-2");
  EXPECT_EQ(r.t3->Caption, "0");
  EXPECT_EQ(r.t5->Caption, "NON DISPONIBILE");
  EXPECT_EQ(r.s5->Caption, "NON DISPONIBILE");
}

TEST_F(BlockTrendsWindow, TextThatIsNotANumberStopsAndKeepsEarlierResults) {
  User([&] { w().BitBtn1->Click(); });
  w().ComboBox1->SetText("abc");
  User([&] { w().BitBtn1->Click(); });
  User([&] { w().BitBtn2->Click(); });
  // Both compute buttons convert the range's start, so the same text is reported once for each
  // click.
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"'abc' is not a valid integer value", "'abc' is not a valid integer value"}));
  EXPECT_EQ(w().trea->Caption, "10");
  // The stored figures are kept as well as the labels, so result windows and reports can go on
  // using the last good computation.
  EXPECT_EQ(w().FixedBlocks[0].hits[0], 10);
  EXPECT_FALSE(w().BitBtn4->Enabled);
  // The animation must be stopped and hidden on the failing path too, or it would go on running
  // after the message.
  EXPECT_FALSE(w().Animate1->Visible);
  EXPECT_FALSE(w().Animate1->Active);
  // A bound that is not a number stops only when there are draws to scan.
  w().ComboBox1->SetText("5");
  w().ComboBox2->SetText("4");
  w().ComboBox3->SetText("x");
  // The range 5 to 4 holds no draws, so "x" is never converted: the message count stays at 2 and
  // the label shows the text as typed.
  User([&] { w().BitBtn2->Click(); });
  EXPECT_EQ(Messages().size(), 2u);
  EXPECT_EQ(w().dan->Caption, "x");
}

TEST_F(BlockTrendsWindow, UserBlockStaysApartFromTheFixedBlocks) {
  User([&] { w().BitBtn1->Click(); });
  w().ComboBox1->SetText("6");
  w().ComboBox3->SetText("31");
  w().ComboBox4->SetText("35");
  User([&] { w().BitBtn2->Click(); });
  EXPECT_EQ(w().dan->Caption, "31");
  EXPECT_EQ(w().an->Caption, "35");
  EXPECT_EQ(w().parti4->Caption, "6");
  // Draws 6 to 9 each hold 31, 33 and 35, which makes four hits. The range's end is still the 10
  // written by the first computation, and draw 10 misses, so the delay is 1.
  EXPECT_EQ(w().tred->Caption, "4");
  EXPECT_EQ(w().r3d->Caption, "1");
  EXPECT_EQ(w().trea->Caption, "10");  // the fixed blocks' labels keep their results
  EXPECT_FALSE(w().Animate1->Visible);

  // The fixed block's window shows its own figures and range, whatever the boxes read now.
  w().ComboBox1->SetText("Prima Estrazione");
  User([&] { w().BitBtn3->Click(); });
  TForm11& low = *app->Form11;
  EXPECT_EQ(low.t1->Caption, "10");
  EXPECT_EQ(low.t2->Caption, "10");
  EXPECT_EQ(low.Label54->Caption, "1");
  EXPECT_EQ(low.Label58->Caption, "10");
  User([&] { w().BitBtn5->Click(); });
  EXPECT_EQ(app->Form12->t1->Caption, "9");

  // Text that would fail to convert shows that the result window takes the block from the stored
  // computation: it opens without a message and reads 31 - 35.
  w().ComboBox3->SetText("abc");
  User([&] { w().BitBtn4->Click(); });
  TForm14& user = *app->Form14;
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(user.Label29->Caption, "31 - 35");
  EXPECT_EQ(user.Label8->Caption, "31 - 35");
  EXPECT_EQ(user.range1->Caption, "31");
  EXPECT_EQ(user.range8->Caption, "35");
  EXPECT_EQ(user.t1->Caption, "4");
  // The length counts both ends: 10 - 6 + 1 = 5.
  EXPECT_EQ(user.t2->Caption, "5");
  EXPECT_EQ(user.Label54->Caption, "6");
  EXPECT_EQ(user.Label58->Caption, "10");
}

TEST_F(BlockTrendsWindow, ResultWindowRatesEachClassAndRefillsInPlace) {
  User([&] { w().BitBtn1->Click(); });
  User([&] { w().BitBtn5->Click(); });  // 31-60: nine Tre hits in ten draws, delay 1
  TForm12& r = *app->Form12;
  EXPECT_EQ(r.t1->Caption, "9");
  EXPECT_EQ(r.t3->Caption, "1");
  // Frequency 10 div 9 = 1 and delay 1 give the ratio 1. A delay equal to the frequency earns no
  // clover, so all the images stay hidden.
  EXPECT_EQ(r.t4->Caption, "1");
  EXPECT_EQ(r.t5->Caption, "1");
  EXPECT_EQ(r.q1->Caption, "0");
  EXPECT_EQ(r.q3->Caption, "0");
  EXPECT_EQ(r.q4->Caption, "10");
  EXPECT_EQ(r.q5->Caption, "NON DISPONIBILE");
  for (ui::Image* clover : r.Images) EXPECT_FALSE(clover->Visible);

  // Draws 1..5 only: the last draw of the range hits Tre, so its delay is 0.
  w().ComboBox2->SetText("5");
  User([&] { w().BitBtn1->Click(); });
  // Shown by hand so that the refill has something to hide; otherwise the check below would pass
  // even if the refill never touched the images.
  r.Images[0]->Visible = true;
  User([&] { w().BitBtn5->Click(); });
  EXPECT_EQ(r.t1->Caption, "5");
  // A delay of 0 gives no ratio, although the frequency, 5 div 5 = 1, is known.
  EXPECT_EQ(r.t4->Caption, "0");
  EXPECT_EQ(r.t5->Caption, "NON DISPONIBILE");
  EXPECT_FALSE(r.Images[0]->Visible);
  EXPECT_EQ(r.Label58->Caption, "5");
}

TEST_F(BlockTrendsWindow, CloversFollowTheRating) {
  // Block 1-30 over 10 draws with the low numbers on draws 1 and 2 only: two hits of every class,
  // frequency 5, delay 8: ratio 1,6 plus 3 div 10 = 0 rounds to 2.
  app->state.table.draws.clear();
  for (int d = 1; d <= 10; ++d) {
    app->state.table.draws.push_back(
        MakeDraw(d <= 2 ? std::array{1, 2, 3, 4, 5, 6} : std::array{31, 32, 33, 34, 35, 36}));
  }
  User([&] { w().BitBtn1->Click(); });
  User([&] { w().BitBtn3->Click(); });
  TForm11& r = *app->Form11;
  EXPECT_EQ(r.s5->Caption, "1,6");
  // The 20 images are four groups of five, one group per class. Two clovers light the first two of
  // each group: indexes 0, 1, 5, 6, 10, 11, 15 and 16.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(r.Images[i]->Visible, i % 5 < 2) << "Image" << i + 1;
}

TEST_F(BlockTrendsWindow, PrintBeforeComputingShowsItsMessage) {
  User([&] { w().SpeedButton2->Click(); });
  User([&] { w().BitBtn1->Click(); });
  // The fixed blocks have been computed by now, but this report needs the user's block, which has
  // its own condition and its own message.
  User([&] { w().SpeedButton1->Click(); });
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "Attenzione, prima di stampare devi calcolare l'andamento dei 3 blocchi di numeri tramite l'apposito "
                "pulsante",
                "Attenzione, prima di stampare devi calcolare l'andamento di un blocco di numeri impostando i limiti "
                "del blocco con le apposite finestre e quindi cliccando il pulsante 'Calcola Il Tuo Blocco'"}));
  EXPECT_TRUE(services.printer.jobs.empty());
}

// Builds the nine lines a block takes in a report: heading, counts, a blank, four delays and two
// blanks. Both report tests use it, so a change to the layout is made here once, together with the
// line totals they check.
std::vector<std::string> Group(const std::string& heading, const std::string& counts,
                               std::array<const char*, 4> delays) {
  return {heading,
          counts,
          "",
          std::string("Il ritardo dei Tre è di: ") + delays[0] + " estrazioni",
          std::string("Il ritardo dei Quattro è di: ") + delays[1] + " estrazioni",
          std::string("Il ritardo dei Cinque è di: ") + delays[2] + " estrazioni",
          std::string("Il ritardo dei Sei è di: ") + delays[3] + " estrazioni",
          "",
          ""};
}

TEST_F(BlockTrendsWindow, ThreeBlockReport) {
  User([&] { w().BitBtn1->Click(); });
  User([&] { w().SpeedButton2->Click(); });
  const std::string ruler(180, '-');
  std::vector<std::string> expected = {
      ruler,
      "                        Zandoria - Analisi andamento blocchi di numeri (1/30 - 31/60 - 61/90)",
      "                        Calcolati dalla Estrazione Numero 1 alla Estrazione Numero 10",
      ruler,
      "",
      ""};
  for (const auto& group :
       {Group("I numeri da 1 a 30 hanno formato: ", "10 Tre - 1 Quattro - 1 Cinque - 1 Sei", {"0", "0", "0", "0"}),
        Group("I numeri da 31 a 60 hanno formato: ", "9 Tre - 0 Quattro - 0 Cinque - 0 Sei", {"1", "10", "10", "10"}),
        Group("I numeri da 61 a 90 hanno formato: ", "0 Tre - 0 Quattro - 0 Cinque - 0 Sei",
              {"10", "10", "10", "10"})}) {
    expected.insert(expected.end(), group.begin(), group.end());
  }
  expected.push_back("Analisi Gruppi di Numeri calcolati con Zandoria - by " + ReadWebAddresses(*app).MakerSiteUrl);
  // The memo is compared before the extra empty line is added, because the printed job has that
  // line and the memo does not.
  EXPECT_EQ(app->Form21->Memo1->Lines.Lines(), expected);
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  expected.push_back("");  // the line end after the text
  EXPECT_EQ(Printed(), expected);
  // Six heading lines, three groups of nine and the closing line make 34; the empty line at the
  // end of the job makes 35.
  EXPECT_EQ(expected.size(), 35u);
}

TEST_F(BlockTrendsWindow, UserBlockReportNamesTheComputedBlockAndRange) {
  w().ComboBox3->SetText("10");
  w().ComboBox4->SetText("20");
  User([&] { w().BitBtn2->Click(); });
  // Boxes changed afterwards do not change what the report says the figures belong to.
  w().ComboBox1->SetText("500");
  w().ComboBox3->SetText("40");
  User([&] { w().SpeedButton1->Click(); });
  const std::string ruler(180, '-');
  std::vector<std::string> expected = {
      ruler,
      "                        Zandoria - Analisi andamento blocchi di numeri (10/20)",
      "                        Calcolati dalla Estrazione Numero 1 alla Estrazione Numero 10",
      ruler,
      "",
      ""};
  // Draw 10 has 10 and 12 inside 10-20, two numbers and so no class, and the other draws have
  // none. Both bounds belong to the block.
  const auto group =
      Group("I numeri da 10 a 20 hanno formato: ", "0 Tre - 0 Quattro - 0 Cinque - 0 Sei", {"10", "10", "10", "10"});
  expected.insert(expected.end(), group.begin(), group.end());
  expected.push_back("Analisi Gruppi di Numeri calcolati con Zandoria - by " + ReadWebAddresses(*app).MakerSiteUrl);
  EXPECT_EQ(app->Form21->Memo1->Lines.Lines(), expected);
  // Six heading lines, one group of nine and the closing line.
  EXPECT_EQ(expected.size(), 16u);
  EXPECT_EQ(services.printer.jobs.size(), 1u);
}

TEST_F(BlockTrendsWindow, PrinterFailureIsShownAndTheReportStaysInTheBuffer) {
  User([&] { w().BitBtn1->Click(); });
  // Set after the computation, so the failure can come from the print step alone.
  services.printer.failWith = "Printer selected is not valid";
  User([&] { w().SpeedButton2->Click(); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Printer selected is not valid"});
  // All 34 lines are in the memo, so the report is written there in full before the printer is
  // asked, and a failed job does not clear it.
  EXPECT_EQ(app->Form21->Memo1->Lines.Count(), 34);
}

}  // namespace
