// The twelve-number search window: up to twelve numbers searched together over a range of draws.
#pragma once

#include <array>

#include "statistics/twelve_search.h"
#include "ui/ui.h"
#include "windowkit/draw_browser_panel.h"

class App;

class TForm4 : public ui::Form, public DrawBrowserPanel {
 public:
  explicit TForm4(App& app);

  // The twelve entries, searched in this order.
  ui::Edit* Edit9;
  ui::Edit* Edit10;
  ui::Edit* Edit11;
  ui::Edit* Edit12;
  ui::Edit* Edit13;
  ui::Edit* Edit14;
  ui::Edit* Edit15;
  ui::Edit* Edit16;
  ui::Edit* Edit17;
  ui::Edit* Edit18;
  ui::Edit* Edit19;
  ui::Edit* Edit20;
  ui::Button* button1;  // "Cerca"
  ui::Animate* Animate1;
  ui::ComboBox* ComboBox6;  // range start
  ui::ComboBox* ComboBox7;  // range end
  ui::BitBtn* BitBtn5;      // help

  // The five result rows: Tre, Quattro, Cinque, Cinque+1, Sei.
  ui::Label* trea;
  ui::Label* quattroa;
  ui::Label* cinquea;
  ui::Label* cinqueab;
  ui::Label* seia;
  ui::Label* rit;
  ui::Label* rit2;
  ui::Label* rit3;
  ui::Label* rit3b;
  ui::Label* rit4;
  ui::Label* freq;
  ui::Label* freq2;
  ui::Label* freq3;
  ui::Label* freq3b;
  ui::Label* freq4;
  ui::ComboBox* ComboBox1;  // draws of class Tre
  ui::ComboBox* ComboBox2;  // Quattro
  ui::ComboBox* ComboBox3;  // Cinque
  ui::ComboBox* ComboBox5;  // Cinque+1
  ui::ComboBox* ComboBox4;  // Sei

  // Selection for export and printing.
  ui::BitBtn* BitBtn13;  // "Seleziona i Numeri"; its font colour is the selection mode: clBlue off, clRed on
  ui::BitBtn* BitBtn6;   // "Esporta a Crea Tuo Sistema"
  ui::BitBtn* BitBtn7;   // "Esporta a Sistemi in Sestine"
  ui::BitBtn* BitBtn17;  // "Esporta a MemoranduM"
  ui::Label* Label46;    // "Esporta n Numeri"
  ui::BitBtn* BitBtn8;   // "Stampa i Risultati"

  // The numbers selected for export: slot k (1..12) at index k - 1, 0 for an empty slot. A new
  // selection takes the first empty slot, so slots are not in entry order and may have gaps.
  std::array<int, 12> TwelveSelection{};
  int TwelveSelectedCount = 0;
  // The last draw found by the last search that found one (0 before).
  int TwelveLastHitDraw = 0;

  std::array<ui::Edit*, 12> Entries() const;

  void button1Click();
  void BitBtn5Click();
  void BitBtn13Click();
  void BitBtn8Click();
  void FormShow();
  // The change and click handlers shared by the twelve entries.
  void EntryChange();
  void EntryClick(ui::Edit& entry);

  // How many of the twelve entries hold text (any text).
  int CountEnteredNumbers() const;
  // Ends selection mode when it is on; tells whether at least one entry holds text.
  bool TwelveEntriesChanged();
  void UpdateTwelveExportButtons();
  // Viewer numbers and entries back to the window colour; the entries keep their selection
  // colours while selection mode is on.
  void ResetTwelveColours();
  // The panel's hit routine: marks red each viewer number whose text an entry holds, and the
  // entry yellow (outside selection mode).
  void HighlightTwelveMatches();

 private:
  bool SelectionOn() const { return BitBtn13->Font.Color == ui::clRed; }
  // Empties the selection list and disables the exports.
  void ClearSelection();
  void ShowSelectedCount();
  void ShowResults(const TwelveSearchResult& result);

  App& app_;
  std::array<ui::Label*, kTwelveClassCount> countLabels_{};
  std::array<ui::Label*, kTwelveClassCount> delayLabels_{};
  std::array<ui::Label*, kTwelveClassCount> freqLabels_{};
  std::array<ui::ComboBox*, kTwelveClassCount> hitLists_{};
};
