// The custom method window: choosing positions and signs, the computation, the reset, the draw panel's
// check, the back-test, the *.mtd files, the exports and the print.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "demo_archive/demo_archive.h"
#include "memorandum/memorandum_window.h"
#include "method_window_fixture.h"
#include "methods/custom_method_window.h"
#include "methods/method_file.h"
#include "methods/method_window_backtest.h"
#include "systems/reduced_system_window.h"
#include "ui/text_file.h"

namespace {

using methodstest::MakeDraw;
using methodstest::Texts;

// Short names for the colour lists expected below: blue is a proposal without a hit, red a hit,
// fuchsia a match with the Jolly, window colour an unmarked box and yellow a box whose number was
// hit.
constexpr ui::Color B = ui::clBlue;
constexpr ui::Color R = ui::clRed;
constexpr ui::Color F = ui::clFuchsia;
constexpr ui::Color W = ui::clWindow;
constexpr ui::Color Y = ui::clYellow;

class CustomMethodTest : public methodstest::MethodWindowFixture {
 protected:
  // Draws 1 to 3 are fixed because the tests rely on their numbers; the 37 demo draws after them
  // bring the archive to 40, which the back-test expects as its range end. Adding or reordering
  // draws here breaks those expectations.
  void SetUp() override {
    std::vector<Draw> draws = {MakeDraw({45, 46, 10, 11, 12, 13}, 20), MakeDraw({11, 22, 33, 1, 2, 3}, 44),
                               MakeDraw({1, 2, 3, 4, 5, 9}, 60)};
    for (const Draw& d : GenerateDemoDraws(11, 2001, 37)) draws.push_back(d);
    Load(draws);
    User([&] { app->Form1->BitBtn48->Click(); });
  }
  TForm45& W45() { return *app->Form45; }
  // Chooses the positions of `codes` in order, by clicking their boxes.
  void Choose(const std::vector<int>& codes) {
    for (int code : codes) User([&] { W45().ViewerNumbers()[static_cast<std::size_t>(code - 1)]->UserClick(); });
  }
  // The last entry comes from totaleambi, which holds the count of sei: three hits contain three
  // pairs, yet the check test expects 0 here.
  std::vector<std::string> Totals() {
    return {W45().totaleterni->Caption, W45().totalequaterne->Caption, W45().totalecinquine->Caption,
            W45().totalecinquinepiu->Caption, W45().totaleambi->Caption};
  }
  // Writes the captions directly and so bypasses the computation, which lets a test pick its hits.
  // There are eight captions, so pass at most eight numbers; with fewer, the remaining captions
  // keep their old text.
  void SetProposal(std::initializer_list<int> numbers) {
    std::size_t i = 0;
    for (int n : numbers) W45().best[i++]->Caption = std::to_string(n);
  }
  std::filesystem::path Files() const { return dir.path() / "files"; }
};

// With the first number in every position, each step is N1 combined with itself, so results can be
// worked out by hand. It also fills all sixteen positions, which the computation demands.
const std::vector<int> kSixteenFirst(16, 1);
// Uses all seven codes, so a mix-up between positions shows in the result. The seventh entry is
// the Jolly, which the reopening test looks for in scegli[6].
const std::vector<int> kMixed = {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 3, 5};

TEST_F(CustomMethodTest, EveryControlHasANameOfItsOwn) {
  EXPECT_TRUE(RepeatedNames(W45()).empty()) << ::testing::PrintToString(RepeatedNames(W45()));
}

TEST_F(CustomMethodTest, PositionsAreChosenByClickingTheBoxesUpToSixteen) {
  Choose({1, 7});
  EXPECT_EQ(W45().scegli[0]->Caption, "1° Numero");
  EXPECT_EQ(W45().scegli[1]->Caption, "Numero Jolly");
  EXPECT_EQ(W45().scegli[2]->Caption, "xx");
  EXPECT_FALSE(W45().BitBtn6->Enabled);
  // Two choices plus these fourteen make sixteen, the point at which saving and the name field
  // become available.
  Choose(std::vector<int>(14, 4));
  EXPECT_EQ(W45().scegli[15]->Caption, "4° Numero");
  EXPECT_TRUE(W45().BitBtn6->Enabled);
  EXPECT_TRUE(W45().Edit2->Enabled);
  // The seventeenth click must give the message and leave the last position and the count as they
  // were.
  Choose({2});
  EXPECT_EQ(Messages(), std::vector<std::string>{"Attenzione: hai già selezionato tutte le posizioni da utilizzare, "
                                                 "clicca 'Ricomincia' se vuoi ripartire"});
  EXPECT_EQ(W45().scegli[15]->Caption, "4° Numero");
  EXPECT_EQ(W45().PositionCount, 16);
}

// The computation and the back-test both need sixteen positions. Each is pressed once with just
// two chosen, hence the two messages, and no result may appear.
TEST_F(CustomMethodTest, AnIncompleteMethodIsRefusedWithTheBoxesHighlighted) {
  Choose({1, 2});
  User([&] { W45().button1->UserClick(); });
  User([&] { W45().BitBtn12->UserClick(); });
  EXPECT_EQ(Messages().size(), 2u);
  // rfind with start 0 can match just at the beginning, so this compares the opening of the
  // message and ignores the rest.
  EXPECT_EQ(Messages()[0].rfind("Attenzione: prima di eseguire il calcolo devi selezionare", 0), 0u);
  EXPECT_EQ(BoxColours(W45()), std::vector<ui::Color>(7, ui::clAqua));
  EXPECT_EQ(W45().best[0]->Caption, "0");
  EXPECT_FALSE(W45().BitBtn9->Enabled);
}

// One run of the computation. The proposal lists the four results first and then their four
// rivolti, in the order of the best captions.
struct ComputeCase {
  const char* name;
  const char* first;     // what numer1 holds
  const char* signOfR1;  // ComboBox1's text
  std::vector<std::string> proposal;
  // GoogleTest finds this function by argument-dependent lookup and prints the case's name in a
  // failure instead of the raw bytes of the struct.
  friend void PrintTo(const ComputeCase& c, std::ostream* os) { *os << c.name; }
};

class Computations : public CustomMethodTest, public ::testing::WithParamInterface<ComputeCase> {};

TEST_P(Computations, SixteenTimesTheFirstNumber) {
  const ComputeCase& c = GetParam();
  Search(W45(), 1);
  // Typing over the box shows that the computation reads the boxes and not the archive: draw 1
  // begins with 45, yet the cases with 46 expect results from 46. The computation still counts as
  // made at draw 1.
  User([&] { W45().numer1->UserType(c.first); });
  Choose(kSixteenFirst);
  // Changes the sign of r1 alone, so q1 and its rivolto may differ while the other three results
  // stay equal to each other.
  User([&] { W45().ComboBox1->UserType(c.signOfR1); });
  User([&] { W45().button1->UserClick(); });
  EXPECT_EQ(Captions(W45().best), c.proposal);
  // The two labels repeat the first result and the first rivolto, which are entries 0 and 4 of the
  // proposal.
  EXPECT_EQ(W45().Label12->Caption, c.proposal[0]);
  EXPECT_EQ(W45().Label17->Caption, c.proposal[4]);
  EXPECT_EQ(W45().Label11->Caption, "Calcolato alla estrazione numero 1");
  EXPECT_EQ(W45().Label2->Caption, "2");
  EXPECT_EQ(W45().ComputedAtDraw, 1);
  for (ui::BitBtn* b : {W45().BitBtn9, W45().BitBtn13, W45().BitBtn14}) EXPECT_TRUE(b->Enabled);
}

// The lambda at the end turns each case name into part of the test name, so names must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(WrapAndRivolti, Computations,
                         ::testing::Values(
                             // 45 + 45 is 90, and 90 + 90 wraps to 90, whose rivolto is 9.
                             ComputeCase{"SumOf180", "45", "+", Texts({90, 90, 90, 90, 9, 9, 9, 9})},
                             // 46 + 46 wraps to 2, 2 + 2 is 4, whose rivolto is 40.
                             ComputeCase{"SumAbove90", "46", "+", Texts({4, 4, 4, 4, 40, 40, 40, 40})},
                             // Any text but "+" subtracts: 46 - 46 gives 90, then 90 + 2 wraps to 2, rivolto 20.
                             ComputeCase{"TypedSignSubtracts", "46", "+ ", Texts({2, 4, 4, 4, 20, 40, 40, 40})},
                             ComputeCase{"MinusOfEqualNumbers", "46", "-", Texts({2, 4, 4, 4, 20, 40, 40, 40})}),
                         [](const ::testing::TestParamInfo<ComputeCase>& info) { return info.param.name; });

TEST_F(CustomMethodTest, TheCheckMarksHitsAndTheJollyAndCountsDistinctNumbers) {
  // The captions must be in place before the draw is shown, because showing it is what runs the
  // check. The Jolly 44 stands at places 4 and 8, and the expected colours mark it at the last
  // one.
  SetProposal({11, 22, 33, 44, 11, 22, 33, 44});
  Search(W45(), 2);  // 11 22 33 1 2 3, Jolly 44
  EXPECT_EQ(FontColours(W45().best), (std::vector<ui::Color>{R, R, R, B, R, R, R, F}));
  EXPECT_EQ(BoxColours(W45()), (std::vector<ui::Color>{Y, Y, Y, W, W, W, F}));
  // Three numbers stand twice among the proposals: a terno, never a sei.
  EXPECT_EQ(Totals(), Texts({1, 0, 0, 0, 0}));

  SetProposal({1, 2, 3, 4, 5, 50, 60, 70});
  Search(W45(), 3);  // 1 2 3 4 5 9, Jolly 60
  // Five hits, 1 to 5, hold 10 groups of three, 5 groups of four and 1 group of five. The proposed
  // 60 is also the Jolly, which gives the cinquina più; without a sixth hit there is no sei.
  EXPECT_EQ(Totals(), Texts({10, 5, 1, 1, 0}));
  EXPECT_EQ(W45().best[6]->Font.Color, F);

  // "1° Estrazione" keeps the marks of the draw shown before.
  User([&] { W45().BitBtn3->UserClick(); });
  EXPECT_EQ(W45().tot->Caption, "1");
  // Draw 1 does not contain the number 1, so the red can come just from draw 3.
  EXPECT_EQ(W45().best[0]->Font.Color, R);
  EXPECT_EQ(Totals(), Texts({10, 5, 1, 1, 0}));
}

TEST_F(CustomMethodTest, RicominciaAsksAndThenEmptiesTheMethod) {
  Choose(kMixed);
  User([&] { W45().ComboBox13->UserType("-"); });
  User([&] { W45().button1->UserClick(); });
  services.dialogs.answers = {ui::Answer::No};
  User([&] { W45().BitBtn5->UserClick(); });
  EXPECT_EQ(W45().PositionCount, 16);
  // Wrapped results lie in 1..90, so "0" is free to mean that nothing has been computed.
  EXPECT_NE(W45().best[0]->Caption, "0");

  User([&] { W45().Edit2->UserType("prova"); });
  services.dialogs.answers = {ui::Answer::Yes};
  User([&] { W45().BitBtn5->UserClick(); });
  EXPECT_EQ(services.dialogs.questions.back(), "Attenzione: stai per azzerare tutto. Vuoi Continuare?");
  EXPECT_EQ(W45().PositionCount, 0);
  EXPECT_EQ(Captions(W45().scegli), std::vector<std::string>(16, "xx"));
  EXPECT_EQ(Captions(W45().best), std::vector<std::string>(8, "0"));
  EXPECT_EQ(W45().ComboBox13->Text(), "+");
  // The title after a reset differs from "Nuovo Metodo", which the window shows before any reset
  // or opened file.
  EXPECT_EQ(W45().Label3->Caption, "Metodo Personalizzato");
  EXPECT_EQ(W45().Label11->Caption, "Calcolato");
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{W45().BitBtn6, W45().Edit2, W45().BitBtn9, W45().BitBtn13, W45().BitBtn14}) {
    EXPECT_FALSE(c->Enabled) << c->Name;
  }
  // The reset disables the name field but keeps the text typed into it.
  EXPECT_EQ(W45().Edit2->Text(), "prova");
}

TEST_F(CustomMethodTest, TheBacktestAgreesWithADirectComputationAndAsksNothing) {
  Choose(kMixed);
  User([&] { W45().ComboBox5->UserType("-"); });
  // However long the run seems to take, this back-test asks nothing.
  services.clock.tick = std::chrono::seconds(100);
  // The back-test needs the sixteen positions but no earlier computation: button1 is not pressed
  // in this test.
  User([&] { W45().BitBtn12->UserClick(); });
  // The expected values come from the same engine, run directly over all 40 draws with the method
  // read back from the window. The test therefore checks how the window hands over its range and
  // method and shows the result, not the counting itself.
  const auto expected = RunBacktest(app->state.table, {1, 40},
                                    std::vector<ProposalMethod>{CustomBacktestMethod(W45().ShownMethod())}, true);
  const MethodTrend& t = expected.trends.front();
  EXPECT_EQ((std::vector<std::string>{W45().rit1->Caption, W45().ter1->Caption, W45().qua1->Caption,
                                      W45().cin1->Caption, W45().cinpiu1->Caption, W45().amb1->Caption}),
            Texts({t.delay, t.totals.terni, t.totals.quaterne, t.totals.cinquine, t.totals.cinquePiu, t.totals.sei}));
  EXPECT_TRUE(services.dialogs.questions.empty());
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(W45().ComboBox15->Text(), "1");
  EXPECT_EQ(W45().ComboBox16->Text(), "40");
  EXPECT_FALSE(W45().Animate1->Visible);
}

TEST_F(CustomMethodTest, ASavedMethodOpensAgainAndGivesTheSameNumbers) {
  Search(W45(), 5);
  Choose(kMixed);
  User([&] { W45().ComboBox1->UserType("-"); });
  // A sign that is neither plus nor minus must survive the file as typed; like any text but "+",
  // it subtracts.
  User([&] { W45().ComboBox10->UserType("x"); });
  User([&] { W45().button1->UserClick(); });
  // Kept before the reset, which overwrites these captions with zeros.
  const auto computed = Captions(W45().best);
  User([&] { W45().Edit2->UserType("prova"); });
  User([&] { W45().BitBtn6->UserClick(); });
  EXPECT_EQ(Messages().back(), "Metodo Personalizzato 'prova' Salvato nella Cartella " + Files().string());
  EXPECT_FALSE(W45().BitBtn6->Enabled);
  EXPECT_EQ(W45().Edit2->Text(), "");
  const auto lines = ui::ReadTextLines((Files() / "prova.mtd").string());
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), 29u);

  // Without this reset, the positions and signs checked after opening could be leftovers of the
  // first choice instead of values read from the file.
  services.dialogs.answers = {ui::Answer::Yes};
  User([&] { W45().BitBtn5->UserClick(); });
  services.files.openAnswers = {(Files() / "prova.mtd").string()};
  User([&] { W45().BitBtn8->UserClick(); });
  EXPECT_EQ(W45().Label3->Caption, "Metodo: prova.mtd");
  EXPECT_EQ(W45().PositionCount, 16);
  EXPECT_EQ(W45().scegli[6]->Caption, "Numero Jolly");
  EXPECT_EQ(W45().ComboBox1->Text(), "-");
  EXPECT_EQ(W45().ComboBox10->Text(), "x");
  User([&] { W45().button1->UserClick(); });
  EXPECT_EQ(Captions(W45().best), computed);
}

TEST_F(CustomMethodTest, AFileThatIsNoMethodLeavesTheWindowAsItWas) {
  Choose(kMixed);
  // A default method has the first number in every position, so had the file been taken over, the
  // second position would read "1° Numero" instead of "2° Numero".
  std::vector<std::string> lines = MethodFileLines(CustomMethod());
  lines[20] = "9";  // no position has code 9
  // The test writes the file itself, without going through the window's save, so it makes the
  // folder first.
  std::filesystem::create_directories(Files());
  ASSERT_EQ(ui::WriteTextLines((Files() / "rotto.mtd").string(), lines), "");
  services.files.openAnswers = {(Files() / "rotto.mtd").string()};
  User([&] { W45().BitBtn8->UserClick(); });
  EXPECT_EQ(Messages().back(), "Attenzione: stai cercando di aprire un file non valido");
  EXPECT_EQ(W45().Label3->Caption, "Nuovo Metodo");
  EXPECT_EQ(W45().scegli[1]->Caption, "2° Numero");
  EXPECT_EQ(W45().PositionCount, 16);
}

TEST_F(CustomMethodTest, SavingAsksBeforeReplacingAndRefusesANameThatLeavesTheFolder) {
  Choose(kMixed);
  User([&] { W45().Edit2->UserType(""); });
  User([&] { W45().BitBtn6->UserClick(); });
  EXPECT_EQ(Messages().back(),
            "Attenzione: devi inserire un nome per il metodo che vuoi salvare nella finestra bianca sotto il pulsante "
            "'Salva'.");
  User([&] { W45().Edit2->UserType("../fuori"); });
  User([&] { W45().BitBtn6->UserClick(); });
  EXPECT_EQ(Messages().back(), kRefusedMethodName);
  // "../fuori" taken from the files folder would end up one level higher, so that is where the
  // test looks for a stray file.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "fuori.mtd"));

  std::filesystem::create_directories(Files());
  std::ofstream(Files() / "doppio.mtd") << "vecchio\r\n";
  User([&] { W45().Edit2->UserType("doppio"); });
  services.dialogs.answers = {ui::Answer::No};
  User([&] { W45().BitBtn6->UserClick(); });
  EXPECT_EQ(services.dialogs.questions.back(),
            "Attenzione: hai già salvato un metodo con il nome: doppio, il file verrà sostituito. Vuoi Continuare?");
  // The old file has one line and a saved method has 29, so one line proves that nothing was
  // replaced. The name and the button stay as they were, unlike after a successful save.
  EXPECT_EQ(ui::ReadTextLines((Files() / "doppio.mtd").string())->size(), 1u);
  EXPECT_TRUE(W45().BitBtn6->Enabled);
  EXPECT_EQ(W45().Edit2->Text(), "doppio");
}

TEST_F(CustomMethodTest, ExportsSendTheFourNumbersOrAllEightAndThePrintShowsThem) {
  User([&] { W45().SpeedButton3->UserClick(); });
  EXPECT_EQ(Messages().back(), "Attenzione: Per stampare devi prima calcolare i numeri del Metodo Personalizzato.");

  Search(W45(), 1);  // 45 46 ...
  User([&] { W45().numer1->UserType("45"); });
  Choose(kSixteenFirst);
  User([&] { W45().ComboBox1->UserType("-"); });
  User([&] { W45().button1->UserClick(); });  // 2 90 90 90 20 9 9 9... see below
  // 45 - 45 wraps to 90 and 90 + 90 wraps to 90 again, so the results are four times 90 and the
  // rivolti four times 9. The exports must pass on such repeats.
  const auto proposal = Captions(W45().best);

  User([&] { W45().BitBtn9->UserClick(); });
  TForm49& memo = *app->Form49;
  std::vector<std::string> slots;
  for (int k = 1; k <= 5; ++k) slots.push_back(memo.Slot(k)->Text());
  // The memorandum takes the four results without their rivolti, so the fifth slot stays empty.
  EXPECT_EQ(slots, (std::vector<std::string>{proposal[0], proposal[1], proposal[2], proposal[3], ""}));
  EXPECT_EQ(app->state.memo.MemoSlotSource[1], "Crea il Tuo Metodo Personalizzato: Nuovo Metodo");

  // Another draw is shown between computing and exporting. The builder and the print must still
  // name draw 1, where the numbers were computed.
  Search(W45(), 9);
  User([&] { W45().BitBtn13->UserClick(); });
  Tsistem& builder = *app->sistem;
  std::vector<std::string> builderSlots;
  for (int k = 1; k <= 10; ++k) builderSlots.push_back(builder.Slot(k)->Text());
  std::vector<std::string> expected = proposal;
  // The builder has ten slots and receives eight numbers, so two empty texts complete the list.
  expected.insert(expected.end(), 2, "");
  EXPECT_EQ(builderSlots, expected);
  EXPECT_EQ(builder.numeri->Caption, "8");
  EXPECT_EQ(builder.ris1->Caption, "Numeri Importati da 'Crea il Tuo Metodo Personalizzato'");
  EXPECT_EQ(builder.Label50->Caption, "1");

  User([&] { W45().SpeedButton3->UserClick(); });
  std::string numbers = "I Numeri da Giocare:";
  for (const std::string& n : proposal) numbers += " " + n;
  const std::string ruler(180, '-');
  EXPECT_EQ(PrintedLines(),
            (std::vector<std::string>{
                ruler, "              Nuovo Metodo   Calcolato alla estrazione numero 1", ruler, "", numbers, "", "",
                "", "I Numeri del Tuo Metodo Personalizzato di Zandoria - https://www.zandoria.example"}));
}

}  // namespace
