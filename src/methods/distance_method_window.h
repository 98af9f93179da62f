// The distance method window: the distances between consecutive draws, their chart, and the
// numbers proposed for the draw after the range.
#pragma once

#include <array>

#include "methods/distance_method.h"
#include "methods/method_proposal.h"
#include "ui/ui.h"
#include "windowkit/draw_browser_panel.h"

class App;

class TForm33 : public ui::Form, public DrawBrowserPanel, public ProposalWindowParts {
 public:
  explicit TForm33(App& app);

  ui::Edit* Edit1 = nullptr;          // the panel's search field (the member Edit7 of the panel)
  ui::ComboBox* ComboBox2 = nullptr;  // range start
  ui::ComboBox* ComboBox3 = nullptr;  // range end; the panel writes the shown draw into it
  ui::Button* button1 = nullptr;      // "Cerca"
  ui::Animate* Animate1 = nullptr;
  ui::ComboBox* ComboBox1 = nullptr;        // the distances in ranking order
  ui::Label* distanza = nullptr;            // the distance looked up
  ui::Label* quante = nullptr;              // and how often it occurred
  ui::Chart* Chart1 = nullptr;              // "Grafico Distanze": the ten most frequent distances
  ui::BitBtn* BitBtn6 = nullptr;            // "Esporta in MemoranduM"
  ui::SpeedButton* SpeedButton1 = nullptr;  // print of the numbers
  ui::BitBtn* BitBtn7 = nullptr;            // help

  // The counts of the last 'Cerca', read by the distance lookup.
  DistanceCounts DistanceFrequency{};
  DistanceRanking DistanceRanks{};

  void button1Click();
  void ComboBox1Change();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void Edit1Change();
  void SpeedButton3Click();
  void SpeedButton1Click();
  void BitBtn18Click();
  void BitBtn7Click();
  void BitBtn6Click();
  void ResetHitColours();
  void CheckHits();

 private:
  void AfterStep(bool rangeEndFollows);
  std::vector<std::string> ReportHead(const std::string& title) const;

  App& app_;
};
