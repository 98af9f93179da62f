// The memorandum window's handlers: slot bookkeeping, selection, random fill and documents.
#include "memorandum/memorandum_window.h"

#include "app/app.h"
#include "documents/notepad_window.h"
#include "mainwindow/hint_window.h"
#include "mainwindow/main_window.h"
#include "memorandum/crossword_export_dialog.h"
#include "memorandum/memo_document.h"
#include "memorandum/memo_random.h"
#include "memorandum/sestine_export_dialog.h"
#include "systems/reduced_system_export.h"
#include "windowkit/message_box.h"

namespace {

// These two captions also record which way BitBtn1 works next, so a change here needs the same
// change in BuildLayout.
constexpr const char* kSelectAll = "Seleziona Tutti i Numeri";
constexpr const char* kDeselectAll = "Deseleziona Tutti i Numeri";
constexpr const char* kSelectedPrefix = "Numeri Selezionati: ";
constexpr const char* kHintPrefix = "Numero Importato da ";
constexpr const char* kRandomSource = "Genera Numeri Casuali";
constexpr const char* kSelectionHint =
    "Clicca sui numeri in rosso per selezionare da 4 a 32 numeri da esportare ai \"Sistemi in Sestine\", a \"Crea il "
    "Tuo Sistema Ridotto\" o al \"Cruciverba\".";
constexpr const char* kInvalidFile = "Attenzione: il file che stai cercando di aprire non è valido";

// A slot's colour is its selection state: kSelectable is free to pick, kSelected is in
// MemoSelection, and any other colour is outside selection mode.
constexpr ui::Color kSelectable = ui::clRed;
constexpr ui::Color kSelected = ui::clMaroon;

}  // namespace

// The controls come first, because the document callbacks registered next work on them.
TForm49::TForm49(App& app) : ui::Form(app.ctx, "TForm49", "Form49"), app_(app) {
  BuildLayout();
  PlugDocumentOwner();
}

MemoState& TForm49::Memo() { return app_.state.memo; }

// Returns a reference, so an assignment to the result writes the flag in the shared document
// state.
bool& TForm49::MemoChanged() { return app_.state.documents.Developed(DocumentKind::Memorandum); }

MemoSlotTexts TForm49::SlotTexts() const {
  MemoSlotTexts texts;
  for (int k = 1; k <= kMemoSlots; ++k) texts[static_cast<std::size_t>(k - 1)] = Slot(k)->Text();
  return texts;
}

// There is no separate flag: the button's font colour is the mode, and recolouring it elsewhere
// would switch the mode without its clean-up.
bool TForm49::SelectionMode() const { return BitBtn13->Font.Color != ui::clBlue; }

void TForm49::SetSaveControls(bool enabled) {
  BitBtn3->Enabled = enabled;
  Salva1->Enabled = enabled;
}

void TForm49::ShowSelectedCount() {
  const std::string text = kSelectedPrefix + std::to_string(Memo().MemoSelectedCount());
  Label46->Caption = text;
  Label7->Caption = text;
}

void TForm49::MemoUpdateTipIcon() { Image2->Visible = CountFilledSlots(SlotTexts()) > 0; }

// MemoFull is a snapshot taken here and goes stale with the next slot change, so call this right
// before reading it.
void TForm49::MemoCheckFull() { Memo().MemoFull = AllSlotsFilled(SlotTexts()) ? 1 : 0; }

// Also sets the save controls, which are therefore on whenever a count finds at least one filled
// slot.
void TForm49::MemoCountSlots() {
  Memo().MemoSlotCount = CountFilledSlots(SlotTexts());
  SetSaveControls(Memo().MemoSlotCount >= 1);
}

// Leaves only MemoAtLeastEight as its answer, since the count is set back to 0 at the end: with 9
// filled slots the flag is 1 and MemoSlotCount is 0. Selection mode is ended first through the
// button's own click.
void TForm49::MemoCountSlotsUpdateSave() {
  if (SelectionMode()) BitBtn13->Click();
  MemoCountSlots();
  Memo().MemoAtLeastEight = Memo().MemoSlotCount >= 8 ? 1 : 0;
  Memo().MemoSlotCount = 0;
}

void TForm49::MemoUpdateExportButtons() {
  const MemoExportButtons enabled = ExportButtonsFor(Memo().MemoSelectedCount());
  BitBtn2->Enabled = enabled.crossword;
  BitBtn6->Enabled = enabled.ownSystem;
  BitBtn4->Enabled = enabled.sestine;
}

// Every slot records its origin and marks the memorandum changed, slots 23 to 32 as well.
void TForm49::SlotChange(int k) {
  MemoState& memo = Memo();
  // The name is copied, so a later sender does not alter the origin of slots already written.
  memo.MemoSlotSource[static_cast<std::size_t>(k)] = memo.MemoImportSource;
  MemoUpdateTipIcon();
  Slot(k)->Hint = kHintPrefix + memo.MemoSlotSource[static_cast<std::size_t>(k)];
  MemoCountSlots();
  MemoChanged() = true;
}

void TForm49::SlotClick(int k) { MemoToggleSlotSelection(k); }

// Moves one slot in or out of the selection. The list is changed first and the colour only after
// that succeeded, so the two stay in step; each refusal returns before the export buttons and the
// count are refreshed.
void TForm49::MemoToggleSlotSelection(int k) {
  ui::Edit& slot = *Slot(k);
  MemoSelectionList& selection = Memo().MemoSelection;
  if (slot.Color == kSelectable) {
    if (selection.Count() >= kMemoSlots) {
      ShowMessage(app_,
                  "Attenzione: 32 Numeri già selezionati, se vuoi cambiarli clicca su un numero già selezionato per "
                  "deselezionarlo.");
      return;
    }
    if (slot.Text().empty()) {
      ShowMessage(app_, "Nessun numero da selezionare");
      return;
    }
    const int n = ui::StrToInt(slot.Text());
    // Only a number of the game can go on to the systems.
    if (n < 1 || n > 90) {
      ShowMessage(app_, "Nessun numero da selezionare");
      return;
    }
    // A number can be selected once only, even if two slots show it. This lets Remove work by
    // value without knowing which slot the number came from.
    if (selection.Find(n) != 0) {
      ShowMessage(app_, "Attenzione: il numero " + slot.Text() + " è già presente nella selezione");
      return;
    }
    if (selection.Add(n) == 0) return;
    slot.Color = kSelected;
  } else if (slot.Color == kSelected) {
    const int n = ui::StrToInt(slot.Text());
    if (!selection.Remove(n)) return;
    slot.Color = kSelectable;
  } else {
    return;
  }
  MemoUpdateExportButtons();
  ShowSelectedCount();
}

void TForm49::EliminaClick(int k) {
  ui::Edit& slot = *Slot(k);
  // The number is read from the text, so it has to leave the selection before the text is cleared
  // below.
  if (slot.Color == kSelected) {
    const int n = ui::StrToInt(slot.Text());
    if (Memo().MemoSelection.Remove(n)) {
      MemoUpdateExportButtons();
      ShowSelectedCount();
    }
  }
  slot.Color = ui::clWindow;
  slot.Font.Color = ui::clWindowText;
  slot.Cursor = ui::Cursor::Default;
  slot.SetText("");
  // Comes after SetText, because SlotChange writes an origin hint even for an empty text.
  slot.Hint.clear();
}

// The mode goes off first, so no selected slot is left whose text could stop the clearing halfway.
void TForm49::SpeedButton22Click() {
  if (SelectionMode()) SelectionModeOff();
  for (int k = 1; k <= kMemoSlots; ++k) EliminaButton(k)->Click();
  Label6->Caption = kNewMemorandum;
  Caption = std::string("Memorandum - Zandoria: ") + kNewMemorandum;
  SetSaveControls(false);
  // Clearing counts as a change even when the slots were already empty and no text changed.
  MemoChanged() = true;
  Image2->Visible = false;
}

void TForm49::SpeedButton23Click() {
  // The click also ends selection mode, so no earlier selection survives next to the new numbers.
  SpeedButton22->Click();
  ui::Clock& clock = app_.ctx.services.clock;
  clock.Randomize();
  const MemoDraw numbers = DrawMemoNumbers([&clock](int range) { return clock.Random(range); });
  // Set before the texts, so that SlotChange records the random fill as the origin of each slot.
  Memo().MemoImportSource = kRandomSource;
  for (int k = 1; k <= kMemoSlots; ++k) Slot(k)->SetText(std::to_string(numbers[static_cast<std::size_t>(k - 1)]));
}

// Undoes what BitBtn13Click set up and drops the selection with it. The font colour goes first, so
// SelectionMode() already answers false during the rest.
void TForm49::SelectionModeOff() {
  BitBtn13->Font.Color = ui::clBlue;
  BitBtn13->SetDown(false);
  // Cleared before the labels are rewritten, so that they show 0.
  Memo().MemoSelection.Clear();
  ShowSelectedCount();
  for (ui::BitBtn* b : {BitBtn6, BitBtn2, BitBtn4}) b->Enabled = false;
  for (int k = 1; k <= kMemoSlots; ++k) {
    Slot(k)->Color = ui::clWindow;
    Slot(k)->Font.Color = ui::clWindowText;
    Slot(k)->Cursor = ui::Cursor::Default;
  }
  BitBtn1->Enabled = false;
  // No slot has the selected colour any more, so this click deselects nothing and only puts the
  // caption and its colour back.
  if (BitBtn1->Caption == kDeselectAll) BitBtn1->Click();
}

void TForm49::BitBtn13Click() {
  if (SelectionMode()) {
    SelectionModeOff();
    return;
  }
  BitBtn13->Font.Color = ui::clRed;
  BitBtn13->SetDown(true);
  ShowExportHint(app_, kSelectionHint);
  // Empty slots turn red as well; MemoToggleSlotSelection is what refuses them.
  for (int k = 1; k <= kMemoSlots; ++k) {
    Slot(k)->Color = kSelectable;
    Slot(k)->Font.Color = ui::clWhite;
    Slot(k)->Cursor = ui::Cursor::HandPoint;
  }
  BitBtn1->Enabled = true;
}

// The caption tells the direction, and it flips afterwards whatever number of slots was toggled.
void TForm49::BitBtn1Click() {
  const bool selecting = BitBtn1->Caption == kSelectAll;
  const ui::Color from = selecting ? kSelectable : kSelected;
  for (int k = 1; k <= kMemoSlots; ++k) {
    // The colour test keeps slots already in the wanted state from being toggled back, and the
    // text test avoids a message for each empty slot. A repeated number is still reported and
    // stays unselected.
    if (!Slot(k)->Text().empty() && Slot(k)->Color == from) MemoToggleSlotSelection(k);
  }
  BitBtn1->Caption = selecting ? kDeselectAll : kSelectAll;
  BitBtn1->Font.Color = selecting ? ui::clRed : ui::clBlue;
}

void TForm49::BitBtn6Click() {
  std::vector<std::string> numbers;
  // The numbers go out in cell order, not in the order of picking: after 10, 20 and 30, dropping
  // 10 and adding 40 puts 40 in cell 1, so the list is 40, 20, 30.
  for (int n : app_.state.memo.MemoSelection.Numbers()) numbers.push_back(ui::IntToStr(n));
  // The memorandum has no draw of its own: the builder takes the one the main window shows.
  if (!ExportToReducedSystem(app_, {numbers, "MemoranduM", "Numeri Importati da 'MemoranduM'",
                                    [this] { return app_.Form1->tot->Caption; }})) {
    // When the export did not go through, the window stays open with its selection intact.
    return;
  }
  Close();
}

// The dialog reads MemoSelection itself and closes this window when its OK is pressed.
void TForm49::BitBtn2Click() { app_.Form56->ShowModal(); }

void TForm49::BitBtn4Click() {
  TForm52& dialog = *app_.Form52;
  // The offer depends on the number selected now, so it is made anew before each showing.
  dialog.OfferGuarantees(Memo().MemoSelectedCount());
  dialog.ShowModal();
}

void TForm49::SaveDocument(bool askName) {
  // Recounted here because MemoSlotCount may have been set back to 0 by MemoCountSlotsUpdateSave.
  MemoCountSlots();
  if (Memo().MemoSlotCount == 0) {
    ShowMessage(app_, "Attenzione: Non ci sono numeri da salvare.");
    return;
  }
  MemoDocument document;
  for (int k = 1; k <= kMemoSlots; ++k) {
    document.texts[static_cast<std::size_t>(k - 1)] = Slot(k)->Text();
    // The hint is what carries a slot's origin into the document; MemoSlotSource is not saved.
    document.hints[static_cast<std::size_t>(k - 1)] = Slot(k)->Hint;
  }
  SaveDocumentThroughNotepad(app_, DocumentKind::Memorandum, MemoDocumentLines(document), askName);
}

void TForm49::BitBtn3Click() { SaveDocument(false); }

void TForm49::SalvaConNome1Click() { SaveDocument(true); }

void TForm49::Salva1Click() { BitBtn3->Click(); }

void TForm49::BitBtn8Click() {
  // The fresh count decides the flag passed below, which says whether there are numbers on show to
  // lose.
  MemoCountSlots();
  OpenDocumentThroughNotepad(
      app_, DocumentKind::Memorandum, Memo().MemoSlotCount > 0,
      "Attenzione: aprendo dei numeri salvati perderai i dati attualmente visualizzati. Vuoi Continuare?");
}

void TForm49::Apri1Click() { BitBtn8->Click(); }

void TForm49::GeneraNumeriRandom1Click() { SpeedButton23->Click(); }

void TForm49::Pulisci1Click() { SpeedButton22->Click(); }

void TForm49::Chiudi1Click() { Close(); }

void TForm49::Image2Click() {
  ShowMessage(app_,
              "In alcune pagine del programma troverai delle icone come questa, che contengono dei consigli su come "
              "usare al meglio le funzioni del programma. Ti basterà posizionarti con il mouse sull'immagine per "
              "poter visualizzare il consiglio contenuto nella TIP.");
}

// Showing the window starts from no selection: a mode left on while it was hidden ends here.
void TForm49::FormShow() {
  if (SelectionMode()) SelectionModeOff();
  Memo().MemoSelection.Clear();
}

void TForm49::FormClose(ui::CloseAction&) {
  // Closing drops the selection, so an export has to read its numbers before it closes this
  // window.
  if (SelectionMode()) SelectionModeOff();
}

// Registers the callbacks through which the shared document code checks, fills in and reports on
// memorandum documents. They hold `this`, so they may run only while the window exists.
void TForm49::PlugDocumentOwner() {
  DocumentOwner owner;
  owner.window = this;
  owner.check = [](const DocumentLines& lines) {
    // Rejects the lines by throwing, before anything in the window has been touched.
    if (!ReadMemoDocument(lines.All())) throw ui::Error(kInvalidFile);
  };
  owner.write = [this](const DocumentLines& lines, const std::string& name) {
    // Relies on lines that `check` has accepted; the result is dereferenced without a test of its
    // own.
    const MemoDocument document = *ReadMemoDocument(lines.All());
    // Clears slots, selection and titles first, so nothing of the previous contents mixes with the
    // document.
    SpeedButton22->Click();
    for (int k = 1; k <= kMemoSlots; ++k) Slot(k)->SetText(document.texts[static_cast<std::size_t>(k - 1)]);
    // The hints follow the texts, because each SetText makes SlotChange overwrite the slot's hint
    // with the current sender name.
    for (int k = 1; k <= kMemoSlots; ++k) Slot(k)->Hint = document.hints[static_cast<std::size_t>(k - 1)];
    Label6->Caption = name;
    // Filling the slots has just enabled saving through MemoCountSlots; a document as it was
    // opened starts with it off.
    SetSaveControls(false);
  };
  owner.saved = [this](const std::string& name) {
    Label6->Caption = name;
    SetSaveControls(false);
  };
  // The numbers are still unsaved after a cancelled save, so saving is offered again.
  owner.saveCancelled = [this] { SetSaveControls(true); };
  owner.developed = MemoChanged();
  app_.state.documents.owners[DocumentKind::Memorandum] = owner;
}
