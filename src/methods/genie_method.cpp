// The genie proposal and its simulation.
#include "methods/genie_method.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "methods/astral_method.h"

namespace {

using Row = std::array<int, 91>;

bool InNumbers(int n) { return n >= 1 && n <= 90; }

// Positions 1..6 of the exchange sort are final once its outer loop has passed them, so six
// outer rounds give the same best1..best6 as the whole sort.
std::array<int, 6> TopSix(Row counts) {
  // counts is a copy, so the swaps below leave the caller's running counts intact.
  Row order{};
  for (int k = 1; k <= 90; ++k) order[static_cast<std::size_t>(k)] = k;
  for (std::size_t i = 1; i <= 6; ++i) {
    for (std::size_t j = i + 1; j <= 90; ++j) {
      // Equal counts are not swapped, so a row of zeros gives 1..6. Ties need not come out
      // ascending: with counts 2, 2, 5 for 1, 2, 3, the 3 changes places with the 1 and the order
      // is 3, 2, 1.
      if (counts[j] > counts[i]) {
        std::swap(counts[i], counts[j]);
        std::swap(order[i], order[j]);
      }
    }
  }
  return {order[1], order[2], order[3], order[4], order[5], order[6]};
}

bool Scores(const std::array<int, 6>& proposal, const Draw& draw) {
  for (int n : proposal) {
    if (n == draw.Jolly || std::find(draw.N.begin(), draw.N.end(), n) != draw.N.end()) return true;
  }
  return false;
}

}  // namespace

std::array<int, 7> GenieProposal(const DrawTable& table, int key, int from, int to) {
  NumberColumn counts = CountCompanions(table, {key}, from, to);
  const NumberColumn order = RankByCount(counts);
  return {order[1], order[2], order[3], order[4], order[5], order[6], order[7]};
}

GenieSimulationResult SimulateGenie(const DrawTable& table, int from, int to, int colpi) {
  GenieSimulationResult result;
  const int count = table.DrawCount();
  from = std::max(from, 1);
  to = std::min(to, count);
  if (from <= to) {
    // companions[x][y]: how often y stood beside x in the draws added so far.
    std::vector<Row> companions(91, Row{});
    // Pairs are skipped by position, and values outside 1..90 are left out because they index the
    // rows.
    auto add = [&](const Draw& draw) {
      for (std::size_t p = 0; p < 6; ++p) {
        if (!InNumbers(draw.N[p])) continue;
        Row& row = companions[static_cast<std::size_t>(draw.N[p])];
        for (std::size_t q = 0; q < 6; ++q) {
          if (q != p && InNumbers(draw.N[q])) ++row[static_cast<std::size_t>(draw.N[q])];
        }
      }
    };
    // With from = 100 this counts draws 1..99; the loop below then adds each draw before proposing
    // from it.
    for (int d = 1; d < from; ++d) add(table.At(d));
    const Row none{};
    for (int d = from; d <= to; ++d) {
      const Draw& draw = table.At(d);
      add(draw);
      // The sum is made in long long so that a huge colpi cannot overflow. With d = 98, colpi 5
      // and 100 draws, only 99 and 100 are played.
      const int last = static_cast<int>(std::min<long long>(static_cast<long long>(d) + std::max(colpi, 0), count));
      for (std::size_t k = 0; k < 5; ++k) {
        const int key = draw.N[k];
        const std::array<int, 6> proposal = TopSix(InNumbers(key) ? companions[static_cast<std::size_t>(key)] : none);
        for (int played = d + 1; played <= last; ++played) {
          if (Scores(proposal, table.At(played))) ++result.totals[k];
        }
      }
    }
  }
  for (std::size_t k = 1; k < 5; ++k) {
    // The strict comparison keeps the earlier position on a tie: totals 3, 7, 7, 0, 0 give 2.
    if (result.totals[k] > result.totals[static_cast<std::size_t>(result.bestPosition - 1)]) {
      result.bestPosition = static_cast<int>(k) + 1;
    }
  }
  return result;
}
