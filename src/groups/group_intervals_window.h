// The group intervals results window.
#pragma once

#include "ui/ui.h"

class App;

class TForm43 : public ui::Form {
 public:
  explicit TForm43(App& app);

 private:
  App& app_;
};
