// The custom method window.
#pragma once

#include "ui/ui.h"

class App;

class TForm45 : public ui::Form {
 public:
  explicit TForm45(App& app);

 private:
  App& app_;
};
