// The final-digit analysis window.
#pragma once

#include "ui/ui.h"

class App;

class TForm6 : public ui::Form {
 public:
  explicit TForm6(App& app);

 private:
  App& app_;
};
