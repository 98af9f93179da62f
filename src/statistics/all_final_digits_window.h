// The all-final-digits results window.
#pragma once

#include "ui/ui.h"

class App;

class TForm19 : public ui::Form {
 public:
  explicit TForm19(App& app);

 private:
  App& app_;
};
