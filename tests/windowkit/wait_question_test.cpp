// The question before a job: timed on slices of the job with the services' clock, asked only when the
// whole job's time is above the job's own threshold, with that time.
#include "windowkit/wait_question.h"

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/app_fixture.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

struct WaitCase {
  const char* name;
  milliseconds tick;  // what every reading of the clock adds: each slice seems to take this long
  long long steps;
  seconds askAbove;
  std::vector<long long> slices;  // the slices timed
  std::string question;           // empty: none asked
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class WaitQuestionTest : public testsupport::AppFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitQuestionTest, TimesSlicesAndAsksOnlyAboveTheJobsThreshold) {
  const WaitCase& c = GetParam();
  services.clock.tick = c.tick;
  services.dialogs.answers = {ui::Answer::No};
  std::vector<long long> slices;
  const bool goAhead = AskBeforeLongWait(
      *app, c.steps, c.askAbove, [&](long long n) { slices.push_back(n); },
      [](const WaitTime& t) {
        return std::to_string(t.seconds) + " " + std::to_string(t.minutes) + " " + std::to_string(t.restSeconds);
      });
  EXPECT_EQ(slices, c.slices);
  if (c.question.empty()) {
    EXPECT_TRUE(goAhead);
    EXPECT_TRUE(services.dialogs.questions.empty());
  } else {
    EXPECT_FALSE(goAhead);
    EXPECT_EQ(services.dialogs.questions, std::vector<std::string>{c.question});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaitQuestionTest,
    ::testing::Values(
        // A quick job is timed whole, on slices that double, and runs without a question.
        WaitCase{"QuickJob", milliseconds(0), 100, seconds(2), {1, 2, 4, 8, 16, 32, 64, 100}, ""},
        // A slice of a few milliseconds is enough to tell a clearly short job; a longer one is timed further.
        WaitCase{"ClearlyShortJob", milliseconds(10), 5, seconds(2), {1}, ""},
        WaitCase{"RefinedUntilClearlyShort", milliseconds(3), 1000, seconds(2), {1, 2, 4, 8}, ""},
        // One measurable slice is enough: 30 ms a step, 100 steps, 3 seconds.
        WaitCase{"LongJob", milliseconds(30), 100, seconds(2), {1}, "3 0 3"},
        // The threshold is the job's own, compared with the whole seconds the question would state.
        WaitCase{"AtTheThresholdIsNotAsked", milliseconds(300), 100, seconds(30), {1}, ""},
        WaitCase{"ASecondAboveIsAsked", milliseconds(310), 100, seconds(30), {1}, "31 0 31"},
        WaitCase{"AFractionAboveIsNotAsked", milliseconds(305), 100, seconds(30), {1}, ""},
        WaitCase{"MinutesAndSeconds", milliseconds(25), 3000, seconds(30), {1}, "75 1 15"},
        WaitCase{"NothingToDo", milliseconds(30), 0, seconds(0), {}, ""}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST(WaitTime, DropsTheFractionOfTheWholeJobsSeconds) {
  EXPECT_EQ(ExtrapolateWait(milliseconds(26), 10, 1000).seconds, 2);
  EXPECT_EQ(ExtrapolateWait(milliseconds(30), 10, 1000).seconds, 3);
  EXPECT_EQ(ExtrapolateWait(milliseconds(3100), 1, 10).seconds, 31);
  EXPECT_EQ(ExtrapolateWait(milliseconds(100), 0, 1000).seconds, 0);
}

}  // namespace
