// A made-up archive of draws in the program's format, for the tests and benchmarks that need
// archives of their own (10,000 draws and more). The same seed and dates always give the same draws.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "archive/draw_table.h"

// The draws from `from` to `to`, both included: every Tuesday, Thursday and Saturday but
// Christmas and New Year's Day; contest numbers start at 1 each year; six distinct numbers
// 1..90 in drawing order and a Jolly distinct from them.
std::vector<Draw> GenerateDemoDraws(std::uint64_t seed, std::chrono::year_month_day from,
                                    std::chrono::year_month_day to);

// The first `count` draws from 1 January of `firstYear` on.
std::vector<Draw> GenerateDemoDraws(std::uint64_t seed, int firstYear, int count);

std::vector<std::string> DemoArchiveLines(const std::vector<Draw>& draws);
