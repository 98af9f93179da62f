// Bitmask helpers for proving facts about the sestine catalogue in tests.
#pragma once

#include <cstdint>
#include <vector>

#include "systems/sestine_catalogue.h"

namespace catalogue_check {

using Mask = std::uint32_t;

inline Mask RowMask(const systems::SestineRow& row) {
  Mask m = 0;
  for (int p : row) m |= Mask{1} << (p - 1);
  return m;
}

inline std::vector<Mask> RowMasks(int k) {
  std::vector<Mask> masks;
  for (const auto& row : systems::SestineSystemRows(k)) masks.push_back(RowMask(row));
  return masks;
}

inline Mask PositionsMask(const std::vector<int>& positions) {
  Mask m = 0;
  for (int p : positions) m |= Mask{1} << (p - 1);
  return m;
}

inline Mask FirstPositions(int v) { return v == 32 ? ~Mask{0} : (Mask{1} << v) - 1; }

// Calls f(mask) for every subset of `size` positions out of 1..v (Gosper's walk; v up to 32).
template <class F>
void ForEachSubset(int v, int size, F&& f) {
  if (size == 0 || size > v) return;
  const std::uint64_t limit = std::uint64_t{1} << v;
  std::uint64_t s = (std::uint64_t{1} << size) - 1;
  while (s < limit) {
    f(static_cast<Mask>(s));
    const std::uint64_t c = s & (~s + 1), r = s + c;
    s = (((r ^ s) >> 2) / c) | r;
  }
}

// How many rows meet `set` in at least `t` positions, counting no further than `cap`.
inline int RowsMeeting(const std::vector<Mask>& rows, Mask set, int t, int cap, int* owner = nullptr) {
  int count = 0;
  for (std::size_t i = 0; i < rows.size() && count < cap; ++i)
    if (__builtin_popcount(rows[i] & set) >= t) {
      ++count;
      if (owner) *owner = static_cast<int>(i);
    }
  return count;
}

}  // namespace catalogue_check
