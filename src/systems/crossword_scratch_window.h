// The hidden crossword scratch list.
#pragma once

#include "ui/ui.h"

class App;

class TForm9 : public ui::Form {
 public:
  explicit TForm9(App& app);

 private:
  App& app_;
};
