// What the main window shares with the other windows: the draw it shows and the flags by which
// other windows steer its buttons.
#pragma once

struct MainWindowState {
  int ShownDraw = 0;  // the draw shown on the main window, 1-based; 0 with an empty table
  int DrawPos = 0;    // the browser position, 1-based

  bool SilentCompute = false;  // the statistics buttons fill their windows without showing them
  bool SilentBrowse = false;   // previous and next stay silent at the ends of the archive
  bool ShowHints = false;      // the hint window comes before a selection for export
};
