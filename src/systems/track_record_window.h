// The system track-record window.
#pragma once

#include "ui/ui.h"

class App;

class TForm32 : public ui::Form {
 public:
  explicit TForm32(App& app);

 private:
  App& app_;
};
