// Ticket lists handed to the ticket checker and their pages; the weekly best's tickets.
#include "tickets/ticket_hand_over.h"

#include <functional>

#include "mainwindow/main_window.h"
#include "systems/reduced_system_window.h"
#include "ticket_window_fixture.h"
#include "tickets/ticket_checker_window.h"

namespace {

// `count` columns "01 02 03 04 05 06", "02 03 ...": column i starts at i.
std::vector<std::string> Columns(int count) {
  std::vector<std::string> out;
  for (int i = 1; i <= count; ++i) {
    std::string line;
    for (int p = 0; p < 6; ++p) {
      const int n = (i + p - 1) % 90 + 1;
      line += (p ? " " : "") + std::string(n < 10 ? "0" : "") + std::to_string(n);
    }
    out.push_back(line);
  }
  return out;
}

class TicketListTest : public ticketstest::TicketWindowFixture {
 protected:
  std::vector<int> RedLines() const {
    std::vector<int> red;
    int line = 0;
    for (const ui::TextRun& run : w->richedit1->Runs()) {
      const int lines = static_cast<int>(std::count(run.text.begin(), run.text.end(), '\n'));
      if (run.font.Color == ui::clRed) {
        for (int i = 0; i < lines; ++i) red.push_back(line + i);
      }
      line += lines;
    }
    return red;
  }
  std::vector<int> Range(int from, int to) const {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
  }
  std::string Page() const { return w->Label30->Caption; }
};

TEST_F(TicketListTest, AHandedOverListFillsThePageAndStartsAfterTheSendersDraw) {
  TypeTicket(20, {"44"});
  ExportToTicketChecker(*app, Columns(25), 11);
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(w->Edit14->Text(), "25");
  EXPECT_EQ(w->richedit1->Lines.Count(), 25);
  EXPECT_EQ(RedLines(), Range(0, 19));
  EXPECT_EQ(Page(), "1 - 20");
  EXPECT_EQ(w->Label31->Caption, "1 - 20");
  EXPECT_EQ(w->TicketLabel(20)->Caption, "Scheda 20");
  EXPECT_EQ(w->TicketEdit(1, 1)->Text(), "1");
  EXPECT_EQ(w->TicketEdit(20, 6)->Text(), "25");
  EXPECT_TRUE(w->BitBtn13->Enabled);
  EXPECT_FALSE(w->BitBtn12->Enabled);
  // The start draw: the one after the sender's, shown and checked on both windows.
  EXPECT_EQ(w->Edit7->Text(), "12");
  EXPECT_EQ(w->tot->Caption, "12");
  EXPECT_EQ(app->Form1->tot->Caption, "12");
  EXPECT_EQ(w->memo1->Lines[0], "Risultati Ottenuti alla Estrazione 12");

  ExportToTicketChecker(*app, Columns(3), 30);  // the last draw: never beyond it
  EXPECT_EQ(w->Edit7->Text(), "30");
  EXPECT_EQ(w->TicketEdit(20, 1)->Text(), "");  // tickets without a line are empty
  EXPECT_FALSE(w->BitBtn13->Enabled);
}

TEST_F(TicketListTest, PagesOfAListOfTwentyFive) {
  ExportToTicketChecker(*app, Columns(25), 29);
  Click(*w->BitBtn13);
  EXPECT_EQ(w->TicketEdit(1, 1)->Text(), "21");
  EXPECT_EQ(w->TicketEdit(5, 1)->Text(), "25");
  EXPECT_EQ(w->TicketEdit(6, 1)->Text(), "");
  EXPECT_EQ(w->TicketLabel(1)->Caption, "Scheda 21");
  EXPECT_EQ(w->TicketLabel(20)->Caption, "Scheda 40");
  EXPECT_EQ(Page(), "21 - 40");
  EXPECT_EQ(RedLines(), Range(20, 24));
  EXPECT_FALSE(w->BitBtn13->Enabled);
  EXPECT_TRUE(w->BitBtn12->Enabled);
  EXPECT_EQ(w->memo1->Lines[0], "Risultati Ottenuti alla Estrazione 30");
  EXPECT_EQ(w->richedit1->SelStart, static_cast<int>(w->richedit1->Text().size()));  // no line 57: the end

  Click(*w->BitBtn12);
  EXPECT_EQ(w->TicketEdit(1, 1)->Text(), "1");
  EXPECT_EQ(w->TicketEdit(20, 6)->Text(), "25");
  EXPECT_EQ(Page(), "1 - 20");
  EXPECT_FALSE(w->BitBtn12->Enabled);
  EXPECT_TRUE(w->BitBtn13->Enabled);
  EXPECT_EQ(w->richedit1->Lines.Lines(), Columns(25));  // the text comes back unchanged
}

TEST_F(TicketListTest, PagesOfListsOfTwelveAndForty) {
  ExportToTicketChecker(*app, Columns(12), 5);
  EXPECT_EQ(w->TicketEdit(13, 1)->Text(), "");
  EXPECT_FALSE(w->BitBtn13->Enabled);
  w->BitBtn13->Click();  // a click from code runs all the same
  EXPECT_EQ(Page(), "21 - 40");
  EXPECT_EQ(w->TicketEdit(1, 1)->Text(), "");
  EXPECT_FALSE(w->BitBtn13->Enabled);

  ExportToTicketChecker(*app, Columns(40), 5);
  Click(*w->BitBtn13);
  EXPECT_TRUE(w->BitBtn13->Enabled);  // the last full page
  EXPECT_EQ(w->TicketEdit(20, 1)->Text(), "40");
  Click(*w->BitBtn13);
  EXPECT_EQ(Page(), "41 - 60");
  EXPECT_TRUE(RedLines().empty());
  EXPECT_EQ(w->TicketEdit(1, 1)->Text(), "");
  EXPECT_FALSE(w->BitBtn13->Enabled);
}

TEST_F(TicketListTest, TheForwardButtonWritesAsManyNumbersAsTicketOneHolds) {
  ExportToTicketChecker(*app, Columns(60), 5);
  Click(*w->BitBtn13);
  User([&] { w->TicketEdit(1, 6)->UserType(""); });
  Click(*w->BitBtn13);  // five numbers each; the sixth edits keep page 2's
  EXPECT_EQ(w->TicketEdit(1, 5)->Text(), "45");
  EXPECT_EQ(w->TicketEdit(2, 6)->Text(), "27");
  Click(*w->BitBtn12);  // back writes the count of the last forward click
  EXPECT_EQ(w->TicketEdit(2, 6)->Text(), "27");
  EXPECT_EQ(w->TicketEdit(2, 5)->Text(), "26");
}

TEST_F(TicketListTest, ShorterLinesWriteTheNumbersTheSenderGives) {
  ExportToTicketChecker(*app, {"03 07 11 15", "", "05 09 13 17"}, 5, 4);
  EXPECT_EQ(w->TicketEdit(1, 1)->Text(), "3");
  EXPECT_EQ(w->TicketEdit(1, 4)->Text(), "15");
  EXPECT_EQ(w->TicketEdit(1, 5)->Text(), "");
  EXPECT_EQ(w->TicketLabel(2)->Font.Color, ui::clWhite);  // an empty line leaves its ticket empty
  EXPECT_EQ(w->TicketEdit(3, 1)->Text(), "5");
}

TEST_F(TicketListTest, AListOfAHundredScrollsToTheLineBelowThePage) {
  ExportToTicketChecker(*app, Columns(100), 5);
  Click(*w->BitBtn13);
  Click(*w->BitBtn13);
  EXPECT_EQ(RedLines(), Range(40, 59));
  int offset = 0;
  for (int i = 0; i < 77; ++i) offset += static_cast<int>(w->richedit1->Lines[i].size()) + 2;
  EXPECT_EQ(w->richedit1->SelStart, offset);
}

TEST_F(TicketListTest, TheWeeklyBestsTicketsAreCheckedAtTheNextDraw) {
  ExportToTicketChecker(*app, Columns(25), 5);
  User([&] { app->Form1->Edit7->UserType("3"); });  // the end of the weekly window's range
  CheckWeeklyTickets(*app, {{"19", "20", "21"}, {"22", "23", "60"}});
  EXPECT_EQ(w->tot->Caption, "4");
  EXPECT_EQ(w->TicketEdit(1, 3)->Text(), "21");
  EXPECT_EQ(w->TicketEdit(1, 4)->Text(), "");
  EXPECT_EQ(w->TicketEdit(3, 1)->Text(), "");
  EXPECT_EQ(w->DrawClassCounts[tickets::kTre], 1);

  User([&] { app->Form1->Edit7->UserType("30"); });
  CheckWeeklyTickets(*app, {{"85", "86", "87"}});
  EXPECT_EQ(w->tot->Caption, "30");
  EXPECT_TRUE(w->memo1->Lines.Lines().empty());  // the last draw: nothing checked
  EXPECT_EQ(w->numer1->Color, ui::clWindow);
}

// A list of 45 on its second page meets each sender. The weekly best writes its few tickets and
// leaves the list, its count, the ticket labels, the page range and the page buttons as they were,
// so a page click goes on from there; the builder's list replaces the old one from its first page.
TEST_F(TicketListTest, TheWeeklyBestKeepsTheListAndItsPageWhileTheBuildersListStartsAgain) {
  struct ListShown {
    std::string count;
    std::vector<std::string> lines;
    std::vector<int> red;
    std::string firstLabel, lastLabel, range;
    bool back, forward;
  };
  const auto shown = [&] {
    return ListShown{w->Edit14->Text(),          w->richedit1->Lines.Lines(), RedLines(),
                     w->TicketLabel(1)->Caption, w->TicketLabel(20)->Caption, Page() + "|" + w->Label31->Caption,
                     w->BitBtn12->Enabled,       w->BitBtn13->Enabled};
  };
  Tsistem& builder = *app->sistem;
  const struct {
    const char* sender;
    std::function<void()> handOver;
    std::vector<std::string> ticket1;
    // What the list shows afterwards, given what it showed before.
    std::function<ListShown(const ListShown&)> after;
  } cases[] = {
      {"weekly best",
       [&] {
         User([&] { app->Form1->Edit7->UserType("3"); });
         CheckWeeklyTickets(*app, {{"19", "20", "21"}, {"22", "23", "60"}});
       },
       {"19", "20", "21", "", "", ""},
       [](const ListShown& before) { return before; }},
      {"builder",
       [&] {
         User([&] { builder.Show(); });
         for (int n : {40, 41, 42, 43, 44, 45, 46}) User([&] { builder.GridButton(n)->Click(); });
         Click(*builder.BitBtn1);   // "Calcola"
         Click(*builder.BitBtn3);   // "Conferma"
         Click(*builder.BitBtn11);  // "in Controllo Vincite Schede"
       },
       {"40", "41", "42", "43", "44", "45"},
       [&](const ListShown&) {
         std::vector<std::string> lines = builder.Memo1->Lines.Lines();
         lines.resize(7);
         return ListShown{"7", lines, Range(0, 6), "Scheda 1", "Scheda 20", "1 - 20|1 - 20", false, false};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sender);
    ExportToTicketChecker(*app, Columns(45), 5);
    Click(*w->BitBtn13);
    const ListShown before = shown();
    ASSERT_EQ(before.range, "21 - 40|21 - 40");
    ASSERT_TRUE(before.back && before.forward);

    c.handOver();
    EXPECT_EQ(Ticket(1), c.ticket1);
    EXPECT_EQ(Ticket(20), std::vector<std::string>(6, ""));
    const ListShown now = shown();
    const ListShown expected = c.after(before);
    EXPECT_EQ(now.count, expected.count);
    EXPECT_EQ(now.lines, expected.lines);
    EXPECT_EQ(now.red, expected.red);
    EXPECT_EQ(now.firstLabel, expected.firstLabel);
    EXPECT_EQ(now.lastLabel, expected.lastLabel);
    EXPECT_EQ(now.range, expected.range);
    EXPECT_EQ(now.back, expected.back);
    EXPECT_EQ(now.forward, expected.forward);
  }
}

// After the weekly best's tickets, the page buttons page the list that was there: back from its
// second page writes its first twenty lines over the weekly tickets.
TEST_F(TicketListTest, APageClickAfterTheWeeklyBestShowsTheListAgain) {
  ExportToTicketChecker(*app, Columns(25), 5);
  Click(*w->BitBtn13);
  User([&] { app->Form1->Edit7->UserType("3"); });
  CheckWeeklyTickets(*app, {{"19", "20", "21"}});
  Click(*w->BitBtn12);
  EXPECT_EQ(Page(), "1 - 20");
  EXPECT_EQ(Ticket(1), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(Ticket(20), (std::vector<std::string>{"20", "21", "22", "23", "24", "25"}));
}

}  // namespace
