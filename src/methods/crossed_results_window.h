// The crossed results window.
#pragma once

#include "ui/ui.h"

class App;

class TForm54 : public ui::Form {
 public:
  explicit TForm54(App& app);

 private:
  App& app_;
};
