// Moves by a number of draws.
#include "mainwindow/draw_navigation.h"

StepTarget StepFrom(int start, int step, int drawCount, bool forward) {
  // Wide arithmetic: start and step are typed by the user and may reach the int limits.
  const long long wanted = forward ? static_cast<long long>(start) + step : static_cast<long long>(start) - step;
  if (wanted > drawCount) return {drawCount, true};
  if (wanted < 1) return {1, true};
  return {static_cast<int>(wanted), false};
}
