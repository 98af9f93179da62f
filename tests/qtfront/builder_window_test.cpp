// The reduced-system builder through its real widgets: ten numbers develop, reduce, save and reopen;
// the delays window's export fills it; its menu and sender label act.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "mainwindow/main_window.h"
#include "qt_test_support.h"
#include "qtfront/front_end.h"
#include "statistics/delays_window.h"
#include "support/app_fixture.h"
#include "systems/reduced_system_window.h"
#include "ui/ui.h"

namespace {

class BuilderWindowTest : public testsupport::AppFixture {
 protected:
  BuilderWindowTest() : front(std::make_unique<qtfront::FrontEnd>(app->ctx)) {
    for (int d = 1; d <= 30; ++d) {
      Draw draw;
      for (int i = 0; i < 6; ++i) draw.N[static_cast<std::size_t>(i)] = (d * 7 + i * 13) % 90 + 1;
      app->state.table.draws.push_back(draw);
    }
  }
  Tsistem& B() { return *app->sistem; }
  QWidget* W(ui::Control* c) { return front->WidgetOf(*c); }
  void Press(ui::Control* c) {
    QWidget* widget = W(c);
    ASSERT_NE(widget, nullptr) << c->Name;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->click();
    } else {
      qttest::Click(widget);
    }
  }

  std::unique_ptr<qtfront::FrontEnd> front;
};

TEST_F(BuilderWindowTest, TenNumbersDevelopReduceSaveAndReopen) {
  User([this] { B().Show(); });
  for (int n : {3, 14, 15, 26, 35, 48, 52, 61, 67, 90}) Press(B().GridButton(n));
  EXPECT_EQ(B().Slot(10)->Text(), "90");
  EXPECT_EQ(qobject_cast<QLineEdit*>(W(B().Slot(1)))->text(), QStringLiteral("3"));
  Press(B().BitBtn1);
  EXPECT_EQ(B().Edit13->Text(), "210");
  Press(B().BitBtn3);
  EXPECT_EQ(B().Edit14->Text(), "210");

  auto* box = qobject_cast<QCheckBox*>(W(B().CheckBox[6]));
  ASSERT_NE(box, nullptr);
  box->click();
  EXPECT_TRUE(B().CheckBox[6]->Checked());
  auto* value = qobject_cast<QComboBox*>(W(B().ComboBox6));
  ASSERT_NE(value, nullptr);
  value->setCurrentIndex(3);
  emit value->activated(3);
  EXPECT_EQ(B().ComboBox6->Text(), "3");
  Press(B().BitBtn2);
  Press(B().BitBtn3);
  const std::string kept = B().Edit14->Text();
  EXPECT_NE(kept, "210");
  EXPECT_EQ(B().memo3->Lines[0], "*** Solo colonne con  3 Pari ***");

  const auto path = (dir.path() / "files" / "dieci.tsr").string();
  services.files.saveAnswers = {path};
  Press(B().BitBtn6);
  EXPECT_EQ(B().Label46->Caption, "Sistema: dieci.tsr");

  User([this] { B().Pulisci1->Click(); });
  EXPECT_EQ(B().Memo1->Lines.Count(), 0);
  services.files.openAnswers = {path};
  Press(B().BitBtn8);
  EXPECT_EQ(B().Edit14->Text(), kept);
  EXPECT_EQ(B().Slot(1)->Text(), "03");
  EXPECT_EQ(B().GridButton(90)->Font.Color, ui::clLime);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(BuilderWindowTest, DelaysExportFillsTheBuilderAndItsLabelLeadsBack) {
  app->Start();
  User([this] { app->Form1->BitBtn5->Click(); });
  ASSERT_TRUE(app->Form2->Visible);
  Press(app->Form2->BitBtn13);
  EXPECT_TRUE(B().Visible);
  EXPECT_EQ(B().numeri->Caption, "10");
  EXPECT_EQ(B().Slot(1)->Text(), app->Form2->NumberLabel(1)->Caption);
  User([this] { app->Form2->Hide(); });
  Press(B().ris1);
  EXPECT_FALSE(B().Visible);
  EXPECT_TRUE(app->Form2->Visible);
}

TEST_F(BuilderWindowTest, MenuCommandsRunTheirButtons) {
  User([this] { B().Show(); });
  auto* bar = front->WindowOf(B())->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QMenu* file = bar->actions()[0]->menu();
  ASSERT_NE(file, nullptr);
  for (QAction* action : file->actions()) {
    if (action->text().contains(QStringLiteral("Genera"))) action->trigger();
  }
  EXPECT_EQ(B().numeri->Caption, "10");
  for (int k = 1; k <= 10; ++k) EXPECT_FALSE(B().Slot(k)->Text().empty());
}

}  // namespace
