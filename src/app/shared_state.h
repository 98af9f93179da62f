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

  int DrawCount() const { return table.DrawCount(); }
};
