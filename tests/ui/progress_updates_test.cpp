// The updates a handler asks for while it runs (a progress bar): passed on to the front end only once
// the event has run a noticeable time by the services' clock, and then at most once an interval.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "ui/context.h"
#include "ui/testing/scripted_services.h"

namespace {

using std::chrono::milliseconds;

class ProgressUpdates : public ::testing::Test {
 protected:
  ProgressUpdates() {
    ctx.onRepaint = [this] { ++updates; };
    ctx.afterEvent = [this] { ++ends; };
  }
  // One event whose handler asks for an update after each of `steps` steps of `step` each.
  void Run(int steps, milliseconds step) {
    ctx.Dispatch([&] {
      for (int i = 0; i < steps; ++i) {
        services.clock.now += step;
        ctx.Repaint();
      }
    });
  }

  ui::testing::ScriptedServices services;
  ui::Context ctx{services.services};
  int updates = 0;
  int ends = 0;  // the front end shows the end state here
};

struct Job {
  std::string name;
  int steps;
  milliseconds step;
  int fewest;
  int most;
};

void PrintTo(const Job& job, std::ostream* out) { *out << job.name; }

class ProgressUpdatesOfAJob : public ProgressUpdates, public ::testing::WithParamInterface<Job> {};

TEST_P(ProgressUpdatesOfAJob, PassesOnAtMostOneUpdateAnInterval) {
  const Job& job = GetParam();
  Run(job.steps, job.step);
  EXPECT_GE(updates, job.fewest);
  EXPECT_LE(updates, job.most);
  EXPECT_EQ(ends, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, ProgressUpdatesOfAJob,
    ::testing::Values(
        // A back-test's 716 requests in no time, and a job that ends just inside the first interval.
        Job{"InstantJob", 716, milliseconds(0), 0, 0}, Job{"JobOf29ms", 29, milliseconds(1), 0, 0},
        Job{"OneStepPastTheInterval", 1, milliseconds(30), 1, 1},
        // Ten seconds in steps of a millisecond: about one update every 30 ms.
        Job{"TenSecondJob", 10000, milliseconds(1), 300, 10000 / 30},
        // Steps slower than the interval: each one shows.
        Job{"SlowSteps", 50, milliseconds(100), 50, 50}),
    [](const ::testing::TestParamInfo<Job>& info) { return info.param.name; });

TEST_F(ProgressUpdates, EachEventStartsItsOwnInterval) {
  Run(1, milliseconds(40));
  EXPECT_EQ(updates, 1);
  Run(1, milliseconds(10));  // long after the last update, but only 10 ms into this event
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(ends, 2);
}

TEST_F(ProgressUpdates, AClockSetBackHoldsNoUpdateOff) {
  ctx.Dispatch([&] {
    services.clock.now -= std::chrono::hours(1);
    ctx.Repaint();
    services.clock.now += milliseconds(30);
    ctx.Repaint();
  });
  EXPECT_EQ(updates, 1);
}

TEST(ProgressUpdatesHeadless, WithoutAFrontEndTheClockIsNotRead) {
  ui::testing::ScriptedServices services;
  services.clock.tick = milliseconds(1);
  ui::Context ctx{services.services};
  ctx.Dispatch([&] { ctx.Repaint(); });
  EXPECT_EQ(services.clock.now.time_since_epoch().count(), 0);
}

}  // namespace
