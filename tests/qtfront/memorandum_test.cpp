// The memorandum through its real widgets: the twelve-number search's selection exported into it
// with its origin, selection and 'Elimina', the random fill from the menu, saving and reopening.
#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "app_front_fixture.h"
#include "memorandum/memorandum_window.h"
#include "statistics/analysis_fixture.h"
#include "statistics/twelve_number_search.h"

namespace {

// Drives the memorandum window through its Qt widgets, checking both the values its controls hold
// and what the widgets show. SetUp puts a draw holding 5, 17, 33 and 62 into the loaded draws, and
// the first test searches for those four. That test follows numbers from the search into the
// memorandum's slots, out to a file and back. The other types numbers straight into slots, selects
// and deletes them, then fills the slots at random.
class MemorandumQtTest : public qttest::AppFrontFixture<analysistest::AnalysisFixture> {
 protected:
  void SetUp() override {
    std::vector<Draw> draws = analysistest::QuietDraws(12);
    draws[4] = analysistest::MakeDraw({5, 17, 33, 40, 62, 80}, 11);
    Load(draws);
  }
  QLineEdit* Line(ui::Control& control) { return W<QLineEdit>(control); }
  TForm49& memo() { return *app->Form49; }
};

TEST_F(MemorandumQtTest, TwelveNumberSelectionArrivesWithItsOriginAndSurvivesASaveAndReopen) {
  TForm4& twelve = *app->Form4;
  User([&] { twelve.Show(); });
  auto entries = twelve.Entries();
  const char* typed[] = {"5", "17", "33", "62"};
  for (int i = 0; i < 4; ++i) qttest::Type(Line(*entries[static_cast<std::size_t>(i)]), typed[i]);
  Press(*twelve.button1);
  Press(*twelve.BitBtn13);
  // Entries 1, 3 and 0 hold 17, 62 and 5. Clicking them out of both entry and numeric order lets
  // slots 1 to 3 show that the export keeps the order of the clicks.
  for (int i : {1, 3, 0}) qttest::Click(W(*entries[static_cast<std::size_t>(i)]));
  Press(*twelve.BitBtn17);

  // The ending is read from the combo box, so the expected text follows whatever is chosen there.
  const std::string origin = "Numero Importato da Ritardi e Frequenze di 12 Numeri " + twelve.ComboBox5->Text();
  EXPECT_EQ(memo().Slot(1)->Text(), "17");
  EXPECT_EQ(memo().Slot(2)->Text(), "62");
  EXPECT_EQ(memo().Slot(3)->Text(), "5");
  User([&] { memo().Show(); });
  EXPECT_EQ(Line(*memo().Slot(3))->text(), QStringLiteral("5"));
  EXPECT_EQ(W(*memo().Slot(3))->toolTip().toStdString(), origin);
  EXPECT_TRUE(W(*memo().Image2)->isVisible());

  // The path is queued before the press because the save asks for its file name during the click.
  services.files.saveAnswers.push_back((dir.path() / "files" / "dodici.mem").string());
  Press(*memo().BitBtn3);
  EXPECT_EQ(memo().Label6->Caption, "dodici.mem");
  EXPECT_FALSE(W(*memo().BitBtn3)->isEnabled());

  // Emptying the slots first means that the 62 and its origin checked below can only come from the
  // reopened file.
  Press(*memo().SpeedButton22);
  EXPECT_EQ(Line(*memo().Slot(1))->text(), QString());
  services.files.openAnswers.push_back((dir.path() / "files" / "dodici.mem").string());
  Press(*memo().BitBtn8);
  EXPECT_EQ(Line(*memo().Slot(2))->text(), QStringLiteral("62"));
  EXPECT_EQ(W(*memo().Slot(2))->toolTip().toStdString(), origin);
  EXPECT_EQ(front->WindowOf(memo())->windowTitle(), QStringLiteral("Memorandum - Zandoria: dodici.mem"));
}

TEST_F(MemorandumQtTest, TypingSelectingDeletingAndTheRandomFillGoThroughTheWidgets) {
  User([&] { memo().Show(); });
  qttest::Type(Line(*memo().Slot(9)), "44");
  qttest::Type(Line(*memo().Slot(10)), "8");
  EXPECT_EQ(memo().Slot(9)->Text(), "44");
  EXPECT_TRUE(W(*memo().BitBtn3)->isEnabled());

  Press(*memo().BitBtn13);
  // Slot 10 holds 8 and slot 9 holds 44, so the expected {8, 44} is not slot order.
  qttest::Click(W(*memo().Slot(10)));
  qttest::Click(W(*memo().Slot(9)));
  EXPECT_EQ(app->state.memo.MemoSelection.Numbers(), (std::vector<int>{8, 44}));
  EXPECT_EQ(memo().Label46->Caption, "Numeri Selezionati: 2");
  // Deleting slot 10 must also drop its 8 from the selection, leaving 44 alone.
  Press(*memo().EliminaButton(10));
  EXPECT_EQ(memo().Slot(10)->Text(), "");
  EXPECT_EQ(app->state.memo.MemoSelection.Numbers(), (std::vector<int>{44}));

  qttest::Click(W(*memo().Image2));
  EXPECT_EQ(Messages().size(), 1u);

  TriggerMenu(memo(), QStringLiteral("Genera Numeri Random"));
  // The fill has to reach slot 10 too, emptied above; k names the slot that fails.
  for (int k = 1; k <= 32; ++k) EXPECT_FALSE(Line(*memo().Slot(k))->text().isEmpty()) << k;
  EXPECT_FALSE(memo().SelectionMode());
  qttest::Snapshot(front->WindowOf(memo()), QStringLiteral("memorandum"));
}

}  // namespace
