// The back-test as the method windows run it: the range read from their two boxes and cut to the archive,
// the question before a long run, the progress shown, and the main window and the draw panel left where a
// run that stepped through the range would leave them.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <span>

#include "methods/method_backtest.h"
#include "ui/ui.h"

class App;
class DrawBrowserPanel;

// What a window hands to the run.
struct WindowBacktest {
  ui::ComboBox* from = nullptr;
  ui::ComboBox* to = nullptr;
  ui::ProgressBar* progress = nullptr;  // filled once per method
  ui::Animate* animation = nullptr;     // plays while the run lasts
  bool ask = false;                     // asks before a run measured above kBacktestAsksAbove
  std::span<const ProposalMethod> methods;
  bool countJolly = false;
  bool refuseTestless = false;  // a range with no draw to test is told (EmptyRangeMessage) and runs nothing
};

// The cabalistic and fortune back-tests ask only before a run of more than this.
inline constexpr std::chrono::seconds kBacktestAsksAbove{30};

struct WindowBacktestRun {
  BacktestRange range;  // as read and cut to the archive; a last draw not after the first tests nothing
  BacktestResult result;
};

// Reads the range ("Prima Estrazione" and "Ultima Estrazione" are written back as numbers, a range beyond
// the archive is cut to it) and runs the methods over it: a range whose last draw is not after its first
// tests nothing and gives zeros. Nothing when the run does not go ahead: No to the question, asked (when
// `ask`) only when the run measured here would take longer than kBacktestAsksAbove. A range text that is
// no number throws ui::ConvertError. With `refuseTestless`, a range with no draw to test gives back the
// boxes' texts, is told and runs nothing. The animation stops however the run ends.
std::optional<WindowBacktestRun> RunWindowBacktest(App& app, const WindowBacktest& what);

// Leaves the main window and `panel` as the run's last step leaves them: both search fields hold the
// range's first draw, `computeLast` (the window's click of its last method) computes the numbers at the
// draw before the last, and the panel's "Avanti" shows the last draw and checks them on it. A range that
// tests nothing leaves the panel on its first draw.
void EndBacktestOnLastDraw(App& app, DrawBrowserPanel& panel, BacktestRange range,
                           const std::function<void()>& computeLast);
