// The window that corrects a draw of the archive.
#pragma once

#include "mainwindow/draw_entry_fields.h"
#include "ui/ui.h"

class App;

class TForm16 : public ui::Form {
 public:
  explicit TForm16(App& app);

  ui::Label* tot;      // the draw being corrected
  ui::Label* Label16;  // banner "Modifica Estrazione <n>"
  ui::Label* Label17;  // its white copy on top
  ui::Edit* Edit1;     // the six numbers in drawing order
  ui::Edit* Edit2;
  ui::Edit* Edit3;
  ui::Edit* Edit4;
  ui::Edit* Edit5;
  ui::Edit* Edit6;
  ui::Edit* Edit7;          // the Jolly
  ui::Edit* Edit8;          // contest number
  ui::Edit* Edit9;          // year of the contest and of the date
  ui::ComboBox* ComboBox1;  // weekday "Lu" .. "Do"
  ui::ComboBox* ComboBox2;  // day
  ui::ComboBox* ComboBox3;  // month
  ui::BitBtn* BitBtn1;      // "Modifica"
  ui::BitBtn* BitBtn2;      // "Annulla"
  ui::BitBtn* BitBtn3;      // "Indietro"
  ui::BitBtn* BitBtn5;      // "Avanti"
  ui::MainMenu* MainMenu1;
  ui::MenuItem* File1;
  ui::MenuItem* Chiudi1;

  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn5Click();
  void Chiudi1Click();

 private:
  App& app_;
  DrawEntryFields fields_;
};
