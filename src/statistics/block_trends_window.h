// The block trend analysis window.
#pragma once

#include "ui/ui.h"

class App;

class TForm10 : public ui::Form {
 public:
  explicit TForm10(App& app);

 private:
  App& app_;
};
