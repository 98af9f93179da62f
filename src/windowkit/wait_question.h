// The one question before a job whose wait the user would notice, with the time it really takes here.
#pragma once

#include <chrono>
#include <functional>
#include <string>

class App;

// The whole job's time as its question states it, in whole seconds (the fraction dropped, as a count of
// draws divided by a rate of draws a second would give it).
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
// when the whole job's time, in the whole seconds the question states, is above `askAbove` (each job
// keeps its own threshold). `firstSteps(n)` runs the first n of the job's `steps` steps and leaves nothing
// behind; it runs on slices that double from one step until a slice lasts long enough to be measured (or
// to show the job clearly short) or covers the whole job, so the timing costs little beside the job itself.
// True when the job may go ahead: the wait is short, or the answer is Yes.
bool AskBeforeLongWait(App& app, long long steps, std::chrono::seconds askAbove,
                       const std::function<void(long long n)>& firstSteps,
                       const std::function<std::string(const WaitTime&)>& question);
