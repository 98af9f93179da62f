// The memorandum's crossword export dialog.
#pragma once

#include "ui/ui.h"

class App;

class TForm56 : public ui::Form {
 public:
  explicit TForm56(App& app);

 private:
  App& app_;
};
