// The track record: the columns' runs and outings over a range of draws, the markers, the
// hand-over from the sestine window and the marks of the shown draw.
#include <gtest/gtest.h>

#include "windowkit/draw_range.h"

#include "mainwindow/main_window.h"
#include "statistics/analysis_fixture.h"
#include "systems/track_record.h"
#include "systems/track_record_hand_over.h"
#include "systems/track_record_window.h"
#include "ui/convert.h"
#include "windowkit/draw_range.h"

namespace {

using analysistest::MakeDraw;

// The length of the line decides how many numbers are read: n two-digit numbers with single blanks
// take 3n - 1 characters, so 11, 14, 17 and 20 characters give four to seven.
TEST(TrackRecord, ColumnNumbersFollowTheLineLength) {
  EXPECT_EQ(trackrecord::ColumnNumbers("01 02 03 04"), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(trackrecord::ColumnNumbers("01 02 03 04 05"), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(trackrecord::ColumnNumbers("05 12 33 47 61 88"), (std::vector<int>{5, 12, 33, 47, 61, 88}));
  EXPECT_EQ(trackrecord::ColumnNumbers("01 02 03 04 05 06 07"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  // Thirteen characters fit no whole column. The stray digit costs the fourth number as well, and
  // only 1, 2, 3 remain.
  EXPECT_EQ(trackrecord::ColumnNumbers("01 02 03 04 0"), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(trackrecord::ColumnNumbers("01 02"), (std::vector<int>{1, 2}));
  EXPECT_TRUE(trackrecord::ColumnNumbers("").empty());
  // A token that is not a number raises an error instead of being skipped. The last window test
  // depends on this to stop a run.
  EXPECT_THROW(trackrecord::ColumnNumbers("01 xx 03 04 05 06"), ui::ConvertError);
}

// Builds count equal filler draws, then replaces the six numbers of the listed ones. Draw numbers
// start at 1, so each d must lie in 1..count. A replaced draw keeps the Jolly 77.
DrawTable Table(int count, const std::vector<std::pair<int, std::array<int, 6>>>& special) {
  DrawTable table;
  for (int d = 1; d <= count; ++d) table.draws.push_back(MakeDraw({11, 22, 33, 44, 55, 66}, 77));
  for (const auto& [d, numbers] : special) table.draws[static_cast<std::size_t>(d - 1)].N = numbers;
  return table;
}

TEST(TrackRecord, ThreeNumbersAreAnAmbiOutingAndFourATerniOutingToo) {
  const DrawTable table = Table(10, {{3, {1, 2, 3, 50, 51, 52}}, {7, {1, 2, 3, 4, 60, 61}}});
  const std::vector<int> a = {1, 2, 3, 4, 5, 6};
  // The 22 in this column is one hit in each filler draw, which stays below the three that an
  // outing needs.
  const std::vector<int> quiet = {20, 21, 22, 23, 24, 25};

  // The minimum is taken across the columns: the quiet one has waited 10 draws and column a only
  // 3, so 3 is reported. Having no outing, the quiet column leaves the averages of column a in
  // place although it comes last.
  trackrecord::Result r = trackrecord::Compute({a, quiet}, table, 1, 10);
  EXPECT_EQ(r.ambiMinimum, 3);   // draws 8..10 since the outing of draw 7
  EXPECT_EQ(r.terniMinimum, 3);  // the same draw had four
  EXPECT_EQ(r.ambiAverage, 5);   // 10 draws, 2 outings of the last column that had any
  EXPECT_EQ(r.terniAverage, 10);

  // Up to draw 5 the three of draw 3 reset only the Ambi run.
  r = trackrecord::Compute({a}, table, 1, 5);
  // Draws 4 and 5 follow the outing, hence 2. Three hits are no Terni outing, so that run covers
  // all of 1..5 and its average has no outings to divide by.
  EXPECT_EQ(r.ambiMinimum, 2);
  EXPECT_EQ(r.terniMinimum, 5);
  EXPECT_EQ(r.terniAverage, std::nullopt);

  // No outing: both runs are the range's length, and no average.
  r = trackrecord::Compute({quiet, quiet}, table, 4, 9);
  // Both ends of the range count: 9 - 4 + 1 = 6.
  EXPECT_EQ(r.ambiMinimum, 6);
  EXPECT_EQ(r.terniMinimum, 6);
  EXPECT_EQ(r.ambiAverage, std::nullopt);

  // A number written twice in a column counts twice; the Jolly never counts.
  r = trackrecord::Compute({{1, 1, 2, 77, 77, 77}}, table, 3, 3);
  // Draw 3 holds 1 and 2, so 1, 1, 2 make three hits and the Ambi run ends at 0. The Jolly of that
  // draw is 77: if the three 77s counted too, six hits would also reset the Terni run, which stays
  // at 1.
  EXPECT_EQ(r.ambiMinimum, 0);
  EXPECT_EQ(r.terniMinimum, 1);

  // With no column there is no run to take a minimum of, and the result is 0, not the range's
  // length of 10.
  r = trackrecord::Compute({}, table, 1, 10);
  EXPECT_EQ(r.ambiMinimum, 0);
}

TEST(TrackRecord, AverageIsTheRangeDividedByTheOutingsRoundedDown) {
  std::vector<std::pair<int, std::array<int, 6>>> special;
  for (int d : {5, 20, 33, 48, 61, 77, 90}) special.push_back({d, {1, 2, 3, 70, 71, 72}});
  const DrawTable table = Table(100, special);
  // Seven outings in 100 draws give 100 / 7 = 14.28, cut to 14. The last outing is draw 90, so
  // draws 91..100 make the run of 10.
  const trackrecord::Result r = trackrecord::Compute({{1, 2, 3, 4, 5, 6}}, table, 1, 100);
  EXPECT_EQ(r.ambiAverage, 14);
  EXPECT_EQ(r.ambiMinimum, 10);
}

TEST(TrackRecord, MarkerSteps) {
  // Negative percentages fall to step 0, while anything above 100 has no step at all; callers must
  // keep nullopt apart from step 0. The limits matter here: 2 and 5 share step 1, and 6 already
  // belongs to step 2.
  const std::pair<int, std::optional<int>> rows[] = {{-3, 0},
                                                     {0, 0},
                                                     {1, 0},
                                                     {2, 1},
                                                     {5, 1},
                                                     {6, 2},
                                                     {50, 11},
                                                     {58, 13},
                                                     {75, 16},
                                                     {95, 21},
                                                     {100, 21},
                                                     {101, std::nullopt},
                                                     {125, std::nullopt}};
  for (const auto& [percent, step] : rows) EXPECT_EQ(trackrecord::MarkerStep(percent), step) << percent;
}

class TrackRecordWindowTest : public analysistest::AnalysisFixture {
 protected:
  void SetUp() override {
    std::vector<Draw> draws;
    for (int d = 1; d <= 10; ++d) draws.push_back(MakeDraw({11, 22, 33, 44, 55, 66}, 77));
    // The index is the draw number minus one. Draw 1 serves the test of the marks. Draws 3 and 7
    // repeat the outings of the Compute test, so a column of 1 to 6 must show the same figures in
    // the window.
    draws[0] = MakeDraw({5, 12, 33, 47, 61, 88}, 9);
    draws[2] = MakeDraw({1, 2, 3, 50, 51, 52}, 9);
    draws[6] = MakeDraw({1, 2, 3, 4, 60, 61}, 9);
    Load(draws);
    // The pointer is borrowed: app owns the window and must outlive every use of w.
    w = app->Form32.get();
  }
  // Makes a system with eight numbers and a ninth text, "44", whose enabled flag is left for the
  // test to set. Indexes start at 0 here but at 1 in NumberEdit, so numbers[8] belongs to
  // NumberEdit(9).
  TrackRecordSystem System(std::vector<std::string> rows) {
    TrackRecordSystem s;
    s.rows = std::move(rows);
    const char* numbers[] = {"07", "17", "12", "09", "61", "01", "02", "03"};
    for (int k = 0; k < 8; ++k) s.numbers[static_cast<std::size_t>(k)] = numbers[k];
    s.numbers[8] = "44";
    s.title = "8 numeri in 12 sestine";
    s.systemLabel = "Sistema Selezionato: 8 numeri in 12 sestine";
    // The row count is asked for through this callback, not copied, so a test can change
    // selectedRows after the hand-over. The lambda holds the fixture's this and must not outlive
    // it.
    s.selectedSystemRows = [this] { return selectedRows; };
    return s;
  }
  bool HandOver(const TrackRecordSystem& s) {
    bool done = false;
    User([&] { done = TrackRecordHandOver(*app, s); });
    return done;
  }
  void Click(ui::Control& c) {
    User([&] { c.UserClick(); });
  }
  // The order is Ambi run, Ambi average, Terni run, Terni average, and then the same four for the
  // second group of labels.
  std::vector<std::string> Values() const {
    return {w->Label35->Caption, w->Label33->Caption, w->Label77->Caption, w->Label75->Caption,
            w->Label10->Caption, w->Label13->Caption, w->Label11->Caption, w->Label15->Caption};
  }
  // Adds up the indexes of the visible markers: 0 means that none is shown, and with a single one
  // shown the sum is its index.
  int VisibleRa() const {
    int shown = 0;
    for (int s = 1; s <= 22; ++s) shown += w->RaMarker(s)->Visible ? s : 0;
    return shown;
  }

  TForm32* w = nullptr;
  int selectedRows = 12;
};

TEST_F(TrackRecordWindowTest, HandOverTakesTheSystemAndItsNumbers) {
  // A system without rows is refused: the user gets the message and the window stays closed.
  EXPECT_FALSE(HandOver(System({})));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Attenzione, prima devi 'Elaborare' il sistema prescelto"}));
  EXPECT_FALSE(w->Visible);

  std::vector<std::string> rows(12, "07 17 12 09 61 01");
  TrackRecordSystem s = System(rows);
  s.enabled[8] = true;  // a ninth number the system takes
  // Box 10 is filled beforehand to prove that the hand-over empties and disables a box the system
  // does not use.
  w->NumberEdit(10)->SetText("88");
  EXPECT_TRUE(HandOver(s));
  EXPECT_TRUE(w->Visible);
  EXPECT_TRUE(w->BitBtn8->Visible);
  EXPECT_EQ(w->Caption, "Calcola andamento Sistema Selezionato: 8 numeri in 12 sestine");
  EXPECT_EQ(w->Label16->Caption, "8 numeri in 12 sestine");
  EXPECT_EQ(w->Label18->Caption, "8 numeri in 12 sestine");
  EXPECT_EQ(w->Memo1->Lines.Lines(), rows);
  // The number was handed over as "07"; the box shows it without the leading zero.
  EXPECT_EQ(w->NumberEdit(1)->Text(), "7");
  EXPECT_EQ(w->NumberEdit(2)->Text(), "17");
  EXPECT_EQ(w->NumberEdit(9)->Text(), "44");
  EXPECT_TRUE(w->NumberEdit(8)->Enabled);
  EXPECT_EQ(w->NumberEdit(8)->Color, ui::clWhite);
  EXPECT_FALSE(w->NumberEdit(10)->Enabled);
  EXPECT_EQ(w->NumberEdit(10)->Text(), "");
  EXPECT_EQ(w->tot->Caption, "10");
  EXPECT_EQ(w->TrackRecordCaller, 'G');
}

TEST_F(TrackRecordWindowTest, MarksTheSystemNumbersAmongTheShownDraw) {
  HandOver(System({"07 17 12 09 61 01"}));
  Click(*w->BitBtn4);  // the first draw: 5 12 33 47 61 88, Jolly 9
  EXPECT_EQ(w->tot->Caption, "1");
  // Boxes 3 and 5 hold 12 and 61, the second and fifth numbers of the draw, so numer2 and numer5
  // are the ones that turn yellow below.
  EXPECT_EQ(w->NumberEdit(3)->Font.Color, ui::clRed);    // 12
  EXPECT_EQ(w->NumberEdit(5)->Font.Color, ui::clRed);    // 61
  EXPECT_EQ(w->NumberEdit(4)->Font.Color, ui::clBlack);  // 9, the Jolly only
  EXPECT_EQ(w->numer2->Color, ui::clYellow);
  EXPECT_EQ(w->numer5->Color, ui::clYellow);
  EXPECT_EQ(w->numer1->Color, ui::clWindow);
  EXPECT_EQ(w->numer7->Color, ui::clWindow);

  // The refused step must leave both the shown draw and its marks as they were.
  Click(*w->BitBtn2);  // "Indietro" on the first draw
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Nessuna estrazione precedente"}));
  EXPECT_EQ(w->tot->Caption, "1");
  EXPECT_EQ(w->numer2->Color, ui::clYellow);

  // Draw 2 is a filler draw without 12, so the red of the previous draw has to be taken back. The
  // main window moves to the same draw.
  User([&] { w->Edit7->UserType("2"); });
  EXPECT_EQ(w->tot->Caption, "2");
  EXPECT_EQ(w->NumberEdit(3)->Font.Color, ui::clBlack);
  EXPECT_EQ(app->Form1->tot->Caption, "2");
}

TEST_F(TrackRecordWindowTest, CalcolaFollowsTheColumnsOverTheRange) {
  HandOver(System({"20 21 22 23 24 25", "01 02 03 04 05 06"}));
  // With one row only the column 20 to 25 is followed. It never has three hits, so the runs are 10
  // and the missing averages are written as "0".
  selectedRows = 1;  // another system chosen meanwhile: R is read at the run
  Click(*w->BitBtn1);
  EXPECT_EQ(w->ComboBox6->Text(), "1");
  EXPECT_EQ(w->ComboBox7->Text(), "10");
  EXPECT_EQ(Values(), (std::vector<std::string>{"10", "0", "10", "0", "10", "0", "10", "0"}));
  EXPECT_EQ(VisibleRa(), 0);
  EXPECT_FALSE(w->UmMarker(12)->Visible);
  EXPECT_EQ(w->Gauge1->Progress, 10);  // a delay without any outing: a full bar
  EXPECT_EQ(w->Gauge1->MaxValue, 1);

  selectedRows = 12;  // more rows than the list holds: the lines it holds
  // Now the second column counts too. Its outings in draws 3 and 7 give the run 3 and the averages
  // 10 / 2 = 5 and 10 / 1 = 10.
  Click(*w->BitBtn1);
  EXPECT_EQ(Values(), (std::vector<std::string>{"3", "5", "3", "10", "3", "5", "3", "10"}));
  EXPECT_EQ(VisibleRa(), 8);  // 3 of a bar of 10: 30%
  EXPECT_TRUE(w->UmMarker(12)->Visible);
  // The bar's limit of 10 is twice the Ambi average of 5, as the 20 of Gauge3 is twice the Terni
  // average of 10.
  EXPECT_EQ(w->Gauge1->MaxValue, 10);
  EXPECT_EQ(w->Gauge1->Progress, 3);
  EXPECT_EQ(w->Gauge3->MaxValue, 20);
  EXPECT_EQ(w->Gauge2->Progress, 1);
  EXPECT_FALSE(w->Animate1->Visible);

  // An end beyond the archive is cut to it; an end before the start is refused and changes nothing.
  User([&] { w->ComboBox7->UserType("50"); });
  Click(*w->BitBtn1);
  EXPECT_EQ(w->ComboBox7->Text(), "10");
  User([&] { w->ComboBox6->UserType("8"); });
  User([&] { w->ComboBox7->UserType("5"); });
  Click(*w->BitBtn1);
  EXPECT_EQ(Messages().back(), EmptyRangeMessage(app->state.DrawCount()));
  // The average of the previous run is still there, which shows that the refusal came before any
  // label was written.
  EXPECT_EQ(w->Label33->Caption, "5");

  // A line that is not a column stops the run before anything is written.
  User([&] { w->ComboBox6->UserType("1"); });
  User([&] { w->ComboBox7->UserType("10"); });
  // The run reads its columns from the memo, so a change made there after the hand-over takes
  // effect.
  w->Memo1->Lines.Put(0, "xx 21 22 23 24 25");
  Click(*w->BitBtn1);
  EXPECT_EQ(Messages().back(), "'xx' is not a valid integer value");
  EXPECT_EQ(w->Label33->Caption, "5");
}

}  // namespace
