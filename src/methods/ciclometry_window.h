// The ciclometry window "Zandoria - Ciclometria": the figure of three numbers 30 apart on the circle of
// 90 found in the shown draw, the ambate and ambi derived from it, their hits in the draws browsed
// to, and their export and report.
#pragma once

#include <array>
#include <string>

#include "ui/ui.h"
#include "windowkit/draw_browser_panel.h"

class App;

class TForm67 : public ui::Form, public DrawBrowserPanel {
 public:
  explicit TForm67(App& app);

  // The draw browser (the panel's own members, numer1..numer7, tot, ..., BitBtn1..BitBtn4, Edit7).
  ui::SpeedButton* SpeedButton1 = nullptr;  // "Aggiorna" (the panel's refresh button)
  ui::CheckBox* CheckBox3 = nullptr;        // "Cerca Risultati": Indietro and Avanti mark the hits

  ui::Image* Image2 = nullptr;        // the picture of the left column
  ui::BitBtn* BitBtn6 = nullptr;      // "Cerca Ciclometria"
  ui::CheckBox* CheckBox1 = nullptr;  // "Includi Numero Jolly"

  // The result panel.
  ui::Panel* Panel8 = nullptr;
  ui::Label* Label12 = nullptr;  // the title, white over the blue Label47
  ui::Label* Label47 = nullptr;
  std::array<ui::Label*, 91> r{};  // r[1]..r[90]: the circle of 90
  ui::Label* c1 = nullptr;
  ui::Label* c2 = nullptr;
  ui::Label* c3 = nullptr;
  ui::Label* nocic1 = nullptr;  // "Nessuna Ciclometria Riscontrata", white over the blue nocic2
  ui::Label* nocic2 = nullptr;
  ui::Label* ambata1 = nullptr;
  ui::Label* ambata2 = nullptr;
  ui::Label* ambo1a = nullptr;
  ui::Label* ambo1b = nullptr;
  ui::Label* ambo2a = nullptr;
  ui::Label* ambo2b = nullptr;
  ui::Label* ambo3a = nullptr;
  ui::Label* ambo3b = nullptr;
  ui::Label* ambo4a = nullptr;
  ui::Label* ambo4b = nullptr;
  // The frames shown around a hit: quadro1a, quadro1b, ..., quadro4b, then quadroambata1, quadroambata2.
  ui::Shape* quadro1a = nullptr;
  ui::Shape* quadro1b = nullptr;
  ui::Shape* quadro2a = nullptr;
  ui::Shape* quadro2b = nullptr;
  ui::Shape* quadro3a = nullptr;
  ui::Shape* quadro3b = nullptr;
  ui::Shape* quadro4a = nullptr;
  ui::Shape* quadro4b = nullptr;
  ui::Shape* quadroambata1 = nullptr;
  ui::Shape* quadroambata2 = nullptr;
  ui::BitBtn* BitBtn5 = nullptr;  // help
  ui::Image* Image1 = nullptr;    // "Che cos'è la Ciclometria"

  // The export panel.
  ui::Panel* Panel3 = nullptr;
  std::array<ui::Label*, 7> espo{};      // espo[1]..espo[6]
  std::array<ui::CheckBox*, 7> Check{};  // Check[1]..Check[6]
  ui::BitBtn* BitBtn10 = nullptr;        // "Esporta a MemoranduM"
  ui::Image* Image31 = nullptr;          // the tip

  // The print panel. SpeedButton3 here is "Stampa"; the panel's refresh button is SpeedButton1.
  ui::Panel* Panel5 = nullptr;
  ui::SpeedButton* SpeedButton3 = nullptr;
  ui::Label* Label53 = nullptr;
  ui::Label* Label19 = nullptr;

  // The last search's figure; 0 when it found none.
  int CicloNumber1 = 0;
  int CicloNumber2 = 0;
  int CicloNumber3 = 0;

  // The ambo labels in marking order: ambo1a, ambo1b, ambo2a, ambo2b, ambo3a, ambo3b, ambo4a, ambo4b.
  std::array<ui::Label*, 8> AmboLabels() const {
    return {ambo1a, ambo1b, ambo2a, ambo2b, ambo3a, ambo3b, ambo4a, ambo4b};
  }

  void BitBtn6Click();
  void CheckBox3Click();
  void SpeedButton1Click();
  void BitBtn10Click();
  void EspoClick(int k);
  void CheckClick(int k);
  void SpeedButton3Click();
  void Image31Click();
  void BitBtn5Click();
  void Image1Click();

  void ResetNumberCircle();
  void ResetDrawEditColours();
  void ClearCiclometriaHits();
  void MarkCiclometriaHits();

 private:
  void BuildLayout();
  void BuildResultPanel();
  void BuildExportPanel();
  void MoveAndMark(ui::BitBtn& button);
  void MarkCiclometricTriple();
  void MarkTripleInDraw();
  void ComputeAmbateAndAmbi();
  void ShowNoFigure();

  App& app_;
  // The draw the last search looked at, and its date, as its viewer fields read then: the report
  // and the export name it, whatever draw the panel shows now.
  std::string computedDraw_;
  std::string computedDay_;
  std::string computedMonth_;
  std::string computedYear_;
};
