// The memorandum's grid dialog (ExportToCrossword): the selected numbers fill the top-left block of
// a cleared crossword grid, 4, 5 or 6 numbers a row.
#pragma once

#include "ui/ui.h"

class App;

// The crossword size a block of `columns` (4, 5 or 6) numbers a row is laid out in: 6, 7 and 8 in
// the same order, so six columns keep the crossword's full 8 x 8 grid.
int CrosswordSizeForColumns(int columns);

class TForm56 : public ui::Form {
 public:
  explicit TForm56(App& app);

  ui::Image* Image1;  // the background picture
  ui::Panel* Panel1;
  ui::ComboBox* ComboBox2;  // "Colonne Orizzontali:": the block's columns, the one the OK reads
  ui::ComboBox* ComboBox1;  // "Colonne Verticali:": kept equal to ComboBox2
  ui::BitBtn* BitBtn1;      // OK

  void BitBtn1Click();
  void ComboBox1Change();
  void ComboBox2Change();

 private:
  App& app_;
};
