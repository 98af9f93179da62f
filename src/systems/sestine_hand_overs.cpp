// The sestine window's hand-overs to the two checkers.
#include "systems/sestine_hand_overs.h"

#include "systems/system_check.h"
#include "systems/system_check_hand_over.h"
#include "tickets/ticket_hand_over.h"
#include "ui/convert.h"
#include "windowkit/message_box.h"

namespace {

// The rows to hand over, or none after the message when there is no row.
std::vector<std::string> RowsToHand(App& app, const SestineRows& sestine) {
  const int count = CountSestineRows(sestine.rows);
  if (count == 0) {
    ShowMessage(app, "Attenzione: devi prima elaborare le schede tramite il pulsante 'Elabora'.");
    // The empty result also tells both callers that the message has been shown, so they answer 0
    // without one of their own.
    return {};
  }
  return syscheck::FirstLines(sestine.rows, count);
}

}  // namespace

int CountSestineRows(const std::vector<std::string>& rows) { return syscheck::NonEmptyRowCount(rows); }

int SestineToSystemChecker(App& app, const SestineRows& sestine) {
  std::vector<std::string> rows = RowsToHand(app, sestine);
  if (rows.empty()) return 0;
  SystemCheckExport what;
  // Converted while only the local export is being filled, so a bad draw text throws before the
  // checker is called. The row check comes earlier still: with no rows the user gets the message
  // whatever the draw text holds.
  what.computedAtDraw = ui::StrToInt(sestine.computedAt);
  what.source = kSestineSource;
  what.columns = std::move(rows);
  what.sourceLines = sestine.currentRows;
  what.systemName = sestine.systemLabel;
  return ExportToSystemChecker(app, what);
}

int SestineToTicketChecker(App& app, const SestineRows& sestine) {
  const std::vector<std::string> rows = RowsToHand(app, sestine);
  if (rows.empty()) return 0;
  ExportToTicketChecker(app, rows, ui::StrToInt(sestine.computedAt));
  // The rows were passed on without a move, so their size still holds after the export.
  return static_cast<int>(rows.size());
}
