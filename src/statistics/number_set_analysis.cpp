// Decades and final digits: counts, delays, frequencies and rankings.
#include "statistics/number_set_analysis.h"

#include <algorithm>
#include <array>
#include <utility>

#include "statistics/exchange_sort.h"

namespace {

// Builds the decade and final-digit sets, counts how often draws reach a threshold within a set,
// and ranks the sets. RankNumberSets scans each set with ScanNumberSet, turns the result into a
// row and passes the rows through successive exchange sorts. The two set lists are built once and
// shared, and their identity matters as well as their content.
std::vector<NumberSet> MakeDecades() {
  std::vector<NumberSet> out;
  out.push_back({"90-09", {90, 1, 2, 3, 4, 5, 6, 7, 8, 9}});
  for (int first = 10; first <= 80; first += 10) {
    NumberSet s{std::to_string(first) + "-" + std::to_string(first + 9), {}};
    for (int n = first; n <= first + 9; ++n) s.numbers.push_back(n);
    out.push_back(std::move(s));
  }
  return out;
}

std::vector<NumberSet> MakeFinalDigits() {
  std::vector<NumberSet> out;
  for (int c = 0; c <= 9; ++c) {
    NumberSet s{std::to_string(c), {}};
    // Digit 0 starts at 10 because 0 is not a number of the game; digit 3 gives 3, 13, ..., 83.
    // Each digit gets nine numbers.
    for (int n = c == 0 ? 10 : c; n <= 90; n += 10) s.numbers.push_back(n);
    out.push_back(std::move(s));
  }
  return out;
}

// The program's exchange sort over the rows: `first(a, b)` tells whether row a must come before row b.
template <class First>
void SortRows(std::vector<SetRow>& rows, First first) {
  auto at = [&rows](int k) -> SetRow& { return rows[static_cast<std::size_t>(k)]; };
  // The arguments are turned round: the later row j is tested for coming before row i. For no rows
  // the last index is -1 and nothing runs.
  ExchangeSort(
      0, static_cast<int>(rows.size()) - 1, [&](int i, int j) { return first(at(j), at(i)); },
      [&](int i, int j) { std::swap(at(i), at(j)); });
}

}  // namespace

const std::vector<NumberSet>& Decades() {
  static const std::vector<NumberSet> decades = MakeDecades();
  return decades;
}

const std::vector<NumberSet>& FinalDigits() {
  static const std::vector<NumberSet> digits = MakeFinalDigits();
  return digits;
}

// The pointer leads into `sets`, so it is valid only as long as that vector lives unchanged.
const NumberSet* FindNumberSet(const std::vector<NumberSet>& sets, const std::string& name) {
  for (const NumberSet& s : sets) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

std::string NoSetToExportMessage(const std::vector<NumberSet>& sets) {
  // Compares addresses, not contents: a copy of the decades would be called "cadenza".
  const std::string kind = &sets == &Decades() ? "decina" : "cadenza";
  return "Attenzione: nessuna " + kind + " da esportare: scegli una " + kind + " dall'elenco e ricalcola.";
}

std::optional<int> ThresholdOfText(const std::string& text) {
  if (text == "tre") return 3;
  if (text == "quattro") return 4;
  if (text == "cinque") return 5;
  if (text == "sei") return 6;
  return std::nullopt;
}

int CountInDraw(const Draw& draw, const std::vector<int>& numbers) {
  int count = 0;
  for (int n : draw.N) count += std::find(numbers.begin(), numbers.end(), n) != numbers.end() ? 1 : 0;
  return count;
}

SetScan ScanNumberSet(const DrawTable& table, const std::vector<int>& numbers, int threshold, int from, int to) {
  // A lookup by number makes each test one array read; the range checks here and below keep the
  // index within 1..90.
  std::array<bool, 91> member{};
  for (int n : numbers) {
    if (n >= 1 && n <= 90) member[static_cast<std::size_t>(n)] = true;
  }
  SetScan scan;
  for (int d = from; d <= to; ++d) {
    // Counted up first and cleared on a hit, so the hit draw itself adds nothing. Over draws 1 to
    // 10 with hits at 4 and 7 the delay ends at 3.
    ++scan.delay;
    int count = 0;
    for (int n : table.At(d).N) count += n >= 1 && n <= 90 && member[static_cast<std::size_t>(n)] ? 1 : 0;
    if (count >= threshold) {
      scan.draws.push_back(d);
      scan.delay = 0;
      ++scan.hits;
    }
  }
  return scan;
}

// Whole division: 100 draws with 7 hits give 14.
int SetFrequency(int rangeLength, int hits) { return hits > 0 ? rangeLength / hits : 0; }

SetRanking RankNumberSets(const DrawTable& table, const std::vector<NumberSet>& sets, int threshold, int from, int to,
                          const std::string& order) {
  SetRanking r;
  const int length = to >= from ? to - from + 1 : 0;
  for (const NumberSet& s : sets) {
    const SetScan scan = ScanNumberSet(table, s.numbers, threshold, from, to);
    r.rows.push_back({s.name, scan.hits, scan.delay, SetFrequency(length, scan.hits)});
  }
  auto hits = [](const SetRow& a, const SetRow& b) { return a.hits > b.hits; };
  auto delay = [](const SetRow& a, const SetRow& b) { return a.delay > b.delay; };
  auto frequency = [](const SetRow& a, const SetRow& b) { return a.frequency > b.frequency; };
  // The maxima below read the first row, so there must be one.
  if (r.rows.empty()) return r;
  // Each descending sort puts its column's maximum in front, and also sets the order among ties
  // that the next sort starts from. Leaving one out can change the final ranking. Ties may turn
  // round: hits 2, 2, 3 for rows A, B, C end as C, B, A.
  SortRows(r.rows, hits);
  r.maxHits = r.rows.front().hits;
  SortRows(r.rows, delay);
  r.maxDelay = r.rows.front().delay;
  SortRows(r.rows, frequency);
  r.maxFrequency = r.rows.front().frequency;
  if (order == "sortite") {
    SortRows(r.rows, hits);
  } else if (order == "ritardi") {
    SortRows(r.rows, delay);
  } else if (order == "frequenze") {
    // Ascending, unlike the pass that found the maximum, so sets without hits, whose frequency is
    // 0, come first.
    SortRows(r.rows, [](const SetRow& a, const SetRow& b) { return a.frequency < b.frequency; });
  }
  return r;
}
