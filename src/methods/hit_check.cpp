// The hit check of the method windows: which proposed numbers came out in a draw and the classes they win.
#include "methods/hit_check.h"

#include <algorithm>

// Compares a proposal with a draw, counts the distinct numbers that came out and turns that count
// into winning classes; the sum here adds up the classes of several checks.
HitClasses& HitClasses::operator+=(const HitClasses& other) {
  terni += other.terni;
  quaterne += other.quaterne;
  cinquine += other.cinquine;
  cinquePiu += other.cinquePiu;
  sei += other.sei;
  return *this;
}

// Each class counts the combinations inside the hits: five hits hold 10 threes, 5 fours and 1
// five.
HitClasses ClassesForHits(int hits, bool jollyProposed) {
  switch (hits) {
    case 3:
      return {1, 0, 0, 0, 0};
    case 4:
      return {4, 1, 0, 0, 0};
    case 5:
      return {10, 5, 1, jollyProposed ? 1 : 0, 0};
    case 6:
      return {20, 15, 6, 0, 1};
    default:
      return {};
  }
}

HitCheck CheckProposal(std::span<const int> proposal, const SevenNumbers& draw, bool countJolly) {
  HitCheck check;
  check.hit.assign(proposal.size(), false);
  const auto six = std::span<const int>(draw).first(6);
  for (std::size_t i = 0; i < proposal.size(); ++i) {
    const int v = proposal[i];
    if (std::find(six.begin(), six.end(), v) != six.end()) {
      check.hit[i] = true;
      // A repeated number is marked each time but counted once: 7, 7, 12 with both drawn gives
      // three marks and two hits.
      if (std::find(proposal.begin(), proposal.begin() + static_cast<std::ptrdiff_t>(i), v) ==
          proposal.begin() + static_cast<std::ptrdiff_t>(i)) {
        ++check.hits;
      }
    }
    // The position is stored from 1, so 0 means no Jolly.
    if (v == draw[6]) check.jollyProposal = static_cast<int>(i) + 1;
  }
  check.classes = ClassesForHits(check.hits, countJolly && check.jollyProposal != 0);
  return check;
}
