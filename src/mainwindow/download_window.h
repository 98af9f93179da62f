// The archive download window.
#pragma once

#include "ui/ui.h"

class App;

class TForm17 : public ui::Form {
 public:
  explicit TForm17(App& app);

 private:
  App& app_;
};
