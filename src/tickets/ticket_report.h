// The printed report of the ticket checker: the filled tickets on view, their count and the results.
#pragma once

#include <string>
#include <vector>

#include "tickets/ticket_file.h"

namespace tickets {

struct TicketReportContent {
  std::string windowCaption;
  std::string siteUrl;                      // the maker's address that ends the title and the footer
  std::string filledCountText;              // "Schede Compilate: " and the count
  TicketTexts tickets;                      // the twenty tickets as they stand
  std::array<bool, kTicketCount> filled{};  // the tickets the report lists
  std::vector<std::string> results;         // the lines of the results box
};

// The report's lines: ruler, title, ruler, the count, a block of three lines for each filled ticket
// (heading with its position 1..20, the six texts joined by three blanks, one blank), the results
// and the footer.
std::vector<std::string> TicketReport(const TicketReportContent& content);

}  // namespace tickets
