// The memorandum's state that other windows read or drive: the sender name, the slots' origins, the
// full and count flags, and the selection of numbers for export.
#pragma once

#include <array>
#include <string>
#include <vector>

inline constexpr int kMemoSlots = 32;

// The numbers selected for export, cells 1..32, 0 marking a free cell. A new number takes the
// lowest free cell, a removed one frees its cell where it stands: the list is never compacted.
class MemoSelectionList {
 public:
  // Cell i (1..32); 0 for a free cell or an index outside 1..32.
  int Cell(int i) const;
  // The number of non-zero cells.
  int Count() const { return count_; }
  // The lowest cell holding `number`, 0 when none does.
  int Find(int number) const;
  // Stores `number` (not 0) in the lowest free cell and answers that cell; 0 when every cell is taken.
  int Add(int number);
  // Frees the lowest cell holding `number`; false when none holds it.
  bool Remove(int number);
  void Clear();
  // The non-zero cells in cell order.
  std::vector<int> Numbers() const;

 private:
  std::array<int, kMemoSlots + 1> cells_{};
  int count_ = 0;
};

struct MemoState {
  // The window whose numbers are being written into the slots now; every sender sets it through
  // the one export routine, the random fill too. Never cleared.
  std::string MemoImportSource;
  // Each slot's origin: MemoImportSource at the last change of its text (index 1..32).
  std::array<std::string, kMemoSlots + 1> MemoSlotSource;
  int MemoFull = 0;          // 1: all 32 slots held text at the last full check
  int MemoSlotCount = 0;     // filled slots at the last count
  int MemoAtLeastEight = 0;  // 1: at least 8 slots were filled at the last count for the sestine import
  MemoSelectionList MemoSelection;
  int MemoSelectedCount() const { return MemoSelection.Count(); }
};
