// The co-occurrence frequencies window.
#pragma once

#include "ui/ui.h"

class App;

class TForm8 : public ui::Form {
 public:
  explicit TForm8(App& app);

 private:
  App& app_;
};
