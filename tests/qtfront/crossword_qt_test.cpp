// The crossword window through its real widgets: a grid filled from the pad, developed, saved,
// reopened and sent to both checkers; the memorandum's grid dialog fills it.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "app_front_fixture.h"
#include "mainwindow/main_window.h"
#include "memorandum/crossword_export_dialog.h"
#include "systems/crossword_window.h"
#include "systems/system_checker_window.h"
#include "tickets/ticket_checker_window.h"

namespace {

// Fills the crossword grid in three ways, from the number pad, from a menu command and from the
// Form56 dialog, and checks what the window makes of it. The first test carries one developed
// system through saving, clearing, reopening and two exports, expecting the same count of 14 at
// each stop. Every step there relies on the state left by the one before.
class CrosswordWindowTest : public qttest::AppFrontFixture<> {
 protected:
  CrosswordWindowTest() { UseSmallArchive(); }
  TForm55& C() { return *app->Form55; }
};

TEST_F(CrosswordWindowTest, PadDevelopSaveReopenAndExport) {
  User([this] { C().Show(); });
  Choose(C().ComboBox2, 0);  // "6"
  EXPECT_EQ(C().ComboBox1->Text(), "6");
  EXPECT_FALSE(C().Cell(7, 1)->Enabled);
  for (int r = 1; r <= 6; ++r) {
    auto* box = W<QCheckBox>(C().RowBox(r));
    ASSERT_NE(box, nullptr);
    // A click toggles the box, so one that is already checked is left alone.
    if (!C().RowBox(r)->Checked()) box->click();
    // Row 1 gets 1 to 6, row 2 gets 11 to 16 and row 6 gets 51 to 56, so no number repeats and
    // cell (6, 6) holds 56.
    for (int c = 1; c <= 6; ++c) Press(C().PadButton(10 * (r - 1) + c));
  }
  EXPECT_EQ(W<QLineEdit>(C().Cell(6, 6))->text(), QStringLiteral("56"));
  Press(C().BitBtn2);
  ASSERT_EQ(C().Memo1->Lines.Count(), 14);
  EXPECT_EQ(C().Label58->Caption, "14");

  const auto path = (dir.path() / "files" / "griglia.cru").string();
  services.files.saveAnswers = {path};
  Press(C().BitBtn6);
  EXPECT_EQ(C().Label46->Caption, "Sistema: griglia.cru");
  // The memo is emptied before reopening, so the 14 lines seen afterwards come from the file.
  Press(C().BitBtn4);
  EXPECT_EQ(C().Memo1->Lines.Count(), 0);
  services.files.openAnswers = {path};
  Press(C().BitBtn8);
  EXPECT_EQ(C().Memo1->Lines.Count(), 14);
  EXPECT_EQ(C().ComboBox2->Text(), "6");
  EXPECT_FALSE(C().Cell(1, 7)->Enabled);

  Press(C().BitBtn11);
  EXPECT_TRUE(app->Form22->Visible);
  EXPECT_EQ(app->Form22->Edit14->Text(), "14");
  Press(C().BitBtn9);
  EXPECT_TRUE(app->Form46->Visible);
  EXPECT_EQ(app->Form46->Edit14->Text(), "14");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(CrosswordWindowTest, MenuAndGridDialog) {
  User([this] { C().Show(); });
  TriggerMenu(C(), QStringLiteral("Genera Numeri Random"));
  EXPECT_FALSE(C().Cell(8, 8)->Text().empty());

  for (int n = 1; n <= 10; ++n) app->state.memo.MemoSelection.Add(n);
  User([this] { app->Form56->Show(); });
  Choose(app->Form56->ComboBox1, 1);  // five columns
  EXPECT_EQ(app->Form56->ComboBox2->Text(), "5");
  Press(app->Form56->BitBtn1);
  EXPECT_EQ(C().GridShape(), 7);
  // Ten numbers in five columns fill two rows, so the tenth lands in row 2, column 5.
  EXPECT_EQ(C().Cell(2, 5)->Text(), "10");
  // The random fill had put a number here, so an empty cell shows that the dialog's grid replaced
  // the old one.
  EXPECT_EQ(C().Cell(8, 8)->Text(), "");
  EXPECT_TRUE(C().RowBox(2)->Checked());
}

}  // namespace
