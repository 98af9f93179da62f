// The group windows and the co-occurrence window through their real widgets, on the bundled archive:
// each computes, ranks and exports.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <utility>

#include "app_front_fixture.h"
#include "groups/best_cinquine_sestine_window.h"
#include "groups/best_group_intervals_window.h"
#include "groups/cinquine_sestine_results_window.h"
#include "groups/cinquine_sestine_window.h"
#include "groups/cooccurrence_window.h"
#include "groups/group_intervals_window.h"
#include "groups/groups_window.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "qtfront/qt_dialogs.h"
#include "statistics/twelve_number_search.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_systems_window.h"

namespace {

class GroupsQtTest : public qttest::AppFrontFixture<> {
 protected:
  GroupsQtTest() { UseBundledArchive(); }
};

TEST_F(GroupsQtTest, CooccurrencesComputeSelectAndExport) {
  Press(app->Form1->BitBtn17);
  TForm8& w = *app->Form8;
  ASSERT_TRUE(w.Visible);
  front->Sync();
  auto* first = W<QLineEdit>(w.Edit7);
  ASSERT_NE(first, nullptr);
  first->setFocus();
  qttest::Type(first, QStringLiteral("7"));
  qttest::Type(W<QLineEdit>(w.Edit8), QStringLiteral("45"));
  Press(w.BitBtn5);
  ASSERT_NE(w.ris[0]->Caption, "00");
  EXPECT_EQ(w.ComboBox4->Text(), std::to_string(app->state.DrawCount()));
  EXPECT_EQ(w.Chart2->Bars.size(), 10u);
  EXPECT_EQ(Shown(w.ris[0]), w.ris[0]->Caption);
  Choose(w.ComboBox3, 2);
  EXPECT_EQ(w.numero->Caption, w.ComboBox3->Items[2]);
  Press(w.BitBtn13);
  Press(w.ris[0]);
  Press(w.ris[1]);
  EXPECT_EQ(w.Label46->Caption, "Esporta 2 Numeri");
  Press(w.BitBtn17);
  EXPECT_EQ(app->Form49->Slot(1)->Text(), w.ris[0]->Caption);
  Press(w.BitBtn6);
  EXPECT_TRUE(app->sistem->Visible);
  EXPECT_EQ(app->sistem->Slot(2)->Text(), w.ris[1]->Caption);
  Press(w.SpeedButton4);
  EXPECT_EQ(services.printer.jobs.size(), 1u);
  qttest::Snapshot(front->WindowOf(w), QStringLiteral("TForm8-exported"));
}

// Eleven numbers are refused with the builder's message; ten, the last in cell 11, all arrive.
TEST_F(GroupsQtTest, CooccurrenceExportSendsEveryCellOrNone) {
  Press(app->Form1->BitBtn17);
  TForm8& w = *app->Form8;
  front->Sync();
  TypeInto(w.Edit7, QStringLiteral("7"));
  Press(w.BitBtn5);
  Press(w.BitBtn13);
  for (ui::Label* r : w.ris) Press(r);
  Press(w.Edit7);
  EXPECT_EQ(w.Label46->Caption, "Esporta 11 Numeri");
  Press(w.BitBtn6);
  EXPECT_EQ(Messages().back(),
            "Attenzione: nel modulo \"Crea il Tuo Sistema Ridotto\" si possono esportare al massimo 10 numeri: "
            "selezionane di meno.");
  EXPECT_FALSE(app->sistem->Visible);
  Press(w.ris[0]);
  Press(w.BitBtn6);
  ASSERT_TRUE(app->sistem->Visible);
  EXPECT_EQ(app->sistem->Slot(1)->Text(), "7");
  EXPECT_EQ(app->sistem->Slot(10)->Text(), w.ris[9]->Caption);
  EXPECT_EQ(app->sistem->numeri->Caption, "10");
  front->Sync();
  EXPECT_EQ(Shown(app->sistem->numeri), "10");
}

// A selected box typed over through its widget gives back its number at the first keystroke and turns
// red again; the result button selected beside it keeps its cell.
TEST_F(GroupsQtTest, ASelectedBoxTypedOverGivesBackItsNumber) {
  Press(app->Form1->BitBtn17);
  TForm8& w = *app->Form8;
  front->Sync();
  TypeInto(w.Edit7, QStringLiteral("7"));
  TypeInto(w.Edit8, QStringLiteral("45"));
  Press(w.BitBtn5);
  Press(w.BitBtn13);
  Press(w.ris[0]);
  Press(w.Edit8);
  auto* box = W<QLineEdit>(w.Edit8);
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(w.MultiFreqSelection[1], 45);
  EXPECT_EQ(box->palette().color(QPalette::Base), QColor(128, 0, 0));

  TypeInto(w.Edit8, QStringLiteral("52"));
  front->Sync();
  EXPECT_EQ(box->text(), QStringLiteral("52"));
  EXPECT_EQ(w.Edit8->Color, ui::clRed);
  EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_EQ(w.MultiFreqSelection[0], ui::StrToInt(w.ris[0]->Caption));
  EXPECT_EQ(w.MultiFreqSelection[1], 0);
  EXPECT_EQ(w.MultiFreqSelectedCount, 1);
  EXPECT_EQ(Shown(w.Label46), "Esporta 1 Numeri");
  Press(w.Edit8);
  EXPECT_EQ(w.MultiFreqSelection[1], 52);
  EXPECT_EQ(box->palette().color(QPalette::Base), QColor(128, 0, 0));
}

// The App on real message boxes and modal windows, which take the activation from the window that
// asked while they are open, as on a desktop.
class RealBoxesApp : public testsupport::AppFixture {
 protected:
  RealBoxesApp() { app = std::make_unique<App>(real, dir.path()); }  // in place of the scripted one

  qtfront::QtDialogs dialogs;
  ui::Services real{dialogs,          services.files,   services.clipboard, services.settings,
                    services.printer, services.browser, services.http,      services.clock};
};

class CooccurrenceFocusTest : public qttest::AppFrontFixture<RealBoxesApp> {
 protected:
  CooccurrenceFocusTest() {
    dialogs.Attach(front.get());
    UseBundledArchive();
  }
  // The box or modal window about to open is closed by the user at once.
  static void CloseNextBox() {
    QTimer::singleShot(0, [] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      box->close();
    });
  }
};

// The export button greys itself once its message is closed, and the focus it had moves on: the next
// click on a box still gives that box the keys, as every click on a box does.
TEST_F(CooccurrenceFocusTest, AClickOnABoxAfterTheExportGreysItsButtonGivesTheBoxTheKeys) {
  Press(app->Form1->BitBtn17);
  TForm8& w = *app->Form8;
  front->Sync();
  QApplication::setActiveWindow(front->WindowOf(w));
  for (auto [box, text] : {std::pair{w.Edit7, "5"}, std::pair{w.Edit8, "40"}, std::pair{w.Edit9, "47"}}) {
    qttest::UserClick(W(box));
    qttest::TypeAtFocus(QString::fromLatin1(text));
  }
  qttest::UserClick(W(w.BitBtn5));
  CloseNextBox();  // the hint
  qttest::UserClick(W(w.BitBtn13));
  qttest::Wait(20);
  qttest::UserClick(W(w.Edit8));
  ASSERT_EQ(w.Edit8->Color, ui::clMaroon);
  CloseNextBox();  // "Numeri Esportati con Successo!"
  qttest::UserClick(W(w.BitBtn17));
  qttest::Wait(20);
  ASSERT_EQ(app->Form49->Slot(1)->Text(), "40");
  ASSERT_FALSE(W(w.BitBtn17)->isEnabled());
  ASSERT_EQ(QApplication::activeWindow(), front->WindowOf(w));
  ASSERT_EQ(QApplication::focusWidget(), W(w.Edit7));  // where the button passed the focus

  auto* box = W<QLineEdit>(w.Edit9);
  qttest::UserClick(box);
  EXPECT_EQ(w.Edit9->Color, ui::clMaroon);
  EXPECT_EQ(QApplication::focusWidget(), box);
  qttest::TypeAtFocus(QStringLiteral("9"));
  EXPECT_EQ(W<QLineEdit>(w.Edit7)->text(), QStringLiteral("5"));
  EXPECT_EQ(w.Edit7->Text(), "5");
  // Typed over, the selected box gives back its 47 and is selectable again; the 40 stays selected.
  EXPECT_EQ(QString(box->text()).remove(QLatin1Char('9')), QStringLiteral("47"));
  EXPECT_EQ(w.Edit9->Text(), box->text().toStdString());
  EXPECT_EQ(w.Edit9->Color, ui::clRed);
  EXPECT_EQ(w.MultiFreqSelectedCount, 1);
  EXPECT_EQ(w.MultiFreqSelection[0], 40);
}

TEST_F(GroupsQtTest, GroupsSearchRankFindTheBestAndExport) {
  Press(app->Form1->BitBtn34);
  TForm42& w = *app->Form42;
  ASSERT_TRUE(w.Visible);
  Choose(w.ComboBox12, 5);
  EXPECT_EQ(w.ComboBox8->Text(), "1-89");
  Press(w.button1);
  EXPECT_NE(w.trea->Caption, "0");
  EXPECT_TRUE(w.SpeedButton3->Enabled);
  Press(w.SpeedButton3);
  EXPECT_EQ(services.printer.jobs.size(), 1u);
  Press(w.BitBtn9);
  EXPECT_EQ(app->Form49->Slot(9)->Text(), "89");
  Press(w.BitBtn6);
  TForm43& ranking = *app->Form43;
  ASSERT_TRUE(ranking.Visible);
  EXPECT_EQ(ranking.Memo1->Lines.Count(), 5 + 10);
  Choose(ranking.ComboBox11, 1);
  EXPECT_EQ(ranking.Caption, "Controfigure - Ritardo di Quattro");
  Press(ranking.BitBtn6);
  EXPECT_EQ(services.printer.jobs.size(), 2u);
  Press(ranking.BitBtn1);
  EXPECT_FALSE(ranking.Visible);
  // The best intervals of the whole bundled archive take no noticeable time: nothing is asked.
  Press(w.BitBtn8);
  EXPECT_TRUE(services.dialogs.questions.empty());
  TForm47& best = *app->Form47;
  ASSERT_TRUE(best.Visible);
  EXPECT_EQ(best.Memo1->Lines.Count(), 6 + 11);
  qttest::Snapshot(front->WindowOf(best), QStringLiteral("TForm47-best"));
  Press(w.BitBtn7);
  EXPECT_TRUE(app->Form60->Visible);
}

TEST_F(GroupsQtTest, CinquineAndSestineSearchRankFindTheBestAndExport) {
  Press(app->Form1->BitBtn68);
  TForm64& w = *app->Form64;
  ASSERT_TRUE(w.Visible);
  Choose(w.ComboBox12, 7);
  EXPECT_EQ(w.ComboBox8->Text(), "12-32");
  Press(w.button1);
  EXPECT_EQ(w.Label2->Caption, "Sestine Cifra Composta 12-32");
  Press(w.BitBtn6);
  EXPECT_TRUE(app->Form65->Visible);
  EXPECT_EQ(app->Form65->Memo1->Lines.Count(), 5 + 6);
  Press(w.BitBtn8);
  EXPECT_TRUE(services.dialogs.questions.empty());
  EXPECT_TRUE(app->Form66->Visible);
  EXPECT_EQ(app->Form66->Memo1->Lines.Count(), 6 + 15);
  Press(w.BitBtn9);
  EXPECT_EQ(app->Form49->Slot(1)->Text(), "1");  // the window was reset to "Cinquine A Coesione" "1-2"
  Press(w.BitBtn7);
  EXPECT_TRUE(app->Form60->Visible);
  EXPECT_FALSE(w.Visible);
}

}  // namespace

namespace {

// A window minimized with its title bar's button comes back restored, raised and active, with what it
// showed, when it is opened again: by its main-window button, and by a hand-over from another window.
TEST_F(GroupsQtTest, AWindowMinimizedComesBackWhenOpenedAgain) {
  const auto minimize = [this](ui::Form& form) {
    front->WindowOf(form)->showMinimized();
    front->Sync();
    ASSERT_TRUE(front->WindowOf(form)->isMinimized());
  };
  const auto expectBack = [this](ui::Form& form) {
    QWidget* window = front->WindowOf(form);
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible()) << form.ClassName;
    EXPECT_FALSE(window->isMinimized()) << form.ClassName;
    EXPECT_EQ(QApplication::activeWindow(), window) << form.ClassName;
  };

  Press(app->Form1->BitBtn29);
  TForm4& twelve = *app->Form4;
  TypeInto(*twelve.Edit9, QStringLiteral("17"));
  minimize(twelve);
  Press(app->Form1->BitBtn29);
  expectBack(twelve);
  EXPECT_EQ(twelve.Edit9->Text(), "17");

  // A maximized window minimized comes back maximized.
  Press(app->Form1->BitBtn17);
  TForm8& w = *app->Form8;
  front->WindowOf(w)->showMaximized();
  qttest::Type(W<QLineEdit>(w.Edit7), QStringLiteral("7"));
  qttest::Type(W<QLineEdit>(w.Edit8), QStringLiteral("45"));
  Press(w.BitBtn5);
  const std::string first = w.ris[0]->Caption;
  minimize(w);
  Press(app->Form1->BitBtn17);
  expectBack(w);
  EXPECT_TRUE(front->WindowOf(w)->isMaximized());
  EXPECT_EQ(w.ris[0]->Caption, first);

  // The builder, opened by the hand-over of a selection.
  Press(w.BitBtn13);
  Press(w.ris[0]);
  Press(w.BitBtn6);
  ASSERT_TRUE(app->sistem->Visible);
  minimize(*app->sistem);
  Press(w.BitBtn6);
  expectBack(*app->sistem);
}

}  // namespace
