// The statistics windows' exports to the builder and their relay to the sestine window.
#include <gtest/gtest.h>

#include "memorandum/memorandum_window.h"
#include "statistics/all_decades_window.h"
#include "statistics/all_final_digits_window.h"
#include "statistics/decade_analysis_window.h"
#include "statistics/delays_window.h"
#include "statistics/final_digit_analysis_window.h"
#include "statistics/frequencies_window.h"
#include "statistics/stats_test_support.h"
#include "statistics/twelve_number_search.h"
#include "systems/reduced_system_export.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_systems_window.h"

namespace {

// Presses the export buttons of the statistics windows and the memorandum, then checks what
// reaches the builder: its ten slots, count, source label and draw number. Other buttons relay the
// set through the builder to the sestine window, Form60, and must leave the builder's slots and
// visibility as they were. The tests share the App's state through the fixture, whose table has 40
// draws. This is why "Ultima Estrazione" turns into "40" after an export.
class BuilderExportsTest : public statstest::StatsFixture {
 protected:
  BuilderExportsTest() { State().table = statstest::PatternTable(40); }
  Tsistem& B() { return *app->sistem; }
  void Click(ui::Control* c) {
    User([&] { c->UserClick(); });
  }
  // A button the window enables only after its own computation, pressed as that state would allow.
  void Press(ui::Button* b) {
    User([&] { b->Click(); });
  }
  std::vector<std::string> Slots() {
    std::vector<std::string> texts;
    for (int k = 1; k <= 10; ++k) texts.push_back(B().Slot(k)->Text());
    return texts;
  }
};

TEST_F(BuilderExportsTest, DelaysSendTheirFirstTenRows) {
  Click(Main().BitBtn5);  // the delays of the 90 numbers
  std::vector<std::string> rows;
  // Read before the export, so the slots are compared with the rows the window showed when the
  // button was pressed.
  for (int k = 1; k <= 10; ++k) rows.push_back(app->Form2->NumberLabel(k)->Caption);
  Click(app->Form2->BitBtn13);
  EXPECT_EQ(Slots(), rows);
  EXPECT_EQ(B().numeri->Caption, "10");
  EXPECT_EQ(B().ris1->Caption, "Numeri Importati da 'I Ritardi dei 90 Numeri'");
  EXPECT_EQ(B().Label50->Caption, Main().ComboBox4->Text());
  EXPECT_EQ(State().reduced.ReducedSourceModule, "\"I Ritardi dei 90 Numeri\"");
  EXPECT_TRUE(B().Visible);
  EXPECT_TRUE(B().BitBtn1->Enabled);
  // Closing the builder shows the delays window again.
  app->Form2->Hide();
  // The delays window is hidden first, so its return can come from closing the builder alone.
  B().Close();
  EXPECT_TRUE(app->Form2->Visible);
}

TEST_F(BuilderExportsTest, RelayFromTheFrequenciesLeavesTheBuilderEmpty) {
  Click(Main().BitBtn6);  // the frequencies of the 90 numbers
  Click(app->Form3->BitBtn8);
  // The relay passes through the builder but leaves nothing there: ten empty slots, no window, and
  // the relay flag back at 0. A flag left set would carry over into the next export.
  EXPECT_EQ(Slots(), std::vector<std::string>(10));
  EXPECT_FALSE(B().Visible);
  EXPECT_EQ(State().reduced.SestineRelay, 0);
  EXPECT_TRUE(app->Form60->Visible);
  EXPECT_TRUE(app->Form3->Visible);
}

TEST_F(BuilderExportsTest, TwelveSelectionOfMoreThanTenIsRefused) {
  TForm4& w = *app->Form4;
  // Set directly rather than by clicks. The array and the count must agree, since the window holds
  // them separately.
  w.TwelveSelection = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  w.TwelveSelectedCount = 12;
  Press(w.BitBtn6);
  EXPECT_EQ(Messages().size(), 1u);
  // The refusal comes before anything is written: the slots stay empty and no import is recorded.
  EXPECT_EQ(Slots(), std::vector<std::string>(10));
  EXPECT_FALSE(B().Visible);
  EXPECT_EQ(State().reduced.ReducedImported, 0);

  // Gaps keep their position; a number of slot 11 takes the first free one: nothing is left out.
  w.TwelveSelection = {7, 0, 9, 0, 0, 0, 0, 0, 0, 0, 44, 0};
  w.TwelveSelectedCount = 3;
  w.ComboBox7->SetText("Ultima Estrazione");
  Press(w.BitBtn6);
  // 7 and 9 stay in slots 1 and 3, and 44 from cell 11 drops into slot 2, the first gap.
  EXPECT_EQ(Slots(), (std::vector<std::string>{"7", "44", "9", "", "", "", "", "", "", ""}));
  EXPECT_EQ(B().numeri->Caption, "3");
  EXPECT_EQ(w.ComboBox7->Text(), "40");
  EXPECT_EQ(B().Label50->Caption, "40");
}

TEST_F(BuilderExportsTest, FinalDigitZeroFillsNineSlots) {
  TForm6& w = *app->Form6;
  // The test runs no analysis, so it sets the caption and the box by hand to the state one would
  // leave.
  w.BitBtn13->Caption = "Esporta la Cadenza 0 a \"Crea il Tuo Sistema Ridotto\"";
  w.ComboBox2->SetText("0");
  Press(w.BitBtn13);
  // Numbers end at 90 and there is no 0, so this final digit has nine numbers and the tenth slot
  // stays empty.
  EXPECT_EQ(Slots(), (std::vector<std::string>{"10", "20", "30", "40", "50", "60", "70", "80", "90", ""}));
  EXPECT_EQ(B().numeri->Caption, "9");
  EXPECT_EQ(B().ris1->Caption, "Numeri Importati da 'Analisi Cadenze' cadenza 0");
  EXPECT_EQ(State().reduced.ReducedSourceModule, "\"Analisi Cadenze\"");
}

// A caption that names no decade or final digit (one typed into the window's box) is refused with a
// message, to the builder and to the sestine window alike; the builder keeps what it held.
TEST_F(BuilderExportsTest, ACaptionThatNamesNoSetSaysSoAndLeavesTheBuilder) {
  TForm5& decades = *app->Form5;
  TForm6& digits = *app->Form6;
  decades.BitBtn13->Caption = "Esporta la Decina 10-19 a \"Crea il Tuo Sistema Ridotto\"";
  // A valid export comes first, so the refusals below have ten numbers to leave untouched. The
  // ASSERT that follows stops the test if they are missing, as comparing empty slots would prove
  // nothing.
  Press(decades.BitBtn13);
  const std::vector<std::string> held = Slots();
  ASSERT_EQ(held[0], "10");
  const std::string label = B().ris1->Caption;
  const std::string decadeMessage =
      "Attenzione: nessuna decina da esportare: scegli una decina dall'elenco e ricalcola.";
  const std::string digitMessage =
      "Attenzione: nessuna cadenza da esportare: scegli una cadenza dall'elenco e ricalcola.";
  // Each case names the button whose caption is spoiled and the one that is pressed. They differ
  // for the relays: BitBtn9 and BitBtn8 are refused because of the caption on BitBtn13.
  const struct {
    ui::BitBtn* caption;
    const char* text;
    ui::Button* button;
    std::string message;
  } cases[] = {
      {decades.BitBtn13, "Esporta la Decina 91-99 a \"Crea il Tuo Sistema Ridotto\"", decades.BitBtn13, decadeMessage},
      {decades.BitBtn13, "Esporta la Decina 91-99 a \"Crea il Tuo Sistema Ridotto\"", decades.BitBtn9, decadeMessage},
      {digits.BitBtn13, "Esporta la Cadenza x a \"Crea il Tuo Sistema Ridotto\"", digits.BitBtn13, digitMessage},
      {digits.BitBtn13, "Esporta la Cadenza x a \"Crea il Tuo Sistema Ridotto\"", digits.BitBtn8, digitMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button->Name);
    c.caption->Caption = c.text;
    // Messages pile up over the cases, so each one is checked against the count before its own
    // press.
    const std::size_t before = Messages().size();
    Press(c.button);
    ASSERT_EQ(Messages().size(), before + 1);
    EXPECT_EQ(Messages().back(), c.message);
    EXPECT_EQ(Slots(), held);
    EXPECT_EQ(B().ris1->Caption, label);
    EXPECT_EQ(B().numeri->Caption, "10");
    EXPECT_FALSE(app->Form60->Visible);
  }
}

TEST_F(BuilderExportsTest, AllDecadesResultsCloseThemselvesAndLinkToTheAnalysis) {
  TForm5& analysis = *app->Form5;
  TForm18& results = *app->Form18;
  results.BitBtn13->Caption = "Esporta i Numeri della Decina 90-09 a \"Crea il Tuo Sistema Ridotto\"";
  results.Show();
  analysis.ComboBox8->SetText("Ultima Estrazione");
  Click(results.BitBtn13);
  EXPECT_FALSE(results.Visible);
  // The decade 90-09 wraps: 90 comes first, then 1 to 9, without leading zeros.
  EXPECT_EQ(Slots(), (std::vector<std::string>{"90", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_EQ(analysis.ComboBox8->Text(), "40");
  B().Close();
  // The results window closed itself on export, so closing the builder leads to the analysis
  // window instead.
  EXPECT_TRUE(analysis.Visible);
}

TEST_F(BuilderExportsTest, ExportAsksBeforeDiscardingUnsavedColumns) {
  // Seven numbers develop into C(7,6) = 7 columns, the unsaved work the export must ask about.
  for (int n = 1; n <= 7; ++n) Click(B().GridButton(n));
  Click(B().BitBtn1);
  services.dialogs.answers = {ui::Answer::No};
  Click(Main().BitBtn5);
  Click(app->Form2->BitBtn8);  // the relay stops at the builder's question
  // After the answer No nothing has moved: the seven columns and slot 1 remain, the sestine window
  // stays closed and the relay flag is 0.
  EXPECT_EQ(services.dialogs.questions.size(), 1u);
  EXPECT_EQ(B().Memo2->Lines.Count(), 7);
  EXPECT_EQ(B().Slot(1)->Text(), "01");
  EXPECT_FALSE(app->Form60->Visible);
  EXPECT_EQ(State().reduced.SestineRelay, 0);
}

TEST_F(BuilderExportsTest, MemorandumSendsItsSelectionInCellOrder) {
  app->Form49->Show();  // showing the memorandum empties its selection
  MemoSelectionList& selection = State().memo.MemoSelection;
  for (int n : {5, 17, 33, 40, 62, 80, 90, 12}) selection.Add(n);
  selection.Remove(33);  // cell 3 free again: the rest keep their cells
  Main().tot->Caption = "37";
  Press(app->Form49->BitBtn6);
  // Unlike the twelve-number window, the gap is closed here: 40, in cell 4, goes to slot 3, and
  // the seven numbers fill slots 1 to 7.
  EXPECT_EQ(Slots(), (std::vector<std::string>{"5", "17", "40", "62", "80", "90", "12", "", "", ""}));
  EXPECT_EQ(B().numeri->Caption, "7");
  EXPECT_EQ(B().ris1->Caption, "Numeri Importati da 'MemoranduM'");
  EXPECT_EQ(B().Label50->Caption, "37");
  EXPECT_EQ(State().reduced.ReducedSourceModule, "\"MemoranduM\"");
  EXPECT_FALSE(app->Form49->Visible);
  EXPECT_TRUE(B().Visible);
  // The export also lights the number's button in the builder's grid, not just its slot.
  EXPECT_EQ(B().GridButton(90)->Font.Color, ui::clLime);
}

}  // namespace

// Tests the placing rule on its own, without windows. In the first array 5 and 7 keep slots 1 and
// 3, while 81 and 90 from cells 11 and 12 take the free slots 2 and 4.
TEST(SelectionToBuilderSlots, CellsBeyondTheTenthFillFreeSlotsUnlessMoreThanTenAreSelected) {
  const std::array<int, 12> some = {5, 0, 7, 0, 0, 0, 0, 0, 0, 0, 81, 90};
  EXPECT_EQ(SelectionToBuilderSlots(some), (std::vector<std::string>{"5", "81", "7", "90", "", "", "", "", "", ""}));
  // Eleven numbers: every cell is sent as it is, for the builder to refuse.
  std::array<int, 20> eleven{};
  // Cells 10 to 20 receive 1 to 11, so the first nine stay empty and the last holds 11.
  for (std::size_t k = 0; k < 11; ++k) eleven[k + 9] = static_cast<int>(k) + 1;
  const std::vector<std::string> all = SelectionToBuilderSlots(eleven);
  ASSERT_EQ(all.size(), 20u);
  EXPECT_EQ(all[0], "");
  EXPECT_EQ(all[19], "11");
}
