// The ciclometry window.
#pragma once

#include "ui/ui.h"

class App;

class TForm67 : public ui::Form {
 public:
  explicit TForm67(App& app);

 private:
  App& app_;
};
