// The astral count of the numbers drawn together with given numbers, and the ten-number wheel
// that the astral, genie and distance windows write.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "archive/draw_table.h"
#include "statistics/number_stats.h"

// For every draw of from..to (cut to 1..DrawCount) and every position holding one of `inputs`, each
// number 1..90 at the draw's other five positions gains 1; an input given twice counts once.
NumberColumn CountCompanions(const DrawTable& table, const std::vector<int>& inputs, int from, int to);

// The numbers 1..90 ranked by count, descending, with the program's exchange sort (ties as it
// leaves them); `counts` is re-ordered alongside.
NumberColumn RankByCount(NumberColumn& counts);

// True when two of the ten texts (best1..best7, rit1..rit3) are equal.
bool HasRepeatedNumber(const std::array<std::string, 10>& numbers);

// The memo text: the repeat warning or two empty lines, then five lines of two sestine each.
std::vector<std::string> TenNumberWheelLines(const std::array<std::string, 10>& numbers);
