// The 77 built-in sestine systems: their figures, their rows, and the development into columns.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace systems {

inline constexpr int kSestineSystemCount = 77;

// What the sestine window shows and uses of a system: whenever m of its v numbers are drawn,
// some column holds t of them; it makes r columns.
struct SestineSystemInfo {
  int number = 0;           // 1..77, the key stored in *.SIS documents
  std::string_view tab;     // "Garanzia Tre", "Garanzia Quattro", "Garanzia Cinque"
  std::string_view family;  // e.g. "Garanzia Tre con 3 Numeri Estratti"
  int t = 0;
  int m = 0;
  int v = 0;
  int r = 0;

  std::string Caption() const;  // "10 numeri in 10 sestine"
};

using SestineRow = std::array<int, 6>;

// The figures of system k; nothing for a number outside 1..77.
std::optional<SestineSystemInfo> FindSestineSystem(int k);

// The rows of system k in catalogue order (positions 1..v); empty when k names no system.
std::vector<SestineRow> SestineSystemRows(int k);

// Develops system k: one line per row, in catalogue order, made of the texts that the row's
// positions name (position p is texts[p - 1]) joined by single blanks.  The texts go in
// unchanged; a position beyond the given texts reads as an empty text.  A number that names no
// system develops into no lines.
std::vector<std::string> DevelopSestineSystem(int k, std::span<const std::string> texts);

}  // namespace systems
