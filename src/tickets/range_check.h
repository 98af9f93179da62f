// The range check: twenty tickets checked against every draw of a range, with the totals of each
// win class and the draws that made it.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "archive/draw_table.h"
#include "tickets/ticket_check.h"

namespace tickets {

struct RangeCheck {
  ClassCounts totals{};
  std::array<std::vector<int>, kWinClassCount> draws;  // per class, the draws that won it, ascending
  int passes = 0;                                      // draws checked
  int lastChecked = 0;                                 // the last draw checked; 0 when none
};

// Checks `passes` draws from `first` on (first, first + 1, ...), stopping after the table's last
// draw; a first draw below 1 reads as 1. `progress`, when given, hears the number of draws checked
// so far a bounded number of times (at most about fifty), the last time with the total.
RangeCheck CheckRange(const DrawTable& table, const Tickets& tickets, int first, int passes,
                      const std::function<void(int checked)>& progress = {});

}  // namespace tickets
