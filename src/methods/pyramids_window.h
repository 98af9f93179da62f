// The pyramids window.
#pragma once

#include "ui/ui.h"

class App;

class TForm58 : public ui::Form {
 public:
  explicit TForm58(App& app);

 private:
  App& app_;
};
