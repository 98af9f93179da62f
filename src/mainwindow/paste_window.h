// The hidden clipboard paste window: reads a draw copied as text and fills the add window with it.
#pragma once

#include "ui/ui.h"

class App;

class TForm28 : public ui::Form {
 public:
  explicit TForm28(App& app);

  ui::Memo* Memo1;      // the clipboard's text
  ui::Edit* Edit1;      // its first line
  ui::Edit* Edit2;      // the token being collected
  ui::Memo* Memo2;      // the tokens, one a line
  ui::BitBtn* BitBtn2;  // "Carica Estrazione"

  void BitBtn2Click();

 private:
  App& app_;
};
