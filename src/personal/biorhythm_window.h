// The biorhythm window.
#pragma once

#include "ui/ui.h"

class App;

class TForm62 : public ui::Form {
 public:
  explicit TForm62(App& app);

 private:
  App& app_;
};
