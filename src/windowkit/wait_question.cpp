// The one question before a job whose wait the user would notice.
#include "windowkit/wait_question.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "windowkit/message_box.h"

namespace {

// A slice this long measures the job's pace well enough for thresholds of seconds.
constexpr std::chrono::milliseconds kMeasuredSlice{20};
// A slice this long already tells a job that is clearly short (a quarter of its threshold or less), so
// a quick job is not timed at length.
constexpr std::chrono::milliseconds kRoughSlice{2};

// The whole job's time in nanoseconds; integral counts stay exact in a long double.
long double WholeNanoseconds(std::chrono::nanoseconds slice, long long sliceSteps, long long steps) {
  return static_cast<long double>(slice.count()) * static_cast<long double>(steps) /
         static_cast<long double>(sliceSteps);
}

}  // namespace

std::string RangeRunQuestion(int draws, const WaitTime& time) {
  return "Il calcolo verrà eseguito su " + std::to_string(draws) + " estrazioni e richiederà circa " +
         std::to_string(time.seconds) + " secondi (circa " + std::to_string(time.minutes) +
         " minuti). Vuoi Continuare?";
}

WaitTime ExtrapolateWait(std::chrono::nanoseconds slice, long long sliceSteps, long long steps) {
  WaitTime t;
  if (sliceSteps <= 0 || steps <= 0 || slice.count() <= 0) return t;
  const long double seconds = std::floor(WholeNanoseconds(slice, sliceSteps, steps) / 1e9L);
  t.seconds = static_cast<int>(std::min(seconds, 2'000'000'000.0L));
  t.minutes = t.seconds / 60;
  t.restSeconds = t.seconds % 60;
  return t;
}

bool AskBeforeLongWait(App& app, long long steps, std::chrono::seconds askAbove,
                       const std::function<void(long long n)>& firstSteps,
                       const std::function<std::string(const WaitTime&)>& question) {
  if (steps <= 0) return true;
  const long double clearlyShort = static_cast<long double>(std::chrono::nanoseconds(askAbove).count()) / 4;
  ui::Clock& clock = app.ctx.services.clock;
  long long n = 1;
  std::chrono::nanoseconds slice{0};
  for (;;) {
    const auto start = clock.Now();
    firstSteps(n);
    slice = std::chrono::duration_cast<std::chrono::nanoseconds>(clock.Now() - start);
    if (slice >= kRoughSlice && WholeNanoseconds(slice, n, steps) <= clearlyShort) return true;
    if (slice >= kMeasuredSlice || n >= steps) break;
    n = std::min(steps, n * 2);
  }
  const WaitTime time = ExtrapolateWait(slice, n, steps);
  if (time.seconds <= askAbove.count()) return true;
  return AskYesNo(app, question(time)) == ui::Answer::Yes;
}
