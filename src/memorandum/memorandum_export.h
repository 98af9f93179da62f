// The one road by which every window of the program sends numbers to the memorandum.
#pragma once

#include <string>
#include <vector>

#include "memorandum/memo_sender_lists.h"

class App;
namespace ui {
class Edit;
}

struct MemoExportResult {
  int written = 0;        // numbers written into slots, the count to report on
  bool complete = false;  // every number of the list found a slot (the success message was shown)
};

// The texts of an export that a sender may replace: a notice shown once the memorandum has room,
// before anything is written (none when empty), and the success message.
struct MemoExportMessages {
  std::string notice;
  std::string success =
      "Numeri Esportati con Successo! Clicca nel Menù Principale --> Sistemi --> Memorandum per consultarli.";
};

// Sends `numbers` (their texts as the slots shall show them, in writing order) to the memorandum
// under the sender name `source`, which every written slot records as its origin.
// - All 32 slots filled: "Attenzione: MemoranduM è pieno, impossibile aggiungere altri numeri", the
//   memorandum shown modally; nothing is written and the sender name stays as it was.
// - Otherwise each number goes into the first empty slot of all 32, searched afresh for each; when
//   none is left: "Attenzione: spazio in Memorandum insufficiente", the memorandum shown, and the rest
//   of the list is dropped.
// - After the last number: the success message; the memorandum is not shown.
// Empty texts are skipped; a list with nothing to send changes nothing and shows nothing.
MemoExportResult ExportToMemorandum(App& app, const std::vector<std::string>& numbers, const std::string& source,
                                    const MemoExportMessages& messages = {});

// The texts of `numbers` as the memorandum shows imported numbers: decimal, without a leading zero;
// zeros (free cells of a sender's list) are left out.
std::vector<std::string> MemoNumberTexts(const std::vector<int>& numbers);

// The export of the decade and final-digit windows: the set's name stands at characters `from` ..
// `from + length - 1` of their builder button's `caption`; it is copied into their hidden `scratch`
// edit and looked up among the sets of `kind`. A name that is no such set is refused with a message
// and sends nothing.
MemoExportResult ExportNumberSetToMemorandum(App& app, ui::Edit& scratch, const std::string& caption, int from,
                                             int length, MemoSetKind kind, const std::string& source);
