// The system checker window.
#pragma once

#include "ui/ui.h"

class App;

class TForm46 : public ui::Form {
 public:
  explicit TForm46(App& app);

 private:
  App& app_;
};
