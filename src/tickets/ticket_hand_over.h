// What other windows hand to the ticket checker: a list of columns (the system windows) or a few
// tickets of numbers (the weekly best).
#pragma once

#include <string>
#include <vector>

class App;

// ExportToTicketChecker: the columns of a system window become the ticket checker's ticket list
// (one TicketLine each, "05 12 33 47 61 90"; the window's own caption again and no lists of draws
// of an earlier range check), its first twenty lines the twenty tickets (an empty
// line leaves its ticket empty; a leading zero is dropped), checked against the draw the main
// window shows; then the checker shows and checks the draw after `computedAtDraw` (the draw the
// columns were computed at; never beyond the last draw) and comes to the front. A ticket takes
// `numbersPerTicket` numbers of its line: the first three always, the fourth, fifth and sixth
// while the count reaches them. The sender checks its own columns first and shows its own
// warning when it has none.
void ExportToTicketChecker(App& app, const std::vector<std::string>& lines, int computedAtDraw,
                           int numbersPerTicket = 6);

// The weekly best's check: the ticket checker takes the draw the main window shows, its tickets
// are emptied and `tickets` written into the first ones (ticket k gets the texts of tickets[k - 1]
// in its first positions), its results emptied (the window's own caption again, no lists of draws
// of an earlier range check); its ticket list, list count, ticket labels, page range and page
// buttons stay as they were. It comes to the front and, unless that draw is the archive's last,
// steps to the next draw and checks the tickets there. The caller has moved the main window to
// the end of its range first.
void CheckWeeklyTickets(App& app, const std::vector<std::vector<std::string>>& tickets);
