// The seven cabalistic methods window.
#pragma once

#include "ui/ui.h"

class App;

class TForm39 : public ui::Form {
 public:
  explicit TForm39(App& app);

 private:
  App& app_;
};
