// Decades and final digits: how often at least k of the six numbers of a draw fall in one set of
// numbers, with the delay, the frequency and the ranking of all sets of a kind.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "archive/draw_table.h"

// A named set of numbers: a decade ("90-09" holds 1 to 9 and 90) or a final digit ("0" holds 10,
// 20, ..., 90; "c" holds c, c + 10, ..., c + 80).
struct NumberSet {
  std::string name;
  std::vector<int> numbers;  // ascending, except "90-09" which starts with 90
};

// The nine decades "90-09", "10-19", ..., "80-89", in this order.
const std::vector<NumberSet>& Decades();
// The ten final digits "0" .. "9", in this order.
const std::vector<NumberSet>& FinalDigits();
// The set of `sets` named exactly `name`, if any.
const NumberSet* FindNumberSet(const std::vector<NumberSet>& sets, const std::string& name);
// What an export is refused with when its button names no set of `sets` (Decades() or
// FinalDigits()): nothing is sent anywhere.
std::string NoSetToExportMessage(const std::vector<NumberSet>& sets);

// "tre" 3, "quattro" 4, "cinque" 5, "sei" 6 (exact); nothing for any other text.
std::optional<int> ThresholdOfText(const std::string& text);

// How many of the six numbers of `draw` (never the Jolly) are in `numbers`.
int CountInDraw(const Draw& draw, const std::vector<int>& numbers);

struct SetScan {
  int hits = 0;            // draws of the range with at least the threshold
  int delay = 0;           // draws of the range after the last of them (the whole range without any)
  std::vector<int> draws;  // those draws, ascending
};

// Scans the draws `from`..`to` (the caller keeps them within 1..DrawCount; an end below the start
// scans nothing).
SetScan ScanNumberSet(const DrawTable& table, const std::vector<int>& numbers, int threshold, int from, int to);

// The range length divided by the hits, whole part; 0 without hits.
int SetFrequency(int rangeLength, int hits);
// Draws until the next expected hit: the frequency minus the delay (negative when overdue).
inline int NextExpected(int frequency, int delay) { return frequency - delay; }

struct SetRow {
  std::string name;
  int hits = 0;
  int delay = 0;
  int frequency = 0;
};

struct SetRanking {
  std::vector<SetRow> rows;  // ranked
  int maxHits = 0;           // the longest bar of each column
  int maxDelay = 0;
  int maxFrequency = 0;
};

// Counts every set of `sets` over `from`..`to` and ranks the rows with four exchange sorts, each
// comparing every pair i < j and swapping only when the later row must come first: hits
// descending, delay descending, frequency descending, then by `order`: "sortite" hits descending,
// "ritardi" delay descending, "frequenze" frequency ascending, any other text nothing more. Rows
// with equal keys keep the order these passes give.
SetRanking RankNumberSets(const DrawTable& table, const std::vector<NumberSet>& sets, int threshold, int from, int to,
                          const std::string& order);
