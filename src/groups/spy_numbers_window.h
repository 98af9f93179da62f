// The spy numbers window.
#pragma once

#include "ui/ui.h"

class App;

class TForm63 : public ui::Form {
 public:
  explicit TForm63(App& app);

 private:
  App& app_;
};
