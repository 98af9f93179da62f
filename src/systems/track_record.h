// The track record of a system over a range of draws: for each column the draws since its last
// outing of three numbers ("Ambi") and of four ("Terni"), the smallest of them over the columns and
// the average interval between outings.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "archive/draw_table.h"

namespace trackrecord {

// A column's numbers by the length of its line: 11 characters hold four, 14 five, 17 six, 20 seven,
// two characters each with a blank between; a line of any other length gives its first three
// positions, as many of them as it holds. A position that is not a number throws ui::ConvertError.
std::vector<int> ColumnNumbers(std::string_view line);

struct Result {
  int ambiMinimum = 0;  // the system's current delays: the smallest final run over the columns
  int terniMinimum = 0;
  // The draws of the range divided by the outings of the last column, in the columns' order, that
  // had any; none when no column had one.
  std::optional<int> ambiAverage;
  std::optional<int> terniAverage;
};

// Follows every column over draws first..last of `table` (the caller keeps them within 1..DrawCount
// and first <= last): in each draw, a column holding three or more of the six drawn numbers (the
// Jolly takes no part; each number of the column counts once) has an Ambi outing, four or more a
// Terni outing too. With no column both minima are 0.
Result Compute(const std::vector<std::vector<int>>& columns, const DrawTable& table, int first, int last);

// The marker step (0..21, s1..s22 beside the Ambi bar) of a percentage of the bar; none above 100.
// A percentage of 0 or below, and of 1, is the foot of the bar.
std::optional<int> MarkerStep(int percent);

}  // namespace trackrecord
