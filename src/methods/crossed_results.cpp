// The crossing of the suggested numbers and its marks in a shown draw.
#include "methods/crossed_results.h"

#include <algorithm>

namespace {

// The first result of each group, and the end.
constexpr std::array<std::size_t, 7> kGroupStarts = {0, 3, 6, 12, 18, 24, 30};
// The frequencies are crossed against but never take a turn.
constexpr std::size_t kResultsTakingTurns = 24;
constexpr const char* kFreeSlot = "0";

}  // namespace

// Expects k below 30: the closing 30 among the starts is what ends the loop. For k = 7 the loop
// passes the starts 3 and 6 and stops before 12, giving group 2.
int CrossedGroupOf(std::size_t k) {
  int group = 0;
  while (k >= kGroupStarts[static_cast<std::size_t>(group) + 1]) ++group;
  return group;
}

Crossing CrossResults(const CrossedResultTexts& results) {
  Crossing out;
  for (std::size_t k = 0; k < kResultsTakingTurns; ++k) {
    const std::string& text = results[k];
    // The search begins at the next group's first result, so a repeat inside one group doesn't
    // cross. For k = 4 it begins at 6.
    const std::size_t later = kGroupStarts[static_cast<std::size_t>(CrossedGroupOf(k)) + 1];
    const bool crosses =
        std::find(results.begin() + static_cast<std::ptrdiff_t>(later), results.end(), text) != results.end();
    if (!crosses) continue;
    const auto earlier = out.record.begin() + static_cast<std::ptrdiff_t>(k);
    // A text standing in three groups would cross twice; only its first place records it.
    if (std::find(out.record.begin(), earlier, text) != earlier) continue;
    out.record[k] = text;
    out.numbers.push_back(text);
  }
  return out;
}

CrossedHitMarks FindCrossedHits(const std::array<std::string, 6>& slots, const std::array<std::string, 7>& draw) {
  CrossedHitMarks marks;
  const auto sixBegin = draw.begin();
  const auto sixEnd = draw.begin() + 6;
  for (std::size_t s = 0; s < slots.size(); ++s) {
    if (slots[s] == kFreeSlot) continue;
    if (std::find(sixBegin, sixEnd, slots[s]) != sixEnd) marks.slotMarks[s] = CrossedMark::Drawn;
    // Tested after the six numbers, so the Jolly's mark wins if a text equals both.
    if (slots[s] == draw[6]) marks.slotMarks[s] = CrossedMark::Jolly;
  }
  for (std::size_t b = 0; b < draw.size(); ++b) {
    if (std::find(slots.begin(), slots.end(), draw[b]) == slots.end()) continue;
    marks.boxMarks[b] = b < 6 ? CrossedMark::Drawn : CrossedMark::Jolly;
  }
  return marks;
}
