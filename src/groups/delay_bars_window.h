// The window of the thirty most delayed numbers' bars, created with the others and shown by nothing.
#pragma once

#include <array>

#include "ui/ui.h"

class App;

class TForm51 : public ui::Form {
 public:
  explicit TForm51(App& app);

  std::array<ui::ProgressBar*, 30> Bars{};
};
