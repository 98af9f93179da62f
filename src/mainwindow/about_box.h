// The about box.
#pragma once

#include "ui/ui.h"

class App;

class TForm25 : public ui::Form {
 public:
  explicit TForm25(App& app);

  ui::Image* Image6;    // the program's logo
  ui::Panel* Panel4;    // the disclaimer, on white
  ui::Image* Image21;   // logo on the disclaimer panel
  ui::Label* Label2;    // the maker's web address
  ui::BitBtn* BitBtn2;  // "Vai alla Pagina Download del Sito Ufficiale"

  void FormShow();
  void Image6Click();
  void Panel4Click();
  void Label2Click();
  void BitBtn2Click();

 private:
  App& app_;
};
