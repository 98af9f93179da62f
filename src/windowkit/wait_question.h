// The one question before a job whose wait the user would notice, with the time it really takes here.
#pragma once

#include <chrono>
#include <functional>
#include <string>

class App;

// A job expected to last longer than this is asked about before it starts; a shorter one just runs.
inline constexpr std::chrono::milliseconds kNoticeableWait{2000};

// The whole job's time as its question states it, in whole seconds (rounded to the nearest).
struct WaitTime {
  int seconds = 0;
  int minutes = 0;      // seconds / 60
  int restSeconds = 0;  // seconds % 60
};

// The question of the runs over a range of draws: "Il calcolo verrà eseguito su ... Vuoi Continuare?".
std::string RangeRunQuestion(int draws, const WaitTime& time);

// The time of `steps` steps when `sliceSteps` of them took `slice`.
WaitTime ExtrapolateWait(std::chrono::nanoseconds slice, long long sliceSteps, long long steps);

// Times the job on this machine with the services' clock and asks `question(time)` with Yes and No only
// when the whole job would take longer than kNoticeableWait. `firstSteps(n)` runs the first n of the job's
// `steps` steps and leaves nothing behind; it runs on slices that double from one step until a slice lasts
// long enough to be measured (or to show the job clearly short) or covers the whole job, so the timing
// costs little beside the job itself.
// True when the job may go ahead: the wait is short, or the answer is Yes.
bool AskBeforeLongWait(App& app, long long steps, const std::function<void(long long n)>& firstSteps,
                       const std::function<std::string(const WaitTime&)>& question);
