// The spy number search, its suggested sestine and their check.
#include "groups/spy_numbers.h"

#include <algorithm>
#include <utility>

#include "statistics/exchange_sort.h"

namespace groups {
namespace {

// Finds which numbers followed a chosen number from one draw to the next, ranks them, and builds
// and checks eight suggested sestine. The search takes the spy number from the range's last draw,
// counts the columns of each following draw, sorts the ranking and only then derives the sestine
// from its top places. The check is separate: it takes any eight sestine and one draw. Both paths
// use this range test, which makes 0 mean an empty place.
bool IsNumber(int v) { return v >= 1 && v <= 90; }

// The columns that take part: N1..N6, then the Jolly when it is included; values outside 1..90 are
// dropped.
int Columns(const Draw& draw, bool includeJolly, std::array<int, 7>& out) {
  // Entries of `out` beyond the returned count keep their old values, so callers must stop at the
  // count.
  int count = 0;
  for (int v : draw.N) {
    if (IsNumber(v)) out[std::size_t(count++)] = v;
  }
  if (includeJolly && IsNumber(draw.Jolly)) out[std::size_t(count++)] = draw.Jolly;
  return count;
}

}  // namespace

SpySearchResult SearchSpyNumbers(const DrawTable& table, int from, int to, int position, bool includeJolly) {
  SpySearchResult r;
  from = std::max(from, 1);
  to = std::min(to, table.DrawCount());
  // The cut limits are stored even when they leave no draws, so FirstDraw can be greater than
  // ComputedAtDraw.
  r.FirstDraw = from;
  r.ComputedAtDraw = to;
  if (to >= 1 && position >= 1 && position <= kSpyJollyPosition) {
    const Draw& last = table.At(to);
    const int value = position == kSpyJollyPosition ? last.Jolly : last.N[std::size_t(position - 1)];
    if (IsNumber(value)) r.SpyNumber = value;
  }

  if (r.SpyNumber != 0) {
    std::array<int, 7> columns{}, next{};
    // Stops before `to` because each step also reads draw k + 1.
    for (int k = from; k < to; ++k) {
      const int count = Columns(table.At(k), includeJolly, columns);
      const int matches = static_cast<int>(std::count(columns.begin(), columns.begin() + count, r.SpyNumber));
      if (matches == 0) continue;
      const int nextCount = Columns(table.At(k + 1), includeJolly, next);
      for (int c = 0; c < nextCount; ++c) {
        const auto n = std::size_t(next[std::size_t(c)]);
        // If the spy number fills two columns of draw k, for example N2 and the Jolly, each column
        // of the next draw gains 2.
        r.SpiedCount[n] += matches;
        // Holds the draw of the spy number, not the one after it; k ascends, so the latest one
        // stays.
        r.SpiedLastDraw[n] = k;
      }
    }
  }

  for (int i = 1; i <= 90; ++i) r.SpiedOrder[std::size_t(i)] = i;
  // The three arrays swap together so that one place keeps describing one number.
  ExchangeSort(
      1, 90, [&r](int i, int j) { return r.SpiedCount[std::size_t(j)] > r.SpiedCount[std::size_t(i)]; },
      [&r](int i, int j) {
        std::swap(r.SpiedOrder[std::size_t(i)], r.SpiedOrder[std::size_t(j)]);
        std::swap(r.SpiedCount[std::size_t(i)], r.SpiedCount[std::size_t(j)]);
        std::swap(r.SpiedLastDraw[std::size_t(i)], r.SpiedLastDraw[std::size_t(j)]);
      });
  r.Sestine = SpySestineOf(r.SpyNumber, r.SpiedOrder);
  return r;
}

// The first four sestine open with the spy number; the last four use ranking places alone.
SpySestine SpySestineOf(int spyNumber, const std::array<int, 91>& spiedOrder) {
  const auto p = [&spiedOrder](int place) { return spiedOrder[std::size_t(place)]; };
  const int s = spyNumber;
  return {{
      {s, p(1), p(2), p(3), p(4), p(5)},
      {s, p(1), p(3), p(4), p(5), p(6)},
      {s, p(1), p(4), p(5), p(6), p(7)},
      {s, p(2), p(3), p(4), p(5), p(6)},
      {p(1), p(2), p(3), p(4), p(5), p(6)},
      {p(1), p(3), p(4), p(5), p(6), p(7)},
      {p(1), p(2), p(4), p(5), p(6), p(7)},
      {p(2), p(3), p(4), p(5), p(6), p(7)},
  }};
}

SpyCheckResult CheckSpySestine(const SpySestine& sestine, const Draw& draw) {
  SpyCheckResult r;
  for (std::size_t s = 0; s < sestine.size(); ++s) {
    SpySestinaCheck& c = r.Sestine[s];
    for (std::size_t i = 0; i < 6; ++i) {
      const int v = sestine[s][i];
      if (!IsNumber(v)) continue;  // an empty place ("0") matches nothing, not even a broken draw field
      c.Hit[i] = std::find(draw.N.begin(), draw.N.end(), v) != draw.N.end();
      c.JollyMatch[i] = v == draw.Jolly;
      c.SestinaHits += c.Hit[i] ? 1 : 0;
      c.SestinaJollyHits += c.JollyMatch[i] ? 1 : 0;
    }
    // A sestina with five hits contains 10 terni, 5 quaterne and 1 cinquina, and all of them are
    // added. The tallies therefore count combinations, not sestine.
    switch (c.SestinaHits) {
      case 3:
        r.TallyTre += 1;
        break;
      case 4:
        r.TallyTre += 4;
        r.TallyQuattro += 1;
        break;
      case 5:
        r.TallyTre += 10;
        r.TallyQuattro += 5;
        r.TallyCinque += 1;
        // Adds to the cinquina already counted above and does not replace it.
        if (c.SestinaJollyHits == 1) r.TallyCinqueJolly += 1;
        break;
      case 6:
        r.TallyTre += 20;
        r.TallyQuattro += 15;
        r.TallyCinque += 6;
        r.TallySei += 1;
        break;
      default:
        break;
    }
  }
  return r;
}

std::string SpyTallyText(const SpyCheckResult& c) {
  return std::to_string(c.TallyTre) + " Tre - " + std::to_string(c.TallyQuattro) + " Quattro - " +
         std::to_string(c.TallyCinque) + " Cinque - " + std::to_string(c.TallyCinqueJolly) + " Cinque + 1 - " +
         std::to_string(c.TallySei) + " Sei";
}

}  // namespace groups
