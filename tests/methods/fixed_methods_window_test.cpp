// The cabalistic and fortune methods windows: the method buttons, the draw panel's check, the back-test,
// the prints and the exports.
#include <gtest/gtest.h>

#include "demo_archive/demo_archive.h"
#include "memorandum/memorandum_window.h"
#include "method_window_fixture.h"
#include "methods/cabalistic_methods_window.h"
#include "methods/fortune_methods_window.h"
#include "methods/method_window_backtest.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_systems_window.h"

namespace {

using methodstest::MakeDraw;
using methodstest::Texts;

// Proposed numbers are written in B and turn R when a check finds them. The boxes of the draw have
// background W and turn Y in the same case, so fonts and boxes are compared separately.
constexpr ui::Color B = ui::clBlue;
constexpr ui::Color R = ui::clRed;
constexpr ui::Color W = ui::clWindow;
constexpr ui::Color Y = ui::clYellow;

// Draw 1 gives the Piccola Croce 31 66 81 38 72 57 67 45 18 86 and the Piccola Freccia 27 48 68 26 87 89
// 49 65 19 27 (27 twice); the draws after it hit those numbers, then made-up draws follow.
std::vector<Draw> Archive(int count) {
  // These five draws must stay numbers 1 to 5: the tests search them by number and expect exact
  // hits from them. Anything inserted before or between them shifts those searches.
  std::vector<Draw> draws = {MakeDraw({12, 25, 37, 48, 63, 81}, 7), MakeDraw({31, 66, 81, 1, 2, 3}, 45),
                             MakeDraw({31, 66, 81, 38, 72, 3}, 9), MakeDraw({27, 48, 1, 2, 3, 4}, 9),
                             MakeDraw({27, 48, 68, 2, 3, 4}, 9)};
  // The generated draws fill the archive up to count, so 40 asks for 35 of them. A count below 5
  // would ask for a negative number of draws.
  for (const Draw& d : GenerateDemoDraws(7, 2001, count - static_cast<int>(draws.size()))) draws.push_back(d);
  return draws;
}

// Every test starts from an archive of 40 draws, loaded before any window is opened. A test that
// needs another length calls Load again first and then opens its window. Most steps follow one
// pattern: search a draw, click a method button, move to another draw, then read captions and
// colours.
class FixedMethodsTest : public methodstest::MethodWindowFixture {
 protected:
  void SetUp() override { Load(Archive(40)); }
  TForm39& Cab() { return *app->Form39; }
  void OpenCab() {
    User([&] { app->Form1->BitBtn22->Click(); });
  }
  // The order is threes, fours, fives, sixes. The last value comes from totaleambi, yet it does
  // not count pairs: with five numbers hit the tests expect 0 there, where pairs would give 10.
  std::vector<std::string> Totals(const FixedMethodsWindow& w) const {
    return {w.totaleterni->Caption, w.totalequaterne->Caption, w.totalecinquine->Caption, w.totaleambi->Caption};
  }
};

TEST_F(FixedMethodsTest, EveryControlHasANameOfItsOwn) {
  EXPECT_TRUE(RepeatedNames(*app->Form39).empty()) << ::testing::PrintToString(RepeatedNames(*app->Form39));
  EXPECT_TRUE(RepeatedNames(*app->Form41).empty()) << ::testing::PrintToString(RepeatedNames(*app->Form41));
}

// The button is a zero-based index into MethodButtons(), so 6 is the seventh method. The draw
// holds the six numbers first and the Jolly last. The method text is used twice, as the caption of
// the title and as the end of the print button's hint.
struct TypedCase {
  const char* name;
  bool fortune;
  int button;
  std::array<int, 7> draw;
  const char* method;
  std::vector<std::string> shown;
  // Without this overload googletest would print the raw bytes of the struct when a case fails.
  friend void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }
};

class TypedDraws : public FixedMethodsTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedDraws, AMethodComputesFromWhatTheBoxesHoldAndMarksNothing) {
  const TypedCase& c = GetParam();
  // The cast gives both branches of the conditional one type, since references to two different
  // window classes would not combine.
  FixedMethodsWindow& w = c.fortune ? static_cast<FixedMethodsWindow&>(*app->Form41) : Cab();
  User([&] { (c.fortune ? app->Form1->BitBtn19 : app->Form1->BitBtn22)->Click(); });
  // A window opened without a search stands at the last draw, 40, and this label shows the number
  // after it.
  EXPECT_EQ(w.Label2->Caption, "41");
  TypeDraw(w, c.draw);
  // Typing a draw computes nothing, so the three export buttons stay disabled until a method has
  // run.
  for (ui::BitBtn* b : {w.BitBtn13, w.BitBtn14, w.BitBtn15}) EXPECT_FALSE(b->Enabled);
  User([&] { w.MethodButtons()[static_cast<std::size_t>(c.button)]->UserClick(); });

  EXPECT_EQ(Captions(w.best), c.shown);
  EXPECT_EQ(w.Label3->Caption, c.method);
  // The typed numbers belong to no archive draw, so the computation is recorded under the draw the
  // window stands at, 40.
  EXPECT_EQ(w.Label11->Caption, "Calcolato alla estrazione numero 40");
  EXPECT_EQ(w.SpeedButton2->Hint, std::string("Stampa i Numeri del ") + c.method);
  EXPECT_EQ(w.ComputedAtDraw, 40);
  EXPECT_EQ(w.NumbersComputed, 1);
  for (ui::BitBtn* b : {w.BitBtn13, w.BitBtn14, w.BitBtn15}) EXPECT_TRUE(b->Enabled);
  // A typed draw is input for the method and is not checked against its result. In the Piccola
  // Croce case 81 is both typed and proposed, and it stays blue in a plain box.
  EXPECT_EQ(FontColours(w.best), std::vector<ui::Color>(10, B));
  EXPECT_EQ(BoxColours(w), std::vector<ui::Color>(7, W));
}

INSTANTIATE_TEST_SUITE_P(Worked, TypedDraws,
                         ::testing::Values(TypedCase{"PiccolaCroce",
                                                     false,
                                                     1,
                                                     {12, 25, 37, 48, 63, 81, 7},
                                                     "Metodo della Piccola Croce",
                                                     Texts({31, 66, 81, 38, 72, 57, 67, 45, 18, 86})},
                                           TypedCase{"Zeta",
                                                     false,
                                                     6,
                                                     {12, 25, 37, 48, 63, 81, 7},
                                                     "Metodo Zeta",
                                                     Texts({70, 63, 18, 48, 45, 73, 82, 69, 36, 70})},
                                           TypedCase{"Quadrato",
                                                     true,
                                                     0,
                                                     {89, 18, 35, 54, 33, 81, 86},
                                                     "Metodo del Quadrato",
                                                     Texts({20, 38, 73, 37, 1, 38, 39, 21, 66, 13})},
                                           TypedCase{"Cavalli",
                                                     true,
                                                     4,
                                                     {12, 35, 47, 3, 81, 66, 20},
                                                     "Metodo dei Cavalli",
                                                     Texts({90, 12, 84, 6, 7, 8, 13, 89, 67, 75})}),
                         [](const ::testing::TestParamInfo<TypedCase>& info) { return info.param.name; });

// The second method fails while reading the emptied box. The ten numbers of the first method must
// survive that, so they are captured before the box is cleared.
TEST_F(FixedMethodsTest, AnEmptyBoxStopsTheClickWithTheNumbersKept) {
  OpenCab();
  User([&] { Cab().BitBtn5->UserClick(); });
  const auto before = Captions(Cab().best);
  User([&] { Cab().numer4->UserType(""); });
  User([&] { Cab().BitBtn6->UserClick(); });
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(), "'' is not a valid integer value");
  EXPECT_EQ(Captions(Cab().best), before);
  // The title already names the method just clicked, while the ten numbers are still those of the
  // Piccola Croce. It therefore changes before the boxes are read.
  EXPECT_EQ(Cab().Label3->Caption, "Metodo della Grande Freccia");
}

TEST_F(FixedMethodsTest, TheNextDrawsAreCheckedAndTheDrawComputedAtIsNot) {
  OpenCab();
  Search(Cab(), 1);
  User([&] { Cab().BitBtn5->UserClick(); });  // 31 66 81 38 72 57 67 45 18 86

  // Three of the proposed numbers are in this draw. The Jolly 45 is proposed as well, but its
  // label stays blue and its box plain: this check leaves the Jolly out.
  User([&] { Cab().BitBtn2->UserClick(); });  // 31 66 81 1 2 3, Jolly 45
  EXPECT_EQ(Cab().tot->Caption, "2");
  EXPECT_EQ(Cab().Label2->Caption, "3");
  EXPECT_EQ(FontColours(Cab().best), (std::vector<ui::Color>{R, R, R, B, B, B, B, B, B, B}));
  EXPECT_EQ(BoxColours(Cab()), (std::vector<ui::Color>{Y, Y, Y, W, W, W, W}));
  EXPECT_EQ(Totals(Cab()), Texts({1, 0, 0, 0}));

  // Five hits count every smaller combination inside them: 10 threes, 5 fours and 1 five. The
  // values replace those of draw 2 and are not added to them, which would give 11 threes.
  User([&] { Cab().BitBtn2->UserClick(); });  // five of them
  EXPECT_EQ(Totals(Cab()), Texts({10, 5, 1, 0}));

  // Going back to the draw of the computation clears the colours but leaves the totals of the last
  // check standing.
  Search(Cab(), 1);
  EXPECT_EQ(FontColours(Cab().best), std::vector<ui::Color>(10, B));
  EXPECT_EQ(BoxColours(Cab()), std::vector<ui::Color>(7, W));
  EXPECT_EQ(Totals(Cab()), Texts({10, 5, 1, 0}));

  // The last draw is shown, the marks of the draw before stay.
  User([&] { Cab().BitBtn2->UserClick(); });
  // The totals 1 0 0 0 expected below are those of draw 2, checked in the step before.
  User([&] { Cab().BitBtn4->UserClick(); });
  EXPECT_EQ(Cab().tot->Caption, "40");
  EXPECT_EQ(Cab().Label2->Caption, "41");
  EXPECT_EQ(Cab().best[0]->Font.Color, R);
  EXPECT_EQ(Totals(Cab()), Texts({1, 0, 0, 0}));
}

// Hits are counted by distinct number and not by label. Both labels holding 27 match in draws 4
// and 5, which would otherwise add a hit that was never made.
TEST_F(FixedMethodsTest, ANumberProposedTwiceCountsOnce) {
  OpenCab();
  Search(Cab(), 1);
  User([&] { Cab().BitBtn8->UserClick(); });  // 27 48 68 26 87 89 49 65 19 27
  // Counting labels would give three hits and one three here. Two distinct numbers are too few, so
  // nothing is coloured either.
  Search(Cab(), 4);                           // 27 48: two numbers, three labels
  EXPECT_EQ(Totals(Cab()), Texts({0, 0, 0, 0}));
  EXPECT_EQ(FontColours(Cab().best), std::vector<ui::Color>(10, B));
  // Three distinct numbers make one three, although four labels turn red because 27 stands in the
  // first and the last. Counting labels would give 4 threes and 1 four.
  Search(Cab(), 5);  // 27 48 68
  EXPECT_EQ(Totals(Cab()), Texts({1, 0, 0, 0}));
  EXPECT_EQ(FontColours(Cab().best), (std::vector<ui::Color>{R, R, R, B, B, B, B, B, B, R}));
}

TEST_F(FixedMethodsTest, TheRefreshButtonSearchesTheNumberAgain) {
  OpenCab();
  Search(Cab(), 3);
  EXPECT_TRUE(Cab().SpeedButton1->Visible);
  // A click in the main window comes between the search and the refresh, and the refresh must
  // still end on draw 3.
  User([&] { app->Form1->BitBtn3->Click(); });
  User([&] { Cab().SpeedButton1->UserClick(); });
  EXPECT_EQ(Cab().tot->Caption, "3");
  User([&] { Cab().Edit3->UserType(""); });
  EXPECT_FALSE(Cab().SpeedButton1->Visible);
}

// The parameter is true for the fortune window and false for the cabalistic one.
class BacktestTest : public FixedMethodsTest, public ::testing::WithParamInterface<bool> {
 protected:
  FixedMethodsWindow& Window() { return GetParam() ? static_cast<FixedMethodsWindow&>(*app->Form41) : Cab(); }
};

TEST_P(BacktestTest, RowsAgreeWithADirectComputation) {
  FixedMethodsWindow& w = Window();
  // The window is opened at draw 20 on purpose: the back-test still has to cover draws 1 to 40, as
  // its boxes and title show afterwards.
  OpenAt(20, GetParam() ? *app->Form1->BitBtn19 : *app->Form1->BitBtn22);
  User([&] { w.BitBtn12->UserClick(); });

  const auto expected = RunBacktest(app->state.table, {1, 40},
                                    GetParam() ? FortuneBacktestMethods() : CabalisticBacktestMethods(), false);
  // Row k of the window and trend k of the direct run must be the same method, so the order of the
  // method list matters as much as the values.
  for (std::size_t k = 0; k < 7; ++k) {
    const MethodTrend& t = expected.trends[k];
    EXPECT_EQ(w.rit[k]->Caption, std::to_string(t.delay)) << k;
    EXPECT_EQ(w.ter[k]->Caption, std::to_string(t.totals.terni)) << k;
    EXPECT_EQ(w.qua[k]->Caption, std::to_string(t.totals.quaterne)) << k;
    EXPECT_EQ(w.cin[k]->Caption, std::to_string(t.totals.cinquine)) << k;
    // The amb column is compared with the sixes, in spite of its name.
    EXPECT_EQ(w.amb[k]->Caption, std::to_string(t.totals.sei)) << k;
  }
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  EXPECT_TRUE(services.dialogs.questions.empty());
  EXPECT_EQ(w.ComboBox2->Text(), "1");
  EXPECT_EQ(w.ComboBox3->Text(), "40");
  EXPECT_EQ(w.Label14->Caption, "Andamento dei Metodi dall'Estrazione N. 1 all'Estrazione N. 40");
  EXPECT_TRUE(w.SpeedButton3->Visible);
  EXPECT_FALSE(w.Animate1->Visible);
  EXPECT_EQ(w.NumbersComputed, 1);
  // The back-test leaves a computed method behind, the last of the seven, so the prints and
  // exports have numbers to work on without a further click.
  EXPECT_EQ(w.Label3->Caption, GetParam() ? "Metodo del Rettangolo" : "Metodo Zeta");
}

INSTANTIATE_TEST_SUITE_P(BothWindows, BacktestTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Fortune" : "Cabalistic";
});

// Limits outside the archive are corrected silently: -5 becomes 1 and 900 becomes 40. The boxes
// are rewritten too, so they agree with the title.
TEST_F(FixedMethodsTest, ARangeBeyondTheArchiveIsCutToIt) {
  OpenCab();
  User([&] { Cab().ComboBox2->UserType("-5"); });
  User([&] { Cab().ComboBox3->UserType("900"); });
  User([&] { Cab().BitBtn12->UserClick(); });
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(Cab().ComboBox2->Text(), "1");
  EXPECT_EQ(Cab().ComboBox3->Text(), "40");
  EXPECT_EQ(Cab().Label14->Caption, "Andamento dei Metodi dall'Estrazione N. 1 all'Estrazione N. 40");
  EXPECT_EQ(Cab().tot->Caption, "40");
}

// The run over a long archive takes a fraction of a second here: nothing to ask.
TEST_F(FixedMethodsTest, ALongArchiveRunsWithoutAQuestionWhenTheRunIsQuick) {
  // This replaces the 40 draws from SetUp and has to come before the window opens.
  Load(Archive(1600));
  OpenCab();
  User([&] { Cab().BitBtn12->UserClick(); });
  EXPECT_TRUE(services.dialogs.questions.empty());
  EXPECT_EQ(Cab().Label14->Caption, "Andamento dei Metodi dall'Estrazione N. 1 all'Estrazione N. 1600");
}

TEST_F(FixedMethodsTest, ThePrintsRefuseBeforeAnyComputationAndThenPrintWhatTheWindowShows) {
  OpenCab();
  User([&] { Cab().SpeedButton2->UserClick(); });
  User([&] { Cab().SpeedButton3->Click(); });
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "Attenzione: Per stampare devi prima calcolare dei numeri tramite uno dei metodi a disposizione.",
                "Attenzione: Per stampare devi prima calcolare l'andamento dei metodi tramite l'apposito pulsante."}));
  // A refused print must not leave an empty job on the printer.
  EXPECT_TRUE(services.printer.jobs.empty());

  Search(Cab(), 1);
  User([&] { Cab().BitBtn5->UserClick(); });
  User([&] { Cab().SpeedButton2->UserClick(); });
  const std::string ruler(180, '-');
  // The number report has ten lines, with the footer at index 9. The fortune test relies on that
  // position.
  EXPECT_EQ(PrintedLines(), (std::vector<std::string>{
                                ruler, "              Metodo della Piccola Croce   Calcolato alla estrazione numero 1",
                                ruler, "", "31 66 81 38 72 57 67 45 18 86", "", "", "", "",
                                "I Numeri dei 7 Metodi Cabalistici di Zandoria - https://www.zandoria.example"}));

  User([&] { Cab().ComboBox3->UserType("2"); });
  User([&] { Cab().BitBtn12->UserClick(); });
  User([&] { Cab().SpeedButton3->UserClick(); });
  // The 21 lines hold the seven methods on the even indexes from 4 to 16 with an empty line
  // between them, so method k is at 4 + 2k: the Piccola Croce at 6 and Zeta at 16.
  const auto lines = PrintedLines();
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[1],
            "                  I 7 Metodi Cabalistici: Andamento dei Metodi dall'Estrazione N. 1 all'Estrazione N. 2");
  // The Piccola Croce from draw 1 makes a terno on draw 2.
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6],
            "La Piccola Croce:   Ritardo Tre: 0    Tot. Tre: 1    Tot. Quattro: 0    Tot. Cinque: 0    Tot. Sei: 0");
  // Finding the text at position 0 means the line starts with it. The figures after it depend on
  // the archive and are left open.
  EXPECT_EQ(lines[16].rfind("Zeta:                       Ritardo Tre: ", 0), 0u);
  EXPECT_EQ(lines[17], "");
  EXPECT_EQ(lines[19], "");
  EXPECT_EQ(lines[20], "I 7 Metodi Cabalistici di Zandoria - https://www.zandoria.example");
}

TEST_F(FixedMethodsTest, TheFortuneReportsUseTheirOwnTexts) {
  User([&] { app->Form1->BitBtn19->Click(); });
  TForm41& w = *app->Form41;
  User([&] { w.ComboBox2->UserType("38"); });
  User([&] { w.BitBtn12->UserClick(); });
  User([&] { w.SpeedButton3->UserClick(); });
  const auto lines = PrintedLines();
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[1],
            "                  I 7 Metodi della Fortuna: Andamento dei Metodi dall'Estrazione N. 38 all'Estrazione N. "
            "40");
  EXPECT_EQ(lines[4].rfind("Il Quadrato:" + std::string(15, ' ') + "Ritardo Tre: ", 0), 0u);
  // The fortune report writes "Tot.Tre" without a space, where the cabalistic one writes "Tot.
  // Tre". The two texts are not interchangeable.
  EXPECT_NE(lines[4].find("    Tot.Tre: "), std::string::npos);
  EXPECT_EQ(lines[20], "I 7 Metodi della Fortuna di Zandoria - https://www.zandoria.example");
  User([&] { w.button1->UserClick(); });
  User([&] { w.SpeedButton2->UserClick(); });
  EXPECT_EQ(PrintedLines()[9], "I Numeri dei 7 Metodi della Fortuna di Zandoria - https://www.zandoria.example");
}

TEST_F(FixedMethodsTest, TheBuilderReceivesTheTenNumbersComputedAtTheirDraw) {
  OpenCab();
  Search(Cab(), 1);
  User([&] { Cab().BitBtn5->UserClick(); });
  Search(Cab(), 7);  // moved on before exporting
  User([&] { Cab().BitBtn13->UserClick(); });
  Tsistem& builder = *app->sistem;
  std::vector<std::string> slots;
  for (int k = 1; k <= 10; ++k) slots.push_back(builder.Slot(k)->Text());
  EXPECT_EQ(slots, Texts({31, 66, 81, 38, 72, 57, 67, 45, 18, 86}));
  EXPECT_EQ(builder.GridButton(57)->Font.Color, ui::clLime);
  EXPECT_EQ(builder.numeri->Caption, "10");
  EXPECT_EQ(builder.ris1->Caption, "Numeri Importati da 'I 7 Metodi Cabalistici'");
  // This is the draw of the computation and not 7, the draw shown when the export was clicked.
  EXPECT_EQ(builder.Label50->Caption, "1");
  EXPECT_EQ(app->state.reduced.ReducedSourceModule, "\"I 7 Metodi Cabalistici\"");
  EXPECT_TRUE(builder.Visible);

  // Through the builder to the sestine window: the builder is left empty and hidden.
  User([&] { builder.Close(); });
  User([&] { Cab().BitBtn14->UserClick(); });
  EXPECT_TRUE(app->Form60->Visible);
  EXPECT_FALSE(builder.Visible);
  EXPECT_EQ(builder.Slot(1)->Text(), "");
  // The relay value must be back at 0 once the numbers have passed through the builder.
  EXPECT_EQ(app->state.reduced.SestineRelay, 0);
}

TEST_F(FixedMethodsTest, TheMemorandumReceivesTheNumbersUnderTheMethodsName) {
  User([&] { app->Form1->BitBtn19->Click(); });
  TForm41& w = *app->Form41;
  TypeDraw(w, {89, 18, 35, 54, 33, 81, 86});
  User([&] { w.button1->UserClick(); });  // 20 38 73 37 1 38 39 21 66 13
  TForm49& memo = *app->Form49;
  // Filling 26 of the 32 slots leaves room for six of the ten numbers.
  for (int k = 1; k <= 26; ++k) User([&] { memo.Slot(k)->UserType("90"); });
  User([&] { w.BitBtn15->UserClick(); });
  std::vector<std::string> filled;
  for (int k = 27; k <= 32; ++k) filled.push_back(memo.Slot(k)->Text());
  // The first six numbers go in as proposed, so 38 arrives twice. The other four find no slot,
  // which gives the warning checked below.
  EXPECT_EQ(filled, Texts({20, 38, 73, 37, 1, 38}));
  EXPECT_EQ(app->state.memo.MemoSlotSource[27], "I Metodi della Fortuna: Metodo del Quadrato");
  EXPECT_EQ(Messages().back(), "Attenzione: spazio in Memorandum insufficiente");
}

}  // namespace
