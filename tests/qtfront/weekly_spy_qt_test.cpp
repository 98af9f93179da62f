// The weekly best and spy numbers windows through their real widgets on the bundled archive: both
// compute, the weekly numbers are checked in the ticket checker, and both windows export.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "app_front_fixture.h"
#include "groups/spy_numbers_window.h"
#include "groups/weekly_best_window.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "systems/reduced_system_window.h"
#include "tickets/ticket_checker_window.h"

namespace {

// Walks through both windows from the main window's buttons to their exports, on the real archive,
// so most expectations compare one control with another instead of naming drawn numbers. The
// numbers a window has found are pressed to pick them, and the export is then read from the slots
// of the receiving window. Each test is one chain in which every part works on the state left by
// the one before.
class WeeklySpyQtTest : public qttest::AppFrontFixture<> {
 protected:
  void SetUp() override { UseBundledArchive(); }
};

TEST_F(WeeklySpyQtTest, WeeklyBestComputesChecksAndExports) {
  Press(*app->Form1->BitBtn23);
  TForm20& w = *app->Form20;
  ASSERT_TRUE(w.Visible);
  // Typing the draw number also moves ComboBox8. The computations below rest on this draw.
  TypeInto(*w.Edit3, QStringLiteral("2800"));
  EXPECT_EQ(w.ComboBox8->Text(), "2800");
  TypeInto(*w.ComboBox1, QStringLiteral("6"));  // six numbers: six terni to check
  Press(*w.BitBtn1);
  EXPECT_NE(w.i1->Caption, "0");
  Press(*w.BitBtn2);
  EXPECT_NE(w.c1->Caption, "0");
  EXPECT_EQ(Shown(*w.c1), w.c1->Caption);

  Press(*w.BitBtn7);
  TForm22& checker = *app->Form22;
  EXPECT_TRUE(checker.Visible);
  // The checker stands on the draw after the one computed from, 2800 + 1.
  EXPECT_EQ(checker.tot->Caption, "2801");
  EXPECT_EQ(checker.TicketEdit(1, 1)->Text(), w.AllBestShown[0]);

  Press(*w.BitBtn14);
  Press(*w.i1);
  Press(*w.c1);
  // Two numbers were pressed after BitBtn14, and the caption counts them. They reach Form49's
  // slots in the order pressed: i1 first, then c1.
  EXPECT_EQ(w.Label46->Caption, "Esporta 2 Numeri");
  Press(*w.BitBtn17);
  EXPECT_EQ(app->Form49->Slot(1)->Text(), w.i1->Caption);
  EXPECT_EQ(app->Form49->Slot(2)->Text(), w.c1->Caption);
  // Once the numbers are exported the button is disabled, so the same selection can't be sent
  // twice in a row.
  EXPECT_FALSE(w.BitBtn17->Enabled);
  Press(*w.BitBtn15);
  EXPECT_TRUE(app->sistem->Visible);
  EXPECT_EQ(app->sistem->Slot(1)->Text(), w.i1->Caption);
}

TEST_F(WeeklySpyQtTest, SpyNumbersSearchJumpAndExport) {
  Press(*app->Form1->BitBtn66);
  TForm63& w = *app->Form63;
  ASSERT_TRUE(w.Visible);
  EXPECT_NE(w.spiato[0]->Caption, "0");  // the search ran on showing
  Press(*w.sp[1]);
  EXPECT_EQ(w.sp[1]->Color, ui::clRed);
  EXPECT_EQ(w.ComboBox7->Text(), "2855");
  // The caption is copied as text, so the comparison below does not depend on what the label shows
  // after later presses.
  const std::string spied = w.spiato[0]->Caption;
  Press(*w.spiato[0]);
  // The labels count from 0 and SpiedLastDraw from 1, so spiato[0] belongs to entry 1.
  EXPECT_EQ(w.tot->Caption, ui::IntToStr(w.LastSearch.SpiedLastDraw[1]));
  Press(*w.BitBtn2);
  // The test does not fix which of the seven fields receives the number; finding it in one is
  // enough.
  EXPECT_TRUE(w.numer1->Text() == spied || w.numer2->Text() == spied || w.numer3->Text() == spied ||
              w.numer4->Text() == spied || w.numer5->Text() == spied || w.numer6->Text() == spied ||
              w.numer7->Text() == spied);
  Press(*w.button1);
  Press(*w.BitBtn10);
  EXPECT_EQ(app->Form49->Slot(1)->Text(), w.spiato[0]->Caption);
  EXPECT_EQ(Messages().back(),
            "Numeri Esportati con Successo! Clicca nel Menù Principale --> Sistemi --> Memorandum per consultarli.");
}

}  // namespace
