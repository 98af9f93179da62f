// The genie method window.
#pragma once

#include "ui/ui.h"

class App;

class TForm27 : public ui::Form {
 public:
  explicit TForm27(App& app);

 private:
  App& app_;
};
