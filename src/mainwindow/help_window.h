// The help window.
#pragma once

#include "ui/ui.h"

class App;

class TForm29 : public ui::Form {
 public:
  explicit TForm29(App& app);

  ui::Memo* Memo1;
  ui::Panel* Panel1;
  ui::BitBtn* BitBtn27;  // the help button every page carries, shown as an example

 private:
  App& app_;
};
