// The twelve-number search: the draws of a range in which three, four, five, five plus the Jolly
// or six of up to twelve numbers came out, with counts, delays and frequencies per class.
#pragma once

#include <array>
#include <vector>

#include "archive/draw_table.h"

// The five classes, in the order of the window's result rows.
enum TwelveClass : int { kTre = 0, kQuattro = 1, kCinque = 2, kCinquePiuUno = 3, kSei = 4 };
inline constexpr int kTwelveClassCount = 5;

struct TwelveClassResult {
  int hits = 0;            // draws of the range that belong to the class
  int combinations = 0;    // combinations of the numbers, 3, 4 or 5 at a time, that came out; one per draw for Sei
  int delay = 0;           // draws of the range after the class's last draw
  int frequency = 0;       // range length divided by the hits (whole part), 0 without hits
  std::vector<int> draws;  // the draws of the class, ascending
};

struct TwelveSearchResult {
  std::array<TwelveClassResult, kTwelveClassCount> classes;
  int lastHitDraw = 0;  // the last draw of the range that belongs to any class; 0 when there is none
};

// Scans the draws `from`..`to` of `table` (the caller keeps them within 1..DrawCount; an end below
// the start scans nothing). A draw with k of the numbers among its six belongs to Tre for k >= 3,
// Quattro for k >= 4, Cinque for k >= 5, Sei for k = 6, and Cinque+1 for k >= 5 when one of the
// numbers is also its Jolly; each class then gains the combinations of the k numbers found (k over
// 3, k over 4, k over 5; Sei one). A number given twice counts once.
TwelveSearchResult SearchTwelveNumbers(const DrawTable& table, const std::vector<int>& numbers, int from, int to);
