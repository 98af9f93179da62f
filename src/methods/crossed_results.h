// The crossing of the numbers that five windows suggest: the numbers standing in two or more of six
// groups, and how the crossed numbers are marked in a shown draw.
#pragma once

#include <array>
#include <string>
#include <vector>

// The 30 result texts in crossing order: distance 1-3, genie 4-6, weekly best among the decades
// 7-12, weekly best over all numbers 13-18, delays 19-24, frequencies 25-30.
inline constexpr std::size_t kCrossedResultCount = 30;
using CrossedResultTexts = std::array<std::string, kCrossedResultCount>;

// The group (0..5) of the result at 0-based position k.
int CrossedGroupOf(std::size_t k);

struct Crossing {
  // The crossed numbers, each once, in the order of the first result that records it.
  std::vector<std::string> numbers;
  // CrossedRecord: per result, the text it recorded, else empty (never one of the frequencies).
  CrossedResultTexts record;
};

// A text of results 1..24 crosses when a result of a later group holds the same text; it is recorded
// unless an earlier result recorded it already. Texts are compared exactly as they stand.
Crossing CrossResults(const CrossedResultTexts& results);

// How a slot or a draw box shows the crossing against the shown draw.
enum class CrossedMark { Unmarked, Drawn, Jolly };

struct CrossedHitMarks {
  std::array<CrossedMark, 6> slotMarks{};  // red for a drawn number, yellow for the Jolly
  std::array<CrossedMark, 7> boxMarks{};   // numer1..numer6 red, numer7 yellow
};

// Marks the six slots (captions; "0" is a free slot, never marked) against the shown draw's seven
// texts (the six numbers, then the Jolly), all compared as texts.
CrossedHitMarks FindCrossedHits(const std::array<std::string, 6>& slots, const std::array<std::string, 7>& draw);
