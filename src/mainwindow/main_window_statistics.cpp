// The main window's page "Ritardi e Frequenze": delays, frequencies and decade statistics of the 90 numbers.
#include "app/app.h"
#include "mainwindow/main_window.h"

void TForm1::BuildStatisticsPage() {}
