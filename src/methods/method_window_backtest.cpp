// The back-test as the method windows run it.
#include "methods/method_window_backtest.h"

#include "app/app.h"
#include "mainwindow/main_window.h"
#include "windowkit/busy_animation.h"
#include "windowkit/draw_browser_panel.h"
#include "windowkit/draw_range.h"
#include "windowkit/message_box.h"

namespace {

// Keeps the main window's previous and next silent at the archive's ends for the life of the guard.
class SilentBrowsing {
 public:
  explicit SilentBrowsing(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~SilentBrowsing() { flag_ = old_; }
  SilentBrowsing(const SilentBrowsing&) = delete;
  SilentBrowsing& operator=(const SilentBrowsing&) = delete;

 private:
  bool& flag_;
  bool old_;
};

std::string Question(const BacktestEstimate& e) {
  return "Il calcolo verrà eseguito su " + ui::IntToStr(e.draws) + " estrazioni e richiederà circa " +
         ui::IntToStr(e.seconds) + " secondi (circa " + ui::IntToStr(e.minutes) + " minuti). Vuoi Continuare?";
}

}  // namespace

std::optional<WindowBacktestRun> RunWindowBacktest(App& app, const WindowBacktest& what) {
  const BusyAnimation busy(*what.animation);
  app.ctx.Repaint();  // the animation plays during the question too
  const int count = app.state.DrawCount();
  const DrawRange read = ReadDrawRange(*what.from, *what.to, count);
  const auto range = CutBacktestRange(read.From, read.To, count);
  if (!range) {
    ShowMessage(app, kNoDrawToTest);
    return std::nullopt;
  }
  if (what.ask) {
    const BacktestEstimate estimate = EstimateBacktest(range->first, range->last);
    if (estimate.ask && AskYesNo(app, Question(estimate)) != ui::Answer::Yes) return std::nullopt;
  }

  ui::ProgressBar& bar = *what.progress;
  const int steps = range->last - range->first;
  bar.Min = range->first;
  bar.Max = range->last - 1;
  bar.Position = 0;
  WindowBacktestRun run{*range, {}};
  run.result = RunBacktest(app.state.table, *range, what.methods, what.countJolly, [&](int done, int) {
    // The bar fills once for each method.
    const int within = done == 0 ? 0 : (done - 1) % steps + 1;
    bar.Position = range->first + within - 1;
    app.ctx.Repaint();
  });
  bar.Position = 0;
  return run;
}

void EndBacktestOnLastDraw(App& app, DrawBrowserPanel& panel, BacktestRange range,
                           const std::function<void()>& computeLast) {
  const SilentBrowsing silent(app.state.main.SilentBrowse);
  TForm1& main = *app.Form1;
  // The main window moves to the first draw even when its search field held that number already.
  main.Edit7->SetText("");
  panel.Edit7->SetText("");
  panel.Edit7->SetText(ui::IntToStr(range.first));

  app.state.main.DrawPos = range.last - 1;
  app.state.main.ShownDraw = range.last - 1;
  main.ShowDraw();
  panel.MirrorMainViewer();
  computeLast();
  panel.BitBtn2->Click();
}
