// The astral method window.
#pragma once

#include "ui/ui.h"

class App;

class TForm35 : public ui::Form {
 public:
  explicit TForm35(App& app);

 private:
  App& app_;
};
