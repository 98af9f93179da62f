// The reduced-system builder window.
#pragma once

#include "ui/ui.h"

class App;

class Tsistem : public ui::Form {
 public:
  explicit Tsistem(App& app);

 private:
  App& app_;
};
