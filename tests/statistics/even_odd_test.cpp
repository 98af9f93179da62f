// Even/odd patterns: one pattern over a range, the ranking of the seven, the search window, the
// summary window and its print.
#include "statistics/even_odd_patterns.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis_fixture.h"
#include "app/web_addresses.h"
#include "mainwindow/main_window.h"
#include "statistics/block_trends_window.h"
#include "statistics/even_odd_summary_window.h"
#include "statistics/even_odd_window.h"
#include "support/app_fixture.h"
#include "windowkit/print_buffer_window.h"

namespace {

// A draw with `even` even numbers among its six; its Jolly is even.
Draw DrawWithEvens(int even) {
  // Fills the even numbers first, then the odd ones, without repeats: even = 3 gives 2, 4, 6, 7,
  // 9, 11, and even = 0 gives 1, 3, 5, 7, 9, 11. The argument must lie between 0 and 6. Jolly 88
  // is even on purpose, so code that counted it would be one too high.
  Draw d;
  for (int i = 0; i < 6; ++i) d.N[static_cast<std::size_t>(i)] = i < even ? 2 * (i + 1) : 2 * i + 1;
  d.Jolly = 88;
  return d;
}

// The entry at index k becomes draw k + 1, since the ranges given to ComputeEvenOddPattern count
// draws from 1.
DrawTable TableOfEvens(const std::vector<int>& evens) {
  DrawTable table;
  for (int e : evens) table.draws.push_back(DrawWithEvens(e));
  return table;
}

TEST(EvenOddPattern, TextsAreMatchedExactly) {
  EXPECT_EQ(EvenCountOfPattern("Solo Pari"), 6);
  EXPECT_EQ(EvenCountOfPattern("Solo Dispari"), 0);
  EXPECT_EQ(EvenCountOfPattern("4 Pari - 2 Dispari"), 4);
  // Neither a change of case nor a trailing space is forgiven, so the pattern texts in the windows
  // must match letter for letter.
  EXPECT_FALSE(EvenCountOfPattern("solo pari"));
  EXPECT_FALSE(EvenCountOfPattern("Solo Pari "));
}

TEST(EvenOddPattern, JollyNeverCounts) {
  const DrawTable table = TableOfEvens({0});
  // The only draw has six odd numbers and Jolly 88. Counting the Jolly would make one even number,
  // and the pattern with none would get no hit.
  EXPECT_EQ(ComputeEvenOddPattern(table, 1, 1, 0).hits, 1);
}

// One range and the figures it must give. The bounds from and to are draw numbers counted from 1,
// both included, and even is the count of even numbers that makes a hit.
struct PatternCase {
  const char* name;
  int from, to, even;
  int delay, hits, frequency, next;
  // Expected hit draws. An empty list beside a nonzero hits means that the list is not compared.
  std::vector<int> draws;
  // GoogleTest finds this friend through the argument's type and prints the case name in a failure
  // instead of the raw bytes of the struct.
  friend void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }
};

class EvenOddRange : public ::testing::TestWithParam<PatternCase> {};

TEST_P(EvenOddRange, Figures) {
  // 200 draws, all "3 Pari - 3 Dispari" except "Solo Pari" at 110, 120, ..., 200.
  std::vector<int> evens(200, 3);
  // Draw numbers start at 1 and the vector at 0, hence d - 1.
  for (int d = 110; d <= 200; d += 10) evens[static_cast<std::size_t>(d - 1)] = 6;
  const DrawTable table = TableOfEvens(evens);
  const PatternCase& c = GetParam();
  const EvenOddResult r = ComputeEvenOddPattern(table, c.from, c.to, c.even);
  EXPECT_EQ(r.delay, c.delay);
  EXPECT_EQ(r.hits, c.hits);
  EXPECT_EQ(r.frequency, c.frequency);
  EXPECT_EQ(r.nextExpected, c.next);
  // For a case without hits the empty list is a real expectation, so it is compared; for
  // LengthNotEndDividesHits, with 10 hits, it is left out.
  if (!c.draws.empty() || c.hits == 0) {
    EXPECT_EQ(r.draws, c.draws);
  }
}

// Frequency is the range's length divided by the hits, rounded down, and the next expected value
// is frequency minus delay. For 101 to 125 there are 25 draws and 2 hits: 25 / 2 = 12, the delay
// is 125 - 120 = 5, and 12 - 5 = 7. Without a hit the frequency is 0 and the delay is the whole
// length, so 1 to 50 gives 0 - 50 = -50. A range that ends before it starts gives zeros
// throughout.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvenOddRange,
    ::testing::Values(
        // The frequency divides the range's length, not the number of its last draw.
        PatternCase{"LengthNotEndDividesHits", 101, 200, 6, 0, 10, 10, 10, {}},
        PatternCase{"LastDrawMatchesNextEqualsFrequency", 101, 150, 6, 0, 5, 10, 10, {110, 120, 130, 140, 150}},
        PatternCase{"NoMatchDelayIsTheLength", 1, 50, 6, 50, 0, 0, -50, {}},
        PatternCase{"DelayAfterLastMatch", 101, 125, 6, 5, 2, 12, 7, {110, 120}},
        PatternCase{"EndBeforeStart", 150, 120, 6, 0, 0, 0, 0, {}},
        PatternCase{"OneDraw", 110, 110, 6, 0, 1, 1, 1, {110}}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds rows in the order of kEvenOddPatterns, each from delay, hits, frequency and next
// expected, in that order. It takes one entry per pattern from the start of the table, so figures
// must not hold more entries than the table has patterns.
std::vector<PatternSummaryRow> Rows(const std::vector<std::array<int, 4>>& figures) {
  std::vector<PatternSummaryRow> rows;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    rows.push_back({kEvenOddPatterns[i].text, figures[i][0], figures[i][1], figures[i][2], figures[i][3]});
  }
  return rows;
}

std::vector<std::string> Names(const std::vector<PatternSummaryRow>& rows) {
  std::vector<std::string> names;
  for (const auto& r : rows) names.push_back(r.name);
  return names;
}

TEST(PatternSummary, TiesKeepTheOrderTheExchangesLeave) {
  // "1 Pari - 5 Dispari", with delay 7, changes places with "Solo Pari" at the top, which puts
  // "Solo Pari" behind "Solo Dispari" although both have 5. The rows with delay 1 turn round in
  // the same way. A stable sort would keep both pairs in table order and fail here.
  auto rows = Rows({{5, 0, 0, 0}, {5, 0, 0, 0}, {7, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 0}});
  SortPatternSummary(rows, SummaryKey::Ritardo);
  EXPECT_EQ(Names(rows),
            (std::vector<std::string>{"1 Pari - 5 Dispari", "Solo Dispari", "Solo Pari", "5 Pari - 1 Dispari",
                                      "3 Pari - 3 Dispari", "2 Pari - 4 Dispari", "4 Pari - 2 Dispari"}));
}

// Delay and hits sort from high to low, frequency and next expected from low to high. In the
// figures below five rows share hits 1 and frequency 10, so only the first two places are checked
// for those keys. The next expected values all differ, so the full order is checked, with the
// negative -9 first.
TEST(PatternSummary, EachKeySortsItsWay) {
  // delay, hits, frequency, next expected
  const auto rows =
      Rows({{6, 1, 10, 4}, {5, 1, 10, 5}, {2, 1, 10, 8}, {7, 1, 10, 3}, {0, 4, 2, 2}, {3, 1, 10, 7}, {1, 2, 5, -9}});
  auto byHits = rows;
  SortPatternSummary(byHits, SummaryKey::Sortite);
  EXPECT_EQ(byHits[0].name, "3 Pari - 3 Dispari");
  EXPECT_EQ(byHits[1].name, "5 Pari - 1 Dispari");
  auto byFrequency = rows;
  SortPatternSummary(byFrequency, SummaryKey::Frequenza);
  EXPECT_EQ(byFrequency[0].name, "3 Pari - 3 Dispari");
  EXPECT_EQ(byFrequency[1].name, "5 Pari - 1 Dispari");
  auto byNext = rows;
  SortPatternSummary(byNext, SummaryKey::SortitaPrevista);
  EXPECT_EQ(Names(byNext),
            (std::vector<std::string>{"5 Pari - 1 Dispari", "3 Pari - 3 Dispari", "2 Pari - 4 Dispari", "Solo Pari",
                                      "Solo Dispari", "4 Pari - 2 Dispari", "1 Pari - 5 Dispari"}));
  // All figures equal: nothing moves, whatever the key.
  for (SummaryKey key :
       {SummaryKey::Ritardo, SummaryKey::Sortite, SummaryKey::Frequenza, SummaryKey::SortitaPrevista}) {
    // With equal rows an exchange would show up as a changed order of names, so this fails if the
    // comparison also swaps on equality.
    auto zeros = Rows(std::vector<std::array<int, 4>>(7, {0, 0, 0, 0}));
    SortPatternSummary(zeros, key);
    EXPECT_EQ(Names(zeros), Names(Rows(std::vector<std::array<int, 4>>(7, {0, 0, 0, 0}))));
  }
  EXPECT_FALSE(ParseSummaryKey("ritardo"));
  EXPECT_EQ(ParseSummaryKey("Sortita Prevista"), SummaryKey::SortitaPrevista);
}

// Opens on an archive of ten draws small enough to work out by hand. Three even numbers occur in
// draws 1, 2, 6 and 10; the other six patterns occur once each.
class EvenOddWindow : public analysistest::AnalysisFixture {
 protected:
  EvenOddWindow() {
    // Even counts of draws 1..10.
    std::vector<Draw> draws;
    for (int e : {3, 3, 2, 6, 0, 3, 4, 1, 5, 3}) draws.push_back(DrawWithEvens(e));
    Load(draws);
  }
  // Takes the colours in viewer order. The seventh entry belongs to the Jolly field.
  std::vector<ui::Color> Colours() {
    std::vector<ui::Color> colours;
    for (ui::Edit* e : w().ViewerNumbers()) colours.push_back(e->Color);
    return colours;
  }
  TForm15& w() { return *app->Form15; }
  TForm15b& r() { return *app->Form15b; }
};

TEST_F(EvenOddWindow, CalcolaWithTheDefaults) {
  // A colour left over from before, to show that the computation resets the viewer.
  w().numer1->Color = ui::clRed;
  w().ComboBox2->SetText("3 Pari - 3 Dispari");
  User([&] { w().BitBtn5->Click(); });
  // The default texts name the first and last draw; the run replaces them with the numbers they
  // stand for. Draws 1, 2, 6 and 10 match, so the frequency is 10 / 4 = 2 and, with delay 0, the
  // next one is expected in 2.
  EXPECT_EQ(w().ComboBox1->Text(), "1");
  EXPECT_EQ(w().ComboBox4->Text(), "10");
  EXPECT_EQ(w().dalla->Caption, "1");
  EXPECT_EQ(w().alla->Caption, "10");
  EXPECT_EQ(w().Label4->Caption, "0");
  EXPECT_EQ(w().volte->Caption, "4");
  EXPECT_EQ(w().freq->Caption, "2");
  EXPECT_EQ(w().prossima->Caption, "2");
  EXPECT_EQ(w().decina->Caption, "3 Pari - 3 Dispari");
  EXPECT_EQ(w().decina2->Caption, "3 Pari - 3 Dispari");
  EXPECT_EQ(w().ComboBox3->Items.Lines(), (std::vector<std::string>{"1", "2", "6", "10"}));
  EXPECT_EQ(w().ComboBox3->Text(), "Estrazioni");
  EXPECT_EQ(w().numer1->Color, ui::clWindow);
  // The named items stay in the lists.
  EXPECT_EQ(w().ComboBox1->Items[0], "Prima Estrazione");
  EXPECT_EQ(w().ComboBox4->Items[8], "Ultima Estrazione");
}

TEST_F(EvenOddWindow, RangeIsCutAndAnUnknownPatternKeepsTheLastOne) {
  // Bounds outside the archive are moved to its ends, 0 to 1 and 4000 to 10, and written back into
  // the boxes.
  w().ComboBox1->SetText("0");
  w().ComboBox4->SetText("4000");
  w().ComboBox2->SetText("pari");  // never recognised: the count of "Solo Dispari"
  User([&] { w().BitBtn5->Click(); });
  EXPECT_EQ(w().ComboBox1->Text(), "1");
  EXPECT_EQ(w().ComboBox4->Text(), "10");
  // The count used is 0 even numbers, found only in draw 5, so there is one hit and the delay is
  // 10 - 5 = 5. The caption still repeats the text as typed.
  EXPECT_EQ(w().volte->Caption, "1");
  EXPECT_EQ(w().Label4->Caption, "5");
  EXPECT_EQ(w().decina->Caption, "pari");
  w().ComboBox2->SetText("Solo Pari");
  User([&] { w().BitBtn5->Click(); });
  // After a run with "Solo Pari" the unknown text reuses six even numbers, so the list holds draw
  // 4 again.
  w().ComboBox2->SetText("6 Pari");
  User([&] { w().BitBtn5->Click(); });
  EXPECT_EQ(w().ComboBox3->Items.Lines(), std::vector<std::string>{"4"});
  EXPECT_TRUE(Messages().empty());
}

TEST_F(EvenOddWindow, EndBeforeStartGivesZeros) {
  // The bounds are neither swapped nor corrected: the labels show 8 and 3, and the figures are
  // those of an empty range.
  w().ComboBox1->SetText("8");
  w().ComboBox4->SetText("3");
  User([&] { w().BitBtn5->Click(); });
  for (ui::Label* l : {w().Label4, w().volte, w().freq, w().prossima}) EXPECT_EQ(l->Caption, "0");
  EXPECT_EQ(w().dalla->Caption, "8");
  EXPECT_EQ(w().alla->Caption, "3");
  EXPECT_EQ(w().ComboBox3->Items.Count(), 0);
  EXPECT_EQ(w().ComboBox3->Text(), "Estrazioni");
}

TEST_F(EvenOddWindow, TextThatIsNotANumberStopsAfterClearing) {
  // A good run first, so that there is a list to clear and a caption to keep.
  User([&] { w().BitBtn5->Click(); });
  w().ComboBox4->SetText("dieci");
  w().numer2->Color = ui::clYellow;
  User([&] { w().BitBtn5->Click(); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"'dieci' is not a valid integer value"});
  EXPECT_EQ(w().numer2->Color, ui::clWindow);
  EXPECT_EQ(w().ComboBox3->Items.Count(), 0);
  // An empty text, not "Estrazioni", shows where the run stopped: the list and colours were
  // cleared, but the failed conversion came before the list was filled and before the range labels
  // were written.
  EXPECT_EQ(w().ComboBox3->Text(), "");
  EXPECT_EQ(w().alla->Caption, "10");
}

TEST_F(EvenOddWindow, MovingThePanelColoursADrawOfThePattern) {
  const std::vector<ui::Color> neutral(7, ui::clWindow);
  // Draws made with three even numbers hold 2, 4, 6, 7, 9, 11, so the red fields come first and
  // the yellow ones after. The even Jolly 88 stays neutral.
  const std::vector<ui::Color> threeEven = {ui::clRed,    ui::clRed,    ui::clRed,   ui::clYellow,
                                            ui::clYellow, ui::clYellow, ui::clWindow};
  w().ComboBox2->SetText("3 Pari - 3 Dispari");
  User([&] { w().BitBtn3->Click(); });  // draw 1: three even numbers
  EXPECT_EQ(w().tot->Caption, "1");
  EXPECT_EQ(Colours(), threeEven);
  User([&] { w().BitBtn2->Click(); });  // draw 2, the same pattern
  EXPECT_EQ(Colours(), threeEven);
  // Two even numbers do not fit the chosen pattern, so the colours of the previous draw must go as
  // well.
  User([&] { w().BitBtn2->Click(); });  // draw 3: two even numbers
  EXPECT_EQ(w().tot->Caption, "3");
  EXPECT_EQ(Colours(), neutral);

  // "Calcola" leaves every number neutral; a draw picked from its list is shown and coloured.
  User([&] { w().BitBtn1->Click(); });
  // The step back has shown draw 2, which is coloured, so the neutral fields that follow are the
  // work of this click.
  User([&] { w().BitBtn5->Click(); });
  EXPECT_EQ(Colours(), neutral);
  // Index 2 in the list 1, 2, 6, 10 is draw 6. The pick has to move Form1 too, not only the panel.
  User([&] { w().ComboBox3->UserSelect(2); });
  EXPECT_EQ(w().tot->Caption, "6");
  EXPECT_EQ(app->Form1->tot->Caption, "6");
  EXPECT_EQ(Colours(), threeEven);
}

TEST_F(EvenOddWindow, HighlightColoursTheShownDrawWhenItFollowsThePattern) {
  const std::vector<std::string> shown = {"2", "15", "40", "33", "88", "7", "10"};
  std::vector<ui::Edit*> edits = {w().numer1, w().numer2, w().numer3, w().numer4, w().numer5, w().numer6, w().numer7};
  // The texts are set directly and Form1 does not move, so the colouring has to read the fields.
  // Odd and even are mixed here because DrawWithEvens puts the even numbers first, and a rule by
  // position would pass unnoticed.
  for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->SetText(shown[i]);
  w().ComboBox2->SetText("3 Pari - 3 Dispari");
  w().HighlightEvenOddPattern();
  std::vector<ui::Color> colours;
  for (ui::Edit* e : edits) colours.push_back(e->Color);
  EXPECT_EQ(colours, (std::vector<ui::Color>{ui::clRed, ui::clYellow, ui::clRed, ui::clYellow, ui::clRed, ui::clYellow,
                                             ui::clWindow}));
  // Three of the six numbers are even, not six, so the colours set by the previous call must be
  // taken off again.
  w().ComboBox2->SetText("Solo Pari");
  w().HighlightEvenOddPattern();
  for (ui::Edit* e : edits) EXPECT_EQ(e->Color, ui::clWindow);
}

// Full text of the ranking for the ten draws: three empty lines, the title, an empty line and
// seven rows, twelve lines in all. Draw 3 is the only one with two even numbers, so its row has
// delay 10 - 3 = 7, frequency 10 / 1 = 10 and next expected 10 - 7 = 3. With the highest delay it
// comes first.
const std::vector<std::string> kRankedByDelay = {
    "",
    "",
    "",
    "      Statistiche Finali ordinate per: Ritardo",
    "",
    "     1   2 Pari - 4 Dispari - Ritardo: 7 - Sortite: 1 - Frequenza: 10 - Prossima Sortita in: 3 Estrazioni",
    "     2   Solo Pari - Ritardo: 6 - Sortite: 1 - Frequenza: 10 - Prossima Sortita in: 4 Estrazioni",
    "     3   Solo Dispari - Ritardo: 5 - Sortite: 1 - Frequenza: 10 - Prossima Sortita in: 5 Estrazioni",
    "     4   4 Pari - 2 Dispari - Ritardo: 3 - Sortite: 1 - Frequenza: 10 - Prossima Sortita in: 7 Estrazioni",
    "     5   1 Pari - 5 Dispari - Ritardo: 2 - Sortite: 1 - Frequenza: 10 - Prossima Sortita in: 8 Estrazioni",
    "     6   5 Pari - 1 Dispari - Ritardo: 1 - Sortite: 1 - Frequenza: 10 - Prossima Sortita in: 9 Estrazioni",
    "     7   3 Pari - 3 Dispari - Ritardo: 0 - Sortite: 4 - Frequenza: 2 - Prossima Sortita in: 2 Estrazioni",
};

TEST_F(EvenOddWindow, VaiRanksTheSevenPatternsAndShowsThem) {
  User([&] { w().BitBtn6->Click(); });
  EXPECT_TRUE(r().Visible);
  EXPECT_EQ(r().Memo1->Lines.Lines(), kRankedByDelay);
  EXPECT_EQ(r().Caption, "Zandoria - Pari e Dispari - Ordinati per: Ritardo");
  EXPECT_EQ(r().ComboBox10->Text(), "Ritardo");
  EXPECT_EQ(w().ComboBox1->Text(), "1");
  EXPECT_EQ(w().ComboBox4->Text(), "10");
  // The run also searches for draw 10 through the panel, so the panel's field, Form1's field and
  // the shown draw must agree.
  EXPECT_EQ(w().Edit7->Text(), "10");
  EXPECT_EQ(app->Form1->Edit7->Text(), "10");
  EXPECT_EQ(w().tot->Caption, "10");
  EXPECT_EQ(Colours(), std::vector<ui::Color>(7, ui::clWindow));
  // The run goes through the patterns one after another: the label keeps the last one computed,
  // while the selector is left on "Solo Pari".
  EXPECT_EQ(w().ComboBox2->Text(), "Solo Pari");
  EXPECT_EQ(w().decina->Caption, "5 Pari - 1 Dispari");
  EXPECT_EQ(w().ProgressBar1->Position, 0);
  EXPECT_EQ(w().ProgressBar1->Max, 9);
  EXPECT_EQ(r().ProgressBar1->Position, 0);

  // The pieces carry their own fonts: the title green bold, a place black bold, a value red bold.
  const auto& runs = r().Memo1->Runs();
  ASSERT_GE(runs.size(), 5u);
  EXPECT_EQ(runs[1].text, "      Statistiche Finali ordinate per: Ritardo");
  EXPECT_EQ(runs[1].font, (ui::Font{"Arial Rounded MT Bold", 20, ui::clGreen, ui::fsBold}));
  EXPECT_EQ(runs[3].text, "     1");
  EXPECT_EQ(runs[3].font.Style, ui::fsBold);
  EXPECT_EQ(runs[5].font.Color, ui::clBlue);
  EXPECT_EQ(runs[7].text, "7");
  EXPECT_EQ(runs[7].font.Color, ui::clRed);
  // The memo holds its text twice, as coloured pieces and as lines. Joined together, the pieces
  // must give the same text, with a line break after each line.
  std::string joined;
  for (const auto& run : runs) joined += run.text;
  std::string lines;
  for (const auto& line : r().Memo1->Lines.Lines()) lines += line + "\n";
  EXPECT_EQ(joined, lines);
}

TEST_F(EvenOddWindow, UnknownKeyComputesButNeitherFillsNorShows) {
  User([&] { w().BitBtn6->Click(); });
  // Hidden first, so that the check on Visible can tell whether the second run showed the window.
  r().Close();
  w().ComboBox10->UserType("ritardo");
  // A different start makes a refill visible: over draws 5 to 10 no draw has two even numbers, so
  // that row would show delay 6 and no hits instead of delay 7 and one.
  w().ComboBox1->SetText("5");
  User([&] { w().BitBtn6->Click(); });
  EXPECT_FALSE(r().Visible);
  EXPECT_EQ(r().Memo1->Lines.Lines(), kRankedByDelay);
  EXPECT_EQ(r().Caption, "Zandoria - Pari e Dispari - Ordinati per: ritardo");
  EXPECT_EQ(r().ComboBox10->Text(), "ritardo");
  // The label names the last pattern of the pass, which shows that the computation ran although
  // the key was not recognised.
  EXPECT_EQ(w().decina->Caption, "5 Pari - 1 Dispari");
  EXPECT_EQ(w().ComboBox2->Text(), "Solo Pari");
}

TEST_F(EvenOddWindow, VaiStopsOnARangeThatIsNotANumber) {
  // "Prima Estrazione" is a known name, but "ultima" is not the full name of the last draw and
  // goes to the number conversion. The error comes before any search, caption or pattern label, so
  // those keep their starting values.
  w().ComboBox1->SetText("Prima Estrazione");
  w().ComboBox4->SetText("ultima");
  User([&] { w().BitBtn6->Click(); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"'ultima' is not a valid integer value"});
  EXPECT_FALSE(r().Visible);
  EXPECT_EQ(r().Caption, "TForm15b");
  EXPECT_EQ(searches, 0);
  EXPECT_EQ(w().decina->Caption, "xxxxx");
}

TEST_F(EvenOddWindow, ResultsKeySelectorRunsAgainOnlyOnAWholeKey) {
  User([&] { w().BitBtn6->Click(); });
  // "Sortita" is only the start of a key. While it is being typed the search window keeps its own
  // key and no run starts.
  User([&] { r().ComboBox10->UserType("Sortita"); });
  EXPECT_EQ(w().ComboBox10->Text(), "Ritardo");
  // A whole key is written back to the search window's selector and the ranking runs again from
  // there, so both windows hold the same key.
  User([&] { r().ComboBox10->UserType("Sortita Prevista"); });
  EXPECT_EQ(w().ComboBox10->Text(), "Sortita Prevista");
  EXPECT_EQ(r().Caption, "Zandoria - Pari e Dispari - Ordinati per: Sortita Prevista");
  const auto& lines = r().Memo1->Lines.Lines();
  ASSERT_EQ(lines.size(), 12u);
  // The title is worded differently for this key, and the rows put the sorted figure first, ahead
  // of the other three.
  EXPECT_EQ(lines[3], " Statistiche Finali ordinate x: Sortita Prevista");
  EXPECT_EQ(lines[5],
            "     1   3 Pari - 3 Dispari - Prossima Sortita in: 2 Estrazioni - Ritardo: 0 - Sortite: 4 - Frequenza: 2");
  EXPECT_EQ(
      lines[11],
      "     7   5 Pari - 1 Dispari - Prossima Sortita in: 9 Estrazioni - Ritardo: 1 - Sortite: 1 - Frequenza: 10");
  User([&] { r().ComboBox10->UserType("Frequenza"); });
  EXPECT_EQ(r().Memo1->Lines[3], "    Statistiche Finali ordinate per: Frequenza");
  EXPECT_EQ(r().Memo1->Lines[5],
            "     1   3 Pari - 3 Dispari - Frequenza: 2 - Ritardo: 0 - Sortite: 4 - Prossima Sortita in: 2");
}

TEST_F(EvenOddWindow, SummaryPrint) {
  User([&] { w().BitBtn6->Click(); });
  // The boxes changed afterwards: the print still names the range of the ranking.
  w().ComboBox1->SetText("Prima Estrazione");
  w().ComboBox4->SetText("3");
  User([&] { r().BitBtn6->Click(); });
  const std::string ruler(180, '-');
  // The page is built from a heading with the range, the twelve lines of the ranking, three empty
  // lines and a closing line with the maker's address.
  std::vector<std::string> expected = {ruler, "                            Zandoria - Pari e Dispari",
                                       ruler, "Dall'Estrazione Numero: 1 All'Estrazione Numero: 10",
                                       "",    ""};
  expected.insert(expected.end(), kRankedByDelay.begin(), kRankedByDelay.end());
  expected.insert(expected.end(), {"", "", ""});
  expected.push_back("Zandoria: Ritardi e Frequenze su Pari e Dispari - " + ReadWebAddresses(*app).MakerSiteUrl);
  EXPECT_EQ(app->Form21->Memo1->Lines.Lines(), expected);
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  // The printed job has one empty line more than the memo it was taken from.
  expected.push_back("");
  EXPECT_EQ(services.printer.jobs[0].lines, expected);
}

TEST_F(EvenOddWindow, ChiudiHidesAndKeepsTheText) {
  User([&] { w().BitBtn6->Click(); });
  User([&] { r().BitBtn1->Click(); });
  EXPECT_FALSE(r().Visible);
  // Closing only hides the window: the twelve lines of the ranking are still there.
  EXPECT_EQ(r().Memo1->Lines.Count(), 12);
}

// The main window's openers and navigation as they are, without a stand-in.
class EvenOddWithMainWindow : public testsupport::AppFixture {
 protected:
  // Puts the draws straight into the application's state; the tests then reach a draw through
  // Form1's own search field.
  EvenOddWithMainWindow() {
    for (int e : {3, 3, 2, 6, 0, 3, 4, 1, 5, 3}) app->state.table.draws.push_back(DrawWithEvens(e));
  }
};

TEST_F(EvenOddWithMainWindow, OpenersShowTheWindowsAndHandOverTheDrawWithoutColouring) {
  TForm1& main = *app->Form1;
  TForm15& w = *app->Form15;
  User([&] { main.Edit7->UserType("4"); });  // a "Solo Pari" draw
  // Draw 4 holds six even numbers and fits this pattern, so an opener that also coloured would
  // turn the fields red. The loop below checks that they stay neutral.
  w.ComboBox2->SetText("Solo Pari");
  User([&] { main.BitBtn16->Click(); });
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.tot->Caption, "4");
  EXPECT_EQ(w.numer1->Text(), "2");
  for (ui::Edit* e : w.ViewerNumbers()) EXPECT_EQ(e->Color, ui::clWindow);

  User([&] { w.BitBtn2->Click(); });
  EXPECT_EQ(main.tot->Caption, "5");
  EXPECT_EQ(w.tot->Caption, "5");
  w.ComboBox2->SetText("3 Pari - 3 Dispari");
  // A search from the window's own panel does colour: draw 6 holds 2, 4, 6, 7, 9, 11, so the first
  // field turns red, the sixth yellow, and the Jolly stays neutral.
  User([&] { w.Edit7->UserType("6"); });
  EXPECT_EQ(w.tot->Caption, "6");
  EXPECT_EQ(w.numer1->Color, ui::clRed);
  EXPECT_EQ(w.numer6->Color, ui::clYellow);
  EXPECT_EQ(w.numer7->Color, ui::clWindow);

  User([&] { main.BitBtn15->Click(); });
  EXPECT_TRUE(app->Form10->Visible);
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
