// The terms-of-use window.
#pragma once

#include "ui/ui.h"

class App;

class TForm36 : public ui::Form {
 public:
  explicit TForm36(App& app);

  ui::Memo* Memo1;          // the terms, read-only
  ui::BitBtn* BitBtn1;      // "Accetto"
  ui::BitBtn* BitBtn2;      // "Non Accetto"
  ui::CheckBox* CheckBox1;  // "Non mostrare piu' questa finestra"

  void FormShow();
  void BitBtn1Click();
  void BitBtn2Click();

 private:
  App& app_;
};
