// The co-occurrence count and its ranking.
#include "groups/cooccurrence.h"

#include <utility>

#include "statistics/exchange_sort.h"

namespace groups {

// Walks the range once, adding the companions of each matching draw to per-number counts and
// noting their latest draw, then derives the delays and ranks the ninety numbers. The range is
// clamped first, and r.from and r.to carry the clamped bounds back to the caller.
CooccurrenceResult CountCooccurrences(const DrawTable& table, const std::array<int, 6>& chosen, int from, int to) {
  CooccurrenceResult r;
  if (from < 1) from = 1;
  if (to > table.DrawCount()) to = table.DrawCount();
  r.from = from;
  r.to = to;
  std::array<bool, 91> isChosen{};
  for (int n : chosen) {
    if (n >= 1 && n <= 90) isChosen[static_cast<std::size_t>(n)] = true;
  }
  std::array<int, 91> last{};  // the last draw in which the number was a companion, 0 for none
  for (int d = from; d <= to; ++d) {
    const auto& numbers = table.At(d).N;
    int first = -1;
    for (int c = 0; c < 6 && first < 0; ++c) {
      const int n = numbers[static_cast<std::size_t>(c)];
      if (n >= 1 && n <= 90 && isChosen[static_cast<std::size_t>(n)]) first = c;
    }
    if (first < 0) continue;
    for (int c = 0; c < 6; ++c) {
      const int n = numbers[static_cast<std::size_t>(c)];
      // A second chosen number still counts as a companion: with 5 and 9 chosen, a draw holding 9
      // and later 5 adds one to 5.
      if (c == first || n < 1 || n > 90) continue;
      ++r.count[static_cast<std::size_t>(n)];
      last[static_cast<std::size_t>(n)] = d;
    }
  }
  const int length = to >= from ? to - from + 1 : 0;
  // For draws 101 to 200, a number last seen in draw 195 gets delay 5 and one without any
  // companion draw gets 100.
  for (std::size_t n = 1; n <= 90; ++n) r.delay[n] = last[n] == 0 ? length : to - last[n];

  for (std::size_t k = 0; k < 90; ++k) {
    r.order[k] = static_cast<int>(k) + 1;
    r.rankedCount[k] = r.count[k + 1];
  }
  ExchangeSort(
      0, 89,
      [&](int i, int j) {
        return r.rankedCount[static_cast<std::size_t>(j)] > r.rankedCount[static_cast<std::size_t>(i)];
      },
      [&](int i, int j) {
        // Both arrays move together so that order[k] stays the number whose count is
        // rankedCount[k].
        std::swap(r.rankedCount[static_cast<std::size_t>(i)], r.rankedCount[static_cast<std::size_t>(j)]);
        std::swap(r.order[static_cast<std::size_t>(i)], r.order[static_cast<std::size_t>(j)]);
      });
  return r;
}

}  // namespace groups
