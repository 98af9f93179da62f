// The hint window.
#pragma once

#include "ui/ui.h"

class App;

class TForm48 : public ui::Form {
 public:
  explicit TForm48(App& app);

 private:
  App& app_;
};
