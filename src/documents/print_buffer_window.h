// The hidden print buffer window.
#pragma once

#include "ui/ui.h"

class App;

class TForm21 : public ui::Form {
 public:
  explicit TForm21(App& app);

 private:
  App& app_;
};
