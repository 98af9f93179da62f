// The sestine window's number rules.
#include "systems/sestine_entry.h"

#include <algorithm>

#include "systems/sestine_catalogue.h"

namespace systems {

int RequiredSestineCount(const std::string& text) {
  const std::size_t digits = text.size() >= 2 && text[1] != ' ' ? 2 : 1;
  // Only an empty text stops here, because the two-digit case already requires two characters.
  if (text.size() < digits) return 0;
  int count = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    count = count * 10 + (text[i] - '0');
  }
  return count;
}

bool SestineEntriesComplete(std::span<const std::string> texts, int v) {
  // Tested before texts.begin() + v is formed, which would otherwise leave the span.
  if (v < 1 || static_cast<std::size_t>(v) > texts.size()) return false;
  return std::none_of(texts.begin(), texts.begin() + v, [](const std::string& t) { return t.empty(); });
}

std::string PadSestineNumber(const std::string& text) {
  // "0" and texts already padded pass through, so padding again changes nothing.
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') return "0" + text;
  return text;
}

std::array<int, kSestineEdits> DrawSestineNumbers(int v, const std::function<int(int)>& random) {
  std::array<int, kSestineEdits> cells{};
  v = std::clamp(v, 0, kSestineEdits);
  for (int i = 0; i < v; ++i) {
    const int drawn = random(90);
    cells[static_cast<std::size_t>(i)] = drawn == 0 ? 1 : drawn;
  }
  // Each pass raises the earlier of two equal values; with at most 32 values among 90 the passes
  // settle well within this bound, which only guards against a random source out of range.
  for (int pass = 0; pass < 90 * kSestineEdits; ++pass) {
    // Raising a value can make it equal to one already compared in this pass, hence the repeat: 5,
    // 6, 5 becomes 6, 6, 5 and then 7, 6, 5. The loop ends with the first pass that finds no equal
    // pair.
    bool equal = false;
    for (int i = 0; i + 1 < v; ++i) {
      int& a = cells[static_cast<std::size_t>(i)];
      for (int j = i + 1; j < v; ++j) {
        if (a == cells[static_cast<std::size_t>(j)]) {
          equal = true;
          ++a;
          if (a > 90) a -= 90;
        }
      }
    }
    if (!equal) break;
  }
  return cells;
}

int GuaranteeSystem(int t, int n) {
  int best = 0;
  int bestM = 0;
  for (int k = 1; k <= kSestineSystemCount; ++k) {
    const auto info = FindSestineSystem(k);
    if (!info || info->t != t || info->v != n) continue;
    // The strict comparison keeps the lower-numbered system when two need the same m; 0 can mark
    // "none yet" because numbering starts at 1.
    if (best == 0 || info->m < bestM) {
      best = k;
      bestM = info->m;
    }
  }
  return best;
}

}  // namespace systems
