// The 77 built-in sestine systems: their figures, their rows, and the development into columns.
#include "systems/sestine_catalogue.h"

#include <algorithm>

#include "systems/sestine_catalogue_data.h"

namespace systems {

namespace {

// Within a family the system number and v rise by one from one system to the next.
struct Family {
  std::string_view tab;
  std::string_view label;
  // t and m repeat the label as figures: 3 and 4 for "Garanzia Tre con 4 Numeri Estratti".
  int first_k, t, m, first_v;
  std::array<int, 18> r;  // row counts in system-number order, 0 after the last
};

// Families stand in ascending first_k without gaps, since FindSestineSystem takes a family's end
// from the next one's start. The row counts must match that span: systems 19 to 23 need five.
constexpr std::array<Family, 9> kFamilies = {{
    {"Garanzia Tre",
     "Garanzia Tre con 3 Numeri Estratti",
     1,
     3,
     3,
     10,
     {10, 11, 15, 21, 25, 31, 38, 44, 48, 63, 72, 77, 77, 104, 116, 130, 130, 167}},
    {"Garanzia Tre", "Garanzia Tre con 4 Numeri Estratti", 19, 3, 4, 14, {11, 14, 16, 20, 25}},
    {"Garanzia Tre", "Garanzia Tre con 5 Numeri Estratti", 24, 3, 5, 17, {11, 12, 15, 18, 21, 22, 26, 30}},
    {"Garanzia Tre",
     "Garanzia Tre con 6 Numeri Estratti",
     32,
     3,
     6,
     20,
     {10, 13, 15, 17, 20, 22, 25, 27, 31, 35, 40, 45, 50}},
    {"Garanzia Quattro", "Garanzia Quattro con 4 Numeri Estratti", 45, 4, 4, 9, {12, 20, 32, 41, 66, 80, 118}},
    {"Garanzia Quattro", "Garanzia Quattro con 5 Numeri Estratti", 52, 4, 5, 11, {10, 14, 21, 31, 41, 54}},
    {"Garanzia Quattro", "Garanzia Quattro con 6 Numeri Estratti", 58, 4, 6, 13, {10, 14, 19, 25, 34, 42, 54, 66, 80}},
    {"Garanzia Cinque", "Garanzia Cinque con 5 Numeri Estratti", 67, 5, 5, 8, {12, 30, 50, 100, 132, 245}},
    {"Garanzia Cinque", "Garanzia Cinque con 6 Numeri Estratti", 73, 5, 6, 10, {14, 22, 38, 61, 98}},
}};

// The binary searches need the entries sorted by system number. The result is a view into the
// built-in table, empty when no entry has number k.
std::span<const CatalogueEntry> EntriesOf(int k) {
  const auto all = CatalogueEntries();
  const auto first =
      std::lower_bound(all.begin(), all.end(), k, [](const CatalogueEntry& e, int key) { return e.system < key; });
  const auto last =
      std::upper_bound(first, all.end(), k, [](int key, const CatalogueEntry& e) { return key < e.system; });
  return {first, last};
}

}  // namespace

std::string SestineSystemInfo::Caption() const {
  return std::to_string(v) + " numeri in " + std::to_string(r) + " sestine";
}

std::optional<SestineSystemInfo> FindSestineSystem(int k) {
  for (std::size_t f = 0; f < kFamilies.size(); ++f) {
    const Family& family = kFamilies[f];
    // The last family has no successor, so its end comes from the total count of systems.
    const int next_k = f + 1 < kFamilies.size() ? kFamilies[f + 1].first_k : kSestineSystemCount + 1;
    if (k >= family.first_k && k < next_k) {
      const int i = k - family.first_k;
      // System 26 falls in the family starting at 24, so i is 2: v becomes 17 + 2 = 19 and r the
      // third count, 15.
      return SestineSystemInfo{k, family.tab, family.label, family.t, family.m, family.first_v + i, family.r[i]};
    }
  }
  return std::nullopt;
}

std::vector<SestineRow> SestineSystemRows(int k) {
  std::vector<SestineRow> rows;
  // An unknown number yields no rows, and so no lines from DevelopSestineSystem.
  if (!FindSestineSystem(k)) return rows;
  for (const CatalogueEntry& e : EntriesOf(k)) {
    SestineRow row;
    std::copy(std::begin(e.positions), std::end(e.positions), row.begin());
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> DevelopSestineSystem(int k, std::span<const std::string> texts) {
  std::vector<std::string> lines;
  for (const SestineRow& row : SestineSystemRows(k)) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) line += ' ';
      const auto p = static_cast<std::size_t>(row[i]);
      // Positions count from 1, hence p - 1. A position of 0 or past the texts adds nothing, while
      // its separating space stays: with the texts "5" and "12", a row starting 1, 3, 2 starts its
      // line with "5", two spaces and "12".
      if (p >= 1 && p <= texts.size()) line += texts[p - 1];
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace systems
