// The ticket checker through its real widgets: tickets typed, checked against the shown draw and
// over a range, a handed-over list paged.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "app_front_fixture.h"
#include "mainwindow/main_window.h"
#include "systems/reduced_system_window.h"
#include "tickets/ticket_hand_over.h"
#include "tickets/ticket_window_fixture.h"

namespace {

// Enters input through TypeInto and Press, then reads results in two places: the program's own
// controls, reached through w, and the Qt widgets that W<> finds for them. SetUp runs the ticket
// fixture first, because the click that follows needs its app and main window. Each test then goes
// on in one sequence where later checks rest on earlier presses, so steps can't be reordered
// freely.
class TicketCheckerQtTest : public qttest::AppFrontFixture<ticketstest::TicketWindowFixture> {
 protected:
  void SetUp() override {
    TicketWindowFixture::SetUp();
    User([&] { app->Form1->BitBtn24->Click(); });
  }
};

TEST_F(TicketCheckerQtTest, TicketsTypedAreCheckedAgainstTheShownDrawAndOverARange) {
  TypeInto(*w->TicketEdit(1, 1), QStringLiteral("85"));
  TypeInto(*w->TicketEdit(1, 2), QStringLiteral("86"));
  TypeInto(*w->TicketEdit(1, 3), QStringLiteral("87"));
  EXPECT_EQ(w->Label1->Caption, "Schede Compilate: 1");
  Press(*w->BitBtn5);
  EXPECT_EQ(w->DrawClassCounts[tickets::kTre], 1);
  EXPECT_EQ(w->TicketEdit(1, 1)->Color, ui::clLime);

  TypeInto(*w->Edit1, QStringLiteral("10"));
  TypeInto(*w->Edit3, QStringLiteral("20"));
  Press(*w->BitBtn11);
  EXPECT_EQ(w->memo1->Lines[0], "Risultati Ottenuti dalla Estr. 10");
  // Draw 15 is the one draw between 10 and 20 that the list holds for the ticket 85 86 87. The
  // next line checks that the real combo box also selects it.
  EXPECT_EQ(w->ComboBox3->Items.Lines(), std::vector<std::string>{"15"});
  EXPECT_EQ(W<QComboBox>(*w->ComboBox3)->currentText(), QStringLiteral("15"));
  // The draw box ends one past the range's end, 20 + 1 = 21, and the press of BitBtn1 below takes
  // it back to 20.
  EXPECT_EQ(w->tot->Caption, "21");

  Press(*w->BitBtn1);
  EXPECT_EQ(w->tot->Caption, "20");
  TypeInto(*w->Edit7, QStringLiteral("30"));
  EXPECT_EQ(w->tot->Caption, "30");
  EXPECT_EQ(w->memo1->Lines[0], "Risultati Ottenuti alla Estrazione 30");
}

TEST_F(TicketCheckerQtTest, AListReceivedFromTheBuilderPages) {
  std::vector<std::string> lines;
  // The zero is put before one-digit numbers, so the first line is "01 40 41 42 43 44"; the ticket
  // field at the end still reads "1".
  for (int i = 1; i <= 25; ++i) lines.push_back((i < 10 ? "0" : "") + std::to_string(i) + " 40 41 42 43 44");
  User([&] { ExportToTicketChecker(*app, lines, 10); });
  EXPECT_EQ(W<QLineEdit>(*w->Edit14)->text(), QStringLiteral("25"));
  Press(*w->BitBtn13);
  EXPECT_EQ(w->TicketEdit(5, 1)->Text(), "25");
  EXPECT_EQ(w->Label30->Caption, "21 - 40");
  EXPECT_FALSE(W<QAbstractButton>(*w->BitBtn13)->isEnabled());
  Press(*w->BitBtn12);
  EXPECT_EQ(W<QLineEdit>(*w->TicketEdit(1, 1))->text(), QStringLiteral("1"));
}

// After an opened file and a range check, the builder's columns arrive alone: the caption names
// no file, the list and count are the builder's, the range lists are empty.
TEST_F(TicketCheckerQtTest, ABuildersListReplacesAnOpenedFileAndItsResults) {
  TypeInto(*w->TicketEdit(1, 1), QStringLiteral("1"));
  TypeInto(*w->TicketEdit(1, 2), QStringLiteral("2"));
  TypeInto(*w->TicketEdit(1, 3), QStringLiteral("3"));
  TypeInto(*w->Edit2, QStringLiteral("prova"));
  Press(*w->BitBtn10);
  // The answers to the question and to the file dialog are queued before the press that uses them.
  services.dialogs.answers = {ui::Answer::Yes};
  services.files.openAnswers = {(dir.path() / "files" / "prova.sch").string()};
  Press(*w->BitBtn9);
  front->Sync();
  ASSERT_EQ(front->WindowOf(*w)->windowTitle(), QStringLiteral("Controlla se hai vinto - File Aperto: prova.sch"));
  TypeInto(*w->Edit1, QStringLiteral("1"));
  TypeInto(*w->Edit3, QStringLiteral("5"));
  Press(*w->BitBtn11);  // "Vai!"
  // These two ASSERTs make sure that there is a file name and a range result to lose; without them
  // the final checks could pass on a window that never had either.
  ASSERT_EQ(W<QComboBox>(*w->ComboBox3)->count(), 1);

  Tsistem& b = *app->sistem;
  User([&] { b.Show(); });
  for (int n : {40, 41, 42, 43, 44, 45, 46}) User([&] { b.GridButton(n)->Click(); });
  Press(*b.BitBtn1);  // "Calcola"
  Press(*b.BitBtn3);  // "Conferma"
  Press(*b.BitBtn11);
  front->Sync();
  EXPECT_EQ(front->WindowOf(*w)->windowTitle(), QStringLiteral("Zandoria - Controllo Vincite Schede"));
  EXPECT_EQ(W<QLineEdit>(*w->Edit14)->text(), QStringLiteral("7"));
  // Seven lines match the number of sixes that seven numbers can form.
  EXPECT_EQ(w->richedit1->Lines.Count(), 7);
  EXPECT_EQ(W<QComboBox>(*w->ComboBox3)->count(), 0);
}

}  // namespace
