// The crossword window.
#pragma once

#include "ui/ui.h"

class App;

class TForm55 : public ui::Form {
 public:
  explicit TForm55(App& app);

 private:
  App& app_;
};
