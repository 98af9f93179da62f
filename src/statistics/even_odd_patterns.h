// Even/odd patterns of the six drawn numbers: one pattern over a range of draws, and the ranking
// of all seven patterns by a key.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/draw_table.h"

struct EvenOddPattern {
  const char* text;  // as the pattern selector lists it
  int evenCount;     // even numbers among the six drawn numbers
};

// The seven patterns in the selector's order, which is also the order the summary starts from.
inline constexpr std::array<EvenOddPattern, 7> kEvenOddPatterns{{
    {"Solo Pari", 6},
    {"Solo Dispari", 0},
    {"1 Pari - 5 Dispari", 1},
    {"2 Pari - 4 Dispari", 2},
    {"3 Pari - 3 Dispari", 3},
    {"4 Pari - 2 Dispari", 4},
    {"5 Pari - 1 Dispari", 5},
}};

// The even count of a pattern text, compared exactly; nothing for any other text.
std::optional<int> EvenCountOfPattern(std::string_view text);

// Even numbers among the six drawn numbers (the Jolly never counts).
int CountEven(const std::array<int, 6>& numbers);

// One pattern over draws from..to. The delay counts the draws after the last match (all of them
// without a match); the frequency is the range's length divided by the hits (0 without hits);
// the next expected hit is the frequency minus the delay.
struct EvenOddResult {
  int from = 0;
  int to = 0;
  int delay = 0;
  int hits = 0;
  int frequency = 0;
  int nextExpected = 0;
  std::vector<int> draws;  // the matching draws, ascending
};

// Only draws inside 1..DrawCount are read, so the caller hands a range already cut to the table.
EvenOddResult ComputeEvenOddPattern(const DrawTable& table, int from, int to, int evenCount);

enum class SummaryKey { Ritardo, Sortite, Frequenza, SortitaPrevista };

// The key named exactly by `text` ("Ritardo", "Sortite", "Frequenza", "Sortita Prevista").
std::optional<SummaryKey> ParseSummaryKey(std::string_view text);

struct PatternSummaryRow {
  std::string name;
  int delay = 0;
  int hits = 0;
  int frequency = 0;
  int nextExpected = 0;
};

// Ranks the rows by `key` with the exchange sort: delay and hits largest first, frequency and
// next expected smallest first; equal values never change places.
void SortPatternSummary(std::vector<PatternSummaryRow>& rows, SummaryKey key);
