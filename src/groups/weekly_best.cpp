// The weekly best numbers among the decades and among all numbers.
#include "groups/weekly_best.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "statistics/exchange_sort.h"
#include "systems/sestine_catalogue.h"

namespace groups {
namespace {

// Picks ten numbers from a range of draws in two ways, by decade and by single number, and lays
// ten such numbers out as a system of ten sestine. Both computations cut the range to the table,
// count frequency and delay in one pass over the draws, then sort copies of the counts and read
// the winners from the top rows. They share no state: everything comes back in a result struct.
// The system functions work on whatever ten numbers they are given.
struct CutRange {
  int From;
  int To;
};

CutRange Cut(const DrawTable& table, int from, int to) { return {std::max(from, 1), std::min(to, table.DrawCount())}; }

bool IsNumber(int v) { return v >= 1 && v <= 90; }

std::string SestinaText(const std::array<int, 6>& sestina) {
  std::string text;
  for (std::size_t i = 0; i < sestina.size(); ++i) {
    if (i > 0) text += ' ';
    text += std::to_string(sestina[i]);
  }
  return text;
}

}  // namespace

int ReadDecadeClass(std::string_view text, int previous) {
  if (text == "Tre") return 3;
  if (text == "Quattro") return 4;
  if (text == "Cinque") return 5;
  if (text == "Sei") return 6;
  return previous;
}

DecadeBestResult ComputeDecadeBest(const DrawTable& table, int from, int to, int decadeClass) {
  DecadeBestResult result;
  const CutRange range = Cut(table, from, to);
  result.ComputedAtDraw = range.To;
  auto& decades = result.Decades;
  for (int t = 0; t < kDecadeCount; ++t) {
    auto& decade = decades[static_cast<std::size_t>(t)];
    decade.TensDigit = t;
    decade.Name = t == 0 ? "1-9" : std::to_string(10 * t) + "-" + std::to_string(10 * t + 9);
  }
  for (int d = range.From; d <= range.To; ++d) {
    std::array<int, kDecadeCount> inDecade{};
    for (int v : table.At(d).N) {
      // 90 / 10 would be index 9, one past the last decade, so 90 is left out of the count.
      if (IsNumber(v) && v != 90) ++inDecade[static_cast<std::size_t>(v / 10)];
    }
    for (std::size_t t = 0; t < decades.size(); ++t) {
      // Counting up before the test makes a hit in the current draw end at 0: over draws 101 to
      // 105 with the last hit at 103, the delay ends at 2.
      ++decades[t].Delay;
      if (inDecade[t] >= decadeClass) {
        decades[t].Delay = 0;
        ++decades[t].Frequency;
      }
    }
  }

  auto sorted = decades;
  const auto swapAt = [&sorted](int i, int j) { std::swap(sorted[std::size_t(i)], sorted[std::size_t(j)]); };
  ExchangeSort(
      0, kDecadeCount - 1,
      [&sorted](int i, int j) { return sorted[std::size_t(j)].Frequency > sorted[std::size_t(i)].Frequency; }, swapAt);
  // Copied out before the second sort moves the rows. That sort starts from the frequency order,
  // which therefore affects which of several equally delayed decades comes first.
  const DecadeRecord mostFrequent = sorted[0];
  ExchangeSort(
      0, kDecadeCount - 1,
      [&sorted](int i, int j) { return sorted[std::size_t(j)].Delay > sorted[std::size_t(i)].Delay; }, swapAt);
  const DecadeRecord mostDelayed = sorted[0];
  result.MostFrequentDecade = mostFrequent.Name;
  result.MostDelayedDecade = mostDelayed.Name;

  const int x = 10 * mostFrequent.TensDigit;
  const int y = 10 * mostDelayed.TensDigit;
  // The last digits taken from x and from y do not overlap, so the ten numbers differ even when
  // both decades are the same. With x = 30 and y = 50 they are 31, 39, 33, 55, 56, 58, 32, 34, 37
  // and 50. Decade 1-9 has no number 0, so 90 takes its place.
  result.BestNumbers = {x + 1, x + 9, x + 3, y + 5, y + 6, y + 8, x + 2, x + 4, x + 7, y == 0 ? 90 : y};
  return result;
}

AllBestResult ComputeAllBest(const DrawTable& table, int from, int to) {
  AllBestResult result;
  const CutRange range = Cut(table, from, to);
  result.ComputedAtDraw = range.To;
  auto& delay = result.Delay;
  auto& maxDelay = result.MaxDelay;
  auto& frequency = result.Frequency;
  // Delays grow lazily: a number's delay is the draws since lastHit, so each draw costs six steps.
  std::array<int, 91> lastHit{};
  for (int n = 1; n <= 90; ++n) lastHit[std::size_t(n)] = range.From - 1;
  for (int d = range.From; d <= range.To; ++d) {
    for (int v : table.At(d).N) {
      if (!IsNumber(v)) continue;
      const auto n = static_cast<std::size_t>(v);
      ++frequency[n];
      if (lastHit[n] == d) continue;  // a value repeated within the draw: its delay is already 0
      maxDelay[n] = std::max(maxDelay[n], d - lastHit[n]);
      lastHit[n] = d;
    }
  }
  for (std::size_t n = 1; n <= 90; ++n) {
    // The max keeps the delay of an empty range at 0: from 10 to 5 gives 9 - 9.
    delay[n] = std::max(range.To, range.From - 1) - lastHit[n];
    if (maxDelay[n] == 0) maxDelay[n] = delay[n];
  }

  // The rankings work on copies, so the by-number arrays above keep their meaning.
  std::array<int, 91> order{}, rowDelay = delay, rowMax = maxDelay, rowFrequency = frequency;
  for (int k = 1; k <= 90; ++k) order[std::size_t(k)] = k;
  const auto swapDelayRows = [&](int i, int j) {
    std::swap(order[std::size_t(i)], order[std::size_t(j)]);
    std::swap(rowDelay[std::size_t(i)], rowDelay[std::size_t(j)]);
    std::swap(rowMax[std::size_t(i)], rowMax[std::size_t(j)]);
  };
  int taken = 0;
  auto& best = result.BestNumbers;
  // Takes the highest row of the current ranking whose number is not yet among the results. It
  // reads order at the moment of the call, so it must come after the sort it is to use.
  const auto takeFirstNew = [&]() {
    for (int k = 1; k <= 90; ++k) {
      const int n = order[std::size_t(k)];
      if (std::find(best.begin(), best.begin() + taken, n) == best.begin() + taken) {
        best[std::size_t(taken++)] = n;
        return;
      }
    }
  };

  ExchangeSort(
      1, 90, [&](int i, int j) { return rowDelay[std::size_t(j)] > rowDelay[std::size_t(i)]; }, swapDelayRows);
  best[0] = order[1];
  best[1] = order[2];
  taken = 2;
  ExchangeSort(
      1, 90,
      [&](int i, int j) {
        // The maximum covers gaps closed by a hit, so the difference can be positive: over draws
        // 101 to 110 a single hit at 102 gives 8 - 2 = 6, while a number without a hit gives 10 -
        // 10 = 0.
        return rowDelay[std::size_t(j)] - rowMax[std::size_t(j)] > rowDelay[std::size_t(i)] - rowMax[std::size_t(i)];
      },
      swapDelayRows);
  takeFirstNew();
  takeFirstNew();

  // The delay sorts moved order but left rowFrequency by number, so order is reset to match it
  // again.
  for (int k = 1; k <= 90; ++k) order[std::size_t(k)] = k;
  ExchangeSort(
      1, 90, [&](int i, int j) { return rowFrequency[std::size_t(j)] > rowFrequency[std::size_t(i)]; },
      [&](int i, int j) {
        std::swap(order[std::size_t(i)], order[std::size_t(j)]);
        std::swap(rowFrequency[std::size_t(i)], rowFrequency[std::size_t(j)]);
      });
  while (taken < kWeeklyResultCount) takeFirstNew();
  return result;
}

std::array<std::array<int, 6>, 10> WeeklySystemSestine(const WeeklyNumbers& numbers) {
  // The ten numbers are played in the built-in system "10 numeri in 10 sestine" (system 1): the
  // five left sestine, then the five right ones, in the catalogue's order.
  const std::vector<systems::SestineRow> rows = systems::SestineSystemRows(1);
  std::array<std::array<int, 6>, 10> sestine{};
  for (std::size_t r = 0; r < sestine.size() && r < rows.size(); ++r) {
    // Catalogue entries are positions from 1, not numbers: entry 3 picks numbers[2].
    for (std::size_t p = 0; p < 6; ++p) sestine[r][p] = numbers[std::size_t(rows[r][p] - 1)];
  }
  return sestine;
}

std::array<std::string, 5> WeeklySystemLines(const WeeklyNumbers& numbers) {
  const auto sestine = WeeklySystemSestine(numbers);
  std::array<std::string, 5> lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i] = SestinaText(sestine[i]) + std::string(13, ' ') + SestinaText(sestine[i + 5]);
  }
  return lines;
}

}  // namespace groups
