// The decade analysis window.
#pragma once

#include "ui/ui.h"

class App;

class TForm5 : public ui::Form {
 public:
  explicit TForm5(App& app);

 private:
  App& app_;
};
