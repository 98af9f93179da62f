// The delays window of the 90 numbers.
#pragma once

#include "ui/ui.h"

class App;

class TForm2 : public ui::Form {
 public:
  explicit TForm2(App& app);

 private:
  App& app_;
};
