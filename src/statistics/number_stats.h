// Delays, frequencies and decade statistics of the 90 numbers over a range of draws.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "archive/draw_table.h"

// Values by position 1..90 (index 0 unused): by number right after a computation, by row after a sort.
using NumberColumn = std::array<int, 91>;

// Every computation scans the draws from..to of the table; the two ends are cut to the table, and
// an end before the start scans nothing. Only N1..N6 count (the Jolly only where said); a number
// outside 1..90 counts for nothing.

// The current delay of number n (draws of the range after its last appearance, the range's length
// when it never came out) and its maximum delay (the largest delay it had reached at a draw that
// brought it, that draw included; 0 when it never came out) into delay[n] and maxDelay[n].
void ComputeDelays(const DrawTable& table, int from, int to, NumberColumn& delay, NumberColumn& maxDelay);

// The number of draws of the range that brought number n, into hits[n].
void ComputeFrequencies(const DrawTable& table, int from, int to, NumberColumn& hits);

enum class DelaySortKey { Number, Delay, MaxDelay, Probability };

// Re-orders the rows of the delays (order[k] the number of row k with its own delay and maximum)
// with the exchange sort: by number ascending, by delay, maximum delay or delay minus maximum
// descending.
void SortDelayRows(NumberColumn& order, NumberColumn& delay, NumberColumn& maxDelay, DelaySortKey key);

enum class FrequencySortKey { Number, Hits };

// Re-orders the rows of the frequencies with the exchange sort: by number ascending or hits descending.
void SortFrequencyRows(NumberColumn& order, NumberColumn& hits, FrequencySortKey key);

// The "Frequenza" of a number over a range of `rangeLength` draws: the draws per hit, with at most
// 15 significant digits and a decimal comma ("14,9253731343284"); "0" for a number without hits.
std::string FrequencyText(int rangeLength, int hits);

// One decade of the decade statistics; rows 1..9 before sorting are "90-09", "10-19" .. "80-89".
struct DecadeRow {
  std::string name;
  int hits = 0;       // draws in which the decade reached the threshold
  int delay = 0;      // draws since its last hit
  int maxDelay = 0;   // the largest delay it had reached at a hit
  int frequency = 0;  // (to - from) / hits, 0 without hits
};
using DecadeRows = std::array<DecadeRow, 10>;  // rows 1..9, index 0 unused

// The decade (1..9) of a number 1..90; 0 for anything else.
int DecadeOf(int number);

// The decades over the range: a draw is a hit of a decade when at least `threshold` of its numbers
// lie in it (the Jolly counting as one more with `withJolly`).
DecadeRows ComputeDecadeStats(const DrawTable& table, int from, int to, int threshold, bool withJolly);

enum class DecadeCriterion { None, Delay, Hits, Frequency };

// "ritardo", "sortita", "frequenza" as written; any other text is None.
DecadeCriterion DecadeCriterionFromText(std::string_view text);
// "tre", "quattro", "cinque" give 3, 4, 5; any other text keeps `previous`.
int DecadeThresholdFromText(std::string_view text, int previous);

// The exchange sort of the nine rows: hits and delay descending, frequency ascending; None keeps them.
void SortDecadeRows(DecadeRows& rows, DecadeCriterion criterion);
// The value a row shows under the criterion (0 for None).
int DecadeValue(const DecadeRow& row, DecadeCriterion criterion);
