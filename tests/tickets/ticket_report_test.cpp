// The printed report of the tickets, line for line.
#include "tickets/ticket_report.h"

#include <gtest/gtest.h>

namespace tickets {
namespace {

// Checks the printed report by filling a content struct by hand and comparing the returned lines,
// blank ones included. The header comes first, then a block for each ticket flagged as filled,
// then the results and a closing line. Lines holding one space and empty lines are different texts
// here, so they can't be swapped.
TEST(TicketReport, ListsTheFilledTicketsUnderTheirPositions) {
  TicketReportContent c;
  c.windowCaption = "Zandoria - Controllo Vincite Schede";
  c.siteUrl = "www.example.it";
  c.filledCountText = "Schede Compilate: 2";
  // Tickets are indexed from 0 but printed from 1, so index 1 appears as "SCHEDA 2".
  c.tickets[1] = {"05", "12", "33", "47", "61", "90"};
  c.tickets[4] = {"12", "", "", "", "", "40"};
  c.tickets[6] = {"", "", "", "", "", "7"};  // only a sixth number: not filled, not listed
  c.filled[1] = true;
  c.filled[4] = true;
  c.results = {"Risultati Ottenuti alla Estrazione 100", "", "", "Totale Tre= 0"};

  const std::string ruler(166, '-');
  const std::vector<std::string> expected = {
      ruler,
      "                        Zandoria - Controllo Vincite Schede - by www.example.it",
      ruler,
      "",
      " ",
      "Schede Compilate: 2",
      " ",
      " ",
      "SCHEDA 2: ",
      "05   12   33   47   61   90",
      " ",
      "SCHEDA 5: ",
      "12" + std::string(12, ' ') + "   40",
      " ",
      " ",
      " ",
      "Risultati Ottenuti alla Estrazione 100",
      "",
      "",
      "Totale Tre= 0",
      "",
      "",
      "Zandoria Controllo Vincite Schede - by www.example.it",
  };
  EXPECT_EQ(TicketReport(c), expected);
}

TEST(TicketReport, AnEmptyResultsBoxGivesOneEmptyLine) {
  TicketReportContent c;
  c.siteUrl = "s";
  c.tickets[0] = {"7", "", "", "", "", ""};
  c.filled[0] = true;
  const std::vector<std::string> lines = TicketReport(c);
  // The sum follows the report's sections: header, one ticket block, two spacers, the empty
  // result, two empty lines and the closing line, 17 in all. The assert stops the test before the
  // indexing below could run past the end.
  ASSERT_EQ(lines.size(), 8u + 3u + 2u + 1u + 2u + 1u);
  // Empty positions keep their three-space separators: five of them after the "7" make 15 spaces.
  EXPECT_EQ(lines[9], "7" + std::string(15, ' '));
  EXPECT_EQ(lines[13], "");
  EXPECT_EQ(lines[14], "");
  EXPECT_EQ(lines[15], "");
  EXPECT_EQ(lines[16], "Zandoria Controllo Vincite Schede - by s");
}

}  // namespace
}  // namespace tickets
