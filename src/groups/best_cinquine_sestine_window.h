// The best cinquine and sestine results window.
#pragma once

#include "ui/ui.h"

class App;

class TForm66 : public ui::Form {
 public:
  explicit TForm66(App& app);

 private:
  App& app_;
};
