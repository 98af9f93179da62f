// The hit check of the method windows: which proposed numbers came out in a draw and the classes they win.
#pragma once

#include <span>
#include <vector>

#include "methods/method_numbers.h"

// What one draw wins: every choice of three, four, five or six of the hit numbers counts. Cinque+1 is the
// custom method's class of five hits with a proposed number equal to the Jolly.
struct HitClasses {
  int terni = 0;
  int quaterne = 0;
  int cinquine = 0;
  int cinquePiu = 0;
  int sei = 0;

  HitClasses& operator+=(const HitClasses& other);
  bool operator==(const HitClasses&) const = default;
};

// The classes of `hits` distinct numbers found among the six (3 give one terno, 6 give 20 terni, 15
// quaterne, 6 cinquine and one sei); `jollyProposed` adds the cinque+1 to five hits.
HitClasses ClassesForHits(int hits, bool jollyProposed);

struct HitCheck {
  std::vector<bool> hit;  // per proposed number: it stands among the six drawn numbers
  int hits = 0;           // distinct proposed numbers among the six, so at most 6
  int jollyProposal = 0;  // 1-based place of the last proposed number equal to the Jolly, 0 for none
  HitClasses classes;     // cinque+1 counted only when `countJolly`
};

// A number that stands twice among the proposals counts once: three matched numbers never score as more.
HitCheck CheckProposal(std::span<const int> proposal, const SevenNumbers& draw, bool countJolly);
