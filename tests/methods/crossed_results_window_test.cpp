// The crossed results window: the run over the source windows, the crossed numbers and their marks
// while browsing, the report and the export.
#include "methods/crossed_results_window.h"

#include <map>

#include "demo_archive/demo_archive.h"
#include "groups/weekly_best_window.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "method_window_fixture.h"
#include "methods/distance_method_window.h"
#include "methods/genie_method_window.h"
#include "methods_test_support.h"
#include "statistics/delays_window.h"
#include "statistics/frequencies_window.h"

namespace {

using Texts = std::vector<std::string>;

// Two ways lead to a crossing here. OpenAt runs the real source windows over a generated archive,
// while CrossTexts writes the results by hand, for tests that need to know which numbers cross.
class CrossedWindowTest : public methodstest::MethodWindowFixture {
 protected:
  // The archive has 150 draws, so 150 is the last draw in the tests below and 151 the target that
  // follows it.
  void SetUp() override {
    Load(GenerateDemoDraws(11, 1990, 150));
    w = app->Form54.get();
  }
  void OpenAt(int d) { MethodWindowFixture::OpenAt(d, *app->Form1->BitBtn50); }
  Texts Results() const { return Captions(w->ResultLabels()); }
  Texts Slots() const { return Captions(w->crossedSlots); }
  // Writes the 30 result texts as a run would leave them, then crosses them.
  void CrossTexts(const std::map<int, std::string>& at) {
    // The order of ResultLabels has to be that of the crossing's texts, since caption k is written
    // from text k and the groups are told by position alone. All thirty are overwritten, so
    // nothing from an earlier run can cross.
    const auto labels = w->ResultLabels();
    const CrossedResultTexts texts = methodstest::CrossedTexts(at);
    for (std::size_t k = 0; k < labels.size(); ++k) labels[k]->Caption = texts[k];
    User([&] { w->ShowCrossing(); });
  }

  TForm54* w = nullptr;
};

// Compares the window with its sources after one run: their numbers must arrive in group order,
// the sources must have worked on draw 100, and the crossing must follow from exactly these thirty
// texts. The target caption is the shown draw plus one.
TEST_F(CrossedWindowTest, OpeningRunsTheSourcesForTheShownDrawAndCrossesTheirNumbers) {
  OpenAt(100);
  ASSERT_TRUE(Messages().empty()) << Messages()[0];
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(w->tot->Caption, "100");
  EXPECT_EQ(w->Label2->Caption, "101");
  TForm33& distance = *app->Form33;
  TForm27& genie = *app->Form27;
  TForm20& weekly = *app->Form20;
  // Built in the order of the groups: three from the distances, three from the genie, two sixes
  // from the weekly window, then six each from Form2 and Form3, thirty in all.
  Texts expected = Captions(std::array{distance.best1, distance.best2, distance.best3});
  for (const auto& part : {Captions(std::array{genie.best1, genie.best2, genie.best3}),
                           Captions(std::array{weekly.i1, weekly.i2, weekly.i3, weekly.i4, weekly.i5, weekly.i6}),
                           Captions(std::array{weekly.c1, weekly.c2, weekly.c3, weekly.c4, weekly.c5, weekly.c6})}) {
    expected.insert(expected.end(), part.begin(), part.end());
  }
  for (int k = 1; k <= 6; ++k) expected.push_back(app->Form2->NumberLabel(k)->Caption);
  for (int k = 1; k <= 6; ++k) expected.push_back(app->Form3->NumberLabel(k)->Caption);
  EXPECT_EQ(Results(), expected);
  // Without this the comparison above could pass with zeros on both sides, had no source computed
  // anything.
  EXPECT_NE(w->distanze[0]->Caption, "0");
  // Every source worked on draw 100; the frequencies over the whole archive.
  EXPECT_EQ(distance.ComboBox3->Text(), "100");
  EXPECT_EQ(genie.ComboBox3->Text(), "100");
  EXPECT_EQ(weekly.ComboBox8->Text(), "100");
  EXPECT_EQ(app->Form1->tot->Caption, "100");
  EXPECT_EQ(app->Form1->ComboBox3->Text(), "1");
  EXPECT_EQ(app->Form1->ComboBox4->Text(), "150");
  // The run works the sources silently, so the flag must be off again afterwards; left on, it
  // would still hold for whatever the user starts next. None of the source windows may have come
  // up either.
  EXPECT_FALSE(app->state.main.SilentCompute);
  EXPECT_FALSE(app->Form2->Visible || app->Form3->Visible || distance.Visible || genie.Visible || weekly.Visible);

  // Crosses the expected texts a second time outside the window and fills up to six slots, with
  // "0" for the free ones. The record keeps the whole crossing, even where more than six numbers
  // cross.
  CrossedResultTexts texts;
  for (std::size_t k = 0; k < texts.size(); ++k) texts[k] = expected[k];
  const Crossing crossing = CrossResults(texts);
  Texts slots(6, "0");
  for (std::size_t i = 0; i < crossing.numbers.size() && i < 6; ++i) slots[i] = crossing.numbers[i];
  EXPECT_EQ(Slots(), slots);
  EXPECT_EQ(w->CrossedRecord, crossing.record);
  EXPECT_EQ(w->incrociati->Visible, crossing.numbers.empty());
  EXPECT_TRUE(w->SpeedButton2->Enabled && w->BitBtn7->Enabled);
  EXPECT_EQ(w->Label21->Caption, "Stampa");
  EXPECT_EQ(w->Label23->Caption, "I Risultati");
  EXPECT_EQ(w->Label23->Font.Color, ui::clWhite);
}

// The notice lies over the slots, so it has to go again when a later crossing finds something;
// hence the two crossings in a row.
TEST_F(CrossedWindowTest, NothingCrossedShowsTheMessageOverTheSlotsUntilARunCrossesAgain) {
  CrossTexts({});
  EXPECT_TRUE(w->incrociati->Visible);
  EXPECT_EQ(w->incrociati->Lines.Lines(), Texts{"Nessun Numero Incrociato"});
  EXPECT_EQ(Slots(), Texts(6, "0"));
  // Print and export open after a crossing even if it found nothing.
  EXPECT_TRUE(w->SpeedButton2->Enabled && w->BitBtn7->Enabled);
  CrossTexts({{1, "12"}, {30, "12"}, {5, "40"}, {15, "40"}});
  EXPECT_FALSE(w->incrociati->Visible);
  // The lines hold the crossed numbers even while the notice is hidden, so its text alone does not
  // tell whether anything crossed.
  EXPECT_EQ(w->incrociati->Lines.Lines(), Texts{"12 40"});
  EXPECT_EQ(Slots(), (Texts{"12", "40", "0", "0", "0", "0"}));
}

// Eight numbers cross for six slots: 7 and 8 find no place and must not push out the earlier ones.
// The direct call then offers a 9 to full slots, which has to leave them as they are.
TEST_F(CrossedWindowTest, MoreThanSixCrossedFillTheSlotsInLabelOrder) {
  CrossTexts(methodstest::kEightCrossed);
  EXPECT_EQ(Slots(), (Texts{"1", "2", "3", "4", "5", "6"}));
  EXPECT_FALSE(w->incrociati->Visible);
  User([&] {
    w->CrossedNumberText = "9";
    w->AddCrossedNumber();
  });
  EXPECT_EQ(Slots(), (Texts{"1", "2", "3", "4", "5", "6"}));
}

// Stepping and searching mark the slots and boxes against the draw they lead to, while the jump to
// the first draw leaves the marks of the previous one standing.
TEST_F(CrossedWindowTest, IndietroAvantiAndTheSearchMarkTheShownDrawTheEndsKeepTheMarks) {
  OpenAt(100);
  // Crossed numbers chosen from draw 101: its first number and its Jolly, and one never drawn.
  const Draw& next = app->state.table.At(101);
  // N counts from 0, so N[2] is the number shown in numer3, the box expected to turn red below.
  const std::string drawn = std::to_string(next.N[2]);
  const std::string jolly = std::to_string(next.Jolly);
  // Each number is put into two different groups so that it crosses: labels 1 and 30, 4 and 29, 7
  // and 13. 95 lies outside 1 to 90 and so can never be hit. The labels 1, 4 and 7 fix the slots
  // as drawn, Jolly, 95.
  CrossTexts({{1, drawn}, {30, drawn}, {4, jolly}, {29, jolly}, {7, "95"}, {13, "95"}});
  // Fuchsia is the colour of a slot without a hit; crossing alone marks nothing.
  EXPECT_EQ(w->crossedSlots[0]->Font.Color, ui::clFuchsia);

  Click(*w->BitBtn2);
  EXPECT_EQ(w->tot->Caption, "101");
  EXPECT_EQ(w->Label2->Caption, "102");
  EXPECT_EQ(w->crossedSlots[0]->Font.Color, ui::clRed);
  EXPECT_EQ(w->crossedSlots[1]->Font.Color, ui::clYellow);
  EXPECT_EQ(w->crossedSlots[2]->Font.Color, ui::clFuchsia);
  EXPECT_EQ(w->crossedSlots[3]->Font.Color, ui::clFuchsia);
  EXPECT_EQ(w->numer3->Color, ui::clRed);
  EXPECT_EQ(w->numer7->Color, ui::clYellow);
  EXPECT_EQ(w->numer1->Color, ui::clWindow);

  Click(*w->BitBtn3);  // the first draw: the marks of draw 101 stay
  EXPECT_EQ(w->tot->Caption, "1");
  EXPECT_EQ(w->Label2->Caption, "2");
  EXPECT_EQ(w->numer3->Color, ui::clRed);

  // The search moves the main window along to draw 12, and the target caption follows to 13.
  User([&] { w->Edit1->UserType("12"); });  // the search marks afresh
  EXPECT_EQ(app->Form1->tot->Caption, "12");
  EXPECT_EQ(w->tot->Caption, "12");
  EXPECT_TRUE(w->SpeedButton1->Visible);
  EXPECT_EQ(w->Label2->Caption, "13");
  std::array<std::string, 7> shown;
  const auto edits = w->ViewerNumbers();
  for (std::size_t i = 0; i < 7; ++i) shown[i] = edits[i]->Text();
  // What draw 12 holds depends on the generated archive, so the expected colours are worked out
  // from the boxes as shown instead of being written down.
  const CrossedHitMarks marks = FindCrossedHits({drawn, jolly, "95", "0", "0", "0"}, shown);
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_EQ(edits[i]->Color == ui::clRed, marks.boxMarks[i] != CrossedMark::Unmarked);
  EXPECT_EQ(edits[6]->Color == ui::clYellow, marks.boxMarks[6] != CrossedMark::Unmarked);
  // Emptying the search hides its button but is no move: draw 12 stays on show.
  User([&] { w->Edit1->UserType(""); });
  EXPECT_FALSE(w->SpeedButton1->Visible);
  EXPECT_EQ(w->tot->Caption, "12");
}

// The run takes the draw on show and not the one the window was opened with: after the jump to the
// end the sources get 150. The target is then 151, one past the end of the archive.
TEST_F(CrossedWindowTest, TheRunAfterBrowsingRunsForTheDrawShownAndNamesItsTarget) {
  OpenAt(100);
  Click(*w->BitBtn4);
  Click(*w->BitBtn50);
  EXPECT_EQ(app->Form33->ComboBox3->Text(), "150");
  EXPECT_EQ(w->Label2->Caption, "151");
  // Opened again from the main window while shown: the new draw's target shows at once.
  User([&] { app->Form1->Edit7->UserType("120"); });
  // The window is already up, so this click has to hand over draw 120 and renew the target caption
  // without relying on a first showing.
  User([&] { app->Form1->BitBtn50->UserClick(); });
  EXPECT_EQ(w->tot->Caption, "120");
  EXPECT_EQ(w->Label2->Caption, "121");
}

// A run is all or nothing: the results are taken over once every source has answered, so a failure
// in the weekly window must leave the thirty captions and the crossed slots as they were.
TEST_F(CrossedWindowTest, AFailingSourceEndsTheRunKeepingThePreviousCrossingAndTheFlag) {
  CrossTexts({{1, "12"}, {30, "12"}});
  User([&] { app->Form1->Edit7->UserType("100"); });
  // Brings draw 100 into the window without starting a run, which opening it would do, so the
  // hand-written crossing is still there when the failing run begins.
  User([&] { DrawHandOver(*app, w->ViewerFields(), *w); });
  // The weekly window stumbles over this text when it reads it as a number, which yields the
  // message expected below.
  app->Form20->ComboBox7->SetText("abc");
  std::vector<std::string> before;
  for (const ui::Label* l : w->ResultLabels()) before.push_back(l->Caption);
  Click(*w->BitBtn50);
  EXPECT_EQ(Messages(), Texts{"'abc' is not a valid integer value"});
  EXPECT_EQ(Slots(), (Texts{"12", "0", "0", "0", "0", "0"}));
  // The sources that answered before the failing one show nothing of theirs here: the results stay whole.
  std::vector<std::string> after;
  for (const ui::Label* l : w->ResultLabels()) after.push_back(l->Caption);
  EXPECT_EQ(after, before);

  // The genie's range ending before its start counts no draw: its first three numbers, 1 2 3, are
  // crossed like any other answer, without a message.
  app->Form20->ComboBox7->SetText("Prima Estrazione");
  app->Form27->ComboBox2->SetText("150");
  // The message of the failed run is still in the list and would spoil the check for an empty one.
  services.dialogs.messages.clear();
  Click(*w->BitBtn50);
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  EXPECT_EQ((Texts{w->genio[0]->Caption, w->genio[1]->Caption, w->genio[2]->Caption}), (Texts{"1", "2", "3"}));
  // A run that follows a failed one must end with the flag off as well.
  EXPECT_FALSE(app->state.main.SilentCompute);
}

// The results were made from draw 100 and are meant for 101. The step to draw 101 before printing
// moves the caption on to 102, so the report has to remember the target of the run.
TEST_F(CrossedWindowTest, TheReportLineForLineNamesTheDrawTheResultsAreFor) {
  OpenAt(100);
  Click(*w->BitBtn2);
  Click(*w->SpeedButton2);
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  // Joins count captions from position first on with single blanks, which lets one array serve two
  // lines: settimana holds the tens at 0 to 5 and the numbers from all at 6 to 11.
  const auto row = [&](const auto& labels, std::size_t first, std::size_t count) {
    std::string line;
    for (std::size_t i = first; i < first + count; ++i) line += (i > first ? " " : "") + labels[i]->Caption;
    return line;
  };
  const std::string ruler(133, '-');
  const std::string indent(34, ' ');
  // The last two groups cross with six numbers each, but the report prints the first three of
  // each, as its lines say.
  EXPECT_EQ(services.printer.jobs[0].lines, (Texts{ruler,
                                                   indent + "Risultati Incrociati di Zandoria",
                                                   indent + "Validi per l' Estrazione Numero 101",
                                                   ruler,
                                                   "",
                                                   "",
                                                   "Metodo delle Distanze: " + row(w->distanze, 0, 3),
                                                   "",
                                                   "Metodo del Genio: " + row(w->genio, 0, 3),
                                                   "",
                                                   "Migliori della Settimana: ",
                                                   "Tra le Decine: " + row(w->settimana, 0, 6),
                                                   "Tra Tutti i Numeri: " + row(w->settimana, 6, 6),
                                                   "",
                                                   "Ritardatari e Frequenti: ",
                                                   "I 3 Maggiori Ritardatari: " + row(w->rita, 0, 3),
                                                   "I 3 Maggiori Frequenti: " + row(w->freque, 0, 3),
                                                   "",
                                                   "",
                                                   "",
                                                   "I Risultati Incrociati di Zandoria - by " + Site(),
                                                   ""}));
}

// Unlike the ciclometry export, this one closes its button after sending, so the same crossing
// cannot go out twice by a second click; the next run opens it again.
TEST_F(CrossedWindowTest, TheExportSendsTheCrossedNumbersOnceAndClosesUntilTheNextRun) {
  OpenAt(100);
  CrossTexts({{1, "12"}, {30, "12"}, {5, "40"}, {15, "40"}});
  TForm49& memo = *app->Form49;
  // With 21 slots taken, 12 and 40 must land in 22 and 23. Slot 24 stays empty, so the zeros of
  // the free crossed slots are not sent.
  for (int k = 1; k <= 21; ++k) memo.Slot(k)->SetText("x");  // the slots beyond 21 take numbers too
  Click(*w->BitBtn7);
  EXPECT_EQ(memo.Slot(22)->Text(), "12");
  EXPECT_EQ(memo.Slot(23)->Text(), "40");
  EXPECT_EQ(memo.Slot(24)->Text(), "");
  // The sender is named with one trailing blank and nothing after it, whatever the draw.
  EXPECT_EQ(app->state.memo.MemoImportSource, "Risultati Incrociati ");
  EXPECT_EQ(memo.Slot(22)->Hint, "Numero Importato da Risultati Incrociati ");
  EXPECT_FALSE(w->BitBtn7->Enabled);
  Click(*w->BitBtn50);
  EXPECT_TRUE(w->BitBtn7->Enabled);
}

// The refused export must leave everything as it was: no slot written, the source text kept, and
// the button still open, since nothing was sent.
TEST_F(CrossedWindowTest, AnExportWithNothingCrossedSaysSoAndChangesNothing) {
  OpenAt(100);
  CrossTexts({});
  app->state.memo.MemoImportSource = "Prima";
  services.dialogs.messages.clear();
  Click(*w->BitBtn7);
  EXPECT_EQ(Messages(), Texts{"Nessun numero da esportare"});
  EXPECT_EQ(app->Form49->Slot(1)->Text(), "");
  EXPECT_EQ(app->state.memo.MemoImportSource, "Prima");
  EXPECT_TRUE(w->BitBtn7->Enabled);
}

// Runs without opening the window on a draw, so help and logo must not depend on a run.
TEST_F(CrossedWindowTest, HelpShowsItsTextAndTheLogoOpensTheSite) {
  Click(*w->SpeedButton3);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("Clicca il pulsante \"Trova i Risultati Incrociati\".", 0), 0u);
  Click(*w->Image21);
  EXPECT_EQ(services.browser.opened, Texts{Site()});
}

}  // namespace
