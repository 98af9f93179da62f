// The made-up archive of the tests and benchmarks: realistic calendar and numbers.
#include "demo_archive/demo_archive.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "archive/archive_format.h"

namespace {

// Checks draws one by one, carrying only the year and contest number of the draw before, and then
// checks the list as a whole.
TEST(DemoArchive, DrawsLookLikeTheRealOnes) {
  using namespace std::chrono;
  // The range crosses a New Year, so both the Christmas gap and the restart of the contest numbers
  // fall inside it.
  const auto draws = GenerateDemoDraws(1, year(2023) / December / 1, year(2024) / February / 29);
  ASSERT_FALSE(draws.empty());
  int previousYear = 0;
  int previousContest = 0;
  for (const Draw& d : draws) {
    const year_month_day date{year(d.Year), month(static_cast<unsigned>(d.Month)), day(static_cast<unsigned>(d.Day))};
    ASSERT_TRUE(date.ok());
    // ISO weekdays count from Monday as 1, so the codes 2, 4 and 6 allowed below are Tuesday,
    // Thursday and Saturday.
    EXPECT_EQ(static_cast<int>(weekday(sys_days(date)).iso_encoding()), d.WeekdayCode);
    EXPECT_TRUE(d.WeekdayCode == 2 || d.WeekdayCode == 4 || d.WeekdayCode == 6);
    EXPECT_FALSE(d.Month == 12 && d.Day == 25);
    EXPECT_EQ(d.ContestYear, d.Year);
    // Numbering starts at 1 with the first draw generated, even in December, and again with the
    // first draw of 2024.
    EXPECT_EQ(d.ContestNo, d.Year == previousYear ? previousContest + 1 : 1);
    previousYear = d.Year;
    previousContest = d.ContestNo;
    std::set<int> numbers(d.N.begin(), d.N.end());
    numbers.insert(d.Jolly);
    // The set drops repeats, so seven entries mean the six numbers and the jolly all differ.
    EXPECT_EQ(numbers.size(), 7u);
    EXPECT_GE(*numbers.begin(), 1);
    EXPECT_LE(*numbers.rbegin(), 90);
    const std::string line = FormatDrawLine(d);
    EXPECT_EQ(line.size(), 43u);
    EXPECT_EQ(FormatDrawLine(ParseDrawLine(line)), line);
  }
  // In drawing order, not sorted.
  EXPECT_TRUE(
      std::any_of(draws.begin(), draws.end(), [](const Draw& d) { return !std::is_sorted(d.N.begin(), d.N.end()); }));
  // The same arguments must give the same archive.
  EXPECT_EQ(DemoArchiveLines(draws),
            DemoArchiveLines(GenerateDemoDraws(1, year(2023) / December / 1, year(2024) / February / 29)));
}

}  // namespace
