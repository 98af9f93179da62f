// Entry of the real-window benchmarks: one offscreen QApplication, and after the usual report the ratio
// of each "<job>_windows" case to its "<job>_headless" twin.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "qtfront/run.h"

namespace {

// Prints the usual console report while keeping each benchmark's real time per iteration, then
// pairs the kept times by name suffix once all runs are done.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Leaves out aggregates such as the mean, and runs without iterations, which would divide by
      // zero. With repetitions the last one stays.
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        // The function name lacks the "/real_time" ending of the full name, so "_windows" stays at
        // its end.
        times_[run.run_name.function_name] = run.real_accumulated_time / static_cast<double>(run.iterations);
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::string windows = "_windows";
    for (const auto& [name, time] : times_) {
      // The length test comes first: on a shorter name the unsigned subtraction would wrap around.
      if (name.size() <= windows.size() || name.compare(name.size() - windows.size(), windows.size(), windows) != 0) {
        continue;
      }
      const std::string job = name.substr(0, name.size() - windows.size());
      const auto twin = times_.find(job + "_headless");
      // A filter may have left the twin out.
      if (twin == times_.end() || twin->second <= 0) continue;
      const double ratio = time / twin->second;
      // 30 ms against 20 ms prints 1.50x unmarked; 32 ms prints 1.60x, marked.
      std::printf("%-40s windows/headless %6.2fx %s\n", job.c_str(), ratio, ratio <= 1.5 ? "" : "(over 1.5x)");
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform's notes (no raising of windows) would bury the report.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  // Must precede the QApplication, which picks its platform when constructed; a platform already
  // set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  qtfront::ConfigureApplication();
  // Comes after QApplication has taken Qt's own options out of argv, so they are not reported as
  // unrecognized.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
