// The cinquine and sestine window.
#pragma once

#include "ui/ui.h"

class App;

class TForm64 : public ui::Form {
 public:
  explicit TForm64(App& app);

 private:
  App& app_;
};
