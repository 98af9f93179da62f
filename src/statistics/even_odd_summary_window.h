// The even/odd summary window.
#pragma once

#include "ui/ui.h"

class App;

class TForm15b : public ui::Form {
 public:
  explicit TForm15b(App& app);

 private:
  App& app_;
};
