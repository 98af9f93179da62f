// The crossed results window "Zandoria - Risultati Incrociati": runs the distance, genie and weekly-best
// windows and the delays and frequencies for the draw it shows, crosses their suggestions and marks
// the crossed numbers in the draws browsed to; prints the results and exports the crossed numbers.
#pragma once

#include <array>
#include <string>

#include "methods/crossed_results.h"
#include "ui/ui.h"
#include "windowkit/draw_browser_panel.h"

class App;

class TForm54 : public ui::Form, public DrawBrowserPanel {
 public:
  explicit TForm54(App& app);

  // The draw browser (the panel's members numer1..numer7, tot, ..., BitBtn1..BitBtn4) with its search
  // field and refresh button under this window's names.
  ui::Edit* Edit1 = nullptr;                // "Cerca Estrazione N:" (the panel's Edit7)
  ui::SpeedButton* SpeedButton1 = nullptr;  // "Aggiorna" (the panel's refresh button)

  ui::Label* Label10 = nullptr;  // "Calcola i numeri per l'estrazione numero:"
  ui::Label* Label2 = nullptr;   // the draw after the one shown

  // The 30 result labels in crossing order (see CrossedResultTexts).
  std::array<ui::Label*, 3> distanze{};
  std::array<ui::Label*, 3> genio{};
  std::array<ui::Label*, 12> settimana{};
  std::array<ui::Label*, 6> rita{};
  std::array<ui::Label*, 6> freque{};
  std::array<ui::Label*, kCrossedResultCount> ResultLabels() const;

  std::array<ui::Label*, 6> crossedSlots{};  // incrociati1..incrociati6, "0" when free
  ui::RichEdit* incrociati = nullptr;        // the recorded numbers, shown only when none crossed

  ui::SpeedButton* SpeedButton3 = nullptr;  // help (the panel's refresh button is SpeedButton1)
  ui::Label* Label21 = nullptr;             // the print panel's status lines
  ui::Label* Label23 = nullptr;
  ui::SpeedButton* SpeedButton2 = nullptr;  // "Stampa"
  ui::BitBtn* BitBtn50 = nullptr;           // "Trova i Risultati Incrociati"
  ui::BitBtn* BitBtn7 = nullptr;            // the export to the memorandum

  // CrossedRecord and CrossedNumberText of the last run.
  CrossedResultTexts CrossedRecord;
  std::string CrossedNumberText;

  // CrossedSourcesRun: the 30 results of the source windows for the shown draw, then ShowCrossing.
  void BitBtn50Click();
  // Crosses the 30 result labels as they stand, fills the crossed-number slots and opens print and export.
  void ShowCrossing();
  void FormShow();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void BitBtn7Click();

  void AddCrossedNumber();
  void ResetCrossedColours();
  void MarkCrossedHits();

 private:
  void BuildLayout();
  void BuildResultPanels();
  void SetTargetDraw();

  App& app_;
  // The draw the last run's numbers are meant for (the draw it was computed at plus one), which
  // the report names whatever draw the window shows now.
  std::string validFor_;
};
