// The frequencies window of the 90 numbers.
#pragma once

#include <array>
#include <string>

#include "statistics/number_stats.h"
#include "ui/ui.h"

class App;

class TForm3 : public ui::Form {
 public:
  explicit TForm3(App& app);

  // Row k (1..90): the number label Label<k>, the "Sortite" edit a<k> (k <= 40) or Edit<k>, and the
  // "Frequenza" edit Edit<k> (k <= 40) or Edit<k+50>.
  ui::Label* NumberLabel(int k) const { return numberLabels_[k]; }
  ui::Edit* HitsEdit(int k) const { return hitsEdits_[k]; }
  ui::Edit* FrequencyEdit(int k) const { return frequencyEdits_[k]; }

  // Takes the rows of a frequencies computation over draws from..to (row k: order[k] with hits[k])
  // as the window's own and writes the "Sortite" edits, then the number labels. The "Frequenza"
  // column is Button1's, always over that range.
  void SetRows(const NumberColumn& order, const NumberColumn& hits, int from, int to);

  ui::Panel* Panel1;
  ui::Panel* Panel2;
  ui::Panel* Panel4;
  ui::Panel* Panel5;
  ui::Panel* Panel3;
  ui::BitBtn* BitBtn1;  // "Ordina x numeri"
  ui::BitBtn* BitBtn2;  // "Ordina x Sortite"
  ui::BitBtn* BitBtn6;  // "Stampa Schermata"
  ui::Button* Button1;  // hidden: computes the "Frequenza" column
  ui::Label* Label106;  // "Visualizza i Dati in un Grafico"
  ui::BitBtn* BitBtn4;  // "Mostra i Numeri in un Grafico"
  ui::Panel* Panel7;    // "Esporta i primi 10 nei Sistemi"
  ui::Label* Label108;
  ui::Label* Label107;
  ui::BitBtn* BitBtn13;
  ui::BitBtn* BitBtn8;
  ui::BitBtn* BitBtn3;
  ui::Panel* Panel6;
  ui::Label* Label111;  // "Estrazione"
  ui::Label* Label112;
  ui::Label* Label114;  // the last draw of the range, and its white copy
  ui::Label* Label113;
  ui::SpeedButton* SpeedButton2;  // "Spostati alla Estrazione Precedente"
  ui::SpeedButton* SpeedButton1;  // "Spostati alla Estrazione Successiva"
  ui::Label* Label109;            // "Cambia Estrazione"
  ui::Label* Label110;

  void Button1Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn4Click();
  void BitBtn6Click();
  void BitBtn3Click();  // the first ten numbers to the memorandum
  void SpeedButton1Click();
  void SpeedButton2Click();
  void FormClose(ui::CloseAction& action);

  // The last sort made here ("numero", "sortite"), re-applied after every range step; empty until
  // the first one.
  std::string FreqSortKey;

 private:
  void WriteRows();
  void Step(int by);

  App& app_;
  std::array<ui::Label*, 91> numberLabels_{};
  std::array<ui::Edit*, 91> hitsEdits_{};
  std::array<ui::Edit*, 91> frequencyEdits_{};
  // The rows as this window shows them, each number with its own hits, and the range they were
  // counted over, whatever other windows write into the shared arrays and range meanwhile.
  NumberColumn order_{};
  NumberColumn hits_{};
  int rangeFrom_ = 0;
  int rangeTo_ = 0;
};
