// The pyramids window: three numbers reduced to one by a pyramid of digit sums, 21 stored results,
// and their exports and print.
#pragma once

#include <array>
#include <string>

#include "methods/pyramids_reduction.h"
#include "ui/ui.h"
#include "windowkit/draw_browser_panel.h"

class App;

class TForm58 : public ui::Form, public DrawBrowserPanel {
 public:
  explicit TForm58(App& app);

  ui::SpeedButton* SpeedButton1 = nullptr;  // "Aggiorna" (the member SpeedButton3 of the panel)

  // The pyramid.
  ui::Label* n1 = nullptr;  // the three inputs
  ui::Label* n2 = nullptr;
  ui::Label* n3 = nullptr;
  ui::Label* Label3 = nullptr;            // the result
  std::array<ui::Label*, 5> piramide{};   // the rows, from the base down
  std::array<ui::Label*, 5> piramideb{};  // their shadows
  ui::Label* Label4 = nullptr;            // the note of a result above 90: "*NB: il numero 96"
  ui::Label* Label5 = nullptr;            // "è stato convertito"
  ui::Label* Label7 = nullptr;            // "in 6 (96-90)"
  ui::Button* button1 = nullptr;          // hidden "Piramidizza": the computation
  ui::CheckBox* CheckBox1 = nullptr;      // hidden "AutoPiramidizza", ticked

  // The result store.
  std::array<ui::Label*, 21> p{};      // p1..p21; an empty caption is a free slot
  ui::Label* Label1 = nullptr;         // the duplicate note
  ui::Label* Label2 = nullptr;         // "Piramidazioni Calcolate n"
  ui::Label* Label34 = nullptr;        // its shadow
  ui::BitBtn* BitBtn6 = nullptr;       // "Rimuovi Tutte"
  ui::Image* Image31 = nullptr;        // the TIP icon
  ui::BitBtn* SpeedButton3 = nullptr;  // "Stampa"
  ui::Label* Label53 = nullptr;
  ui::Label* Label19 = nullptr;
  ui::BitBtn* BitBtn8 = nullptr;   // "Esporta a Crea Tuo Sistema"
  ui::BitBtn* BitBtn9 = nullptr;   // "Esporta a Sistemi in Sestine"
  ui::BitBtn* BitBtn10 = nullptr;  // "Esporta a MemoranduM"

  // Choosing the three numbers.
  ui::Edit* e1 = nullptr;
  ui::Edit* e2 = nullptr;
  ui::Edit* e3 = nullptr;
  ui::BitBtn* BitBtn12 = nullptr;  // "Piramidizza"
  ui::BitBtn* BitBtn7 = nullptr;   // "Scegli Tre Numeri da Piramidare"
  ui::BitBtn* BitBtn11 = nullptr;  // "Azzera Tutto"
  ui::BitBtn* BitBtn5 = nullptr;   // help
  ui::Image* Image28 = nullptr;    // "Riguardo le Piramidazioni": concept and example

  // Numbers picked since the pick mode last started.
  int PyramidPickCount = 0;

  void button1Click();
  void ResetPyramidDisplay();
  void SlotClick(int k);  // p1Click .. p21Click
  void BitBtn6Click();
  void BitBtn11Click();
  bool BitBtn8Click();  // true when the builder took the numbers
  void BitBtn9Click();
  void BitBtn10Click();
  void SpeedButton3Click();
  void BitBtn7Click();
  void NumberClick(int k);  // numer1Click .. numer7Click
  void BitBtn12Click();
  void BitBtn5Click();
  void Image28Click();
  void Image31Click();

  PyramidStore Store() const;

 private:
  void UpdatePyramidOutputs();
  void FinishNumberPick();
  void ResetPickColours();

  App& app_;
};
