// The frequencies window of the 90 numbers.
#pragma once

#include "ui/ui.h"

class App;

class TForm3 : public ui::Form {
 public:
  explicit TForm3(App& app);

 private:
  App& app_;
};
