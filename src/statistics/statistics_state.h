// What the statistics windows share with the main window: the statistics of the 90 numbers and
// the range texts the delays and frequencies windows give back.
#pragma once

#include <array>
#include <string>

// Results of the main window's delay and frequency buttons, positions 1..90 (0 unused).
struct NumberStats {
  std::array<int, 91> NumberOrder{};
  std::array<int, 91> NumberDelay{};
  std::array<int, 91> NumberMaxDelay{};
  std::array<int, 91> NumberFrequency{};
  int RangeFrom = 0;
  int RangeTo = 0;
};

struct StatisticsState {
  NumberStats numbers;

  // The main window's range texts as the last delays / frequencies computation read them, given back
  // to it when the delays / frequencies window closes; a range step sets the keep flag so that its
  // computation leaves the saved texts alone (the computation clears it).
  bool DelaysKeepSaved = false;
  std::string DelaysSavedFrom;
  std::string DelaysSavedTo;
  bool FreqKeepSaved = false;
  std::string FreqSavedFrom;
  std::string FreqSavedTo;

  // True while the decade statistics window shows a result of the main window's computation;
  // cleared when that window closes.
  bool DecadeStatsHeld = false;
};
