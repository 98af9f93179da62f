// The even/odd pattern search window.
#pragma once

#include "ui/ui.h"

class App;

class TForm15 : public ui::Form {
 public:
  explicit TForm15(App& app);

 private:
  App& app_;
};
