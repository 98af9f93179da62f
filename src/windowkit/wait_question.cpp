// The one question before a job whose wait the user would notice.
#include "windowkit/wait_question.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "windowkit/message_box.h"

namespace {

// A slice this long measures the job's pace well enough for a two-second threshold.
constexpr std::chrono::milliseconds kMeasuredSlice{20};
// A slice this long already tells a job that is clearly short (a quarter of the threshold or less), so
// a quick job is not timed at length.
constexpr std::chrono::milliseconds kRoughSlice{2};

}  // namespace

std::string RangeRunQuestion(int draws, const WaitTime& time) {
  return "Il calcolo verrà eseguito su " + std::to_string(draws) + " estrazioni e richiederà circa " +
         std::to_string(time.seconds) + " secondi (circa " + std::to_string(time.minutes) +
         " minuti). Vuoi Continuare?";
}

WaitTime ExtrapolateWait(std::chrono::nanoseconds slice, long long sliceSteps, long long steps) {
  WaitTime t;
  if (sliceSteps <= 0 || steps <= 0) return t;
  const double seconds =
      std::chrono::duration<double>(slice).count() * static_cast<double>(steps) / static_cast<double>(sliceSteps);
  t.seconds = static_cast<int>(std::min(std::llround(seconds), 2'000'000'000LL));
  t.minutes = t.seconds / 60;
  t.restSeconds = t.seconds % 60;
  return t;
}

bool AskBeforeLongWait(App& app, long long steps, const std::function<void(long long n)>& firstSteps,
                       const std::function<std::string(const WaitTime&)>& question) {
  if (steps <= 0) return true;
  ui::Clock& clock = app.ctx.services.clock;
  long long n = 1;
  std::chrono::nanoseconds slice{0};
  for (;;) {
    const auto start = clock.Now();
    firstSteps(n);
    slice = std::chrono::duration_cast<std::chrono::nanoseconds>(clock.Now() - start);
    const auto whole = std::chrono::duration<double>(slice) * (static_cast<double>(steps) / static_cast<double>(n));
    if (slice >= kRoughSlice && whole <= kNoticeableWait / 4) return true;
    if (slice >= kMeasuredSlice || n >= steps) {
      if (whole <= kNoticeableWait) return true;
      break;
    }
    n = std::min(steps, n * 2);
  }
  return AskYesNo(app, question(ExtrapolateWait(slice, n, steps))) == ui::Answer::Yes;
}
