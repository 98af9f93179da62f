// The clock and the random source.
#include "qtfront/system_clock.h"

namespace qtfront {

// Tells the time and draws random integers from one reseedable generator.
std::chrono::system_clock::time_point SystemClock::Now() { return std::chrono::system_clock::now(); }

void SystemClock::Randomize() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  random_.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

int SystemClock::Random(int range) {
  // A range of 0 would give the distribution bounds 0 and -1, which it forbids.
  if (range <= 0) return 0;
  return std::uniform_int_distribution<int>(0, range - 1)(random_);
}

}  // namespace qtfront
