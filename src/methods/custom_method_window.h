// The custom method window: sixteen positions of the shown draw and twelve signs make four numbers and
// their rivolti; the draw panel checks them on later draws, the back-test over a range, *.mtd files,
// exports and print.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "methods/custom_method.h"
#include "ui/ui.h"
#include "windowkit/document_files.h"
#include "windowkit/draw_browser_panel.h"

class App;

class TForm45 : public ui::Form, public DrawBrowserPanel {
 public:
  explicit TForm45(App& app);

  ui::Edit* Edit1 = nullptr;                // the panel's search field
  ui::SpeedButton* SpeedButton1 = nullptr;  // "Aggiorna"
  ui::Label* Label2;                        // the draw the numbers are for: tot + 1

  std::array<ui::Label*, 16> scegli{};  // scegli1..scegli16: the chosen positions' names, "xx" when free
  ui::ComboBox* ComboBox1;
  ui::ComboBox* ComboBox4;
  ui::ComboBox* ComboBox5;
  ui::ComboBox* ComboBox6;
  ui::ComboBox* ComboBox7;
  ui::ComboBox* ComboBox8;
  ui::ComboBox* ComboBox9;
  ui::ComboBox* ComboBox10;
  ui::ComboBox* ComboBox11;
  ui::ComboBox* ComboBox12;
  ui::ComboBox* ComboBox13;
  ui::ComboBox* ComboBox14;
  // The twelve sign boxes in the order of CustomMethod::signs and of the method file.
  std::array<ui::ComboBox*, 12> SignBoxes() const {
    return {ComboBox1, ComboBox4,  ComboBox5,  ComboBox6,  ComboBox8,  ComboBox7,
            ComboBox9, ComboBox11, ComboBox10, ComboBox12, ComboBox14, ComboBox13};
  }

  ui::Label* Label12;  // q1..q4
  ui::Label* Label13;
  ui::Label* Label16;
  ui::Label* Label30;
  ui::Label* Label17;  // their rivolti
  ui::Label* Label18;
  ui::Label* Label19;
  ui::Label* Label20;
  std::array<ui::Label*, 8> best{};  // the four numbers, then their rivolti
  ui::Label* Label3;                 // the method's title
  ui::Label* Label11;                // "Calcolato alla estrazione numero ..."
  ui::BitBtn* button1;               // "Calcola i Numeri"
  ui::BitBtn* BitBtn5;               // "Ricomincia"

  ui::BitBtn* BitBtn6;  // "Salva il Tuo Metodo"
  ui::Edit* Edit2;      // the name to save under
  ui::BitBtn* BitBtn8;  // "Apri Metodi Salvati"

  ui::BitBtn* BitBtn9;   // to the memorandum
  ui::BitBtn* BitBtn13;  // to the reduced-system builder
  ui::BitBtn* BitBtn14;  // to the sestine systems
  // Print of the numbers (the panel's refresh button is SpeedButton1 here).
  ui::SpeedButton* SpeedButton3;
  ui::BitBtn* BitBtn27;  // help

  ui::Label* totaleterni;
  ui::Label* totalequaterne;
  ui::Label* totalecinquine;
  ui::Label* totalecinquinepiu;
  ui::Label* totaleambi;

  ui::ComboBox* ComboBox15;  // back-test: first draw
  ui::ComboBox* ComboBox16;  // back-test: last draw
  ui::BitBtn* BitBtn12;
  ui::ProgressBar* ProgressBar1;
  ui::Animate* Animate1;
  ui::Label* rit1;
  ui::Label* ter1;
  ui::Label* qua1;
  ui::Label* cin1;
  ui::Label* cinpiu1;
  ui::Label* amb1;

  int PositionCount = 0;                // positions chosen, 0..16
  std::array<int, 16> PositionCodes{};  // codes 1..7 of the chosen positions
  int ComputedAtDraw = 0;               // the draw of the last "Calcola i Numeri"

  // A click on box numer1..numer7 (code 1..7).
  void NumberClick(int code);
  void AddPosition(int code);
  void UpdateSaveControls();
  void HighlightPositionBoxes();
  void ResetHitColours();
  void CheckHits();
  void SignChange();
  void button1Click();
  void BitBtn5Click();
  void FormShow();
  void BitBtn12Click();
  void BitBtn6Click();
  void BitBtn8Click();
  void BitBtn9Click();
  void BitBtn13Click();
  void BitBtn14Click();
  void SpeedButton3Click();
  void BitBtn27Click();

  // The method the window shows: its signs and its positions.
  CustomMethod ShownMethod() const;
  bool Complete() const { return scegli[15]->Caption != "xx"; }
  std::vector<std::string> NumbersReport() const;

 private:
  void BuildComposition();
  void BuildResults();
  void BuildSidePanels();
  void BuildBacktestPanel();
  void AfterStep();
  void ShowNextDraw();
  // Reads an opened method file (the notepad's open command hands its lines over).
  void OpenMethodLines(const DocumentLines& lines, const std::string& name);
  bool ExportToBuilder();

  App& app_;
};
