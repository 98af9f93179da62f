// The system clock and a random source of this program instance, seeded from the clock on request.
#pragma once

#include <random>

#include "ui/services.h"

namespace qtfront {

class SystemClock : public ui::Clock {
 public:
  std::chrono::system_clock::time_point Now() override;
  void Randomize() override;
  int Random(int range) override;

 private:
  std::mt19937 random_;  // default seed until Randomize, like the platform's generator
};

}  // namespace qtfront
