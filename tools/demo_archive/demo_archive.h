// A made-up archive of draws in the program's format: the bundled demo archive and the archives
// of the benchmarks. The same seed and dates always give the same draws.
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

// The lines of the demo archive the program ships as data/estrazioni.dat.
std::vector<std::string> BundledDemoArchive();
