// What the all-decades and all-final-digits results windows have in common: every set of the kind
// ranked as three bars per row, re-run from their analysis window, with a row chosen for export.
#pragma once

#include <string>
#include <vector>

#include "statistics/number_set_analysis.h"
#include "ui/ui.h"

class App;
class SetAnalysisWindow;

// The names and texts by which the two windows differ.
struct SetResultsTexts {
  int rows;
  std::string titleName, titleShadowName;        // "Ritardi e Frequenze" (coloured, white copy)
  std::string subtitleName, subtitleShadowName;  // the subtitle pair, rewritten by every run
  std::string subtitleDesign;
  std::string hintPrefix;     // a row name's hint before the set's name: "Decina "
  std::string exportPrefix;   // "Esporta i Numeri della Decina "
  std::string captionMiddle;  // the title between threshold and ranking: " in tutte le decine ordinate per "
  std::string subtitleMiddle;
};

// One row: its check box, the set's name and the three bars with their values.
struct SetResultRow {
  ui::CheckBox* check;
  ui::Label* name;  // ris1, ris2, ...
  ui::Gauge* delayBar;
  ui::Label* delay;
  ui::Gauge* hitsBar;
  ui::Label* hits;
  ui::Gauge* frequencyBar;
  ui::Label* frequency;
};

class SetResultsWindow : public ui::Form {
 public:
  // Row r (from 1) is Rows[r - 1]; each control carries the program's own name (CheckBox1, ris1,
  // Gauge1 and Label1 for the delay, ...).
  std::vector<SetResultRow> Rows;
  ui::Label* Title;
  ui::Label* TitleShadow;
  ui::Label* Subtitle;
  ui::Label* SubtitleShadow;
  ui::Label* Label26;  // "Esporta", red over the white Label27
  ui::Label* Label27;
  ui::Label* Label21;
  ui::ComboBox* ComboBox4;  // threshold of the next run
  ui::Label* Label106;
  ui::ComboBox* ComboBox6;        // ranking of the next run
  ui::Edit* Edit1;                // scratch of the exports
  ui::BitBtn* BitBtn13;           // to the reduced-system builder
  ui::BitBtn* BitBtn1;            // to the sestine systems
  ui::BitBtn* BitBtn2;            // to the memorandum
  ui::SpeedButton* SpeedButton2;  // previous draw
  ui::SpeedButton* SpeedButton1;  // next draw
  ui::Label* Label105;
  ui::Label* Label24;
  ui::Label* Label25;
  ui::Label* Label28;
  ui::Label* Label113;  // the range end, white under the blue Label114
  ui::Label* Label114;

  // Shows a run: the ranked rows, titles built from the threshold and ranking texts, the range end,
  // the combos of the next run, row 1 chosen; then shows the window.
  void Fill(const SetRanking& ranking, const std::string& threshold, const std::string& order,
            const std::string& rangeEnd);

  void ComboBox4Change();
  void ComboBox6Change();
  void SpeedButton2Click();
  void SpeedButton1Click();
  // Row `index` (from 0): chooses the row for export when its box is now ticked.
  void CheckBoxClick(int index);
  void NameClick(int index);

 protected:
  SetResultsWindow(App& app, const std::string& className, const std::string& name, SetResultsTexts texts);
  // The analysis window that computes for this one.
  virtual SetAnalysisWindow& Source() = 0;

  App& app_;

 private:
  void Step(int delta);

  const SetResultsTexts texts_;
};
