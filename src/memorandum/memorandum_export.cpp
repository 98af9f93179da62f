// The export of numbers into the memorandum.
#include "memorandum/memorandum_export.h"

#include <algorithm>

#include "app/app.h"
#include "memorandum/memorandum_window.h"
#include "statistics/number_set_analysis.h"
#include "windowkit/message_box.h"

// Carries a sender's numbers into the memorandum's slots through the window's own edits, so each
// written slot runs its change handler. The full check comes first, then the notice, the sender
// name and the numbers one by one. Senders that know only a set's caption come in through the name
// lookup, which ends in the same routine.
MemoExportResult ExportToMemorandum(App& app, const std::vector<std::string>& numbers, const std::string& source,
                                    const MemoExportMessages& messages) {
  MemoExportResult result;
  if (std::all_of(numbers.begin(), numbers.end(), [](const std::string& n) { return n.empty(); })) return result;
  TForm49& memo = *app.Form49;
  // Refreshes MemoFull, which the next test reads and slot changes do not keep up to date.
  memo.MemoCheckFull();
  if (app.state.memo.MemoFull == 1) {
    ShowMessage(app, "Attenzione: MemoranduM è pieno, impossibile aggiungere altri numeri");
    memo.ShowModal();
    return result;
  }
  if (!messages.notice.empty()) ShowMessage(app, messages.notice);
  // Has to be set before the first SetText, because SlotChange copies it into the slot's origin
  // and hint.
  app.state.memo.MemoImportSource = source;
  for (const std::string& number : numbers) {
    if (number.empty()) continue;
    const int slot = FirstEmptySlot(memo.SlotTexts());
    if (slot == 0) {
      // With 30 slots filled and 5 numbers to send, two are written and the third ends up here:
      // written is 2 and complete stays false.
      ShowMessage(app, "Attenzione: spazio in Memorandum insufficiente");
      memo.Show();
      return result;
    }
    memo.Slot(slot)->SetText(number);
    ++result.written;
  }
  result.complete = true;
  ShowMessage(app, messages.success);
  return result;
}

std::vector<std::string> MemoNumberTexts(const std::vector<int>& numbers) {
  std::vector<std::string> texts;
  for (int n : numbers) {
    if (n != 0) texts.push_back(std::to_string(n));
  }
  return texts;
}

MemoExportResult ExportNumberSetToMemorandum(App& app, ui::Edit& scratch, const std::string& caption, int from,
                                             int length, MemoSetKind kind, const std::string& source) {
  scratch.SetText(CaptionPart(caption, from, length));
  const std::vector<std::string> texts = MemoSetTexts(kind, scratch.Text());
  if (texts.empty()) {
    ShowMessage(app, NoSetToExportMessage(kind == MemoSetKind::Decade ? Decades() : FinalDigits()));
    return {};
  }
  return ExportToMemorandum(app, texts, source);
}
