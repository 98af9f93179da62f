// Block trends: how often three to six of a draw's numbers fell inside a block of numbers, and the
// rating of those figures shown by the result windows.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "archive/draw_table.h"

// The classes of a block trend, in this order: Tre, Quattro, Cinque, Sei (at least 3..6 numbers).
inline constexpr int kBlockClasses = 4;

// One block over one range of draws. A draw is a hit of class k when at least k of its six numbers
// (the Jolly never counts) lie in low..high; the delay of a class is the number of draws scanned
// after its last hit, or every draw scanned when it had none.
struct BlockTrend {
  int from = 0;  // the range as computed; no draw was scanned when to < from
  int to = 0;
  int low = 0;  // the block, both ends included; empty when low > high
  int high = 0;
  std::array<int, kBlockClasses> hits{};
  std::array<int, kBlockClasses> delays{};
};

// Scans draws from..to of `table`; only draws inside 1..DrawCount are read, so the caller hands a
// range already cut to the table.
BlockTrend ComputeBlockTrend(const DrawTable& table, int from, int to, int low, int high);

// What a result window says about one class: range length L, frequency F = L / H (whole part),
// delay D, ratio R = D / F and the clover rating Q.
struct BlockClassRating {
  int hits = 0;
  int length = 0;
  std::optional<int> frequency;  // only when the class had hits over a range of positive length
  int delay = 0;
  std::optional<double> ratio;  // only with a frequency and a delay that are not 0
  int clovers = 0;              // may be negative or above five
};

BlockClassRating RateBlockClass(int hits, int length, int delay);

// The ratio as the window shows it: "NON DISPONIBILE" without a value, else fifteen significant
// digits with a decimal comma.
std::string RatioText(const std::optional<double>& ratio);

// How many of the five clover pictures a rating shows (0..5).
int VisibleClovers(int clovers);
