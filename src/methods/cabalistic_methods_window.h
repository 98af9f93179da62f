// The seven cabalistic methods window.
#pragma once

#include "methods/fixed_methods_window.h"

class App;

class TForm39 : public FixedMethodsWindow {
 public:
  explicit TForm39(App& app);
};
