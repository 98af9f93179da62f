// The dream book window.
#pragma once

#include "ui/ui.h"

class App;

class TForm61 : public ui::Form {
 public:
  explicit TForm61(App& app);

 private:
  App& app_;
};
