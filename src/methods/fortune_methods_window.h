// The seven fortune methods window.
#pragma once

#include "methods/fixed_methods_window.h"

class App;

class TForm41 : public FixedMethodsWindow {
 public:
  explicit TForm41(App& app);
};
