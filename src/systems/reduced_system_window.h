// The reduced-system builder "Crea il Tuo Sistema Ridotto": number entry, integral development,
// reduction by filters, *.TSR documents, printing and the hand-overs to other windows.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "systems/reduced_system.h"
#include "ui/ui.h"

class App;

class Tsistem : public ui::Form {
 public:
  explicit Tsistem(App& app);

  // Slot k (1..10) in entry order: Edit18, Edit2..Edit10.
  ui::Edit* Slot(int k) const { return slots_[static_cast<std::size_t>(k - 1)]; }
  // Grid button bK (1..90).
  ui::SpeedButton* GridButton(int k) const { return grid_[static_cast<std::size_t>(k)]; }
  reduced::SlotTexts SlotTexts() const;
  // True while the builder holds columns that were developed or reduced since the last save or open.
  bool HasUnsavedSystem() const;

  // Number slots and grid.
  ui::Edit *Edit18, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;
  ui::Panel* Panel1;              // "Scegli i Numeri del Sistema"
  ui::SpeedButton* SpeedButton1;  // "Genera Numeri Casuali"
  ui::Label* numeri;
  ui::Label* ris1;
  ui::Label* Label50;
  ui::Label* Label46;
  ui::BitBtn* BitBtn1;  // "Calcola"

  // Columns, log and costs.
  ui::Memo* Memo1;  // the confirmed system
  ui::Edit* Edit14;
  ui::Memo* Memo2;  // the candidate columns
  ui::Edit* Edit13;
  ui::Memo* memo3;  // "Riduzioni Effettuate"
  ui::Edit* quanterid;
  ui::Panel* Panel3;  // the black cost panel
  ui::Label* spesai;
  ui::Label* riduzione;
  ui::Label* spesa;

  // "Pannello di Riduzione".
  ui::Panel* Panel2;
  std::array<ui::CheckBox*, 8> CheckBox{};  // CheckBox[1..7]
  ui::ComboBox *edit12, *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6, *ComboBox7, *ComboBox8,
      *ComboBox9;
  ui::Label *Label1, *Label2, *Label5, *Label6, *Label11, *Label12, *Label13, *Label14;
  ui::BitBtn* BitBtn2;  // "Esegui Riduzione"
  ui::BitBtn* BitBtn3;  // "Conferma"
  ui::BitBtn* BitBtn4;  // "Cancella"

  // Documents, print, hand-overs, housekeeping.
  ui::BitBtn* BitBtn6;            // "Salva il Tuo Sistema"
  ui::BitBtn* BitBtn7;            // "Salva con Nome"
  ui::BitBtn* BitBtn8;            // "Apri Sistemi Salvati"
  ui::SpeedButton* SpeedButton3;  // "Stampa il Tuo Sistema"
  ui::BitBtn* BitBtn10;           // "Esporta Numeri in Sistemi in Sestine"
  ui::BitBtn* BitBtn9;            // "in Controllo Vincite Sistema"
  ui::BitBtn* BitBtn11;           // "in Controllo Vincite Schede"
  ui::BitBtn* BitBtn5;            // "Pulisci"
  ui::BitBtn* BitBtn27;           // help

  ui::MainMenu* MainMenu1;
  ui::MenuItem *File1, *Salva1, *SalvaConNome1, *Apri1, *Stampa1, *GeneraNumeriCasuali1, *Pulisci1, *Chiudi1;
  ui::MenuItem *Esporta1, *EsportainControlloVinciteSistema1, *EsportainControlloVinciteSchede1,
      *EsportaNumeriinSistemiRidotti1;
  ui::MenuItem *Vai1, *ApriMemoranduM1, *VaiaSistemiinSestine1, *VaiaCruciverba1;

  // Number entry.
  void GridClick(int k);
  void ResetNumberGrid();
  void UncheckReductionFilters();
  void AddSlotNumber();
  void RemoveSlotNumber();
  void SpeedButton1Click();
  void BitBtn4Click();
  // Development and reduction.
  void BitBtn1Click();
  void CheckBoxClick(int box);
  void ThirdsChange(int box);  // 0: ComboBox7, 1: ComboBox8, 2: ComboBox9
  void BitBtn2Click();
  void BitBtn3Click();
  // Documents and printing.
  void BitBtn6Click();
  void SalvaConNome();
  void BitBtn8Click();
  void SpeedButton3Click();
  // Hand-overs and housekeeping.
  void BitBtn10Click() { HandOver(); }
  // The hand-over to the sestine window; answers true when the numbers went there.
  bool HandOver();
  void BitBtn9Click();
  void BitBtn11Click();
  void Pulisci1Click();
  void FormShow();
  void FormClose(ui::CloseAction& action);
  void ris1Click();
  void BitBtn27Click();

  int ReducedClickedNumber = 0;

 private:
  void BuildNumberPanel();
  void BuildFilterPanel();
  void BuildColumnsPanel();
  void BuildCommands();
  void BuildMenu();
  void RegisterDocumentOwner();
  // The filter of the checked box with the values of its boxes, and its log line; none when no box
  // is checked. A value that is not a number throws ui::ConvertError.
  std::optional<std::pair<reduced::ReductionFilter, std::string>> CheckedFilter() const;
  void SaveThrough(bool askName);
  // Shows `window`, closes the builder (its back link runs) and gives `window` the focus.
  void GoTo(ui::Form& window);
  void ShowCostsOfConfirmed();
  // The confirmed columns that the count box asks for, never past the lines Memo1 holds; with none
  // confirmed, the message saying what to do first and no columns. A count that is not a number
  // throws ui::ConvertError.
  std::optional<std::vector<std::string>> ConfirmedColumns();

  App& app_;
  std::array<ui::Edit*, 10> slots_{};
  std::array<ui::SpeedButton*, 91> grid_{};
  std::array<bool, 3> thirdsMarks_{};
  // The log line of the filter that "Esegui Riduzione" applied to the columns waiting in Memo2.
  std::optional<std::string> pendingLog_;
};
