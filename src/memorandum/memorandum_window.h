// The memorandum window: 32 number slots with their origins, selection for export, random fill,
// *.MEM documents and the exports of the selection.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "memorandum/memo_slots.h"
#include "ui/ui.h"

class App;
struct MemoState;

inline constexpr const char* kNewMemorandum = "Nuovo MemoranduM";

class TForm49 : public ui::Form {
 public:
  explicit TForm49(App& app);

  // Slot k (1..32) is the edit Edit<k>, its 'Elimina' the speed button of the program's table.
  ui::Edit* Slot(int k) const { return slots_[static_cast<std::size_t>(k)]; }
  ui::SpeedButton* EliminaButton(int k) const { return elimina_[static_cast<std::size_t>(k)]; }
  MemoSlotTexts SlotTexts() const;
  // The selection mode is on while the caption of "Seleziona i Numeri" is red.
  bool SelectionMode() const;

  ui::Image* Image1;               // banner
  ui::Image* Image2;               // tip icon, shown while a slot holds text
  ui::SpeedButton* SpeedButton22;  // "Cancella Tutti"
  ui::SpeedButton* SpeedButton23;  // the random fill
  ui::SpeedButton* BitBtn13;       // "Seleziona i Numeri": the selection-mode switch
  ui::BitBtn* BitBtn1;             // "Seleziona Tutti i Numeri" / "Deseleziona Tutti i Numeri"
  ui::Label* Label46;              // "Numeri Selezionati: n", white over the shadow Label7
  ui::Label* Label7;
  ui::BitBtn* BitBtn6;  // "Esporta a Crea Tuo Sistema"
  ui::BitBtn* BitBtn2;  // "Esporta a Cruciverba"
  ui::BitBtn* BitBtn4;  // "Esporta a Sistemi in Sestine"
  ui::BitBtn* BitBtn8;  // "Apri Numeri Salvati"
  ui::BitBtn* BitBtn3;  // "Salva Numeri"
  ui::Label* Label6;    // document title

  ui::MainMenu* MainMenu1;
  ui::MenuItem* File1;
  ui::MenuItem* Salva1;
  ui::MenuItem* SalvaConNome1;
  ui::MenuItem* Apri1;
  ui::MenuItem* GeneraNumeriRandom1;
  ui::MenuItem* Pulisci1;
  ui::MenuItem* Chiudi1;

  // The slots' bookkeeping, run by the slots' change handlers and by other windows.
  void MemoUpdateTipIcon();
  void MemoCheckFull();
  void MemoCountSlots();
  // Ends the selection mode, recounts, and sets MemoAtLeastEight (the sestine window's import).
  void MemoCountSlotsUpdateSave();
  void MemoUpdateExportButtons();
  // Selects or deselects slot k by its colour (selectable red, selected maroon, neutral: nothing).
  void MemoToggleSlotSelection(int k);

  void SlotChange(int k);
  void SlotClick(int k);
  void EliminaClick(int k);
  void SpeedButton22Click();
  void SpeedButton23Click();
  void BitBtn13Click();
  void BitBtn1Click();
  void BitBtn6Click();
  void BitBtn2Click();
  void BitBtn4Click();
  void BitBtn3Click();
  void SalvaConNome1Click();
  void Salva1Click();
  void BitBtn8Click();
  void Apri1Click();
  void GeneraNumeriRandom1Click();
  void Pulisci1Click();
  void Chiudi1Click();
  void Image2Click();
  void FormShow();
  void FormClose(ui::CloseAction& action);

 private:
  void BuildLayout();
  void PlugDocumentOwner();
  MemoState& Memo();
  // The changed flag: the next "Salva Numeri" asks for a file name while it is set.
  bool& MemoChanged();
  void SetSaveControls(bool enabled);
  void ShowSelectedCount();
  // The save steps shared by "Salva Numeri" and "SalvaConNome".
  void SaveDocument(bool askName);
  void SelectionModeOff();

  App& app_;
  std::array<ui::Edit*, kMemoSlots + 1> slots_{};
  std::array<ui::SpeedButton*, kMemoSlots + 1> elimina_{};
};
