// The reduced-system builder through its real widgets: ten numbers develop, reduce, save and reopen;
// the delays window's export fills it; its menu and sender label act.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "app_front_fixture.h"
#include "mainwindow/main_window.h"
#include "statistics/delays_window.h"
#include "systems/reduced_system_window.h"

namespace {

// Drives the reduced-system builder by pressing its widgets and then reading the model's controls.
// File dialogs are answered from paths queued in the fixture's services, so an answer has to be in
// place before the press that asks for it. Steps within a test build on each other: the reduction
// needs the ten numbers, the reopening needs the saved system.
class BuilderWindowTest : public qttest::AppFrontFixture<> {
 protected:
  BuilderWindowTest() { UseSmallArchive(); }
  Tsistem& B() { return *app->sistem; }
};

TEST_F(BuilderWindowTest, TenNumbersDevelopReduceSaveAndReopen) {
  User([this] { B().Show(); });
  for (int n : {3, 14, 15, 26, 35, 48, 52, 61, 67, 90}) Press(B().GridButton(n));
  EXPECT_EQ(B().Slot(10)->Text(), "90");
  EXPECT_EQ(W<QLineEdit>(B().Slot(1))->text(), QStringLiteral("3"));
  Press(B().BitBtn1);
  // Six numbers can be taken out of ten in 210 ways, the full count before a condition is set.
  EXPECT_EQ(B().Edit13->Text(), "210");
  Press(B().BitBtn3);
  EXPECT_EQ(B().Edit14->Text(), "210");

  auto* box = W<QCheckBox>(B().CheckBox[6]);
  ASSERT_NE(box, nullptr);
  box->click();
  EXPECT_TRUE(B().CheckBox[6]->Checked());
  Choose(B().ComboBox6, 3);
  EXPECT_EQ(B().ComboBox6->Text(), "3");
  Press(B().BitBtn2);
  Press(B().BitBtn3);
  const std::string kept = B().Edit14->Text();
  // Five of the ten numbers are even and five odd, so keeping only columns with three even ones
  // has to change the count.
  EXPECT_NE(kept, "210");
  EXPECT_EQ(B().memo3->Lines[0], "*** Solo colonne con  3 Pari ***");

  const auto path = (dir.path() / "files" / "dieci.tsr").string();
  services.files.saveAnswers = {path};
  Press(B().BitBtn6);
  EXPECT_EQ(B().Label46->Caption, "Sistema: dieci.tsr");

  // Emptying the window first makes sure that what is checked after reopening came from the file.
  User([this] { B().Pulisci1->Click(); });
  EXPECT_EQ(B().Memo1->Lines.Count(), 0);
  services.files.openAnswers = {path};
  Press(B().BitBtn8);
  EXPECT_EQ(B().Edit14->Text(), kept);
  // The pad wrote this number as "3"; the reopened system writes it with two digits.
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
  // Form2 is hidden first, so the last check can only pass if the press on ris1 shows it again.
  User([this] { app->Form2->Hide(); });
  Press(B().ris1);
  EXPECT_FALSE(B().Visible);
  EXPECT_TRUE(app->Form2->Visible);
}

TEST_F(BuilderWindowTest, MenuCommandsRunTheirButtons) {
  User([this] { B().Show(); });
  TriggerMenu(B(), QStringLiteral("Genera Numeri Casuali"));
  EXPECT_EQ(B().numeri->Caption, "10");
  for (int k = 1; k <= 10; ++k) EXPECT_FALSE(B().Slot(k)->Text().empty());
}

}  // namespace
