// The window that adds a draw to the archive.
#pragma once

#include "ui/ui.h"

class App;

class TForm7 : public ui::Form {
 public:
  explicit TForm7(App& app);

 private:
  App& app_;
};
