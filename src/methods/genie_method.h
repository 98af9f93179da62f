// The genie method's proposal from one key number, and its simulation over a range of draws.
#pragma once

#include <array>
#include <cstdint>

#include "archive/draw_table.h"

// best1..best7: the numbers most often drawn with `key` in draws from..to (cut to 1..DrawCount),
// ranked with the program's exchange sort; 1..7 when the key never came out.
std::array<int, 7> GenieProposal(const DrawTable& table, int key, int from, int to);

struct GenieSimulationResult {
  std::array<std::int64_t, 5> totals{};  // positions 1..5
  int bestPosition = 1;                  // the lowest position among those with the highest total
};

// For each position k = 1..5 and each draw d of from..to (cut to 1..DrawCount): the proposal from
// draws 1..d with the key at position k of draw d is played on draws d+1..d+colpi that exist; a
// played draw scores 1 when one of best1..best6 is among its six numbers or its Jolly. Linear in
// the archive: running companion counts of every number replace the recount from draw 1.
GenieSimulationResult SimulateGenie(const DrawTable& table, int from, int to, int colpi);
