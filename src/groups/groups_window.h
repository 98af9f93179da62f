// The groups window.
#pragma once

#include "ui/ui.h"

class App;

class TForm42 : public ui::Form {
 public:
  explicit TForm42(App& app);

 private:
  App& app_;
};
