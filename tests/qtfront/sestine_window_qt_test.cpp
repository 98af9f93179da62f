// The sestine window through its real widgets: a system chosen on each tab takes typed numbers and
// develops, prints, saves and reopens; the memorandum's guarantee dialog develops its numbers.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <bit>
#include <chrono>
#include <string>
#include <vector>

#include "app_front_fixture.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "memorandum/sestine_export_dialog.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_catalogue.h"
#include "systems/sestine_systems_window.h"
#include "systems/system_checker_window.h"
#include "systems/track_record_window.h"
#include "tickets/ticket_checker_window.h"

namespace {

class SestineWindowQtTest : public qttest::AppFrontFixture<> {
 protected:
  TForm60& S() { return *app->Form60; }
  void SelectTab(int index) {
    auto* tabs = W<QTabWidget>(S().PageControl1);
    ASSERT_NE(tabs, nullptr);
    qttest::Click(tabs->tabBar(), tabs->tabBar()->tabRect(index).center());
  }
};

TEST_F(SestineWindowQtTest, ASystemOnEachTabDevelopsFromTypedNumbers) {
  User([this] { S().Show(); });
  front->Sync();
  Press(S().CheckBox1);  // AutoElabora off: "Elabora" develops
  EXPECT_FALSE(S().CheckBox1->Checked());
  const struct { int tab, system; } choices[] = {{0, 32}, {1, 45}, {2, 67}};
  for (const auto& c : choices) {
    SelectTab(c.tab);
    EXPECT_EQ(S().PageControl1->ActivePageIndex(), c.tab);
    Press(S().SystemButton(c.system));
    EXPECT_EQ(S().SelectedSystem, c.system);
    const auto info = *systems::FindSestineSystem(c.system);
    for (int i = 1; i <= info.v; ++i) TypeInto(S().NumberEdit(i), QString::number(i * 2));
    front->Sync();
    EXPECT_TRUE(W(S().SpeedButton49)->isEnabled());
    Press(S().SpeedButton49);
    EXPECT_EQ(S().Memo1->Lines.Count(), info.r) << c.system;
    EXPECT_EQ(S().NumberEdit(1)->Text(), "02");
    EXPECT_TRUE(S().garterno->Visible == (c.tab == 0));
    EXPECT_TRUE(S().garcinquina->Visible == (c.tab == 2));
  }
  EXPECT_EQ(Shown(S().quale), "Sistema Selezionato: 8 numeri in 12 sestine");

  Press(S().BitBtn9);
  EXPECT_TRUE(app->Form46->Visible);
  Press(S().BitBtn3);
  EXPECT_TRUE(app->Form32->Visible);
  Press(S().BitBtn4);
  EXPECT_TRUE(app->Form22->Visible);

  Press(S().BitBtn2);
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  EXPECT_EQ(services.printer.jobs[0].lines[5], "Garanzia Cinque");

  const auto path = (dir.path() / "files" / "otto.sis").string();
  services.files.saveAnswers = {path};
  TriggerMenu(S(), QStringLiteral("Salva"));
  EXPECT_EQ(S().Caption, "I Sistemi in Sestine di Zandoria: otto.sis");
  TriggerMenu(S(), QStringLiteral("Pulisci"));
  EXPECT_EQ(S().Memo1->Lines.Count(), 0);
  services.files.openAnswers = {path};
  TriggerMenu(S(), QStringLiteral("Apri"));
  EXPECT_EQ(S().Memo1->Lines.Count(), 12);
  EXPECT_EQ(S().SelectedSystem, 67);
  EXPECT_TRUE(Messages().empty());
}

// Twenty numbers typed for "20 numeri in 66 sestine" become 66 columns of six of them, and any six
// of the twenty that are drawn stand four or more in one column.
TEST_F(SestineWindowQtTest, TwentyNumbersInSixtySixColumnsHoldTheQuaternaOfAnySixDrawn) {
  User([this] { S().Show(); });
  SelectTab(1);
  auto* button = W<QAbstractButton>(S().SystemButton(65));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(button->text(), QStringLiteral("20 numeri in 66 sestine"));
  Press(S().SystemButton(65));
  EXPECT_EQ(Shown(S().quale), "Sistema Selezionato: 20 numeri in 66 sestine");
  Press(S().CheckBox1);  // AutoElabora off: "Elabora" develops
  std::vector<int> typed;
  for (int i = 1; i <= 20; ++i) {
    typed.push_back(91 - 4 * i);
    TypeInto(S().NumberEdit(i), QString::number(typed.back()));
  }
  front->Sync();
  Press(S().SpeedButton49);
  const auto rows = S().Memo1->Lines.Lines();
  ASSERT_EQ(rows.size(), 66u);
  std::vector<unsigned> columns;  // each column as a set of indexes into `typed`
  for (const auto& row : rows) {
    const QStringList cells = QString::fromStdString(row).split(' ');
    ASSERT_EQ(cells.size(), 6) << row;
    unsigned column = 0;
    for (const QString& cell : cells) {
      const auto at = std::find(typed.begin(), typed.end(), cell.toInt());
      ASSERT_NE(at, typed.end()) << row;
      column |= 1u << (at - typed.begin());
    }
    ASSERT_EQ(std::popcount(column), 6) << row;
    columns.push_back(column);
  }
  int unmet = 0;
  for (unsigned drawn = 0; drawn < (1u << 20); ++drawn) {
    if (std::popcount(drawn) != 6) continue;
    if (std::none_of(columns.begin(), columns.end(), [&](unsigned c) { return std::popcount(c & drawn) >= 4; }))
      ++unmet;
  }
  EXPECT_EQ(unmet, 0);
}

// With twenty numbers selected the memorandum offers the quaterna, and OK develops them in 66 columns.
TEST_F(SestineWindowQtTest, TheGuaranteeDialogOffersTheQuaternaForTwentyNumbers) {
  TForm49& memo = *app->Form49;
  User([&] { memo.Show(); });
  for (int k = 1; k <= 20; ++k) User([&] { memo.Slot(k)->SetText(std::to_string(k * 4)); });
  User([&] { memo.BitBtn13->Click(); });
  User([&] { memo.BitBtn1->Click(); });
  TForm52& dialog = *app->Form52;
  User([&] {
    dialog.OfferGuarantees(app->state.memo.MemoSelectedCount());
    dialog.Show();
  });
  front->Sync();
  EXPECT_TRUE(W(dialog.CheckBox2)->isEnabled());
  EXPECT_FALSE(W(dialog.CheckBox3)->isEnabled());
  Press(dialog.q1);
  EXPECT_TRUE(dialog.CheckBox2->Checked());
  Press(dialog.BitBtn1);
  EXPECT_EQ(S().SelectedSystem, 65);
  EXPECT_EQ(S().PageControl1->ActivePageIndex(), 1);
  EXPECT_EQ(S().Memo1->Lines.Count(), 66);
  EXPECT_EQ(S().NumberEdit(20)->Text(), "80");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SestineWindowQtTest, TheTimerDevelopsTypedNumbersAndTheHelpAnswers) {
  User([this] { S().Show(); });
  S().Timer1->Interval = 20;
  Press(S().SystemButton(1));
  for (int i = 1; i <= 10; ++i) TypeInto(S().NumberEdit(i), QString::number(i + 80));
  front->Sync();
  // The timer's first tick, 20 ms on, writes them: 70 ms at most with two busy loops a core beside it
  // (scripts/busy_test.sh; the whole test takes 0.7 s at most beside the whole suite as well); the
  // guard against a tick that never comes is 400 times that, and within ctest's five minutes.
  qttest::WaitUntil([this] { return S().Memo1->Lines.Count() > 0; }, std::chrono::seconds(30));
  EXPECT_EQ(S().Memo1->Lines.Count(), 10);
  Press(S().BitBtn28);
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back().rfind("Clicca con il mouse sul sistema che vuoi utilizzare", 0), 0u);
}

TEST_F(SestineWindowQtTest, TheGuaranteeDialogDevelopsTheMemorandumsSelection) {
  TForm49& memo = *app->Form49;
  User([&] { memo.Show(); });
  for (int k = 1; k <= 9; ++k) User([&] { memo.Slot(k)->SetText(std::to_string(k * 9)); });
  User([&] { memo.BitBtn13->Click(); });
  User([&] { memo.BitBtn1->Click(); });
  front->Sync();
  // The dialog as the memorandum's button prepares it, shown for the user's clicks.
  TForm52& dialog = *app->Form52;
  User([&] {
    dialog.OfferGuarantees(app->state.memo.MemoSelectedCount());
    dialog.Show();
  });
  front->Sync();
  EXPECT_TRUE(dialog.CheckBox2->Checked());
  EXPECT_FALSE(W(dialog.CheckBox1)->isEnabled());
  Press(dialog.c1);  // the cinquina instead of the quaterna checked first
  EXPECT_TRUE(dialog.CheckBox3->Checked());
  EXPECT_FALSE(dialog.CheckBox2->Checked());
  Press(dialog.BitBtn1);
  EXPECT_FALSE(dialog.Visible);
  EXPECT_EQ(S().SelectedSystem, 68);  // "9 numeri in 30 sestine"
  EXPECT_EQ(S().Memo1->Lines.Count(), 30);
  EXPECT_EQ(S().NumberEdit(1)->Text(), "09");
  EXPECT_TRUE(S().Visible);
  EXPECT_FALSE(memo.Visible);
}

// The builder's numbers imported while the "Garanzia Cinque" tab is on view land in system 1: its
// tab and guarantee come into view; another choice then takes its rows away.
TEST_F(SestineWindowQtTest, ImportedNumbersShowTheirSystemsGuarantee) {
  Tsistem& builder = *app->sistem;
  for (int n : {5, 12, 23, 34, 45, 56, 67, 78, 89, 90}) User([&] { builder.GridButton(n)->Click(); });
  User([this] { S().Show(); });
  SelectTab(2);
  Press(S().SystemButton(67));
  ASSERT_TRUE(S().garcinquina->Visible);
  TriggerMenu(S(), QStringLiteral("Importa Numeri da \"Crea il Tuo Sistema Ridotto\""));
  front->Sync();
  EXPECT_EQ(S().SelectedSystem, 1);
  EXPECT_EQ(W<QTabWidget>(S().PageControl1)->currentIndex(), 0);
  EXPECT_TRUE(W(S().garterno)->isVisible());
  EXPECT_FALSE(W(S().garcinquina)->isVisible());
  EXPECT_EQ(S().Memo1->Lines.Count(), 10);
  EXPECT_TRUE(W(S().BitBtn4)->isEnabled());

  SelectTab(1);
  Press(S().SystemButton(48));  // twelve numbers wanted, ten there
  EXPECT_EQ(S().Memo1->Lines.Count(), 0);
  EXPECT_FALSE(W(S().BitBtn4)->isEnabled());
  EXPECT_FALSE(W(S().BitBtn3)->isEnabled());
}

}  // namespace
