// Co-occurrences: which numbers came out together with up to six chosen numbers over a range of draws.
#pragma once

#include <array>

#include "archive/draw_table.h"

namespace groups {

struct CooccurrenceResult {
  // By number (index 1..90): how many draws of the range had it as a companion of a chosen number,
  // and the draws of the range after the last such draw (the whole length when there was none).
  std::array<int, 91> count{};
  std::array<int, 91> delay{};
  // The numbers by rank (index 0 = rank 1) and the count at each rank: descending count by the
  // program's exchange sort, which leaves equal counts in the order it gives.
  std::array<int, 90> order{};
  std::array<int, 90> rankedCount{};
  int from = 0;  // the draws examined, from..to; to < from when none was
  int to = 0;
};

// The companions of a draw that holds a chosen number are its six numbers but the first, in drawing
// order, that equals a chosen number; the Jolly never takes part, and chosen numbers outside 1..90
// never match. The range is kept within the table.
CooccurrenceResult CountCooccurrences(const DrawTable& table, const std::array<int, 6>& chosen, int from, int to);

}  // namespace groups
