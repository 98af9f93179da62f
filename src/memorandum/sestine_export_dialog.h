// The memorandum's sestine export dialog.
#pragma once

#include "ui/ui.h"

class App;

class TForm52 : public ui::Form {
 public:
  explicit TForm52(App& app);

 private:
  App& app_;
};
