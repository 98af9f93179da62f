// The memorandum's slot bookkeeping and its selection list.
#include "memorandum/memo_slots.h"

#include <algorithm>

// Keeps the selection in numbered cells and answers the slot and export questions by plain scans.
// Zero is both the free-cell mark and the "none" answer, which works because cells and slots count
// from 1. count_ changes only together with a cell, so it matches the non-zero cells.
int MemoSelectionList::Cell(int i) const {
  if (i < 1 || i > kMemoSlots) return 0;
  return cells_[static_cast<std::size_t>(i)];
}

int MemoSelectionList::Find(int number) const {
  for (int i = 1; i <= kMemoSlots; ++i) {
    if (cells_[static_cast<std::size_t>(i)] == number) return i;
  }
  return 0;
}

int MemoSelectionList::Add(int number) {
  // Find(0) gives the lowest free cell. The number 0 is refused because storing it would raise
  // count_ while the cell stayed free.
  const int cell = number == 0 ? 0 : Find(0);
  if (cell == 0) return 0;
  cells_[static_cast<std::size_t>(cell)] = number;
  ++count_;
  return cell;
}

bool MemoSelectionList::Remove(int number) {
  // Without the test for 0, Find would hit a free cell and count_ would drop with nothing removed.
  const int cell = number == 0 ? 0 : Find(number);
  if (cell == 0) return false;
  cells_[static_cast<std::size_t>(cell)] = 0;
  --count_;
  return true;
}

void MemoSelectionList::Clear() {
  cells_.fill(0);
  count_ = 0;
}

std::vector<int> MemoSelectionList::Numbers() const {
  std::vector<int> numbers;
  for (int i = 1; i <= kMemoSlots; ++i) {
    if (cells_[static_cast<std::size_t>(i)] != 0) numbers.push_back(cells_[static_cast<std::size_t>(i)]);
  }
  return numbers;
}

int CountFilledSlots(const MemoSlotTexts& texts) {
  return static_cast<int>(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return !t.empty(); }));
}

bool AllSlotsFilled(const MemoSlotTexts& texts) { return FirstEmptySlot(texts) == 0; }

int FirstEmptySlot(const MemoSlotTexts& texts) {
  for (int k = 1; k <= kMemoSlots; ++k) {
    if (texts[static_cast<std::size_t>(k - 1)].empty()) return k;
  }
  return 0;
}

MemoExportButtons ExportButtonsFor(int count) {
  MemoExportButtons b;
  b.crossword = count >= 4;
  b.ownSystem = count >= 7 && count <= 10;
  b.sestine = count >= 8;
  return b;
}

MemoGuarantees GuaranteesFor(int count) {
  MemoGuarantees g;
  g.terno = count >= 10;
  g.quaterna = count >= 9 && count <= 21;
  g.cinquina = count >= 8 && count <= 14;
  // The first guarantee offered wins: 10 numbers give 1, 9 give 2, 8 give 3 and 7 give 0.
  g.first = g.terno ? 1 : g.quaterna ? 2 : g.cinquina ? 3 : 0;
  return g;
}
