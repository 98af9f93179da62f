// The all-decades results window.
#pragma once

#include "ui/ui.h"

class App;

class TForm18 : public ui::Form {
 public:
  explicit TForm18(App& app);

 private:
  App& app_;
};
