// The printed reports of the weekly best and spy numbers windows, and the tickets the weekly check
// writes into the ticket checker.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace groups {

using ResultTexts = std::array<std::string, 10>;

// The tickets of the weekly check for the count box's text, as positions 1..6 of the shown results:
// "6" six terni covering every pair of the six; "5", "4", "3", "2" their smaller rows; no row (an
// empty list) for any other text.
std::vector<std::vector<int>> WeeklyTicketPositions(std::string_view countText);

// The three reports of the result labels, each naming the draw its results were computed at.
// `site` is the maker's web-site address.
std::vector<std::string> WeeklyDecadeReport(const ResultTexts& decade, int draw, const std::string& site);
std::vector<std::string> WeeklyAllReport(const ResultTexts& all, int draw, const std::string& site);
// Both lists; when they were computed at different draws the all-numbers list names its own draw
// in place of one of the empty lines before it.
std::vector<std::string> WeeklyBothReport(const ResultTexts& decade, int decadeDraw, const ResultTexts& all,
                                          int allDraw, const std::string& site);
// The ten numbers and the system (`memoLines`, the system box's lines as shown).
std::vector<std::string> WeeklySystemReport(const ResultTexts& best, int draw,
                                            const std::vector<std::string>& memoLines, const std::string& site);

struct SpyReportInput {
  int spyNumber = 0;
  std::string fromText;  // the range boxes' texts
  std::string toText;
  std::array<std::string, 10> spied{};  // ranking places 1..10
  std::array<std::string, 10> counts{};
  std::array<std::array<std::string, 6>, 8> sestine{};  // the eight sestine, left column first
};

// The 35 lines of the spy window's report.
std::vector<std::string> SpyReport(const SpyReportInput& in, const std::string& site);

}  // namespace groups
