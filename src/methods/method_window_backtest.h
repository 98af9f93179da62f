// The back-test as the method windows run it: the range read from their two boxes and cut to the archive,
// the question before a long run, the progress shown, and the main window and the draw panel left where a
// run that stepped through the range would leave them.
#pragma once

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
  bool ask = false;                     // the question before a run announced above 30 seconds
  std::span<const ProposalMethod> methods;
  bool countJolly = false;
};

struct WindowBacktestRun {
  BacktestRange range;
  BacktestResult result;
};

// What a window shows when its range has no draw after the first to play on.
inline constexpr const char* kNoDrawToTest =
    "Attenzione: l'estrazione finale del calcolo deve essere successiva a quella iniziale.";

// Reads the range ("Prima Estrazione" and "Ultima Estrazione" are written back as numbers, a range beyond
// the archive is cut to it) and runs the methods over it. Nothing when the run does not go ahead: a range
// whose last draw is not after its first (kNoDrawToTest shown), or No to the question. A range text that
// is no number throws ui::ConvertError. The animation stops however the run ends.
std::optional<WindowBacktestRun> RunWindowBacktest(App& app, const WindowBacktest& what);

// Leaves the main window and `panel` as the run's last step does: both search fields hold the range's
// first draw, `computeLast` computes the last method's numbers at the draw before the last (the window's
// own method click), and the panel's "Avanti" shows the last draw and checks them on it. The main window
// stays silent at the archive's ends meanwhile.
void EndBacktestOnLastDraw(App& app, DrawBrowserPanel& panel, BacktestRange range,
                           const std::function<void()>& computeLast);
