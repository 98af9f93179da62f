// The main window: draw viewer, navigation, statistics of the 90 numbers and the openers of every window.
#pragma once

#include "ui/ui.h"

class App;

class TForm1 : public ui::Form {
 public:
  explicit TForm1(App& app);

  // Shows draw ShownDraw in the viewer fields.
  void ShowDraw();

 private:
  // The page "Ritardi e Frequenze": the statistics of the 90 numbers (main_window_statistics.cpp).
  void BuildStatisticsPage();

  App& app_;
};
