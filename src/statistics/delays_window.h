// The delays window of the 90 numbers.
#pragma once

#include <array>
#include <string>

#include "statistics/number_stats.h"
#include "ui/ui.h"

class App;

class TForm2 : public ui::Form {
 public:
  explicit TForm2(App& app);

  // Row k (1..90): the number label Label<k>, the delay edit a<k> (k <= 40) or Edit<k>, and the
  // maximum edit Edit<k> (k <= 40) or Edit<k+50>.
  ui::Label* NumberLabel(int k) const { return numberLabels_[k]; }
  ui::Edit* DelayEdit(int k) const { return delayEdits_[k]; }
  ui::Edit* MaxDelayEdit(int k) const { return maxDelayEdits_[k]; }

  // Takes the rows of a delays computation (row k: order[k] with delay[k] and maxDelay[k]) as the
  // window's own and writes them; the colours are left to BitBtn4.
  void SetRows(const NumberColumn& order, const NumberColumn& delay, const NumberColumn& maxDelay);
  // Every row back to the neutral colours.
  void ResetNumberColours();

  ui::Panel* Panel1;
  ui::Panel* Panel2;
  ui::Panel* Panel4;
  ui::Panel* Panel5;
  ui::Panel* Panel3;
  ui::BitBtn* BitBtn1;  // "Ordina x numeri"
  ui::BitBtn* BitBtn2;  // "Ordina x ritardi"
  ui::BitBtn* BitBtn3;  // "Ordina x Max Rit Stor"
  ui::BitBtn* BitBtn5;  // "Ordina x Probabilita'"
  ui::BitBtn* BitBtn6;  // "Stampa Schermata"
  ui::BitBtn* BitBtn4;  // hidden: marks the rows whose delay exceeds their maximum
  ui::BitBtn* BitBtn9;  // "Mostra i Numeri in un Grafico"
  ui::Panel* Panel7;    // "Esporta i primi 10 nei Sistemi"
  ui::BitBtn* BitBtn13;
  ui::BitBtn* BitBtn8;
  ui::BitBtn* BitBtn7;
  ui::Panel* Panel6;              // "Estrazione"
  ui::Label* Label114;            // the last draw of the range (blue) ...
  ui::Label* Label113;            // ... and its white copy on top
  ui::SpeedButton* SpeedButton2;  // "Spostati alla Estrazione Precedente"
  ui::SpeedButton* SpeedButton1;  // "Spostati alla Estrazione Successiva"

  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn5Click();
  void BitBtn4Click();
  void BitBtn6Click();
  void BitBtn9Click();
  void BitBtn7Click();  // the first ten numbers to the memorandum
  void SpeedButton1Click();
  void SpeedButton2Click();
  void FormClose(ui::CloseAction& action);

  // The last re-sort made here ("numero", "ritardo", "ritardostorico", "probabilita"), re-applied
  // after every range step; empty until the first one.
  std::string DelaysSortKey;

 private:
  void Resort(DelaySortKey key, const char* caption, const char* sortKey);
  void WriteRows();
  void Step(int by);

  App& app_;
  std::array<ui::Label*, 91> numberLabels_{};
  std::array<ui::Edit*, 91> delayEdits_{};
  std::array<ui::Edit*, 91> maxDelayEdits_{};
  // The rows as this window shows them, each number with its own delay and maximum, whatever
  // other windows do with the shared arrays meanwhile.
  NumberColumn order_{};
  NumberColumn delay_{};
  NumberColumn maxDelay_{};
};
