// The sestine window's hand-overs of its developed rows to the system checker and the ticket
// checker; the window's buttons call these with what they read of it.
#pragma once

#include <functional>
#include <string>
#include <vector>

class App;

// What the hand-overs read of the sestine window.
struct SestineRows {
  std::vector<std::string> rows;  // the lines of its row memo, one TicketLine each
  // The draw its numbers were computed at: the text of Label12 for the system checker, of Label13
  // for the ticket checker.
  std::string computedAt;
  std::string systemLabel;  // the caption of `quale`: "Sistema Selezionato: " and the system's title
  // The row memo's lines as they stand when called; the system checker reads them again whenever
  // the user moves to another ticket.
  std::function<std::vector<std::string>()> currentRows;
};

// SestineRowCount: the number of non-empty lines among the first 245 rows; the rows handed over
// are the first that many lines, an empty one among them handed over empty.
int CountSestineRows(const std::vector<std::string>& rows);

// TForm60.BitBtn9Click: the rows to the system checker (source code 4), starting at the draw after
// `computedAt`. Answers the number of rows handed over; with no row it shows "Attenzione: devi
// prima elaborare le schede tramite il pulsante 'Elabora'." and answers 0. A draw text that is not
// a number raises ui::ConvertError before anything changes.
int SestineToSystemChecker(App& app, const SestineRows& sestine);

// TForm60.BitBtn4Click: the rows to the ticket checker as its list, the first twenty as its
// tickets; the same answer, message and conversion error.
int SestineToTicketChecker(App& app, const SestineRows& sestine);
