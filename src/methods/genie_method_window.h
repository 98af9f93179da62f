// The genie method window: the numbers most often drawn with one number of the shown draw, the
// most delayed numbers, their wheel, and the simulation of the method over a range of draws.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "methods/method_proposal.h"
#include "ui/ui.h"
#include "windowkit/draw_browser_panel.h"

class App;

class TForm27 : public ui::Form, public DrawBrowserPanel, public ProposalWindowParts {
 public:
  explicit TForm27(App& app);

  ui::Edit* Edit1 = nullptr;                // the panel's search field (the member Edit7 of the panel)
  ui::SpeedButton* SpeedButton2 = nullptr;  // "Aggiorna" (the member SpeedButton3 of the panel)
  ui::ComboBox* ComboBox1 = nullptr;        // the position 1..6 of the key number
  ui::ComboBox* ComboBox2 = nullptr;        // range start
  ui::ComboBox* ComboBox3 = nullptr;        // range end; the panel writes the shown draw into it
  ui::Button* button1 = nullptr;            // "Cerca"
  ui::Label* migliore = nullptr;            // the best position of the last simulation
  ui::BitBtn* BitBtn11 = nullptr;           // "Esporta in MemoranduM"
  ui::SpeedButton* SpeedButton6 = nullptr;  // print of the numbers
  ui::BitBtn* BitBtn27 = nullptr;           // help of the method
  ui::Animate* Animate1 = nullptr;

  // The simulation.
  ui::SpeedButton* SpeedButton1 = nullptr;  // "Consulta il Genio della Lampada": uncovers Panel6
  ui::Panel* Panel6 = nullptr;
  ui::Panel* Panel7 = nullptr;  // covers Panel6
  ui::Image* Image2 = nullptr;
  ui::ComboBox* ComboBox6 = nullptr;  // first draw of the simulation
  ui::ComboBox* ComboBox7 = nullptr;  // last draw
  ui::ComboBox* ComboBox4 = nullptr;  // colpi
  ui::BitBtn* BitBtn5 = nullptr;      // "Esegui Simulazione"
  ui::BitBtn* BitBtn6 = nullptr;      // help of the simulation
  std::array<ui::Label*, 5> uscit{};  // totals of positions 1..5 (uscit, uscit2 .. uscit5)

  // The key number of the last 'Cerca' (0 before any valid position was chosen).
  int GenieKeyNumber = 0;
  // Two of the ten result labels held the same text after the last 'Cerca'.
  bool GenieDuplicate = false;

  void button1Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void Edit1Change();
  void SpeedButton2Click();
  void SpeedButton1Click();
  void BitBtn5Click();
  void SpeedButton6Click();
  void BitBtn18Click();
  void BitBtn7Click();
  void BitBtn6Click();
  void BitBtn11Click();
  void ResetHitColours();
  void CheckHits();
  void FitSimulationStart();

 private:
  void AfterStep(bool rangeEndFollows);
  // Shows the first step of the simulation over from.. and answers the colpi.
  int FirstSimulationStep(int from);
  std::vector<std::string> ReportHead(const std::string& title) const;
  void BuildSimulation(int top);

  App& app_;
  bool simulationStartChosen_ = false;  // the user has typed or picked the simulation's first draw
};
