// The main window: draw viewer, navigation, statistics of the 90 numbers and the openers of every window.
#include "mainwindow/main_window.h"

#include "app/app.h"

TForm1::TForm1(App& app) : ui::Form(app.ctx, "TForm1", "Form1"), app_(app) {
  Caption = "Zandoria";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
  BuildStatisticsPage();
}

void TForm1::ShowDraw() {}
