// The terms-of-use window.
#pragma once

#include "ui/ui.h"

class App;

class TForm36 : public ui::Form {
 public:
  explicit TForm36(App& app);

 private:
  App& app_;
};
