// The ticket checker window: its tickets, the check against the shown draw, the draw browsing, the
// range check and the opener.
#include "tickets/ticket_checker_window.h"

#include "mainwindow/main_window.h"
#include "ticket_window_fixture.h"

namespace {

using ticketstest::ArchiveDraw;

class TicketWindowTest : public ticketstest::TicketWindowFixture {
 protected:
  // Opens the window from the main window, on the last draw.
  void Open() { Click(*app->Form1->BitBtn24); }
  void Search(const std::string& text) {
    User([&] { w->Edit7->UserType(text); });
  }
};

TEST_F(TicketWindowTest, TypingFillsTicketsAndEnablesTheCommands) {
  EXPECT_FALSE(w->BitBtn5->Enabled);
  TypeTicket(3, {" "});
  EXPECT_EQ(w->TicketLabel(3)->Font.Color, ui::clYellow);
  EXPECT_EQ(w->TicketLabel(2)->Font.Color, ui::clWhite);
  EXPECT_EQ(w->Label1->Caption, "Schede Compilate: 1");
  EXPECT_EQ(w->Label52->Caption, "Stampa le 1 Schede");
  for (ui::Control* c : std::vector<ui::Control*>{w->BitBtn5, w->BitBtn11, w->BitBtn10, w->BitBtn6, w->Edit2}) {
    EXPECT_TRUE(c->Enabled) << c->Name;
  }
  TypeTicket(3, {""});
  EXPECT_EQ(w->Label2->Caption, "Schede Compilate: 0");
  EXPECT_FALSE(w->BitBtn5->Enabled);

  // A sixth number alone: the checks only.
  User([&] { w->TicketEdit(7, 6)->UserType("12"); });
  EXPECT_EQ(w->TicketLabel(7)->Font.Color, ui::clWhite);
  EXPECT_TRUE(w->BitBtn5->Enabled);
  EXPECT_TRUE(w->BitBtn11->Enabled);
  EXPECT_FALSE(w->BitBtn10->Enabled);
  EXPECT_FALSE(w->BitBtn6->Enabled);

  for (int k = 1; k <= 20; ++k) TypeTicket(k, {"1"});
  EXPECT_EQ(w->Label1->Caption, "Schede Compilate: 20");
  EXPECT_EQ(w->FindControl("n100a"), w->TicketEdit(20, 6));
  EXPECT_EQ(w->FindControl("n55"), w->TicketEdit(11, 5));
}

TEST_F(TicketWindowTest, TheOpenerShowsTheLastDrawAndKeepsEarlierResults) {
  User([&] { app->Form1->Edit7->UserType("3"); });
  TypeTicket(1, {"19", "20", "21"});  // three of draw 4
  Open();
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(w->tot->Caption, "30");
  EXPECT_EQ(app->Form1->tot->Caption, "30");
  EXPECT_EQ(w->numer1->Text(), std::to_string(ArchiveDraw(30).N[0]));
  EXPECT_EQ(w->Edit1->Text(), "20");
  EXPECT_EQ(w->Edit3->Text(), "30");
  Search("4");
  EXPECT_EQ(w->DrawClassCounts[tickets::kTre], 1);
  Open();
  EXPECT_EQ(w->tot->Caption, "30");
  EXPECT_EQ(Result().front(), "Risultati Ottenuti alla Estrazione 4");  // until the next check
}

TEST_F(TicketWindowTest, CalcolaCountsMarksAndWritesTheResult) {
  Open();
  const Draw d = ArchiveDraw(30);
  auto n = [&d](int i) { return std::to_string(d.N[static_cast<std::size_t>(i)]); };
  const std::string jolly = std::to_string(d.Jolly);
  TypeTicket(1, {n(0), n(1), n(2), n(3), n(4), jolly});  // five and the Jolly
  TypeTicket(2, {n(0), n(1), "0", "", "", jolly});       // two and the Jolly
  TypeTicket(3, {"0" + n(5).substr(n(5).size() - 1), n(1), n(2)});
  Click(*w->BitBtn5);

  EXPECT_EQ(w->DrawClassCounts[tickets::kTre], 10);
  EXPECT_EQ(w->DrawClassCounts[tickets::kQuattro], 5);
  EXPECT_EQ(w->DrawClassCounts[tickets::kCinque], 1);
  EXPECT_EQ(w->DrawClassCounts[tickets::kCinquePiu1], 1);
  EXPECT_EQ(w->DrawClassCounts[tickets::kSei], 0);
  const std::vector<std::string> expected = {"Risultati Ottenuti alla Estrazione 30",
                                             "",
                                             "",
                                             "Totale Tre= 10",
                                             "Totale Quattro= 5",
                                             "Totale Cinque= 1",
                                             "Totale Cinque+1= 1",
                                             "Totale Sei= 0"};
  EXPECT_EQ(Result(), expected);
  EXPECT_EQ(w->memo1->Runs().back().font.Color, ui::clRed);  // Sei: 0

  EXPECT_TRUE(w->Image1->Visible);
  EXPECT_TRUE(w->Image3->Visible);
  EXPECT_FALSE(w->Image4->Visible);
  EXPECT_EQ(w->TicketEdit(1, 1)->Color, ui::clLime);
  EXPECT_EQ(w->TicketEdit(1, 6)->Color, ui::clFuchsia);
  EXPECT_EQ(w->numer1->Color, ui::clLime);
  EXPECT_EQ(w->numer6->Color, ui::clWindow);
  EXPECT_EQ(w->numer7->Color, ui::clFuchsia);
  EXPECT_EQ(w->TicketEdit(2, 1)->Color, ui::clYellow);  // the losing ticket
  EXPECT_EQ(w->TicketEdit(2, 6)->Color, ui::clYellow);
  EXPECT_EQ(w->TicketEdit(2, 3)->Text(), "");  // "0" is emptied
  EXPECT_EQ(w->TicketEdit(2, 4)->Text(), "");  // an empty edit stays empty
}

TEST_F(TicketWindowTest, ATicketThatIsNoNumberStopsTheCheckBeforeAnyEditChanges) {
  Open();
  TypeTicket(1, {"5", "x", "", "0"});
  TypeTicket(4, {"7"});
  Click(*w->BitBtn5);
  EXPECT_EQ(Messages(), std::vector<std::string>{"'x' is not a valid integer value"});
  EXPECT_EQ(Ticket(1), (std::vector<std::string>{"5", "x", "", "0", "", ""}));
  EXPECT_EQ(w->TicketEdit(4, 2)->Text(), "");
  EXPECT_TRUE(Result().empty());
  EXPECT_TRUE(w->Image2->Visible);
}

TEST_F(TicketWindowTest, BrowsingMovesTheMainWindowAndChecksEveryDraw) {
  Open();
  TypeTicket(1, {"19", "20", "21"});  // three of draw 4
  Click(*w->BitBtn3);
  EXPECT_EQ(w->tot->Caption, "1");
  Click(*w->BitBtn1);  // before draw 1: the main window says so, the same draw is checked again
  EXPECT_EQ(Messages(), std::vector<std::string>{"Nessuna estrazione precedente"});
  EXPECT_EQ(Result().front(), "Risultati Ottenuti alla Estrazione 1");
  Click(*w->BitBtn2);
  Click(*w->BitBtn2);
  Click(*w->BitBtn2);
  EXPECT_EQ(app->Form1->tot->Caption, "4");
  EXPECT_EQ(w->DrawClassCounts[tickets::kTre], 1);

  // A move made on the main window is where the next step starts from.
  User([&] { app->Form1->BitBtn4->UserClick(); });
  Click(*w->BitBtn1);
  EXPECT_EQ(w->tot->Caption, "29");
  Click(*w->BitBtn4);
  EXPECT_EQ(w->tot->Caption, "30");
}

TEST_F(TicketWindowTest, TheSearchFieldShowsAndChecksTheNamedDraw) {
  Open();
  Search("12");
  EXPECT_EQ(w->tot->Caption, "12");
  EXPECT_TRUE(w->SpeedButton1->Visible);
  Search("");
  EXPECT_FALSE(w->SpeedButton1->Visible);
  EXPECT_EQ(w->tot->Caption, "12");

  Search("99");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Estrazione non esistente"});
  EXPECT_EQ(w->tot->Caption, "30");
  EXPECT_EQ(Result().front(), "Risultati Ottenuti alla Estrazione 30");

  w->memo1->Lines.Clear();
  Search("9a");
  EXPECT_EQ(Messages().back(), "'9a' is not a valid integer value");
  EXPECT_EQ(w->tot->Caption, "30");
  EXPECT_TRUE(Result().empty());  // no check

  // "Aggiorna" shows the named draw again after a move elsewhere, also for "1".
  Search("1");
  Click(*app->Form1->BitBtn4);
  Click(*w->SpeedButton1);
  EXPECT_EQ(w->tot->Caption, "1");
  EXPECT_EQ(app->Form1->tot->Caption, "1");
}

// Combinations of `m` main hits, `jolly` beside them: the classes counted by hand.
tickets::ClassCounts ByHand(int m, bool jolly) {
  auto choose = [](int n, int k) {
    if (k > n) return 0;
    int r = 1;
    for (int i = 0; i < k; ++i) r = r * (n - i) / (i + 1);
    return r;
  };
  tickets::ClassCounts c{};
  c[tickets::kTre] = choose(m, 3);
  c[tickets::kQuattro] = choose(m, 4);
  c[tickets::kCinque] = choose(m, 5);
  c[tickets::kCinquePiu1] = m == 5 && jolly ? 1 : 0;
  c[tickets::kSei] = m == 6 ? 1 : 0;
  return c;
}

TEST_F(TicketWindowTest, VaiAddsUpTheRangeAsADirectCountDoes) {
  Open();
  const std::vector<std::vector<int>> tickets = {
      {7, 8, 9, 10, 11, 53},     // draws 2 and 17 (the same draw): five and the Jolly
      {1, 2, 3, 4, 5, 6},        // draws 1 and 16: six
      {19, 20, 21, 22, 50, 51},  // draws 4 and 19: four; draws 9 and 24: two
      {30, 40, 50, 60, 70, 80},
  };
  for (std::size_t k = 0; k < tickets.size(); ++k) {
    std::vector<std::string> texts;
    for (int n : tickets[k]) texts.push_back(std::to_string(n));
    TypeTicket(static_cast<int>(k) + 1, texts);
  }
  User([&] { w->Edit1->UserType("2"); });
  User([&] { w->Edit3->UserType("24"); });
  Click(*w->BitBtn11);

  tickets::ClassCounts totals{};
  std::array<std::vector<std::string>, 5> lists;
  for (int d = 2; d <= 24; ++d) {
    const Draw draw = ArchiveDraw(d);
    tickets::ClassCounts inDraw{};
    for (const auto& t : tickets) {
      int m = 0;
      for (int n : draw.N) m += std::count(t.begin(), t.end(), n) > 0 ? 1 : 0;
      const bool jolly = std::count(t.begin(), t.end(), draw.Jolly) > 0;
      const tickets::ClassCounts c = ByHand(m, jolly);
      for (int i = 0; i < 5; ++i) inDraw[i] += c[i];
    }
    for (int i = 0; i < 5; ++i) {
      totals[i] += inDraw[i];
      if (inDraw[i] != 0) lists[i].push_back(std::to_string(d));
    }
  }
  EXPECT_EQ(w->RangeClassTotals, totals);
  EXPECT_EQ(totals[tickets::kSei], 1);
  EXPECT_EQ(totals[tickets::kCinquePiu1], 2);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(w->ClassList(static_cast<tickets::WinClass>(i))->Items.Lines(), lists[i]) << i;
  }
  EXPECT_EQ(w->ComboBox4->Text(), "19");

  const std::vector<std::string> summary = {"Risultati Ottenuti dalla Estr. 2",
                                            "alla Estr. 24",
                                            "",
                                            "Totale Tre= " + std::to_string(totals[tickets::kTre]),
                                            "Totale Quattro= " + std::to_string(totals[tickets::kQuattro]),
                                            "Totale Cinque= " + std::to_string(totals[tickets::kCinque]),
                                            "Totale Cinque+1= 2",
                                            "Totale Sei= 1"};
  EXPECT_EQ(Result(), summary);
  // The window ends on the draw after the range, checked; the gauge is back at 0.
  EXPECT_EQ(w->tot->Caption, "25");
  EXPECT_EQ(app->Form1->tot->Caption, "25");
  EXPECT_EQ(w->Gauge2->Progress, 0);
  EXPECT_TRUE(Messages().empty());

  // Choosing a draw from a list shows it, checked; the totals and lists stay.
  ASSERT_EQ(w->ComboBox4->Items.Lines(), (std::vector<std::string>{"2", "4", "16", "17", "19"}));
  User([&] { w->ComboBox4->UserSelect(4); });
  EXPECT_EQ(w->tot->Caption, "19");
  EXPECT_EQ(Result().front(), "Risultati Ottenuti alla Estrazione 19");
  EXPECT_EQ(w->DrawClassCounts[tickets::kQuattro], 1);
  EXPECT_EQ(w->RangeClassTotals, totals);
}

TEST_F(TicketWindowTest, VaiStaysWithinTheArchive) {
  Open();
  TypeTicket(1, {"85", "86", "87"});  // draws 15 and 30
  User([&] { w->Edit1->UserType("28"); });
  User([&] { w->Edit3->UserType("500"); });
  Click(*w->BitBtn11);
  EXPECT_EQ(w->ComboBox3->Items.Lines(), std::vector<std::string>{"30"});
  EXPECT_EQ(w->tot->Caption, "30");
  EXPECT_EQ(Result()[1], "alla Estr. 500");
  EXPECT_TRUE(Messages().empty());

  // A start below 1 reads as draw 1.
  User([&] { w->Edit1->UserType("-3"); });
  User([&] { w->Edit3->UserType("15"); });
  Click(*w->BitBtn11);
  EXPECT_EQ(w->ComboBox3->Items.Lines(), std::vector<std::string>{"15"});
  EXPECT_EQ(w->tot->Caption, "16");
}

// A range "Vai!" can't check, after a range that filled every list: the lists and totals are emptied
// first, and the start draw is shown and checked before the end is looked at. An end one below the start
// sums up zeros; further back the range is refused with a message and no summary. A start that is no number
// ends the check in the search, before any move.
TEST_F(TicketWindowTest, VaiEmptiesTheListsAndShowsTheStartDrawBeforeARangeItCantCheck) {
  const std::string refused = "Attenzione: l'estrazione di arrivo non può precedere quella di partenza.";
  struct Case {
    const char* start;
    const char* end;
    const char* shown;                 // the draw the window ends on
    tickets::ClassCounts shownCounts;  // what the tickets win in it
    std::vector<std::string> messages;
    std::string result;  // the first line left in the result box
  };
  const tickets::ClassCounts draw17 = ByHand(5, true);
  tickets::ClassCounts draw30{};
  draw30[tickets::kTre] = 1;
  const tickets::ClassCounts draw1 = ByHand(6, false);
  const std::string shown17 = "Risultati Ottenuti alla Estrazione 17";
  const std::string shown30 = "Risultati Ottenuti alla Estrazione 30";
  const std::string earlierSummary = "Risultati Ottenuti dalla Estr. 1";
  const std::vector<Case> cases = {
      {"17", "16", "17", draw17, {}, "Risultati Ottenuti dalla Estr. 17"},
      {"17", "15", "17", draw17, {refused}, shown17},
      {"17", "1", "17", draw17, {refused}, shown17},
      {"17", "-2147483648", "17", draw17, {refused}, shown17},
      // The start is searched as typed: past the archive the main window says so for each write of it.
      {"40", "10", "30", draw30, {"Estrazione non esistente", "Estrazione non esistente", refused}, shown30},
      {"17", "x", "17", draw17, {"'x' is not a valid integer value"}, shown17},
      {"1a", "10", "30", draw30, {"'1a' is not a valid integer value"}, earlierSummary},
      // An empty start moves nothing in the search: "Aggiorna" stays on draw 1, and the conversion ends it.
      {"", "10", "1", draw1, {"'' is not a valid integer value"}, "Risultati Ottenuti alla Estrazione 1"},
  };
  Open();
  TypeTicket(1, {"7", "8", "9", "10", "11", "53"});  // draws 2 and 17: five and the Jolly
  TypeTicket(2, {"1", "2", "3", "4", "5", "6"});     // draws 1 and 16: six
  TypeTicket(3, {"85", "86", "87"});                 // draws 15 and 30: three
  const tickets::ClassCounts none{};

  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " to " + c.end);
    User([&] { w->Edit1->UserType("1"); });
    User([&] { w->Edit3->UserType("29"); });
    Click(*w->BitBtn11);
    for (int i = 0; i < 5; ++i) ASSERT_GT(w->ClassList(static_cast<tickets::WinClass>(i))->Items.Count(), 0) << i;
    ASSERT_EQ(w->tot->Caption, "30");
    const std::size_t before = Messages().size();

    User([&] { w->Edit1->UserType(c.start); });
    User([&] { w->Edit3->UserType(c.end); });
    Click(*w->BitBtn11);

    const std::vector<std::string> all = Messages();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.messages);
    // The range error and the conversion errors are the platform's: error boxes.
    const auto& shown = services.dialogs.messages;
    if (!c.messages.empty() && c.messages.back() != "Estrazione non esistente") {
      EXPECT_EQ(shown.back().icon, ui::MsgIcon::Error);
    }
    for (int i = 0; i < 5; ++i) {
      const ui::ComboBox& list = *w->ClassList(static_cast<tickets::WinClass>(i));
      EXPECT_EQ(list.Items.Count(), 0) << i;
      EXPECT_EQ(list.Text(), "") << i;
    }
    EXPECT_EQ(w->RangeClassTotals, none);
    EXPECT_EQ(w->tot->Caption, c.shown);
    EXPECT_EQ(app->Form1->tot->Caption, c.shown);
    EXPECT_EQ(w->DrawClassCounts, c.shownCounts);
    EXPECT_EQ(w->Gauge2->Progress, 0);
    ASSERT_FALSE(Result().empty());
    EXPECT_EQ(Result().front(), c.result);
  }
}

// A ticket that is no number ends "Vai!" in the check of the first draw its search shows, after the lists
// and totals were emptied: the start draw, or draw 1 where "Aggiorna" passes through it first because
// the search field already holds the start. The check has emptied the result box and left no marks.
TEST_F(TicketWindowTest, VaiWithATicketThatIsNoNumberEndsInTheCheckOfTheDrawItShows) {
  struct Case {
    const char* start;
    const char* searchBefore;  // what the search field holds from the range before
    const char* shown;
  };
  Open();
  TypeTicket(1, {"7", "8", "9", "10", "11", "53"});  // draws 2 and 17
  TypeTicket(2, {"1", "2", "3", "4", "5", "6"});     // draws 1 and 16
  const tickets::ClassCounts none{};
  for (const Case& c : {Case{"17", "1", "17"}, Case{"1", "1", "1"}, Case{"16", "16", "1"}}) {
    SCOPED_TRACE(std::string(c.start) + " after " + c.searchBefore);
    TypeTicket(4, {""});
    User([&] { w->Edit1->UserType(c.searchBefore); });
    User([&] { w->Edit3->UserType("29"); });
    Click(*w->BitBtn11);
    ASSERT_GT(w->ComboBox2->Items.Count() + w->ComboBox5->Items.Count(), 0);
    ASSERT_EQ(w->Edit7->Text(), c.searchBefore);
    ASSERT_EQ(w->tot->Caption, "30");
    TypeTicket(4, {"parola"});
    User([&] { w->Edit1->UserType(c.start); });
    services.dialogs.messages.clear();
    Click(*w->BitBtn11);

    EXPECT_EQ(Messages(), std::vector<std::string>{"'parola' is not a valid integer value"});
    EXPECT_EQ(services.dialogs.messages.back().icon, ui::MsgIcon::Error);
    EXPECT_EQ(w->tot->Caption, c.shown);
    EXPECT_EQ(app->Form1->tot->Caption, c.shown);
    EXPECT_TRUE(Result().empty());
    EXPECT_EQ(w->DrawClassCounts, none);
    EXPECT_EQ(w->RangeClassTotals, none);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w->ClassList(static_cast<tickets::WinClass>(i))->Items.Count(), 0) << i;
    EXPECT_TRUE(w->Image2->Visible);
    EXPECT_EQ(w->TicketEdit(1, 1)->Color, ui::clWindow);
    EXPECT_EQ(w->numer1->Color, ui::clWindow);
    EXPECT_EQ(w->Gauge2->Progress, 0);
  }
}

TEST_F(TicketWindowTest, PulisciTuttoEmptiesEverythingButTheDrawAndTheRange) {
  Open();
  TypeTicket(1, {"85", "86", "87"});
  User([&] { w->Edit1->UserType("14"); });
  Click(*w->BitBtn11);
  w->Caption = "Controlla se hai vinto - File Aperto: x.sch";
  Click(*w->BitBtn8);
  EXPECT_EQ(Ticket(1), std::vector<std::string>(6, ""));
  EXPECT_TRUE(Result().empty());
  EXPECT_EQ(w->ComboBox3->Items.Count(), 0);
  EXPECT_EQ(w->ComboBox3->Text(), "");
  EXPECT_EQ(w->richedit1->Lines.Count(), 18);
  EXPECT_EQ(w->richedit1->Lines[1], "C");
  EXPECT_EQ(w->Caption, "Zandoria - Controllo Vincite Schede");
  EXPECT_EQ(w->numer1->Color, ui::clWindow);
  EXPECT_EQ(w->Edit1->Text(), "14");
  EXPECT_EQ(w->tot->Caption, "30");
  EXPECT_FALSE(w->BitBtn5->Enabled);
}

TEST_F(TicketWindowTest, HelpShowsItsTextInAPlainBox) {
  Click(*w->BitBtn7);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("Compila da 1 a 20 schede con 6 numeri ognuna e clicca il pulsante 'Calcola'.  Ti", 0),
            0u);
  EXPECT_EQ(services.dialogs.messages.back().icon, ui::MsgIcon::None);
}

}  // namespace
