// Delays, frequencies and decade statistics of the 90 numbers over a range of draws.
#include "statistics/number_stats.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "statistics/exchange_sort.h"
#include "ui/convert.h"

namespace {

bool IsNumber(int n) { return n >= 1 && n <= 90; }

// The draws of the range that lie in the table.
std::pair<int, int> CutRange(const DrawTable& table, int from, int to) {
  return {std::max(from, 1), std::min(to, table.DrawCount())};
}

// The decade of each number, 0 unused.
constexpr std::array<int, 91> kDecadeOf = [] {
  std::array<int, 91> table{};
  for (int n = 1; n <= 90; ++n) table[static_cast<std::size_t>(n)] = n == 90 ? 1 : n / 10 + 1;
  return table;
}();

void SwapAt(NumberColumn& column, int i, int j) { std::swap(column[i], column[j]); }

}  // namespace

void ComputeDelays(const DrawTable& table, int from, int to, NumberColumn& delay, NumberColumn& maxDelay) {
  delay.fill(0);
  maxDelay.fill(0);
  const auto [first, last] = CutRange(table, from, to);
  if (last < first) return;
  // The delay a number has reached at draw d is d minus the draw of its last appearance; counting
  // from there gives the same values as raising all 90 counters at every draw, in one pass.
  NumberColumn lastSeen;
  lastSeen.fill(first - 1);
  for (int d = first; d <= last; ++d) {
    for (int n : table.At(d).N) {
      if (!IsNumber(n)) continue;
      maxDelay[n] = std::max(maxDelay[n], d - lastSeen[n]);
      lastSeen[n] = d;
    }
  }
  for (int n = 1; n <= 90; ++n) delay[n] = last - lastSeen[n];
}

void ComputeFrequencies(const DrawTable& table, int from, int to, NumberColumn& hits) {
  hits.fill(0);
  const auto [first, last] = CutRange(table, from, to);
  for (int d = first; d <= last; ++d) {
    for (int n : table.At(d).N) {
      if (IsNumber(n)) ++hits[n];
    }
  }
}

void SortDelayRows(NumberColumn& order, NumberColumn& delay, NumberColumn& maxDelay, DelaySortKey key) {
  auto laterFirst = [&](int i, int j) {
    switch (key) {
      case DelaySortKey::Number:
        return order[j] < order[i];
      case DelaySortKey::Delay:
        return delay[j] > delay[i];
      case DelaySortKey::MaxDelay:
        return maxDelay[j] > maxDelay[i];
      case DelaySortKey::Probability:
        return delay[j] - maxDelay[j] > delay[i] - maxDelay[i];
    }
    return false;
  };
  ExchangeSort(1, 90, laterFirst, [&](int i, int j) {
    SwapAt(order, i, j);
    SwapAt(delay, i, j);
    SwapAt(maxDelay, i, j);
  });
}

void SortFrequencyRows(NumberColumn& order, NumberColumn& hits, FrequencySortKey key) {
  auto laterFirst = [&](int i, int j) {
    return key == FrequencySortKey::Number ? order[j] < order[i] : hits[j] > hits[i];
  };
  ExchangeSort(1, 90, laterFirst, [&](int i, int j) {
    SwapAt(order, i, j);
    SwapAt(hits, i, j);
  });
}

std::string FrequencyText(int rangeLength, int hits) {
  if (hits == 0) return "0";
  return ui::FloatToStr(static_cast<double>(rangeLength) / hits, true);
}

int DecadeOf(int number) { return IsNumber(number) ? kDecadeOf[static_cast<std::size_t>(number)] : 0; }

DecadeRows ComputeDecadeStats(const DrawTable& table, int from, int to, int threshold, bool withJolly) {
  static constexpr const char* kNames[10] = {"",      "90-09", "10-19", "20-29", "30-39",
                                             "40-49", "50-59", "60-69", "70-79", "80-89"};
  DecadeRows rows;
  for (int j = 1; j <= 9; ++j) rows[j].name = kNames[j];
  const auto [first, last] = CutRange(table, from, to);
  // As with the numbers' delays, a decade's delay at draw d is d minus the draw of its last hit.
  std::array<int, 10> lastHit;
  lastHit.fill(first - 1);
  for (int d = first; d <= last; ++d) {
    const Draw& draw = table.At(d);
    // The draw's count in each decade, four bits per decade (at most seven numbers count).
    std::uint64_t inDecade = 0;
    for (int n : draw.N) inDecade += std::uint64_t{1} << (4 * DecadeOf(n));
    if (withJolly) inDecade += std::uint64_t{1} << (4 * DecadeOf(draw.Jolly));
    // Written without branches: whether a decade hits is as good as random from draw to draw.
    for (int j = 1; j <= 9; ++j) {
      const bool hit = static_cast<int>((inDecade >> (4 * j)) & 15) >= threshold;
      const int gap = hit ? d - lastHit[j] : 0;
      rows[j].maxDelay = std::max(rows[j].maxDelay, gap);
      lastHit[j] = hit ? d : lastHit[j];
      rows[j].hits += hit ? 1 : 0;
    }
  }
  if (last >= first) {
    for (int j = 1; j <= 9; ++j) rows[j].delay = last - lastHit[j];
  }
  for (int j = 1; j <= 9; ++j) {
    // The difference of the two ends as the range was given, not the number of draws scanned.
    if (rows[j].hits > 0) rows[j].frequency = (to - from) / rows[j].hits;
  }
  return rows;
}

DecadeCriterion DecadeCriterionFromText(std::string_view text) {
  if (text == "ritardo") return DecadeCriterion::Delay;
  if (text == "sortita") return DecadeCriterion::Hits;
  if (text == "frequenza") return DecadeCriterion::Frequency;
  return DecadeCriterion::None;
}

int DecadeThresholdFromText(std::string_view text, int previous) {
  if (text == "tre") return 3;
  if (text == "quattro") return 4;
  if (text == "cinque") return 5;
  return previous;
}

void SortDecadeRows(DecadeRows& rows, DecadeCriterion criterion) {
  if (criterion == DecadeCriterion::None) return;
  auto laterFirst = [&](int i, int j) {
    switch (criterion) {
      case DecadeCriterion::Hits:
        return rows[j].hits > rows[i].hits;
      case DecadeCriterion::Delay:
        return rows[i].delay < rows[j].delay;
      case DecadeCriterion::Frequency:
        return rows[i].frequency > rows[j].frequency;
      case DecadeCriterion::None:
        break;
    }
    return false;
  };
  ExchangeSort(1, 9, laterFirst, [&](int i, int j) { std::swap(rows[i], rows[j]); });
}

int DecadeValue(const DecadeRow& row, DecadeCriterion criterion) {
  switch (criterion) {
    case DecadeCriterion::Delay:
      return row.delay;
    case DecadeCriterion::Hits:
      return row.hits;
    case DecadeCriterion::Frequency:
      return row.frequency;
    case DecadeCriterion::None:
      break;
  }
  return 0;
}
