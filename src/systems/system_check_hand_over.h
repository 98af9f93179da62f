// ExportToSystemChecker: the one routine through which every window hands a system's columns to
// the system checker.
#pragma once

#include <functional>
#include <string>
#include <vector>

class App;

// Which window's list the system checker reads its tickets back from (SystemCheckSource).
enum SystemCheckSourceCode : int {
  kNoSystemSource = 0,
  kBuilderSource = 1,           // the builder's confirmed columns
  kCrosswordLinesSource = 3,    // the crossword's lines when they are sestine
  kSestineSource = 4,           // the sestine window's developed rows
  kCrosswordSestineSource = 5,  // the crossword lines developed into sestine
};

struct SystemCheckExport {
  int source = kNoSystemSource;
  // The columns, one TicketLine each ("05 12 33 47 61 88"), in the sender's order; their number is
  // the checker's ticket count.
  std::vector<std::string> columns;
  // The sender's list as it stands at the moment of the call: the checker reads it again whenever
  // the user moves to another ticket, and takes its first lines, as many as `columns` had.
  std::function<std::vector<std::string>()> sourceLines;
  // The text of the sender's system-name label; the caption reads "Controllo Vincite " and this.
  std::string systemName;
  // The draw the numbers were computed at: the checker starts at the draw after it, never beyond
  // the archive's last.
  int computedAtDraw = 0;
};

// Writes the columns into the checker's list (the first in red bold), the count, the first ticket,
// the main window's shown draw and the caption, moves the checker to the start draw, shows it at
// ticket 1 with the cost of the whole system and checks ticket 1. Answers the number of tickets
// written; with no columns it answers 0 and changes nothing.
int ExportToSystemChecker(App& app, const SystemCheckExport& what);
