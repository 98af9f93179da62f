// The distance method window.
#pragma once

#include "ui/ui.h"

class App;

class TForm33 : public ui::Form {
 public:
  explicit TForm33(App& app);

 private:
  App& app_;
};
