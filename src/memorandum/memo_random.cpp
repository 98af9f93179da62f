// The memorandum's random fill.
#include "memorandum/memo_random.h"

// Draws the slots' numbers and separates repeats: with {5, 5, 6} the first 5 becomes 6, then meets
// the later 6 and becomes 7, giving {7, 5, 6}.
MemoDraw MakeMemoNumbersDistinct(MemoDraw r) {
  for (int pass = 0; pass < kMemoSlots; ++pass) {
    for (std::size_t i = 0; i + 1 < r.size(); ++i) {
      for (std::size_t j = i + 1; j < r.size(); ++j) {
        if (r[i] == r[j]) {
          ++r[i];
          if (r[i] > 90) r[i] -= 90;
        }
      }
    }
  }
  return r;
}

MemoDraw DrawMemoNumbers(const std::function<int(int)>& random) {
  MemoDraw r{};
  for (int& v : r) {
    v = random(90);
    if (v == 0) v = 1;
  }
  return MakeMemoNumbersDistinct(r);
}
