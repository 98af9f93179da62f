// The co-occurrence window: the numbers that came out most often together with up to six chosen
// numbers, their details, and the selection of numbers for export.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "groups/cooccurrence.h"
#include "ui/ui.h"
#include "windowkit/draw_browser_panel.h"

class App;

class TForm8 : public ui::Form, public DrawBrowserPanel {
 public:
  explicit TForm8(App& app);

  // The six chosen numbers; in selection mode also click targets. (The panel's search field is Edit1.)
  ui::Edit *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr,
           *Edit12 = nullptr;
  ui::Edit* Edit1 = nullptr;
  ui::BitBtn* BitBtn5 = nullptr;  // "Calcola"
  ui::Animate* Animate1 = nullptr;
  ui::ComboBox* ComboBox1 = nullptr;  // range start
  ui::ComboBox* ComboBox4 = nullptr;  // range end
  ui::Label* dalla = nullptr;         // the range of the last "Calcola"
  ui::Label* alla = nullptr;
  std::array<ui::Label*, 10> ris{};   // ris1..ris10: the ten best
  ui::ComboBox* ComboBox3 = nullptr;  // every number by rank; its text is the number whose details are shown
  ui::Label *numero = nullptr, *volte = nullptr, *quantii = nullptr, *frequenza = nullptr, *ritardo = nullptr;
  ui::Label* Label30 = nullptr;             // frequenza less ritardo
  ui::SpeedButton* SpeedButton4 = nullptr;  // prints the details
  ui::SpeedButton* SpeedButton1 = nullptr;  // hidden: the details of ris1
  ui::BitBtn* SpeedButton2 = nullptr;       // help
  ui::Chart* Chart2 = nullptr;

  // Selection for export: the mode is on while BitBtn13's font is red.
  ui::BitBtn* BitBtn13 = nullptr;  // "Seleziona i Numeri"
  ui::BitBtn* BitBtn6 = nullptr;   // to the builder
  ui::BitBtn* BitBtn8 = nullptr;   // to the sestine systems
  ui::BitBtn* BitBtn17 = nullptr;  // to the memorandum
  ui::Label* Label46 = nullptr;    // "Esporta n Numeri"

  // The last "Calcola": counts and delays by number, ranking, and its range.
  groups::CooccurrenceResult MultiFreq;
  int MultiFreqFrom = 0;
  int MultiFreqTo = 0;
  // Cells 1..16 at index 0..15, 0 = free; a new number takes the first free cell.
  std::array<int, 16> MultiFreqSelection{};
  int MultiFreqSelectedCount = 0;

  std::array<ui::Edit*, 6> Entries() const { return {Edit7, Edit8, Edit9, Edit10, Edit11, Edit12}; }

  void BitBtn5Click();
  void FormShow();
  void ComboBox3Change();
  void risClick(ui::Label& button);
  void EntryClick(ui::Edit& entry);
  void EntryChange(ui::Edit& entry);
  void SpeedButton1Click();
  void BitBtn13Click();
  void BitBtn6Click();
  void BitBtn8Click();
  void BitBtn17Click();
  void SpeedButton4Click();
  void SpeedButton2Click();
  void MultiFreqResetDrawColours();
  void MultiFreqMarkDrawNumbers();

 private:
  void BuildLayout();
  bool SelectionOn() const { return BitBtn13->Font.Color == ui::clRed; }
  // The details of the number `text`; `fromList` when ComboBox3 asked, which keeps its own text.
  void MultiFreqShowDetails(const std::string& text, bool fromList);
  // Puts `number` into the first free cell (false when no cell is free).
  bool Select(int number);
  // Frees the first cell holding `number` (false when none does).
  bool Deselect(int number);
  // The deselection of a selected control: frees the first cell holding `number` and makes the
  // control selectable again; nothing happens when no cell holds it.
  void GiveBack(ui::Control& control, int number);
  void SelectionChanged();
  std::size_t EntryIndex(const ui::Edit& entry) const;
  std::string RangeEnd();
  bool ExportToBuilder();

  App& app_;
  std::vector<std::string> computedFor_;  // the six texts of the last "Calcola", for its report
  // The number each of Edit7..Edit12 put into the selection, for the box to give back when its text
  // changes while it is selected (its change action runs only after the new text is in).
  std::array<int, 6> entrySelected_{};
};
