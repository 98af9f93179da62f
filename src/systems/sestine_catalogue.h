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

// Whether the program carries the rows of system k.  A system of 1..77 that is not present has
// no design proven yet: the sestine window disables its button and gives it the hint
// kSestineSystemMissingHint, and its development writes no column.
bool SestineSystemPresent(int k);

inline constexpr std::string_view kSestineSystemMissingHint = "Sistema non ancora disponibile";

// The rows of system k in catalogue order (positions 1..v); empty when k names no system
// or the system is not present.
std::vector<SestineRow> SestineSystemRows(int k);

// Develops system k: one line per row, in catalogue order, made of the texts that the row's
// positions name (position p is texts[p - 1]) joined by single blanks.  The texts go in
// unchanged; a position beyond the given texts reads as an empty text.  A system that is not
// present develops into no lines.
std::vector<std::string> DevelopSestineSystem(int k, std::span<const std::string> texts);

}  // namespace systems
