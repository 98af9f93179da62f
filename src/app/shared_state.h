// The state windows share with each other, one struct per subsystem, each in its own folder. One
// instance, owned by the App. A value that only one window reads is an argument of a call to it.
#pragma once

#include "archive/draw_table.h"
#include "mainwindow/main_window_state.h"
#include "statistics/statistics_state.h"
#include "windowkit/document_files.h"

struct SharedState {
  DrawTable table;  // the archive
  MainWindowState main;
  StatisticsState statistics;
  DocumentsState documents;

  int DrawCount() const { return table.DrawCount(); }
};
