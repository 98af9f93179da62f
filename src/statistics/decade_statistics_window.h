// The decade statistics window.
#pragma once

#include <array>
#include <string>

#include "statistics/number_stats.h"
#include "ui/ui.h"

class App;

class TForm30 : public ui::Form {
 public:
  explicit TForm30(App& app);

  // Position 0 on the nine bars, then Min 0, then Max 10000.
  void ResetDecadeBars();
  // Writes the sorted rows under `criterion`: captions, bars, values, maximum delays and the two
  // column headers; the criterion None writes nothing.
  void ShowRows(const DecadeRows& rows, DecadeCriterion criterion);

  // Row i (1..9): its box, its decade caption, bar, value and maximum delay.
  ui::CheckBox* RowBox(int i) const { return boxes_[i]; }
  ui::Panel* RowCaption(int i) const { return captions_[i]; }
  ui::ProgressBar* RowBar(int i) const { return bars_[i]; }
  ui::Label* RowValue(int i) const { return values_[i]; }
  ui::Label* RowMax(int i) const { return maxima_[i]; }

  ui::Panel* Panel3;  // "Statistiche sulle Decine"
  ui::Label* Label43;
  ui::Label* Label23;
  ui::Label* Label3;  // "ESPORTA"
  ui::Label* Label4;
  ui::Label* Label8;  // "RUOTA E DECINA"
  ui::Label* Label14;
  ui::Label* Label10;  // "GRAFICA RITARDO" / "GRAFICA SORTITE" / "GRAFICA FREQUENZA"
  ui::Label* Label16;
  ui::Label* Label12;  // "RITARDO" / "SORTITE" / "FREQ."
  ui::Label* Label18;
  ui::Label* Label1;  // "MAX RIT ST."
  ui::Label* Label2;
  ui::CheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8,
      *CheckBox9;
  ui::Panel *ris1, *ris2, *ris3, *ris4, *ris5, *ris6, *ris7, *ris8, *ris9;
  ui::ProgressBar *ProgressBar1, *ProgressBar2, *ProgressBar3, *ProgressBar4, *ProgressBar5, *ProgressBar6,
      *ProgressBar7, *ProgressBar8, *ProgressBar9;
  ui::Label *rr1, *rr2, *rr3, *rr4, *rr5, *rr6, *rr7, *rr8, *rr9;
  ui::Label *mr1, *mr2, *mr3, *mr4, *mr5, *mr6, *mr7, *mr8, *mr9;

  ui::Panel* Panel6;    // the step of the range's last draw
  ui::Label* Label111;  // "Cambia Estrazione"
  ui::Label* Label112;
  ui::SpeedButton* SpeedButton2;  // "Spostati alla Estrazione Precedente"
  ui::SpeedButton* SpeedButton1;  // "Spostati alla Estrazione Successiva"
  ui::Label* Label103;            // "Estrazione" / "Attuale"
  ui::Label* Label104;
  ui::Label* Label105;
  ui::Label* Label5;
  ui::Label* Label114;  // the last draw of the range, and its white copy
  ui::Label* Label113;

  ui::Panel* Panel1;  // the criterion
  ui::Label* Label7;  // "Cerca X"
  ui::Label* Label9;
  ui::ComboBox* ComboBox10;
  ui::Label* Label11;  // "di"
  ui::Label* Label13;
  ui::ComboBox* ComboBox9;
  ui::CheckBox* CheckBoxJolly;

  ui::Panel* Panel2;  // the exports of the selected decade
  ui::Label* Label26;
  ui::Label* Label27;
  ui::BitBtn* BitBtn13;  // to the reduced-system builder
  ui::BitBtn* BitBtn2;   // to the sestine systems
  ui::BitBtn* BitBtn3;   // to the memorandum
  ui::BitBtn* BitBtn16;  // "Stampa"
  ui::BitBtn* BitBtn1;   // "Chiudi"
  ui::Edit* Edit1;       // hidden scratch text of the exports

  // The selection of row i (CheckBox1Click .. CheckBox9Click) and the click on its caption
  // (ris1Click .. ris9Click).
  void CheckBoxClick(int i);
  void RisClick(int i);
  void ComboBox10Change();
  void ComboBox9Change();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void CheckBoxJollyClick();
  void BitBtn1Click();
  void BitBtn16Click();
  void BitBtn3Click();  // the chosen decade to the memorandum
  void FormClose(ui::CloseAction& action);

 private:
  bool TagHeld() const;
  void StepEnd(int by);

  App& app_;
  std::array<ui::CheckBox*, 10> boxes_{};
  std::array<ui::Panel*, 10> captions_{};
  std::array<ui::ProgressBar*, 10> bars_{};
  std::array<ui::Label*, 10> values_{};
  std::array<ui::Label*, 10> maxima_{};
};
