// The notepad window.
#pragma once

#include "ui/ui.h"

class App;

class TMainForm : public ui::Form {
 public:
  explicit TMainForm(App& app);

 private:
  App& app_;
};
