// The memorandum's export to the sestine systems through the guarantee dialog.
#include "memorandum/sestine_export_dialog.h"

#include <gtest/gtest.h>

#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "support/app_fixture.h"
#include "systems/sestine_catalogue.h"
#include "systems/sestine_systems_window.h"

namespace {

// The export passes through three windows: the selection is made in Form49, the guarantee is
// chosen in Form52, and the developed system with its numbers appears in Form60. Select and Export
// cover the first two steps, so the tests mostly read the third.
class GuaranteeDialogTest : public testsupport::AppFixture {
 protected:
  // An arbitrary draw number on the main window, found again in the sestine window's Label13 after
  // an export.
  GuaranteeDialogTest() { app->Form1->tot->Caption = "321"; }
  TForm49& M() { return *app->Form49; }
  TForm52& D() { return *app->Form52; }
  TForm60& S() { return *app->Form60; }
  // Fills the first `count` slots and selects them all, as the user would.
  void Select(int count) {
    // Showing comes first because it ends the selection mode; done after the two clicks it would
    // empty the selection.
    User([&] { M().Show(); });
    // Gives 89, 87, 85 and so on, down to 27 for slot 32. All differ, so selecting everything
    // yields exactly `count` numbers.
    for (int k = 1; k <= count; ++k) M().Slot(k)->SetText(std::to_string(91 - 2 * k));
    User([&] { M().BitBtn13->Click(); });
    User([&] { M().BitBtn1->Click(); });
  }
  // Presses the memorandum's export; `inDialog` runs while the dialog is shown.
  void Export(std::function<void(TForm52&)> inDialog) {
    // Queued before the click, since the dialog is modal and the click returns only once it has
    // closed.
    services.dialogs.QueueModal("Form52", [inDialog](ui::Form& f) { inDialog(dynamic_cast<TForm52&>(f)); });
    User([&] { M().BitBtn4->Click(); });
  }
  std::vector<bool> Offered() { return {D().CheckBox1->Enabled, D().CheckBox2->Enabled, D().CheckBox3->Enabled}; }
  std::vector<bool> Checked() { return {D().CheckBox1->Checked(), D().CheckBox2->Checked(), D().CheckBox3->Checked()}; }
};

TEST_F(GuaranteeDialogTest, OffersTheGuaranteesOfTheCountAndChecksTheFirst) {
  // The counts sit around the points where the offer changes: 8 has only the third guarantee, 9
  // adds the second, 12 has all three, 17 loses the third and 25 keeps only the first. The checked
  // box is the first one offered.
  const struct {
    int count;
    std::vector<bool> offered;
    std::vector<bool> checked;
  } cases[] = {
      {8, {false, false, true}, {false, false, true}}, {9, {false, true, true}, {false, true, false}},
      {12, {true, true, true}, {true, false, false}},  {17, {true, true, false}, {true, false, false}},
      {20, {true, true, false}, {true, false, false}}, {25, {true, false, false}, {true, false, false}},
  };
  for (const auto& c : cases) {
    // An earlier choice of the cinquina does not survive the next opening.
    User([&] { D().CheckBox3->SetChecked(true); });
    D().OfferGuarantees(c.count);
    EXPECT_EQ(Offered(), c.offered) << c.count;
    EXPECT_EQ(Checked(), c.checked) << c.count;
    EXPECT_EQ(D().t1->Font.Color, c.offered[0] ? ui::clWhite : ui::clSilver) << c.count;
    EXPECT_EQ(D().c1->Cursor, c.offered[2] ? ui::Cursor::HandPoint : ui::Cursor::Default) << c.count;
    // A guarantee not offered looks unavailable, its caption and shadow with its box.
    EXPECT_EQ(D().t1->Enabled && D().t2->Enabled, c.offered[0]) << c.count;
    // With || a guarantee not offered needs both labels off. The && in the line before needs both
    // on when offered, so the two checks complement each other.
    EXPECT_EQ(D().c1->Enabled || D().c2->Enabled, c.offered[2]) << c.count;
  }
}

TEST_F(GuaranteeDialogTest, LabelsToggleTheirOfferedBoxOnly) {
  D().OfferGuarantees(9);
  User([&] { D().t1->UserClick(); });  // terno is not offered
  EXPECT_EQ(Checked(), (std::vector<bool>{false, true, false}));
  // Checking one box clears the other, so at most one guarantee is chosen.
  User([&] { D().c1->UserClick(); });
  EXPECT_EQ(Checked(), (std::vector<bool>{false, false, true}));
  // A second click clears the box again, so the dialog can be left with no guarantee at all.
  User([&] { D().c1->UserClick(); });
  EXPECT_EQ(Checked(), (std::vector<bool>{false, false, false}));
}

TEST_F(GuaranteeDialogTest, OkDevelopsTheSystemOfTheGuaranteeAndCount) {
  // With no label clicked the box preselected for the count decides: the third for 8, the first
  // for 28. With every box cleared, 14 falls back to the first guarantee and gets system 5. The
  // page index equals the index of the guarantee used.
  const struct {
    int count;
    int guarantee;  // the label clicked, -1: none
    bool uncheckAll;
    int system;
    int page;
  } cases[] = {{8, -1, false, 67, 2},  {16, 1, false, 57, 1}, {17, 1, false, 62, 1}, {20, 1, false, 65, 1},
               {28, -1, false, 40, 0}, {14, -1, true, 5, 0},  {14, 2, false, 77, 2}};
  for (const auto& c : cases) {
    Select(c.count);
    Export([&](TForm52& d) {
      if (c.guarantee >= 0) d.GuaranteeLabel(c.guarantee)->UserClick();
      // The first box is the one preselected for 14, so clearing it leaves none checked.
      if (c.uncheckAll) d.CheckBox1->SetChecked(false);
      d.BitBtn1->UserClick();
    });
    EXPECT_EQ(S().SelectedSystem, c.system) << c.count;
    // The memo must hold as many lines as the catalogue's r for that system.
    EXPECT_EQ(S().Memo1->Lines.Count(), systems::FindSestineSystem(c.system)->r) << c.count;
    EXPECT_EQ(S().NumberEdit(1)->Text(), "89") << c.count;
    // Together with the first field this shows that the numbers arrive in slot order: for 8 the
    // last is 75, for 28 it is 35.
    EXPECT_EQ(S().NumberEdit(c.count)->Text(), std::to_string(91 - 2 * c.count)) << c.count;
    EXPECT_EQ(S().PageControl1->ActivePageIndex(), c.page) << c.count;
    EXPECT_EQ(S().garterno->Visible, c.page == 0) << c.count;
    EXPECT_EQ(S().garcinquina->Visible, c.page == 2) << c.count;
    EXPECT_EQ(S().Label13->Caption, "321");
    EXPECT_EQ(S().Label5->Caption, "Numeri Importati da: \"MemoranduM\"");
    EXPECT_TRUE(S().Visible);
    EXPECT_FALSE(M().Visible);
    EXPECT_EQ(app->state.memo.MemoSelectedCount(), 0);
    // Empties all 32 slots because the cases share one window. After the case of 28, the next
    // Select(14) would otherwise also pick up the numbers left in slots 15 to 28.
    for (int k = 1; k <= 32; ++k) M().Slot(k)->SetText("");
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(GuaranteeDialogTest, ClosingWithoutOkChangesNothing) {
  Select(10);
  // A system chosen beforehand, so that the check can tell an untouched window from one that was
  // reset.
  User([&] { S().SystemButton(67)->Click(); });
  Export([](TForm52& d) { d.Close(); });
  EXPECT_EQ(S().SelectedSystem, 67);
  EXPECT_EQ(S().NumberEdit(1)->Text(), "");
  EXPECT_TRUE(M().Visible);
  // The selection outlives a dialog closed without OK, whereas a finished export empties it.
  EXPECT_EQ(app->state.memo.MemoSelectedCount(), 10);
}

TEST_F(GuaranteeDialogTest, NoSystemForTheCountDevelopsNothing) {
  // The sestine window's import selects every filled slot; a repeated number counts once.
  User([&] { M().Show(); });
  // Eight filled slots but only seven different numbers, since slot 8 repeats the 1. The selection
  // therefore ends at 7, a count for which there is no system.
  for (int k = 1; k <= 8; ++k) M().Slot(k)->SetText(std::to_string(k == 8 ? 1 : k));
  User([&] { S().SystemButton(1)->Click(); });
  User([&] { S().SpeedButton55->Click(); });  // a developed system on view
  // Both the dialog's function and the answer to the question have to be waiting before the import
  // starts.
  services.dialogs.QueueModal("Form52", [](ui::Form& f) { dynamic_cast<TForm52&>(f).BitBtn1->UserClick(); });
  services.dialogs.answers = {ui::Answer::Yes};
  User([&] { S().ImportaNumeridaMemoranduM1->Click(); });
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(),
            "Attenzione: per 7 numeri selezionati non c'è un sistema in sestine con la garanzia scelta.");
  EXPECT_EQ(S().SelectedSystem, 1);
  // The system developed earlier is still on view with its 10 lines, so the failed choice did not
  // clear it.
  EXPECT_EQ(S().Memo1->Lines.Count(), 10);
  EXPECT_TRUE(M().Visible);
}

}  // namespace
