// The memorandum's slot bookkeeping over plain slot texts: filled slots, the first empty one, and
// which exports a selection of a given size may go to.
#pragma once

#include <array>
#include <string>

#include "memorandum/memo_state.h"

// Slot k's text is texts[k - 1]. A slot is filled when its text is not empty (a lone blank counts).
using MemoSlotTexts = std::array<std::string, kMemoSlots>;

int CountFilledSlots(const MemoSlotTexts& texts);
bool AllSlotsFilled(const MemoSlotTexts& texts);
// The first empty slot (1..32) in slot order, 0 when all are filled.
int FirstEmptySlot(const MemoSlotTexts& texts);

// The export buttons a selection of `count` numbers enables.
struct MemoExportButtons {
  bool crossword = false;  // "Esporta a Cruciverba": 4 or more
  bool ownSystem = false;  // "Esporta a Crea Tuo Sistema": 7 to 10
  bool sestine = false;    // "Esporta a Sistemi in Sestine": 8 or more
};
MemoExportButtons ExportButtonsFor(int count);

// The guarantees of the sestine systems offered for `count` selected numbers; `first` names the one
// checked at the start (0 none, 1 Terno, 2 Quaterna, 3 Cinquina).
struct MemoGuarantees {
  bool terno = false;     // 10 or more
  bool quaterna = false;  // 9 to 21
  bool cinquina = false;  // 8 to 14
  int first = 0;
};
MemoGuarantees GuaranteesFor(int count);
