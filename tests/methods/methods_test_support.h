// Small draw tables for the method computations' tests.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "archive/draw_table.h"

namespace methodstest {

inline DrawTable MakeTable(std::initializer_list<std::array<int, 6>> draws, std::vector<int> jollies = {}) {
  DrawTable table;
  std::size_t i = 0;
  for (const auto& numbers : draws) {
    Draw draw;
    draw.N = numbers;
    draw.Jolly = i < jollies.size() ? jollies[i] : 0;
    table.draws.push_back(draw);
    ++i;
  }
  return table;
}

}  // namespace methodstest
