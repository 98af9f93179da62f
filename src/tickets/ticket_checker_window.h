// The ticket checker window.
#pragma once

#include "ui/ui.h"

class App;

class TForm22 : public ui::Form {
 public:
  explicit TForm22(App& app);

 private:
  App& app_;
};
