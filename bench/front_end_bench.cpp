// The long jobs clicked through the real windows (the Qt front end, offscreen, several windows open)
// beside the same clicks on the headless windows, on the generated 10,000-draw archive: the windows may
// cost little more than the arithmetic (the ratio is printed after the run).
#include <benchmark/benchmark.h>

#include <QAbstractButton>

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "bench_app.h"
#include "groups/cooccurrence_window.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "methods/cabalistic_methods_window.h"
#include "methods/custom_method_window.h"
#include "methods/fortune_methods_window.h"
#include "qtfront/front_end.h"
#include "qtfront/system_clock.h"
#include "statistics/bar_chart_window.h"
#include "statistics/final_digit_analysis_window.h"
#include "statistics/frequencies_window.h"
#include "tickets/range_check.h"
#include "tickets/ticket_checker_window.h"
#include "ui/testing/scripted_services.h"
#include "windowkit/draw_hand_over.h"

namespace {

enum class Job { Cabalistic, Fortune, Custom, TicketRange };

// Scripted services with the real clock, so the front end's updates follow real time as in the program.
struct TimedServices {
  ui::testing::ScriptedServices scripted;
  qtfront::SystemClock clock;
  ui::Services services{scripted.dialogs, scripted.files,   scripted.clipboard, scripted.settings,
                        scripted.printer, scripted.browser, scripted.http,      clock};
};

// Ticket k (0-based), position p: numbers spread over 1..90.
int TicketNumber(int k, int p) { return (k * 17 + p * 13) % 90 + 1; }

// An App on the benchmark archive with the job's window ready to run over the whole archive; with
// `windows` the real front end shows it beside the main window and five others.
class Bench {
 public:
  Bench(Job job, bool windows) : job_(job) {
    app_ = std::make_unique<App>(services_.services, folder_.Path());
    app_->state.table = benchsupport::BenchArchive();
    app_->state.main.ShownDraw = app_->state.main.DrawPos = app_->state.DrawCount();
    if (windows) front_ = std::make_unique<qtfront::FrontEnd>(app_->ctx);
    App& app = *app_;
    app.ctx.Dispatch([&app] {
      app.Form1->Show();
      app.Form1->ShowDraw();
    });
    for (ui::Form* form : {static_cast<ui::Form*>(app.Form3.get()), static_cast<ui::Form*>(app.Form6.get()),
                           static_cast<ui::Form*>(app.Form8.get()), static_cast<ui::Form*>(app.Form49.get()),
                           static_cast<ui::Form*>(app.Form50.get())}) {
      app.ctx.Dispatch([form] { form->Show(); });
    }
    app.ctx.Dispatch([this] { Prepare(); });
  }

  ~Bench() {
    front_.reset();
    app_.reset();
  }
  Bench(const Bench&) = delete;
  Bench& operator=(const Bench&) = delete;

  void Click() {
    services_.scripted.dialogs.answers = {ui::Answer::Yes};  // the question before a long run
    if (job_ == Job::Cabalistic || job_ == Job::Fortune) {
      Fixed().ComboBox2->SetText("Prima Estrazione");
      Fixed().ComboBox3->SetText("Ultima Estrazione");
    } else if (job_ == Job::Custom) {
      app_->Form45->ComboBox15->SetText("Prima Estrazione");
      app_->Form45->ComboBox16->SetText("Ultima Estrazione");
    }
    ui::Button& button = Button();
    if (front_ == nullptr) {
      app_->ctx.Dispatch([&button] { button.UserClick(); });
      return;
    }
    front_->Sync();
    qobject_cast<QAbstractButton*>(front_->WidgetOf(button))->click();
  }

  int Syncs() const { return front_ != nullptr ? front_->SyncCount() : 0; }
  // What the set-up and the clicks showed: a job that ran as meant shows nothing.
  std::vector<std::string> Messages() const { return services_.scripted.dialogs.Texts(); }

 private:
  FixedMethodsWindow& Fixed() {
    return job_ == Job::Fortune ? static_cast<FixedMethodsWindow&>(*app_->Form41) : *app_->Form39;
  }
  ui::Button& Button() {
    switch (job_) {
      case Job::Cabalistic:
      case Job::Fortune:
        return *Fixed().BitBtn12;
      case Job::Custom:
        return *app_->Form45->BitBtn12;
      case Job::TicketRange:
        break;
    }
    return *app_->Form22->BitBtn11;
  }
  void Prepare() {
    App& app = *app_;
    switch (job_) {
      case Job::Cabalistic:
      case Job::Fortune: {
        FixedMethodsWindow& w = Fixed();
        DrawHandOver(app, w.ViewerFields(), w);
        w.Show();
        return;
      }
      case Job::Custom: {
        TForm45& w = *app.Form45;
        DrawHandOver(app, w.ViewerFields(), w);
        w.Show();
        for (int k = 0; k < 16; ++k) w.NumberClick(k % 7 + 1);
        return;
      }
      case Job::TicketRange: {
        TForm22& w = *app.Form22;
        w.Show();
        for (int k = 1; k <= tickets::kTicketCount; ++k) {
          for (int p = 1; p <= tickets::kTicketPositions; ++p)
            w.TicketEdit(k, p)->SetText(std::to_string(TicketNumber(k - 1, p - 1)));
        }
        w.Edit1->SetText("1");
        w.Edit3->SetText(std::to_string(app.state.DrawCount()));
        return;
      }
    }
  }

  Job job_;
  // The archive lies in a data folder of its own too: some windows read the file when they open.
  benchsupport::BenchDataFolder folder_{"zandoria-front-bench"};
  TimedServices services_;
  std::unique_ptr<App> app_;
  std::unique_ptr<qtfront::FrontEnd> front_;
};

void BM_Click(benchmark::State& state, Job job, bool windows) {
  Bench bench(job, windows);
  const int syncs = bench.Syncs();
  for (auto _ : state) bench.Click();
  // How often the screen was brought up to date per click, its end state included.
  if (windows)
    state.counters["updates"] = benchmark::Counter(bench.Syncs() - syncs, benchmark::Counter::kAvgIterations);
  if (!bench.Messages().empty()) state.SkipWithError(bench.Messages().front().c_str());
}

// Each pair is "<job>_headless" and "<job>_windows": the reporter prints the ratio of their times.
BENCHMARK_CAPTURE(BM_Click, cabalistic_headless, Job::Cabalistic, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Click, cabalistic_windows, Job::Cabalistic, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Click, fortune_headless, Job::Fortune, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Click, fortune_windows, Job::Fortune, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Click, custom_headless, Job::Custom, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Click, custom_windows, Job::Custom, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Click, ticket_range_headless, Job::TicketRange, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Click, ticket_range_windows, Job::TicketRange, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
