// The window that adds a draw to the archive.
#pragma once

#include "mainwindow/draw_entry_fields.h"
#include "ui/ui.h"

class App;

class TForm7 : public ui::Form {
 public:
  explicit TForm7(App& app);

  ui::Edit* Edit1;  // the six numbers in drawing order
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
  ui::BitBtn* BitBtn1;      // "Aggiungi"
  ui::BitBtn* BitBtn2;      // "Annulla"
  ui::BitBtn* BitBtn6;      // "Pulisci"
  ui::BitBtn* BitBtn4;      // paste a draw copied to the clipboard
  ui::MainMenu* MainMenu1;
  ui::MenuItem* File1;
  ui::MenuItem* Pulisci1;
  ui::MenuItem* Chiudi1;

  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn6Click();
  void BitBtn4Click();
  void Pulisci1Click();
  void Chiudi1Click();

 private:
  App& app_;
  DrawEntryFields fields_;
};
