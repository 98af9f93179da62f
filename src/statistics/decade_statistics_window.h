// The decade statistics window.
#pragma once

#include "ui/ui.h"

class App;

class TForm30 : public ui::Form {
 public:
  explicit TForm30(App& app);

 private:
  App& app_;
};
