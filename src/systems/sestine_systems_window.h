// The sestine systems window.
#pragma once

#include "ui/ui.h"

class App;

class TForm60 : public ui::Form {
 public:
  explicit TForm60(App& app);

 private:
  App& app_;
};
