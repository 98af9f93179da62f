// The hidden archive window.
#pragma once

#include "ui/ui.h"

class App;

class TFormestra : public ui::Form {
 public:
  explicit TFormestra(App& app);

 private:
  App& app_;
};
