// The cinquine and sestine results window.
#pragma once

#include "ui/ui.h"

class App;

class TForm65 : public ui::Form {
 public:
  explicit TForm65(App& app);

 private:
  App& app_;
};
