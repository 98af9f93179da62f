// The about box.
#pragma once

#include "ui/ui.h"

class App;

class TForm25 : public ui::Form {
 public:
  explicit TForm25(App& app);

 private:
  App& app_;
};
