// The range check.
#include "tickets/range_check.h"

#include <algorithm>

namespace tickets {

namespace {

// A ticket reduced to the distinct numbers it holds, for a quick test per drawn number.
struct HeldNumbers {
  std::array<int, kTicketPositions> values{};
  int count = 0;

  bool Holds(int n) const {
    for (int i = 0; i < count; ++i) {
      if (values[i] == n) return true;
    }
    return false;
  }
};

// Values keeps at most one entry per ticket position, so count cannot pass kTicketPositions. A
// ticket holding 5, 5, 9 reduces to 5 and 9, and a drawn 5 then counts as one hit.
HeldNumbers Reduce(const Ticket& ticket) {
  HeldNumbers out;
  for (const TicketEntry& e : ticket) {
    if (e.present && !out.Holds(e.value)) out.values[out.count++] = e.value;
  }
  return out;
}

}  // namespace

RangeCheck CheckRange(const DrawTable& table, const Tickets& tickets, int first, int passes,
                      const std::function<void(int checked)>& progress) {
  RangeCheck out;
  first = std::max(first, 1);
  // The sum is widened to long long so that a large first plus passes cannot overflow before the
  // cut to the table. With first 95, passes 10 and 100 draws, last is 100 and six draws are
  // checked.
  const int last = static_cast<int>(std::min<long long>(static_cast<long long>(first) + passes - 1, table.DrawCount()));
  // A range without draws still reports 0 once, and its result keeps the zero totals and empty
  // lists.
  if (passes <= 0 || last < first) {
    if (progress) progress(0);
    return out;
  }

  std::array<HeldNumbers, kTicketCount> held;
  std::array<ClassCounts, kTicketPositions + 1> plainAmounts;
  std::array<ClassCounts, kTicketPositions + 1> jollyAmounts;
  for (int k = 0; k < kTicketCount; ++k) held[k] = Reduce(tickets[k]);
  // The increments depend only on the main hits and the Jolly, so they are worked out once and
  // then indexed by hits.
  for (int m = 0; m <= kTicketPositions; ++m) {
    plainAmounts[m] = ClassIncrements(m, false);
    jollyAmounts[m] = ClassIncrements(m, true);
  }

  const int total = last - first + 1;
  const int step = std::max(1, total / 50);
  for (int d = first; d <= last; ++d) {
    const Draw& draw = table.At(d);
    ClassCounts counts{};
    for (const HeldNumbers& h : held) {
      if (h.count == 0) continue;
      int mainHits = 0;
      for (const int n : draw.N) mainHits += h.Holds(n) ? 1 : 0;
      // Below three main hits ClassIncrements gives zeros, with or without the Jolly, so leaving
      // early changes no total.
      if (mainHits < 3) continue;
      const ClassCounts& amounts = h.Holds(draw.Jolly) ? jollyAmounts[mainHits] : plainAmounts[mainHits];
      for (int c = 0; c < kWinClassCount; ++c) counts[c] += amounts[c];
    }
    for (int c = 0; c < kWinClassCount; ++c) {
      if (counts[c] == 0) continue;
      out.totals[c] += counts[c];
      // Each draw is added once per class, after all tickets are summed, so two winning tickets do
      // not repeat it.
      out.draws[c].push_back(d);
    }
    const int checked = d - first + 1;
    if (progress && (checked % step == 0 || d == last)) progress(checked);
  }
  out.passes = total;
  out.lastChecked = last;
  return out;
}

}  // namespace tickets
