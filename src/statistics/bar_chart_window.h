// The bar chart of the 90 numbers.
#pragma once

#include "ui/ui.h"

class App;

class TForm50 : public ui::Form {
 public:
  explicit TForm50(App& app);

 private:
  App& app_;
};
