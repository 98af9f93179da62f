// Small draw tables for the method computations' tests, and the result texts the crossing is tried on.
#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "archive/draw_table.h"
#include "methods/crossed_results.h"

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

// 30 results that never repeat ("101".."130"), with the given positions (1-based) overwritten.
inline CrossedResultTexts CrossedTexts(const std::map<int, std::string>& at) {
  CrossedResultTexts results;
  for (std::size_t k = 0; k < results.size(); ++k) results[k] = std::to_string(101 + k);
  for (const auto& [position, text] : at) results[static_cast<std::size_t>(position - 1)] = text;
  return results;
}

// "1".."8", each at two positions of different groups: eight numbers crossed, recorded in this order.
inline const std::map<int, std::string> kEightCrossed = {
    {1, "1"}, {4, "1"},  {2, "2"}, {5, "2"},  {3, "3"},  {6, "3"},  {7, "4"},  {13, "4"},
    {8, "5"}, {14, "5"}, {9, "6"}, {15, "6"}, {19, "7"}, {25, "7"}, {20, "8"}, {26, "8"}};

}  // namespace methodstest
