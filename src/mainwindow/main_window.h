// The main window: draw viewer, navigation, statistics of the 90 numbers and the openers of every window.
#pragma once

#include "ui/ui.h"

class App;

class TForm1 : public ui::Form {
 public:
  explicit TForm1(App& app);

  // Shows draw ShownDraw in the viewer fields.
  void ShowDraw();

  ui::PageControl* PageControl1;
  ui::TabSheet* TabSheet1;  // "Estrazioni"
  ui::TabSheet* TabSheet2;  // "Analisi e Statistiche"
  ui::TabSheet* TabSheet3;  // "Ritardi e Frequenze"
  ui::TabSheet* TabSheet4;  // "Software Lotto"

  // The viewer: the shown draw, copied by every window that opens on it.
  ui::Panel* Panel12;
  ui::Edit* numer1;
  ui::Edit* numer2;
  ui::Edit* numer3;
  ui::Edit* numer4;
  ui::Edit* numer5;
  ui::Edit* numer6;
  ui::Edit* numer7;  // the Jolly
  ui::Label* tot;
  ui::Label* concorso;
  ui::Label* annoconcorso;
  ui::Label* giornoo;
  ui::Label* gg;
  ui::Label* mm;
  ui::Label* aa;
  ui::BitBtn* BitBtn1;  // "Indietro"
  ui::BitBtn* BitBtn2;  // "Avanti"
  ui::BitBtn* BitBtn3;  // "1° Estrazione"
  ui::BitBtn* BitBtn4;  // "Ultima Estraz."
  ui::Panel* Panel3;
  ui::Edit* Edit7;               // search field
  ui::SpeedButton* SpeedButton3;  // "Aggiorna"

 private:
  // The page "Ritardi e Frequenze": the statistics of the 90 numbers (main_window_statistics.cpp).
  void BuildStatisticsPage();

  // Statistics of the 90 numbers (main_window_statistics.cpp).
 public:
  ui::BitBtn* BitBtn5;          // "Ritardi dei 90 numeri"
  ui::BitBtn* BitBtn8;          // "Frequenze dei 90 numeri"
  ui::BitBtn* BitBtn14;         // "Calcola le Decine che Hanno Maggiore"
  ui::ComboBox* ComboBox10;     // the decades' criterion: "ritardo", "sortita", "frequenza"
  ui::ComboBox* ComboBox9;      // the decades' minimum count: "tre", "quattro", "cinque"
  ui::CheckBox* CheckBoxJolly;  // "Includi Numero Jolly"
  ui::ComboBox* ComboBox3;      // "Dalla Estrazione": first draw of the range
  ui::ComboBox* ComboBox4;      // "alla Estrazione": last draw of the range
  // Each fills its result window (Form2, Form3, Form30) and shows it unless SilentCompute is 1
  // (the decades always show theirs).
  void BitBtn5Click();
  void BitBtn8Click();
  void BitBtn14Click();
  // The decades' minimum count of the last run; an unknown word in ComboBox9 keeps it.
  int DecadeStatsThreshold = 0;

 private:
  App& app_;
};
