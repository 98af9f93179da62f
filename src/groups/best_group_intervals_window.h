// The best group intervals results window.
#pragma once

#include "ui/ui.h"

class App;

class TForm47 : public ui::Form {
 public:
  explicit TForm47(App& app);

 private:
  App& app_;
};
