// The draw table: every draw of the archive, oldest first, as the parser last read it.
#pragma once

#include <array>
#include <vector>

struct Draw {
  std::array<int, 6> N{};  // the six numbers in drawing order
  int Jolly = 0;
  int ContestNo = 0;  // contest number within the year
  int ContestYear = 0;
  int WeekdayCode = 0;  // 1 = Lu .. 7 = Do
  int Day = 0;
  int Month = 0;
  int Year = 0;
};

struct DrawTable {
  std::vector<Draw> draws;

  int DrawCount() const { return static_cast<int>(draws.size()); }
  // Draw d, 1-based (1 = oldest); the caller keeps d within 1..DrawCount().
  const Draw& At(int d) const { return draws[static_cast<std::size_t>(d - 1)]; }
};
