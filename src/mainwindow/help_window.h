// The help window.
#pragma once

#include "ui/ui.h"

class App;

class TForm29 : public ui::Form {
 public:
  explicit TForm29(App& app);

 private:
  App& app_;
};
