// The window that corrects a draw of the archive.
#pragma once

#include "ui/ui.h"

class App;

class TForm16 : public ui::Form {
 public:
  explicit TForm16(App& app);

 private:
  App& app_;
};
