// The main window: draw viewer, navigation, statistics of the 90 numbers and the openers of every window.
#pragma once

#include "ui/ui.h"

class App;

class TForm1 : public ui::Form {
 public:
  explicit TForm1(App& app);

 private:
  App& app_;
};
