// Even/odd patterns: one pattern over a range, and the ranking of all seven.
#include "statistics/even_odd_patterns.h"

#include <algorithm>
#include <utility>

#include "statistics/exchange_sort.h"

// Sorts draws by how many of their six numbers are even and measures how regularly one such
// pattern comes up. A selector text becomes an even count, ComputeEvenOddPattern walks the range
// with it, and the figures, gathered into rows by the caller, are ranked by SortPatternSummary.
// Nothing is kept between calls, so the order of calls is up to the caller.
std::optional<int> EvenCountOfPattern(std::string_view text) {
  for (const EvenOddPattern& p : kEvenOddPatterns) {
    if (text == p.text) return p.evenCount;
  }
  return std::nullopt;
}

int CountEven(const std::array<int, 6>& numbers) {
  return static_cast<int>(std::count_if(numbers.begin(), numbers.end(), [](int n) { return n % 2 == 0; }));
}

EvenOddResult ComputeEvenOddPattern(const DrawTable& table, int from, int to, int evenCount) {
  EvenOddResult result;
  result.from = from;
  result.to = to;
  const int first = std::max(from, 1);
  const int last = std::min(to, table.DrawCount());
  // The delay rises before the test and a match resets it, so it ends as the draws since the last
  // match: matches at 3 and 7 in 1..10 leave 3.
  for (int d = first; d <= last; ++d) {
    ++result.delay;
    if (CountEven(table.At(d).N) == evenCount) {
      result.draws.push_back(d);
      result.delay = 0;
      ++result.hits;
    }
  }
  // Integer division drops the remainder: 100 draws with 7 hits give 14. With a delay of 20 the
  // next expected hit is then -6, that is, overdue.
  if (result.hits != 0) result.frequency = (to - from + 1) / result.hits;
  result.nextExpected = result.frequency - result.delay;
  return result;
}

std::optional<SummaryKey> ParseSummaryKey(std::string_view text) {
  if (text == "Ritardo") return SummaryKey::Ritardo;
  if (text == "Sortite") return SummaryKey::Sortite;
  if (text == "Frequenza") return SummaryKey::Frequenza;
  if (text == "Sortita Prevista") return SummaryKey::SortitaPrevista;
  return std::nullopt;
}

void SortPatternSummary(std::vector<PatternSummaryRow>& rows, SummaryKey key) {
  // True when row `later` is to stand before row `earlier`.
  auto before = [key](const PatternSummaryRow& earlier, const PatternSummaryRow& later) {
    // The comparisons are strict, so equal rows never ask to be swapped.
    switch (key) {
      case SummaryKey::Ritardo:
        return later.delay > earlier.delay;
      case SummaryKey::Sortite:
        return later.hits > earlier.hits;
      case SummaryKey::Frequenza:
        return earlier.frequency > later.frequency;
      case SummaryKey::SortitaPrevista:
        return earlier.nextExpected > later.nextExpected;
    }
    return false;
  };
  // The size becomes an int before the subtraction, so an empty list gives -1 instead of wrapping
  // round.
  const int last = static_cast<int>(rows.size()) - 1;
  ExchangeSort(
      0, last,
      [&](int i, int j) { return before(rows[static_cast<std::size_t>(i)], rows[static_cast<std::size_t>(j)]); },
      [&](int i, int j) { std::swap(rows[static_cast<std::size_t>(i)], rows[static_cast<std::size_t>(j)]); });
}
