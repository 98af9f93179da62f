// The twelve-number search window.
#pragma once

#include "ui/ui.h"

class App;

class TForm4 : public ui::Form {
 public:
  explicit TForm4(App& app);

 private:
  App& app_;
};
