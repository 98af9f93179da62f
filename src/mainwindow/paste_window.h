// The hidden clipboard paste window.
#pragma once

#include "ui/ui.h"

class App;

class TForm28 : public ui::Form {
 public:
  explicit TForm28(App& app);

 private:
  App& app_;
};
