// The pyramids, astral, genie and distance windows through their real widgets, on the shipped
// archive: each computes for the shown draw, steps through the draws, exports and prints.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app_front_fixture.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "methods/astral_method_window.h"
#include "methods/distance_method_window.h"
#include "methods/genie_method_window.h"
#include "methods/pyramids_window.h"

namespace {

// Drives four method windows by clicks and typing, then compares what their controls hold with
// what the widgets show. The fixture loads the archive before each test, and expectations about
// the last draw come from its count rather than a fixed number. Each test is one ordered session:
// a main window button opens the form, and later presses build on the result and the draw that
// earlier ones left. Memorandum slots and recorded printer jobs show the effects outside the
// window.
class MethodWindowsTest : public qttest::AppFrontFixture<> {
 protected:
  MethodWindowsTest() { UseBundledArchive(); }
  // Draws are numbered from 1, so the count is also the last draw's number.
  int Last() { return app->state.DrawCount(); }
};

TEST_F(MethodWindowsTest, DistanceSearchesStepsLooksUpAndExports) {
  Press(app->Form1->BitBtn30);
  TForm33& w = *app->Form33;
  ASSERT_TRUE(w.Visible);
  // Stepping back first leaves room for the step forward below, which must land on the last draw
  // again.
  Press(w.BitBtn1);
  EXPECT_EQ(w.ComboBox3->Text(), std::to_string(Last() - 1));
  Press(w.button1);
  EXPECT_NE(w.best1->Caption, "xx");
  EXPECT_EQ(Shown(w.best1), w.best1->Caption);
  auto* list = W<QComboBox>(w.ComboBox1);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 179);
  Choose(w.ComboBox1, 0);
  EXPECT_EQ(w.distanza->Caption, w.ComboBox1->Items[0]);
  Press(w.BitBtn2);
  EXPECT_EQ(w.tot->Caption, std::to_string(Last()));
  Press(w.BitBtn6);
  EXPECT_EQ(app->Form49->Slot(1)->Text(), w.best1->Caption);
  // The export switches its own button off, so pressing it again straight away would not export
  // the result twice.
  EXPECT_FALSE(w.BitBtn6->Enabled);
  Press(w.BitBtn18);
  EXPECT_EQ(services.printer.jobs.size(), 1u);
  // Typing a draw number is enough to move both the caption and the draw list, with no button
  // pressed.
  TypeInto(w.Edit1, QStringLiteral("100"));
  EXPECT_EQ(w.tot->Caption, "100");
  EXPECT_EQ(w.ComboBox3->Text(), "100");
}

TEST_F(MethodWindowsTest, GenieSearchesAndSimulatesWithItsPanelUncovered) {
  Press(app->Form1->BitBtn31);
  TForm27& w = *app->Form27;
  Choose(w.ComboBox1, 2);
  // The index is zero-based while the entries count from 1, so index 2 reads "3".
  EXPECT_EQ(w.ComboBox1->Text(), "3");
  Press(w.button1);
  EXPECT_EQ(Shown(w.best1), w.best1->Caption);
  EXPECT_EQ(w.GenieKeyNumber, std::stoi(w.numer3->Text()));
  EXPECT_EQ(app->Form1->ComboBox4->Text(), "Ultima Estrazione");

  EXPECT_TRUE(W(w.Panel7)->isVisible());
  Press(w.SpeedButton1);
  EXPECT_FALSE(W(w.Panel7)->isVisible());
  // The whole archive, with its progress shown by the animation while it runs.
  w.ComboBox6->SetText("1");
  Press(w.BitBtn5);
  EXPECT_NE(w.uscit[0]->Caption, "xx");
  EXPECT_EQ(Shown(w.uscit[4]), w.uscit[4]->Caption);
  EXPECT_TRUE(W(w.migliore)->isVisible());
  EXPECT_EQ(w.tot->Caption, std::to_string(Last()));
  Press(w.BitBtn11);
  EXPECT_EQ(app->Form49->Slot(1)->Text(), w.best1->Caption);
  Press(w.Image2);
  EXPECT_TRUE(W(w.Panel7)->isVisible());
}

TEST_F(MethodWindowsTest, AstralNumerologyFeedsTheSearch) {
  Press(app->Form1->BitBtn32);
  TForm35& w = *app->Form35;
  TypeInto(w.Edit5, QStringLiteral("15"));
  TypeInto(w.Edit6, QStringLiteral("08"));
  TypeInto(w.Edit7, QStringLiteral("1975"));
  Press(w.BitBtn5);
  EXPECT_EQ(Shown(w.Label35), "9");
  // Clicking the computed number copies it into the first box of the search date; with the 8 and
  // 75 typed next, the search runs on 9/8/75, the date the memorandum source names below.
  Press(w.Label35);
  EXPECT_EQ(w.Edit2->Text(), "9");
  TypeInto(w.Edit3, QStringLiteral("8"));
  TypeInto(w.Edit4, QStringLiteral("75"));
  Press(w.button1);
  EXPECT_EQ(Shown(w.best7), w.best7->Caption);
  EXPECT_NE(w.best7->Caption, "xx");
  Press(w.BitBtn1);
  EXPECT_EQ(w.ComboBox3->Text(), std::to_string(Last() - 1));
  Press(w.SpeedButton2);
  EXPECT_EQ(services.printer.jobs.size(), 1u);
  Press(w.BitBtn17);
  EXPECT_EQ(app->state.memo.MemoImportSource, "Metodo Astrale calcolato sulla data: 9/8/75");
}

TEST_F(MethodWindowsTest, PyramidsPickTypeRemoveAndExport) {
  Press(app->Form1->BitBtn60);
  TForm58& w = *app->Form58;
  Press(w.BitBtn7);
  for (ui::Edit* box : {w.numer1, w.numer3, w.numer7}) Press(box);
  EXPECT_NE(w.p[0]->Caption, "");
  EXPECT_EQ(Shown(w.p[0]), w.p[0]->Caption);
  EXPECT_EQ(w.n1->Caption, w.numer1->Text());
  TypeInto(w.e1, QStringLiteral("23"));
  TypeInto(w.e2, QStringLiteral("67"));
  TypeInto(w.e3, QStringLiteral("11"));
  Press(w.BitBtn12);
  // Neighbouring digits are added, and a sum above 9 has its own digits added: 236711 gives 59482
  // (6 + 7 = 13, then 4), then 5431, 974 and 72.
  EXPECT_EQ(Shown(w.Label3), "72");
  EXPECT_EQ(Shown(w.piramide[1]), "59482");
  Press(w.p[0]);
  EXPECT_EQ(w.p[0]->Caption, "");
  EXPECT_FALSE(W(w.p[0])->isVisible());
  Press(w.SpeedButton3);
  EXPECT_EQ(services.printer.jobs.size(), 1u);
  Press(w.BitBtn10);
  // The first pyramid was removed above, so the typed one's 72 takes the first slot.
  EXPECT_EQ(app->Form49->Slot(1)->Text(), "72");
  Press(w.BitBtn11);
  EXPECT_EQ(Shown(w.Label3), "?");
  EXPECT_EQ(w.Label2->Caption, "Piramidazioni Calcolate 0");
}

}  // namespace
