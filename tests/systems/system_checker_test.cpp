// The system checker: the check of one column, the hand-over, the moves between tickets, the check
// of all tickets and the builder's hand-over.
#include <gtest/gtest.h>

#include "mainwindow/main_window.h"
#include "statistics/analysis_fixture.h"
#include "systems/crossword_window.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_hand_overs.h"
#include "systems/system_check.h"
#include "systems/system_check_hand_over.h"
#include "systems/system_checker_window.h"
#include "tickets/ticket_checker_window.h"

namespace {

using tickets::ClassCounts;

// The increments by hits (the Jolly counted among them) and Jolly, in the order Sei, Tre, Quattro,
// Cinque, Cinque+1.
struct ClassRow {
  int hits;
  bool jolly;
  ClassCounts expected;
};

TEST(SystemCheck, ClassIncrementsFollowTheHitsAndTheJolly) {
  // A ticket with h drawn numbers wins every smaller class as often as it can be formed: six give
  // 20 Tre, 15 Quattro and 6 Cinque. The Jolly is first taken off the hits, so five with the Jolly
  // count as four plain ones, 4 Tre and 1 Quattro. Only six with the Jolly add a Cinque+1.
  const ClassRow rows[] = {
      {2, false, {0, 0, 0, 0, 0}}, {3, false, {0, 1, 0, 0, 0}},   {3, true, {0, 0, 0, 0, 0}},
      {4, false, {0, 4, 1, 0, 0}}, {4, true, {0, 1, 0, 0, 0}},    {5, false, {0, 10, 5, 1, 0}},
      {5, true, {0, 4, 1, 0, 0}},  {6, false, {1, 20, 15, 6, 0}}, {6, true, {0, 10, 5, 1, 1}},
      {7, true, {0, 0, 0, 0, 0}},
  };
  for (const ClassRow& r : rows) {
    EXPECT_EQ(syscheck::SystemTicketClasses({r.hits, r.jolly}), r.expected) << r.hits << (r.jolly ? " J" : "");
  }
}

TEST(SystemCheck, HitsCompareNumbersAsPlainDecimalText) {
  const std::array<std::string, 7> draw = {"5", "12", "05", "47", "61", "88", "9"};
  // 5 matches the "5" box but not the "05" box; the Jolly counts and is flagged.
  const syscheck::TicketHits hits = syscheck::CountTicketHits({5, 12, 9, 1}, draw);
  // 5 and 12 hit drawn numbers, 9 hits the seventh box, which is the Jolly's, and 1 hits nothing.
  EXPECT_EQ(hits.hits, 3);
  EXPECT_TRUE(hits.jolly);
}

TEST(SystemCheck, LinesAndCounts) {
  EXPECT_EQ(syscheck::LinePiece("05 12 33 47 61 88", 0), "05");
  EXPECT_EQ(syscheck::LinePiece("05 12 33 47 61 88", 5), "88");
  // A piece the line doesn't have reads as "0", the same mark that stands for an unused number on
  // a ticket.
  EXPECT_EQ(syscheck::LinePiece("05 12 33 47", 4), "0");
  EXPECT_EQ(syscheck::LinePiece("05 12 33 47 6", 4), "6");
  EXPECT_EQ(syscheck::NonEmptyRowCount({"01", "", "02"}), 2);
  // The count stops at 245, however many rows there are.
  EXPECT_EQ(syscheck::NonEmptyRowCount(std::vector<std::string>(300, "x")), 245);
  // The result has as many lines as asked for. When the source is shorter, empty lines fill it up.
  EXPECT_EQ(syscheck::FirstLines({"a", "b"}, 3), (std::vector<std::string>{"a", "b", ""}));
}

// Draw d (1..30): d, d+10, .. d+50, the Jolly d+60.
Draw ArchiveDraw(int d) { return analysistest::MakeDraw({d, d + 10, d + 20, d + 30, d + 40, d + 50}, d + 60); }

class SystemCheckerTest : public analysistest::AnalysisFixture {
 protected:
  void SetUp() override {
    std::vector<Draw> draws;
    for (int d = 1; d <= 30; ++d) draws.push_back(ArchiveDraw(d));
    Load(draws);
    w = app->Form46.get();
  }
  // Hands `columns` over as the sestine window would, from a list the test keeps.
  int HandOver(const std::vector<std::string>& columns, int computedAt = 4) {
    // The list is kept in the fixture, and the hand-over gets a function that reads it at the time
    // of the call. A test can therefore change `source` later and see whether the window reads its
    // rows again.
    source = columns;
    SystemCheckExport what;
    what.source = kSestineSource;
    what.columns = columns;
    what.sourceLines = [this] { return source; };
    what.systemName = "Sistema Selezionato: 8 numeri in 12 sestine";
    what.computedAtDraw = computedAt;
    int written = 0;
    User([&] { written = ExportToSystemChecker(*app, what); });
    return written;
  }
  void Click(ui::Control& c) {
    User([&] { c.UserClick(); });
  }
  void TypeTicketNumber(const std::string& text) {
    User([&] { w->Edit1->UserType(text); });
  }
  std::vector<std::string> Ticket() const {
    std::vector<std::string> out;
    for (ui::Edit* e : w->TicketEdits()) out.push_back(e->Text());
    return out;
  }
  std::string Result() const { return w->memo1->Text(); }

  // Borrowed from the app, which owns the form. SetUp fills it in once the archive is loaded.
  TForm46* w = nullptr;
  std::vector<std::string> source;
};

// Against draw 5 (5 15 25 35 45 55, Jolly 65).
const std::vector<std::string> kColumns = {
    "05 15 25 35 45 65",  // five and the Jolly
    "05 15 65 01 02 03",  // two and the Jolly: nothing
    "05 15 25 01 02 03",  // three
    "05 15 25 35 45 55",  // six
};

TEST_F(SystemCheckerTest, HandOverShowsTicketOneAtTheNextDraw) {
  EXPECT_EQ(HandOver(kColumns), 4);
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(w->Caption, "Controllo Vincite Sistema Selezionato: 8 numeri in 12 sestine");
  EXPECT_EQ(w->SystemCheckSource, kSestineSource);
  EXPECT_EQ(w->Edit14->Text(), "4");
  EXPECT_EQ(w->richedit1->Lines.Lines()[3], kColumns[3]);
  EXPECT_EQ(w->richedit1->Runs().front().font.Color, ui::clRed);
  EXPECT_TRUE(w->richedit1->Runs().front().font.Bold());
  EXPECT_EQ(w->richedit1->Runs().back().font.Color, ui::clBlack);
  EXPECT_EQ(w->richedit1->SelStart, 0);  // the list shows its start
  EXPECT_EQ(Ticket(), (std::vector<std::string>{"05", "15", "25", "35", "45", "65"}));
  EXPECT_EQ(w->Label43->Caption, "Scheda 1");
  EXPECT_EQ(w->Label23->Caption, "Scheda 1");
  // The system was computed at draw 4, so its check starts at the next one, 5. The main window's
  // count moves along with it.
  EXPECT_EQ(w->tot->Caption, "5");
  EXPECT_EQ(app->Form1->tot->Caption, "5");
  // A column costs half a euro: four make 2 €, seven make 3,5 € and ten make 5 €.
  EXPECT_EQ(w->Label51->Caption, "2 €");
  EXPECT_EQ(w->Label53->Caption, "2 €");
  EXPECT_EQ(Result(),
            "\r\nScheda 1  Totale Tre= 10\r\nScheda 1  Totale Quattro= 5\r\nScheda 1  Totale Cinque= 1\r\n"
            "Scheda 1  Totale Cinque+1= 1\r\nScheda 1  Totale Sei= 0\r\n");
  EXPECT_EQ(w->memo1->Runs()[1].font.Color, ui::Rgb(0, 128, 0));
  // The drawn numbers held red, the ticket's hits yellow, the Jolly fuchsia on both sides.
  EXPECT_EQ(w->numer1->Color, ui::clRed);
  // The sixth drawn number is 55, which ticket 1 doesn't have, so its box stays plain. The
  // ticket's own sixth number is 65, the Jolly, hence fuchsia in n6 and numer7.
  EXPECT_EQ(w->numer6->Color, ui::clWindow);
  EXPECT_EQ(w->numer7->Color, ui::clFuchsia);
  EXPECT_EQ(w->n1->Color, ui::clYellow);
  EXPECT_EQ(w->n6->Color, ui::clFuchsia);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SystemCheckerTest, StartDrawStopsAtTheLastDrawAndCostsKeepDecimals) {
  std::vector<std::string> seven(7, "01 02 03 04 05 06");
  // Draw 30 is the last in the archive. There is no 31 to go on to, so the check starts at 30
  // itself.
  HandOver(seven, 30);
  EXPECT_EQ(w->tot->Caption, "30");
  EXPECT_EQ(w->Edit7->Text(), "30");
  EXPECT_EQ(w->Label51->Caption, "3,5 €");
  // An empty list hands nothing over and returns 0, and the window keeps the seven columns it had.
  EXPECT_EQ(HandOver({}), 0);
  EXPECT_EQ(w->Edit14->Text(), "7");
}

TEST_F(SystemCheckerTest, ArrowsStepThroughTicketsReadAgainFromTheSource) {
  HandOver(kColumns);
  Click(*w->SpeedButton2);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Prima Scheda Già Raggiunta"}));
  Click(*w->SpeedButton1);
  EXPECT_EQ(Ticket(), (std::vector<std::string>{"05", "15", "65", "01", "02", "03"}));
  EXPECT_EQ(w->Label3->Caption, "I Risultati Ottenuti dalla Scheda 2");
  EXPECT_EQ(w->Label43->Caption, "Scheda 2");
  EXPECT_EQ(w->Edit1->Text(), "1");  // the arrows leave it
  EXPECT_NE(Result().find("Scheda 2  Totale Tre= 0"), std::string::npos);
  EXPECT_EQ(w->richedit1->Runs()[1].font.Color, ui::clRed);

  // The sender changed its rows: the next ticket shows them, as many as the count said.
  source = {"01 02 03 04 05 06", "07 08 09 10 11 12", "05 15 25 35 45 55", "13 14 15 16 17 18", "19 20 21 22 23 24"};
  Click(*w->SpeedButton1);
  EXPECT_EQ(Ticket(), (std::vector<std::string>{"05", "15", "25", "35", "45", "55"}));
  EXPECT_EQ(w->richedit1->Lines.Lines().size(), 4u);
  EXPECT_NE(Result().find("Scheda 3  Totale Sei= 1"), std::string::npos);
  Click(*w->SpeedButton1);
  Click(*w->SpeedButton1);
  EXPECT_EQ(Messages().back(), "Ultima Scheda Già Raggiunta");
  // The field counts from zero, so 3 is "Scheda 4". The click past the end leaves it there.
  EXPECT_EQ(w->CurrentSystemTicket, 3);
}

TEST_F(SystemCheckerTest, TicketByNumberRefusesOneOutsideTheList) {
  HandOver(kColumns);
  TypeTicketNumber("3");
  EXPECT_EQ(Ticket(), (std::vector<std::string>{"05", "15", "25", "01", "02", "03"}));
  // The list has four tickets. A refused number changes neither the ticket on view nor the
  // position, and Edit1 goes back to the last number that was accepted.
  TypeTicketNumber("9");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Questa Scheda Non Esiste"}));
  EXPECT_EQ(w->Edit1->Text(), "3");
  // The least int, one less of which overflowed (the sanitizer build catches it).
  TypeTicketNumber("-2147483648");
  EXPECT_EQ(Messages().back(), "Questa Scheda Non Esiste");
  EXPECT_EQ(w->Edit1->Text(), "3");
  EXPECT_EQ(w->CurrentSystemTicket, 2);
  EXPECT_EQ(w->Label43->Caption, "Scheda 3");
  // The ends of the whole numbers are tickets that don't exist either.
  for (const char* typed : {"-2147483648", "2147483647", "0"}) {
    TypeTicketNumber(typed);
    EXPECT_EQ(Messages().back(), "Questa Scheda Non Esiste") << typed;
    EXPECT_EQ(w->CurrentSystemTicket, 2) << typed;
  }
}

TEST_F(SystemCheckerTest, AZeroCutsLaterTicketsToFewerNumbers) {
  HandOver(kColumns);
  // A 0 in the sixth box means that tickets are played with five numbers. The next ticket's row
  // ends in 03, but its sixth box stays at 0.
  User([&] { w->n6->UserType("0"); });
  Click(*w->SpeedButton1);
  EXPECT_EQ(Ticket(), (std::vector<std::string>{"05", "15", "65", "01", "02", "0"}));
  // A draw edit typed with a leading zero matches nothing.
  User([&] { w->numer1->UserType("05"); });
  Click(*w->BitBtn5);
  EXPECT_EQ(w->SystemTicketClassCounts, (ClassCounts{0, 0, 0, 0, 0}));
}

TEST_F(SystemCheckerTest, CheckAllTotalsEachClassAndListsItsTickets) {
  HandOver(kColumns);
  // The second run must give the same figures as the first, which it can do only if totals and
  // lists are emptied before the tickets are added up again.
  for (int run = 0; run < 2; ++run) {
    Click(*w->BitBtn9);
    // Ticket 1 has five and the Jolly and brings 10 Tre, ticket 3 brings 1 and ticket 4, with all
    // six, brings 20, which makes 31. Quattro is 5 + 15 = 20 and Cinque 1 + 6 = 7.
    EXPECT_EQ(w->totterni->Caption, "31");
    EXPECT_EQ(w->totquaterne->Caption, "20");
    EXPECT_EQ(w->totcinquine->Caption, "7");
    EXPECT_EQ(w->totcinquinepiu->Caption, "1");
    // Despite its name this label holds the total of Sei, won here by ticket 4 alone. ComboBox2 is
    // the list that goes with it.
    EXPECT_EQ(w->totambi->Caption, "1");
    EXPECT_EQ(w->ComboBox3->Items.Lines(), (std::vector<std::string>{"1", "3", "4"}));
    EXPECT_EQ(w->ComboBox2->Items.Lines(), (std::vector<std::string>{"4"}));
    EXPECT_EQ(w->ComboBox2->Text(), "Seleziona Scheda");
  }
  EXPECT_FALSE(w->Animate1->Visible);
  EXPECT_FALSE(w->AllSystemTicketsRunning);
  EXPECT_EQ(w->CurrentSystemTicket, 0);
  EXPECT_EQ(w->Label43->Caption, "Scheda 1");
  EXPECT_EQ(w->n1->Color, ui::clYellow);
  EXPECT_TRUE(Messages().empty());

  // A ticket chosen from a list is shown, also when Edit1 already names it.
  User([&] { w->ComboBox2->UserSelect(0); });
  EXPECT_EQ(w->Label43->Caption, "Scheda 4");
  // The arrow moves to ticket 3 but leaves Edit1 at 4. Choosing 4 again therefore doesn't change
  // the text of Edit1, and the ticket has to be shown all the same.
  Click(*w->SpeedButton2);
  User([&] { w->ComboBox2->UserSelect(0); });
  EXPECT_EQ(w->Label43->Caption, "Scheda 4");
}

TEST_F(SystemCheckerTest, OneTicketSystemIsCheckedWithoutAMessage) {
  HandOver({kColumns[3]});
  // With one ticket the first is also the last. The run must end there without stepping on, which
  // would bring up the message about the last ticket.
  Click(*w->BitBtn9);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(w->totambi->Caption, "1");
}

TEST_F(SystemCheckerTest, HandOverIntoTheOpenWindowStartsAtTicketOne) {
  HandOver(std::vector<std::string>(120, "01 02 03 04 05 06"));
  TypeTicketNumber("100");
  EXPECT_EQ(w->CurrentSystemTicket, 99);
  // The position was 99 and the new list has ten rows. It has to go back to 0 with the hand-over,
  // or the window would point beyond the end of the list.
  HandOver(std::vector<std::string>(10, "07 08 09 10 11 12"));
  EXPECT_EQ(w->CurrentSystemTicket, 0);
  EXPECT_EQ(w->Label51->Caption, "5 €");
  Click(*w->SpeedButton1);
  EXPECT_EQ(w->Label43->Caption, "Scheda 2");
  EXPECT_EQ(Ticket(), (std::vector<std::string>{"07", "08", "09", "10", "11", "12"}));
}

TEST_F(SystemCheckerTest, DrawPanelChecksTheShownTicketAgain) {
  HandOver(kColumns);
  Click(*w->BitBtn2);  // draw 6
  EXPECT_EQ(w->tot->Caption, "6");
  EXPECT_EQ(w->SystemTicketClassCounts, (ClassCounts{0, 0, 0, 0, 0}));
  EXPECT_EQ(w->n1->Color, ui::clWindow);
  // In draw 15 the number 65 is an ordinary one and 75 is the Jolly. Ticket 1 therefore has five
  // plain hits, 15 25 35 45 65, which give 10 Tre.
  User([&] { w->Edit7->UserType("15"); });  // 15 25 35 45 55 65, Jolly 75
  EXPECT_EQ(w->tot->Caption, "15");
  EXPECT_EQ(w->SystemTicketClassCounts[tickets::kTre], 10);
  EXPECT_TRUE(w->SpeedButton3->Visible);
}

class BuilderToCheckerTest : public SystemCheckerTest {
 protected:
  Tsistem& B() { return *app->sistem; }
  // Types the numbers into the slots from 1 upwards and presses "Calcola". The columns are
  // computed but not yet confirmed, so a test still has to press "Conferma" before they can be
  // handed over.
  void Develop(const std::vector<std::string>& numbers) {
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      User([&] { B().Slot(static_cast<int>(k) + 1)->UserType(numbers[k]); });
    }
    Click(*B().BitBtn1);
  }
};

TEST_F(BuilderToCheckerTest, GuardsThenHandsTheConfirmedColumns) {
  // The guards come in the order of the user's work: first the columns must be computed, then
  // confirmed. Until both are done the checker stays hidden.
  Click(*B().BitBtn9);
  EXPECT_EQ(Messages().back(), "Attenzione: devi prima calcolare dei numeri tramite il pulsante 'Calcola'.");
  Develop({"5", "15", "25", "35", "45", "55", "1"});
  Click(*B().BitBtn9);
  EXPECT_EQ(Messages().back(),
            "Attenzione: devi prima confermare i numeri calcolati fin'ora cliccando il pulsante 'Conferma'.");
  EXPECT_FALSE(w->Visible);
  Click(*B().BitBtn3);  // "Conferma"
  B().Label50->Caption = "4";
  Click(*B().BitBtn9);
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(w->SystemCheckSource, kBuilderSource);
  EXPECT_EQ(w->Edit14->Text(), "7");
  EXPECT_EQ(w->Label51->Caption, "3,5 €");
  EXPECT_EQ(w->Caption, "Controllo Vincite " + B().Label46->Caption);
  EXPECT_EQ(w->tot->Caption, "5");
  EXPECT_EQ(w->richedit1->Lines.Lines()[0], B().Memo1->Lines.Lines()[0]);
  Click(*w->BitBtn9);
  // Seven numbers give seven columns of six. Only one of them leaves out the 1 and so holds all
  // six numbers of draw 5.
  EXPECT_EQ(w->totambi->Caption, "1");

  // A count that is not a number changes nothing.
  B().Edit14->SetText("x");
  const std::string before = w->richedit1->Text();
  Click(*B().BitBtn9);
  EXPECT_EQ(Messages().back(), "'x' is not a valid integer value");
  EXPECT_EQ(w->richedit1->Text(), before);
}

}  // namespace

namespace {

class SestineHandOverTest : public SystemCheckerTest {
 protected:
  SestineRows Rows(std::vector<std::string> rows, const std::string& computedAt = "4") {
    // The copy has to be made before the move below, which takes the contents out of the
    // parameter. currentRows then reads this copy at each call.
    source = rows;
    SestineRows s;
    s.rows = std::move(rows);
    s.computedAt = computedAt;
    s.systemLabel = "Sistema Selezionato: 8 numeri in 12 sestine";
    s.currentRows = [this] { return source; };
    return s;
  }
  TForm22& T() { return *app->Form22; }
};

TEST_F(SestineHandOverTest, NoRowsGiveTheMessageAndNothingElse) {
  // A list of empty lines counts as no rows at all. Two lists and two checkers give the four
  // messages expected below.
  for (const auto& rows : {std::vector<std::string>{}, std::vector<std::string>{"", ""}}) {
    int a = -1;
    int b = -1;
    User([&] { a = SestineToSystemChecker(*app, Rows(rows)); });
    User([&] { b = SestineToTicketChecker(*app, Rows(rows)); });
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
  }
  EXPECT_EQ(Messages(), std::vector<std::string>(4,
                                                 "Attenzione: devi prima elaborare le schede tramite il pulsante "
                                                 "'Elabora'."));
  EXPECT_FALSE(w->Visible);
  EXPECT_FALSE(T().Visible);
}

TEST_F(SestineHandOverTest, RowsGoToBothCheckersAsTheirCountSays) {
  std::vector<std::string> rows(245, "01 02 03 04 05 06");
  rows[0] = "05 12 33 47 61 88";
  // The count drops to 244, but the rows are not closed up. The first 244 lines go across with the
  // gap at index 2, and the last row is left out.
  rows[2] = "";  // one empty line: one row fewer, the first lines still go
  int count = 0;
  User([&] { count = SestineToSystemChecker(*app, Rows(rows, "30")); });
  EXPECT_EQ(count, 244);
  EXPECT_EQ(w->Edit14->Text(), "244");
  EXPECT_EQ(w->richedit1->Lines.Lines()[2], "");
  EXPECT_EQ(w->richedit1->Lines.Lines()[243], "01 02 03 04 05 06");
  EXPECT_EQ(Ticket(), (std::vector<std::string>{"05", "12", "33", "47", "61", "88"}));
  EXPECT_EQ(w->tot->Caption, "30");
  EXPECT_EQ(w->SystemCheckSource, kSestineSource);

  User([&] { count = SestineToTicketChecker(*app, Rows(rows, "30")); });
  EXPECT_EQ(count, 244);
  EXPECT_TRUE(T().Visible);
  EXPECT_EQ(T().Edit14->Text(), "244");
  EXPECT_TRUE(T().BitBtn13->Enabled);
  // The ticket checker takes the numbers without their leading zero, while the system checker
  // above keeps "05" as it stands in the row.
  EXPECT_EQ(T().TicketEdit(1, 1)->Text(), "5");
  EXPECT_EQ(T().TicketEdit(1, 6)->Text(), "88");
  EXPECT_EQ(T().TicketEdit(3, 1)->Text(), "");
  EXPECT_EQ(T().tot->Caption, "30");
}

TEST_F(SestineHandOverTest, TenRowsFillTenTicketsAndADrawThatIsNoNumberChangesNothing) {
  const std::vector<std::string> rows(10, "07 08 09 10 11 12");
  // Fills twenty tickets first, so that the ten rows sent next have something to clear: ticket 11
  // must be empty afterwards and not still show 01 02 03.
  User([&] { SestineToTicketChecker(*app, Rows(std::vector<std::string>(20, "01 02 03 04 05 06"))); });
  EXPECT_FALSE(T().BitBtn13->Enabled);
  EXPECT_EQ(T().TicketEdit(20, 1)->Text(), "1");
  User([&] { SestineToTicketChecker(*app, Rows(rows)); });
  EXPECT_EQ(T().TicketEdit(10, 1)->Text(), "7");
  EXPECT_EQ(T().TicketEdit(11, 1)->Text(), "");
  EXPECT_EQ(T().tot->Caption, "5");

  User([&] { SestineToSystemChecker(*app, Rows(rows, "x")); });
  EXPECT_EQ(Messages().back(), "'x' is not a valid integer value");
  EXPECT_FALSE(w->Visible);
  EXPECT_EQ(w->Edit14->Text(), "0");
}

}  // namespace

namespace {

// Whichever window hands the next system over, the wins of the system checked before go with it.
TEST_F(SystemCheckerTest, ANewSystemFromAnySenderClearsTheTotalsAndListsOfTheOneBefore) {
  const struct {
    const char* sender;
    std::function<void()> handOver;
  } senders[] = {
      {"builder",
       [&] {
         Tsistem& b = *app->sistem;
         for (int n : {70, 71, 72, 73, 74, 75, 76}) Click(*b.GridButton(n));
         Click(*b.BitBtn1);  // "Calcola"
         Click(*b.BitBtn3);  // "Conferma"
         Click(*b.BitBtn9);
       }},
      {"sestine",
       [&] {
         SestineRows rows;
         rows.rows = std::vector<std::string>(175, "70 71 72 73 74 75");
         rows.computedAt = "4";
         rows.systemLabel = "Sistema Selezionato: 32 numeri in 50 sestine";
         // The function carries its own copy of the rows, so it can still be called after this
         // local has gone.
         rows.currentRows = [rows] { return rows.rows; };
         User([&] { SestineToSystemChecker(*app, rows); });
       }},
      {"crossword",
       [&] {
         TForm55& c = *app->Form55;
         User([&] { c.ComboBox2->UserSelect(c.ComboBox2->Items.IndexOf("6")); });
         for (int r = 1; r <= 6; ++r) {
           Click(*c.RowBox(r));
           // Row r gets 10(r - 1) + 1 to 10(r - 1) + 6: row 1 has 1 to 6 and row 6 has 51 to 56,
           // so no number appears twice.
           for (int k = 1; k <= 6; ++k) Click(*c.PadButton(10 * (r - 1) + k));
         }
         Click(*c.BitBtn2);
         Click(*c.BitBtn9);
       }},
  };
  for (const auto& s : senders) {
    SCOPED_TRACE(s.sender);
    // Each sender starts from a checked system with wins in its totals. Without that, zeros at the
    // end would prove nothing.
    HandOver(kColumns);
    Click(*w->BitBtn9);
    ASSERT_EQ(w->totterni->Caption, "31");
    const std::string before = w->Caption;
    s.handOver();
    // The new caption shows that the hand-over really took place. If the sender had been refused,
    // the old totals would still be there for another reason.
    ASSERT_NE(w->Caption, before);
    for (int c = 0; c < tickets::kWinClassCount; ++c) {
      const auto wc = static_cast<tickets::WinClass>(c);
      EXPECT_EQ(w->ClassTotal(wc)->Caption, "0") << c;
      EXPECT_TRUE(w->ClassList(wc)->Items.Lines().empty()) << c;
      EXPECT_EQ(w->ClassList(wc)->Text(), "") << c;
    }
    EXPECT_EQ(w->SystemClassTotals, (ClassCounts{0, 0, 0, 0, 0}));
  }
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
