// What other windows hand to the ticket checker.
#include "tickets/ticket_hand_over.h"

#include <algorithm>

#include "app/app.h"
#include "mainwindow/main_window.h"
#include "tickets/ticket_checker_window.h"
#include "tickets/ticket_paging.h"
#include "ui/convert.h"
#include "windowkit/draw_hand_over.h"

namespace {

// Tickets handed over replace what the window held: nothing of an opened file (its name in the
// caption) or of an earlier range check (its lists of draws) stays beside them.
void ForgetEarlierTickets(TForm22& w) {
  w.ClearRangeLists();
  w.Caption = TForm22::kCaption;
}

// The list on the right, its count and its first page show the list just handed over.
void ShowHandedOverList(TForm22& w, const std::vector<std::string>& lines) {
  const int count = static_cast<int>(lines.size());
  w.ShowTicketList(lines, 0);
  w.richedit1->SelStart = 0;
  w.Edit14->SetText(std::to_string(count));
  const tickets::Page page = tickets::FirstPage(count);
  w.BitBtn13->Enabled = page.forwardEnabled;
  w.BitBtn12->Enabled = page.backEnabled;
  w.NumberTickets(0);
  w.ShowPageRange(0);
}

}  // namespace

void ExportToTicketChecker(App& app, const std::vector<std::string>& lines, int computedAtDraw, int numbersPerTicket) {
  TForm22& w = *app.Form22;
  const int count = static_cast<int>(lines.size());
  ShowHandedOverList(w, lines);
  ForgetEarlierTickets(w);
  w.ClearAllTickets();
  for (int k = 1; k <= std::min(count, tickets::kPageSize); ++k) {
    const std::string& line = lines[static_cast<std::size_t>(k - 1)];
    if (!line.empty()) w.WriteTicketLine(k, line, numbersPerTicket);
  }
  CopyViewerFields(*app.Form1, w, ViewerFieldSet::WithoutContest);
  w.BitBtn5->Click();

  const int last = app.state.DrawCount();
  const long long next = static_cast<long long>(computedAtDraw) + 1;
  const int start = static_cast<int>(std::max<long long>(1, std::min<long long>(next, last)));
  w.Edit7->SetText(std::to_string(start));
  w.SpeedButton1->Click();
  w.Show();
}

void CheckWeeklyTickets(App& app, const std::vector<std::vector<std::string>>& tickets) {
  TForm22& w = *app.Form22;
  const TForm1& main = *app.Form1;
  CopyViewerFields(main, w, ViewerFieldSet::WithoutContest);
  w.ClearAllTickets();
  ForgetEarlierTickets(w);
  w.memo1->Lines.Clear();
  // Only the tickets change: the ticket list, its count, the ticket labels, the page range and the
  // page buttons stay as they were, so a later page click writes lines of that list over these.
  for (int k = 1; k <= std::min<int>(static_cast<int>(tickets.size()), tickets::kTicketCount); ++k) {
    const std::vector<std::string>& numbers = tickets[static_cast<std::size_t>(k - 1)];
    for (int p = 1; p <= std::min<int>(static_cast<int>(numbers.size()), tickets::kTicketPositions); ++p) {
      w.TicketEdit(k, p)->SetText(numbers[static_cast<std::size_t>(p - 1)]);
    }
  }
  w.Show();
  w.ResetTicketColours();
  if (ui::StrToIntDef(w.tot->Caption, 0) < app.state.DrawCount()) w.BitBtn2->Click();
}
