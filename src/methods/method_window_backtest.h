// The back-test as the method windows run it: the range read from their two boxes and cut to the archive,
// the question before a noticeable wait, and the progress shown.
#pragma once

#include <optional>
#include <span>

#include "methods/method_backtest.h"
#include "ui/ui.h"

class App;

// What a window hands to the run.
struct WindowBacktest {
  ui::ComboBox* from = nullptr;
  ui::ComboBox* to = nullptr;
  ui::ProgressBar* progress = nullptr;  // filled once per method
  ui::Animate* animation = nullptr;     // plays while the run lasts
  std::span<const ProposalMethod> methods;
  bool countJolly = false;
};

struct WindowBacktestRun {
  BacktestRange range;
  BacktestResult result;
};

// Reads the range ("Prima Estrazione" and "Ultima Estrazione" are written back as numbers, a range beyond
// the archive is cut to it) and runs the methods over it. Nothing when the run does not go ahead: a range
// with no draw after its first to play on (told as every window tells an empty range), or No to the
// question asked when the run would take noticeably long here. A range text that is no number throws
// ui::ConvertError. The animation stops however the run ends. The run is a computation: the window's
// draw panel, its forecast and the main window stay as they were.
std::optional<WindowBacktestRun> RunWindowBacktest(App& app, const WindowBacktest& what);
