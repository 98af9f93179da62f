// The track record of a system over a range of draws.
#include "systems/track_record.h"

#include <array>
#include <bitset>
#include <string>

#include "ui/convert.h"

namespace trackrecord {

std::vector<int> ColumnNumbers(std::string_view line) {
  std::size_t count = 3;
  switch (line.size()) {
    case 11:
      count = 4;
      break;
    case 14:
      count = 5;
      break;
    case 17:
      count = 6;
      break;
    case 20:
      count = 7;
      break;
    default:
      break;
  }
  std::vector<int> out;
  // Each number takes three characters with its blank, so n numbers fill 3n - 1: "05 12 33 47" has
  // 11 and is read at 0, 3, 6 and 9. The second condition stops at the end of a line too short for
  // three.
  for (std::size_t i = 0; i < count && i * 3 < line.size(); ++i) out.push_back(ui::StrToInt(line.substr(i * 3, 2)));
  return out;
}

Result Compute(const std::vector<std::vector<int>>& columns, const DrawTable& table, int first, int last) {
  Result out;
  const int length = last - first + 1;
  // The numbers of each draw as a set, built once for all columns.
  std::vector<std::bitset<91>> drawn(static_cast<std::size_t>(std::max(length, 0)));
  for (int d = first; d <= last; ++d) {
    for (const int n : table.At(d).N) {
      if (n >= 1 && n <= 90) drawn[static_cast<std::size_t>(d - first)].set(static_cast<std::size_t>(n));
    }
  }
  bool firstColumn = true;
  for (const std::vector<int>& column : columns) {
    int ambiRun = 0;
    int terniRun = 0;
    int ambiOutings = 0;
    int terniOutings = 0;
    for (const std::bitset<91>& draw : drawn) {
      // Both runs grow before the draw is tested, so an outing in the last draw leaves 0. With the
      // last outing in the third of five draws the run ends at 2.
      ++ambiRun;
      ++terniRun;
      int held = 0;
      for (const int n : column) held += (n >= 1 && n <= 90 && draw.test(static_cast<std::size_t>(n))) ? 1 : 0;
      if (held >= 4) {
        terniRun = 0;
        ++terniOutings;
      }
      if (held >= 3) {
        ambiRun = 0;
        ++ambiOutings;
      }
    }
    // The first column sets the minimum outright; compared with the initial 0, no delay could ever
    // be smaller.
    if (firstColumn || ambiRun < out.ambiMinimum) out.ambiMinimum = ambiRun;
    if (firstColumn || terniRun < out.terniMinimum) out.terniMinimum = terniRun;
    firstColumn = false;
    // Whole division: 100 draws with 7 outings give 14.
    if (terniOutings > 0) out.terniAverage = length / terniOutings;
    if (ambiOutings > 0) out.ambiAverage = length / ambiOutings;
  }
  return out;
}

std::optional<int> MarkerStep(int percent) {
  // The highest percentage of each step.
  static constexpr std::array<int, 22> kStepTops = {1,  5,  10, 15, 20, 24, 29, 33, 38, 43, 47,
                                                    52, 57, 61, 66, 71, 76, 80, 85, 90, 94, 100};
  if (percent > 100) return std::nullopt;
  // The first top not below the percentage wins, so the tops must stay in ascending order: 50
  // passes 47 and stops at 52, step 11.
  for (int i = 0; i < static_cast<int>(kStepTops.size()); ++i) {
    if (percent <= kStepTops[static_cast<std::size_t>(i)]) return i;
  }
  return std::nullopt;
}

}  // namespace trackrecord
