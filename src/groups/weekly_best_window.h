// The best numbers of the week window.
#pragma once

#include "ui/ui.h"

class App;

class TForm20 : public ui::Form {
 public:
  explicit TForm20(App& app);

 private:
  App& app_;
};
