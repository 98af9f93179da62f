// The printed report of the draw shown on the main window.
#include "mainwindow/shown_draw_print.h"

void PrintShownDraw(App&) {}
