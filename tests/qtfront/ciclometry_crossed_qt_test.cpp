// The ciclometry and the crossed results through their real widgets, on the bundled archive.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <filesystem>
#include <memory>

#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "methods/ciclometry.h"
#include "methods/ciclometry_window.h"
#include "methods/crossed_results_window.h"
#include "qt_test_support.h"
#include "qtfront/front_end.h"
#include "support/app_fixture.h"

namespace {

class CiclometryCrossedQtTest : public testsupport::AppFixture {
 protected:
  CiclometryCrossedQtTest() {
    std::filesystem::copy_file(std::filesystem::path(ZANDORIA_SOURCE_DIR) / "data" / "estrazioni.dat",
                               dir.path() / "estrazioni.dat", std::filesystem::copy_options::overwrite_existing);
    front = std::make_unique<qtfront::FrontEnd>(app->ctx);
    front->onTerminated = [] {};
    app->Start();
  }
  template <class W>
  W* WidgetOf(ui::Control& control) {
    return dynamic_cast<W*>(front->WidgetOf(control));
  }
  void Press(ui::Control& button) {
    auto* widget = WidgetOf<QAbstractButton>(button);
    ASSERT_NE(widget, nullptr) << button.Name;
    widget->click();
  }
  void TypeInto(ui::Edit& edit, const QString& text) {
    auto* widget = WidgetOf<QLineEdit>(edit);
    ASSERT_NE(widget, nullptr) << edit.Name;
    widget->setFocus();
    widget->selectAll();
    qttest::Type(widget, text);
  }

  std::unique_ptr<qtfront::FrontEnd> front;
};

TEST_F(CiclometryCrossedQtTest, ACiclometricSearchIsFollowedToTheNextDrawAndExported) {
  // The latest draw of the archive with a figure among its six numbers.
  int d = app->state.DrawCount() - 1;
  while (d > 1 && !FindCiclometricFigure(SevenOf(app->state.table.At(d)), false)) --d;
  const auto figure = FindCiclometricFigure(SevenOf(app->state.table.At(d)), false);
  ASSERT_TRUE(figure);
  TypeInto(*app->Form1->Edit7, QString::number(d));
  Press(*app->Form1->BitBtn70);
  TForm67& w = *app->Form67;
  ASSERT_TRUE(w.Visible);
  Press(*w.BitBtn6);
  EXPECT_EQ(w.c1->Caption, std::to_string(figure->number1));
  auto* c3 = WidgetOf<QLabel>(*w.c3);
  ASSERT_NE(c3, nullptr);
  front->Sync();
  EXPECT_EQ(c3->text().toStdString(), std::to_string(figure->number3));

  Press(*w.CheckBox3);
  EXPECT_EQ(w.BitBtn2->Font.Color, ui::clBlue);
  Press(*w.BitBtn2);
  EXPECT_EQ(w.tot->Caption, std::to_string(d + 1));

  auto* second = WidgetOf<QLabel>(*w.espo[2]);
  ASSERT_NE(second, nullptr);
  qttest::Click(second);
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
  EXPECT_EQ(w.Label2->Caption, std::to_string(last));
  EXPECT_NE(w.freque[0]->Caption, "0");
  auto* first = WidgetOf<QLabel>(*w.crossedSlots[0]);
  ASSERT_NE(first, nullptr);
  front->Sync();
  EXPECT_EQ(first->text().toStdString(), w.crossedSlots[0]->Caption);

  Press(*w.BitBtn2);
  EXPECT_EQ(w.tot->Caption, std::to_string(last));
  TypeInto(*w.Edit1, QStringLiteral("7"));
  EXPECT_EQ(app->Form1->tot->Caption, "7");
  Press(*w.SpeedButton2);
  ASSERT_EQ(services.printer.jobs.size(), 1u);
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
