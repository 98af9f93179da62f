// Block trends: hits and delays of a block over a range, and their rating.
#include "statistics/block_trends.h"

#include <algorithm>
#include <cmath>

#include "ui/convert.h"

namespace {

// Rounds to the nearest whole number, halves to the even neighbour.
int RoundHalfEven(double value) {
  const double lower = std::floor(value);
  const double fraction = value - lower;
  double result = lower;
  if (fraction > 0.5) {
    result = lower + 1;
  } else if (fraction == 0.5) {
    // A tie goes to the even side: 2.5 gives 2 and 3.5 gives 4. Because of floor this holds below
    // zero too: -1.5 has lower -2 and gives -2.
    result = std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
  }
  return static_cast<int>(result);
}

}  // namespace

BlockTrend ComputeBlockTrend(const DrawTable& table, int from, int to, int low, int high) {
  BlockTrend trend;
  trend.from = from;
  trend.to = to;
  trend.low = low;
  trend.high = high;
  const int first = std::max(from, 1);
  const int last = std::min(to, table.DrawCount());
  for (int d = first; d <= last; ++d) {
    int inside = 0;
    for (int n : table.At(d).N) {
      if (n >= low && n <= high) ++inside;
    }
    for (int c = 0; c < kBlockClasses; ++c) {
      // The classes are nested: five numbers inside count as a hit for Tre, Quattro and Cinque and
      // reset their delays, while only the delay of Sei grows.
      if (inside >= c + 3) {
        ++trend.hits[c];
        trend.delays[c] = 0;
      } else {
        ++trend.delays[c];
      }
    }
  }
  return trend;
}

BlockClassRating RateBlockClass(int hits, int length, int delay) {
  BlockClassRating rating;
  rating.hits = hits;
  rating.length = length;
  rating.delay = delay;
  // Whole division gives 0 when there are more hits than draws in the range; leaving here keeps
  // that 0 from becoming the divisor of the ratio.
  if (hits == 0 || length / hits <= 0) return rating;
  const int frequency = length / hits;
  rating.frequency = frequency;
  if (delay == 0) return rating;
  const double ratio = static_cast<double>(delay) / frequency;
  rating.ratio = ratio;
  const int difference = delay - frequency;
  // The difference is divided as whole numbers, cut towards zero. With 4 hits in 100 draws and a
  // delay of 40, frequency is 25, ratio 1.6 and difference 15, so 1.6 + 1 rounds to 3 clovers. A
  // delay equal to the frequency leaves 0.
  if (difference != 0) rating.clovers = RoundHalfEven(ratio + difference / 10);
  return rating;
}

std::string RatioText(const std::optional<double>& ratio) {
  return ratio ? ui::FloatToStr(*ratio, true) : "NON DISPONIBILE";
}

int VisibleClovers(int clovers) { return std::clamp(clovers, 0, 5); }
