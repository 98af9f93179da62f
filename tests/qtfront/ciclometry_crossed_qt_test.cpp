// The ciclometry and the crossed results through their real widgets, on the bundled archive.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "app_front_fixture.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "methods/ciclometry.h"
#include "methods/ciclometry_window.h"
#include "methods/crossed_results_window.h"

namespace {

// Carries a draw number from the main window into two result windows and exports the numbers found
// there to the slots of Form49. Both tests type the number into Edit7 before pressing the button
// that opens the result window, because the results depend on it. Most checks read the model's
// captions, and a few read the label widget to show that the two agree.
class CiclometryCrossedQtTest : public qttest::AppFrontFixture<> {
 protected:
  CiclometryCrossedQtTest() { UseBundledArchive(); }
};

TEST_F(CiclometryCrossedQtTest, ACiclometricSearchIsFollowedToTheNextDrawAndExported) {
  // The latest draw of the archive with a figure among its six numbers.
  int d = app->state.DrawCount() - 1;
  while (d > 1 && !FindCiclometricFigure(SevenOf(app->state.table.At(d)), false)) --d;
  // The search above starts one draw before the last, so draw d + 1 exists for the later step. It
  // also stops at draw 1 without a match, and the assertion then ends the test before the figure
  // is read.
  const auto figure = FindCiclometricFigure(SevenOf(app->state.table.At(d)), false);
  ASSERT_TRUE(figure);
  TypeInto(*app->Form1->Edit7, QString::number(d));
  Press(*app->Form1->BitBtn70);
  TForm67& w = *app->Form67;
  ASSERT_TRUE(w.Visible);
  Press(*w.BitBtn6);
  EXPECT_EQ(w.c1->Caption, std::to_string(figure->number1));
  EXPECT_EQ(Shown(*w.c3), std::to_string(figure->number3));

  Press(*w.CheckBox3);
  EXPECT_EQ(w.BitBtn2->Font.Color, ui::clBlue);
  Press(*w.BitBtn2);
  EXPECT_EQ(w.tot->Caption, std::to_string(d + 1));

  ASSERT_NE(W<QLabel>(*w.espo[2]), nullptr);
  // Pressing the second number clears its check box, and the export then leaves it out: slot 2
  // gets the third number.
  Press(*w.espo[2]);
  EXPECT_FALSE(w.Check[2]->Checked());
  Press(*w.BitBtn10);
  EXPECT_EQ(app->Form49->Slot(1)->Text(), w.espo[1]->Caption);
  EXPECT_EQ(app->Form49->Slot(2)->Text(), w.espo[3]->Caption);
  EXPECT_EQ(app->Form49->Slot(1)->Hint,
            "Numero Importato da Ciclometria calcolata alla Estrazione N° " + std::to_string(d));
  qttest::Snapshot(front->WindowOf(w), QStringLiteral("TForm67-search"));
}

TEST_F(CiclometryCrossedQtTest, ACrossedRunFromTheMainWindowIsBrowsedAndExported) {
  const int last = app->state.DrawCount();
  TypeInto(*app->Form1->Edit7, QString::number(last - 1));
  Press(*app->Form1->BitBtn50);
  TForm54& w = *app->Form54;
  ASSERT_TRUE(w.Visible);
  EXPECT_TRUE(Messages().empty());
  // The run starts from draw last - 1, so its results are for the draw after it.
  EXPECT_EQ(w.Label2->Caption, std::to_string(last));
  EXPECT_NE(w.freque[0]->Caption, "0");
  EXPECT_EQ(Shown(*w.crossedSlots[0]), w.crossedSlots[0]->Caption);

  Press(*w.BitBtn2);
  EXPECT_EQ(w.tot->Caption, std::to_string(last));
  TypeInto(*w.Edit1, QStringLiteral("7"));
  EXPECT_EQ(app->Form1->tot->Caption, "7");
  Press(*w.SpeedButton2);
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  // The main window is at draw 7 by now, yet the printed heading still names the draw the run was
  // made for.
  EXPECT_EQ(services.printer.jobs[0].lines[2],
            std::string(34, ' ') + "Validi per l' Estrazione Numero " + std::to_string(last));
  Press(*w.BitBtn7);
  if (w.crossedSlots[0]->Caption != "0") {
    EXPECT_EQ(app->Form49->Slot(1)->Text(), w.crossedSlots[0]->Caption);
    EXPECT_FALSE(w.BitBtn7->Enabled);
  }
  qttest::Snapshot(front->WindowOf(w), QStringLiteral("TForm54-run"));
}

}  // namespace
