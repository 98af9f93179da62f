// The sestine systems window "I Sistemi in Sestine": the choice among the 77 built-in systems, the
// number entry with its automatic development, *.SIS documents, printing, imports and exports.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/ui.h"

class App;
struct SestineRows;

class TForm60 : public ui::Form {
 public:
  explicit TForm60(App& app);

  // Number edit i (1..32): e1..e32.
  ui::Edit* NumberEdit(int i) const { return edits_[static_cast<std::size_t>(i)]; }
  // System button k (1..77): b1..b77.
  ui::SpeedButton* SystemButton(int k) const { return buttons_[static_cast<std::size_t>(k)]; }
  std::vector<std::string> NumberTexts() const;

  // Upper area.
  ui::Label *Label8, *Label9;  // title, white over fuchsia
  ui::PageControl* PageControl1;
  ui::TabSheet *TabSheet1, *TabSheet2, *TabSheet3;

  // Lower area.
  ui::Shape* Shape2;
  ui::Label *Label5, *Label11;  // where the numbers came from; Label5 is the back link
  ui::Label *quale, *quale2;    // the chosen system
  ui::Image* Image5;
  ui::Label *garterno, *garquaterna, *garcinquina;  // the guarantee of the tab on view
  ui::Label *Label44, *Label45;
  ui::Memo* Memo1;  // the developed rows, one TicketLine each
  ui::Label *Label1, *Label53, *spesatot, *Label55, *Label56;
  ui::SpeedButton* SpeedButton49;  // "Elabora"
  ui::CheckBox* CheckBox1;         // "AutoElabora"
  ui::Timer* Timer1;
  ui::Label *Label7, *Label10;     // "Numeri Calcolati all'Estrazione Numero:"
  ui::Label *Label12, *Label13;    // the draw the numbers were computed at
  ui::BitBtn* BitBtn2;             // "Stampa"
  ui::BitBtn* BitBtn3;             // "Controlla Andamento"
  ui::SpeedButton* SpeedButton55;  // "Genera Numeri Casuali"
  ui::BitBtn* BitBtn28;            // help
  ui::Panel* Panel9;               // "Esporta"
  ui::BitBtn* BitBtn9;             // the rows to the system checker
  ui::BitBtn* BitBtn4;             // the rows to the ticket checker
  ui::BitBtn* BitBtn10;            // the numbers to the builder
  ui::Edit *Edit17, *Edit11;

  ui::MainMenu* MainMenu1;
  ui::MenuItem *File1, *Salva1, *SalvaconNome1, *Apri1, *Stampa1, *GeneraNumeriCasuali1, *Pulisci1, *Chiudi1;
  ui::MenuItem *Importa1, *ImportaNumeridaCreailTuoSistemaRidotto1, *ImportaNumeridaMemoranduM1;
  ui::MenuItem *Esporta1, *EsportaSchedeinControlloVincite1, *EsportaSchedeinControlloVinciteSchede1,
      *EsportaNumeriinCreailTuoSistemaRidotto1;
  ui::MenuItem *Vai1, *VaiaCreailTuoSistemaRidotto1, *Cruciverba1, *VaiaMemoranduM1;

  // The module's values.
  int SelectedSystem = 0;  // 1..77 once a system was chosen; clearing keeps it
  int SelectedSystemRows = 0;
  std::string SelectedSystemTitle;
  std::string SystemSizeText;  // caption of the system button clicked last, "0" after clearing
  int AutoElaboraPending = 0;
  int SestineClearing = 0;
  int SestineLoading = 0;  // 1 while an opened *.SIS file fills the window
  int RandomFillPending = 0;
  int SystemAboveTen = 0;
  int SestineMoreThanTen = 0;
  int SystemNumberCount = 0;
  int SestineRowCount = 0;
  std::string SestineSourceModule;  // the sender's key: its title between double quotes

  // Choice of a system.
  void SystemClick(int k);
  void ResetSystemChoice();
  void ShowSystemCost();
  void ShowGuaranteeImage();
  // The count of the highlighted (yellow) system into SystemNumberCount; the last one wins.
  void HighlightedSystemSize();
  // Shows the tab of system k and only its guarantee picture.
  void ShowTabOf(int k);

  // Number entry and development.
  void PadSestineNumbers();
  void CountSestineNumbers();
  void ClearSestineForm();
  void ValidateSestineNumbers();
  void SestineEntryChanged();
  void Timer1Timer();
  void SpeedButton55Click();
  void SpeedButton49Click();
  void FormShow();
  void Memo1Change();

  // Documents and printing.
  void Salva1Click() { SaveThrough(false); }
  void SalvaconNome1Click() { SaveThrough(true); }
  void Apri1Click();
  void BitBtn2Click();

  // Imports, exports, back link.
  void ImportaNumeridaCreailTuoSistemaRidotto1Click();
  void ImportaNumeridaMemoranduM1Click();
  void BitBtn10Click();
  void BitBtn9Click();
  void BitBtn4Click();
  void BitBtn3Click();
  void Label5Click();
  void FormClose(ui::CloseAction& action);
  void BitBtn28Click();
  // Names the sender of the numbers (`key`, its title between double quotes) on the source labels
  // and arms the back link.
  void ShowSender(const std::string& key);
  // The draw the numbers were computed at, into Label12 and Label13.
  void SetComputedAtDraw(const std::string& draw);
  // True while the window's own import has asked before its numbers are replaced: the builder's
  // hand-over then asks nothing more.
  bool ImportConfirmed() const { return importConfirmed_; }

 private:
  void BuildMenu();
  void BuildSystemTabs();
  void BuildLowerArea();
  void WireCommands();
  void RegisterDocumentOwner();
  void SaveThrough(bool askName);
  // What the hand-overs to the two checkers read of this window; `computedAt` is the draw label
  // each one starts after.
  SestineRows RowsForCheckers(const std::string& computedAt);
  void MarkEntries(bool complete);
  int HighlightedSystem() const;
  // Shows `window`, closes this window (its back link runs) and gives `window` the focus.
  void GoTo(ui::Form& window);
  bool& SestineDeveloped();

  App& app_;
  std::array<ui::Edit*, 33> edits_{};
  std::array<ui::SpeedButton*, 78> buttons_{};
  bool importConfirmed_ = false;
};
