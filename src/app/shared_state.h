// The state windows share with each other: the draw table and its cursor, the statistics of the
// 90 numbers, and the flags by which windows steer each other. One instance, owned by the App.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "archive/draw_table.h"

// Results of the main window's delay and frequency buttons, positions 1..90 (0 unused).
struct NumberStats {
  std::array<int, 91> NumberOrder{};
  std::array<int, 91> NumberDelay{};
  std::array<int, 91> NumberMaxDelay{};
  std::array<int, 91> NumberFrequency{};
  int RangeFrom = 0;
  int RangeTo = 0;
};

struct SharedState {
  DrawTable table;
  int ShownDraw = 0;  // the draw shown on the main window, 1-based; 0 with an empty table
  int DrawPos = 0;    // the browser position, 1-based

  NumberStats stats;
  int SilentCompute = 0;  // 1: the statistics buttons fill their windows without showing them
  int SilentBrowse = 0;   // 1: previous and next stay silent at the ends of the archive
  int ShowHints = 0;      // 1: the hint window comes before a selection for export

  // The main window's range texts as the last delays / frequencies computation read them, given back
  // to it when the delays / frequencies window closes; a range step sets the keep flag so that its
  // computation leaves the saved texts alone (the computation clears it).
  int DelaysKeepSaved = 0;
  std::string DelaysSavedFrom;
  std::string DelaysSavedTo;
  int FreqKeepSaved = 0;
  std::string FreqSavedFrom;
  std::string FreqSavedTo;

  // "zandi" while the decade statistics window shows a result of the main window's computation;
  // emptied when that window closes.
  std::string DecadeStatsTag;

  // The bar chart: its source ("rit" delays window, "fre" frequencies window) and the common
  // limits of its 90 bars.
  std::string ChartMode;
  int ChartBarMax = 0;
  int ChartBarMin = 0;

  int DrawCount() const { return table.DrawCount(); }
};
