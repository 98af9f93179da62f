// What the decade and the final-digit analysis windows have in common: one set of numbers (a
// decade or a final digit) analysed over a range, and the run over all sets of the kind.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "statistics/number_set_analysis.h"
#include "ui/ui.h"
#include "windowkit/draw_browser_panel.h"
#include "windowkit/draw_range.h"

class App;
class SetResultsWindow;

// The texts by which the two windows differ.
struct SetAnalysisTexts {
  const std::vector<NumberSet>* sets;
  std::string setCaption;      // beside ComboBox2: "Nella decina"
  std::string computeCaption;  // BitBtn5 before the set's name: "Calcola la decina "
  std::string allCaption;      // BitBtn6
  std::string afterThreshold;  // Label23, after the all-sets threshold
  std::string beforeOrder;     // Label21, before the ranking
  std::string inSetCaption;    // Label8: "nella decina "
  std::string setPlaceholder;  // decina before the first computation
  std::string exportPrefix;    // "Esporta la Decina "
  std::string printReady;      // "Stampa i Risultati per la Decina"
  std::string reportInSet;     // report line 2: " nella Decina "
  std::string reportFooter;    // "Zandoria: Analisi Decine - "
};

class SetAnalysisWindow : public ui::Form, public DrawBrowserPanel {
 public:
  // Threshold of the single computation and its set.
  ui::Label* Label2;
  ui::ComboBox* ComboBox1;  // "tre", "quattro", "cinque", "sei"
  ui::Label* Label3;
  ui::ComboBox* ComboBox2;  // the set's name
  ui::BitBtn* BitBtn5;      // the single computation
  ui::Animate* Animate1;
  // The run over all sets.
  ui::Label* Label19;
  ui::ComboBox* ComboBox4;  // threshold
  ui::Label* Label23;
  ui::Label* Label21;
  ui::ComboBox* ComboBox6;  // ranking: "ritardi", "sortite", "frequenze"
  ui::BitBtn* BitBtn6;
  // Range.
  ui::Label* Label30;
  ui::ComboBox* ComboBox7;  // start
  ui::Label* Label29;
  ui::ComboBox* ComboBox8;   // end
  ui::SpeedButton* BitBtn7;  // help
  // Results.
  ui::Label* Label5;
  ui::Label* Label7;
  ui::Label* risultato;
  ui::Label* Label8;
  ui::Label* decina;
  ui::Label* Label9;
  ui::Label* Label4;  // the delay
  ui::Label* Label40;
  ui::Label* Label10;
  ui::Label* volte;  // the hits
  ui::Label* risultato2;
  ui::Label* Label12;
  ui::ComboBox* ComboBox3;  // the draws found
  ui::Label* Label11;
  ui::Label* freq;
  ui::Label* Label13;
  ui::Label* prossima;
  ui::Label* Label15;
  // Exports and print.
  ui::BitBtn* BitBtn13;  // to the reduced-system builder
  ui::BitBtn* BitBtn10;  // to the memorandum
  ui::Edit* Edit1;       // scratch of the exports
  ui::Label* Label34;
  ui::Label* Label35;
  ui::SpeedButton* SpeedButton1;  // "Stampa"

  // The numbers of the set of the last single computation (none before), marked on the panel.
  std::vector<int> MarkedNumbers;
  // The minimum count of the last computation, single or over all sets.
  int Threshold = 3;

  void BitBtn5Click();
  void BitBtn6Click();
  void ComboBox2Change();
  void BitBtn7Click();
  void SpeedButton1Click();
  // The panel's hit routine: the six numbers of the shown draw that belong to the set in red, the Jolly in fuchsia.
  void HighlightSetNumbers();

 protected:
  SetAnalysisWindow(App& app, const std::string& className, const std::string& name, SetAnalysisTexts texts);

  // Creates the three export buttons, the one to the sestine systems under its own name.
  ui::BitBtn* BuildExports(const std::string& sestineButtonName);
  virtual std::string HelpText() const = 0;
  virtual SetResultsWindow& Results() = 0;

  App& app_;
  const SetAnalysisTexts texts_;
  ui::BitBtn* sestineButton_ = nullptr;
  // The print panel's caption pairs ("Stampa non" / "Disponibile al Momento"), rewritten by the first computation.
  std::vector<std::pair<ui::Label*, ui::Label*>> printCaptions_;
  ui::Panel* printPanel_ = nullptr;
  ui::Panel* exportPanel_ = nullptr;

 private:
  // Reads the range boxes and keeps the range as the program's last range statistic.
  DrawRange ReadRange();
};
