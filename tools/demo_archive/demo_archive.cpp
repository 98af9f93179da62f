// The demo archive generator.
#include "demo_archive/demo_archive.h"

#include <algorithm>
#include <array>

#include "archive/archive_format.h"

using std::chrono::days;
using std::chrono::December;
using std::chrono::January;
using std::chrono::sys_days;
using std::chrono::weekday;
using std::chrono::year;
using std::chrono::year_month_day;

namespace {

// splitmix64: small, fast, and the same on every platform (the standard distributions are not).
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // 0..range-1; the bias of the modulo is below 1e-17 for the ranges used here.
  int Below(int range) { return static_cast<int>(Next() % static_cast<std::uint64_t>(range)); }

 private:
  std::uint64_t state_;
};

bool IsDrawDay(year_month_day date) {
  const unsigned wd = weekday(sys_days(date)).c_encoding();  // 0 = Sunday
  if (wd != 2 && wd != 4 && wd != 6) return false;
  const unsigned m = static_cast<unsigned>(date.month());
  const unsigned d = static_cast<unsigned>(date.day());
  return !((m == 12 && d == 25) || (m == 1 && d == 1));
}

Draw MakeDraw(Random& random, year_month_day date, int contest) {
  std::array<int, 90> pool{};
  for (int i = 0; i < 90; ++i) pool[static_cast<std::size_t>(i)] = i + 1;
  // A partial shuffle: the first seven places are the six numbers in drawing order and the Jolly.
  for (int i = 0; i < 7; ++i) {
    const int j = i + random.Below(90 - i);
    std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(j)]);
  }
  Draw draw;
  std::copy_n(pool.begin(), 6, draw.N.begin());
  draw.Jolly = pool[6];
  draw.ContestNo = contest;
  draw.ContestYear = static_cast<int>(date.year());
  const unsigned wd = weekday(sys_days(date)).iso_encoding();  // 1 = Monday
  draw.WeekdayCode = static_cast<int>(wd);
  draw.Day = static_cast<int>(static_cast<unsigned>(date.day()));
  draw.Month = static_cast<int>(static_cast<unsigned>(date.month()));
  draw.Year = static_cast<int>(date.year());
  return draw;
}

}  // namespace

std::vector<Draw> GenerateDemoDraws(std::uint64_t seed, year_month_day from, year_month_day to) {
  Random random(seed);
  std::vector<Draw> draws;
  int contest = 0;
  int contestYear = static_cast<int>(from.year());
  for (sys_days day = sys_days(from); day <= sys_days(to); day += days(1)) {
    const year_month_day date(day);
    if (!IsDrawDay(date)) continue;
    if (static_cast<int>(date.year()) != contestYear) {
      contestYear = static_cast<int>(date.year());
      contest = 0;
    }
    draws.push_back(MakeDraw(random, date, ++contest));
  }
  return draws;
}

std::vector<Draw> GenerateDemoDraws(std::uint64_t seed, int firstYear, int count) {
  // Three draws a week: a year of 156 draws at most.
  const int years = count / 150 + 1;
  std::vector<Draw> draws =
      GenerateDemoDraws(seed, year(firstYear) / January / 1, year(firstYear + years) / December / 31);
  draws.resize(static_cast<std::size_t>(count));
  return draws;
}

std::vector<std::string> DemoArchiveLines(const std::vector<Draw>& draws) {
  std::vector<std::string> lines;
  lines.reserve(draws.size());
  for (const Draw& draw : draws) lines.push_back(FormatDrawLine(draw));
  return lines;
}
