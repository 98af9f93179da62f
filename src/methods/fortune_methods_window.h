// The seven fortune methods window.
#pragma once

#include "ui/ui.h"

class App;

class TForm41 : public ui::Form {
 public:
  explicit TForm41(App& app);

 private:
  App& app_;
};
