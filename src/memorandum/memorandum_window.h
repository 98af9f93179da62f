// The memorandum window.
#pragma once

#include "ui/ui.h"

class App;

class TForm49 : public ui::Form {
 public:
  explicit TForm49(App& app);

 private:
  App& app_;
};
