// The printed report of the ticket checker.
#include "tickets/ticket_report.h"

#include "windowkit/report.h"

namespace tickets {

// Builds the whole report as a list of text lines, in print order, from a content struct the
// caller has already filled. Tickets not marked in `filled` are skipped but the others keep their
// own position, so with tickets 1 and 3 filled the headings read "SCHEDA 1: " and "SCHEDA 3: ".
// Empty results still add one empty line before the footer.
std::vector<std::string> TicketReport(const TicketReportContent& content) {
  const std::string ruler = report::Ruler(report::kRulerSystems);
  std::vector<std::string> lines = {
      ruler, std::string(24, ' ') + content.windowCaption + " - by " + content.siteUrl,
      ruler, "",
      " ",   content.filledCountText,
      " ",   " ",
  };
  for (int k = 0; k < kTicketCount; ++k) {
    if (!content.filled[k]) continue;
    lines.push_back("SCHEDA " + std::to_string(k + 1) + ": ");
    std::string numbers = content.tickets[k][0];
    for (int p = 1; p < kTicketPositions; ++p) numbers += "   " + content.tickets[k][p];
    lines.push_back(numbers);
    lines.push_back(" ");
  }
  lines.push_back(" ");
  lines.push_back(" ");
  if (content.results.empty()) {
    lines.push_back("");
  } else {
    lines.insert(lines.end(), content.results.begin(), content.results.end());
  }
  lines.push_back("");
  lines.push_back("");
  lines.push_back(report::Footer("Zandoria Controllo Vincite Schede - by ", content.siteUrl));
  return lines;
}

}  // namespace tickets
