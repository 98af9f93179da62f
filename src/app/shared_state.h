// The state windows share with each other: the draw table and its cursor, the statistics of the
// 90 numbers, and the flags by which windows steer each other. One instance, owned by the App.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "archive/draw_table.h"
#include "documents/document_files.h"
#include "systems/reduced_system_state.h"

// Results of the main window's delay and frequency buttons, positions 1..90 (0 unused).
struct NumberStats {
  std::array<int, 91> NumberOrder{};
  std::array<int, 91> NumberDelay{};
  std::array<int, 91> NumberMaxDelay{};
  std::array<int, 91> NumberFrequency{};
  int RangeFrom = 0;
  int RangeTo = 0;
};

struct SharedState {
  DrawTable table;
  int ShownDraw = 0;  // the draw shown on the main window, 1-based; 0 with an empty table
  int DrawPos = 0;    // the browser position, 1-based

  NumberStats stats;
  int SilentCompute = 0;  // 1: the statistics buttons fill their windows without showing them
  int SilentBrowse = 0;   // 1: previous and next stay silent at the ends of the archive
  int ShowHints = 0;      // 1: the hint window comes before a selection for export

  // The main window's range texts as the last delays / frequencies computation read them, given back
  // to it when the delays / frequencies window closes; a range step sets the keep flag so that its
  // computation leaves the saved texts alone (the computation clears it).
  int DelaysKeepSaved = 0;
  std::string DelaysSavedFrom;
  std::string DelaysSavedTo;
  int FreqKeepSaved = 0;
  std::string FreqSavedFrom;
  std::string FreqSavedTo;

  // "zandi" while the decade statistics window shows a result of the main window's computation;
  // emptied when that window closes.
  std::string DecadeStatsTag;

  // The bar chart: its source ("rit" delays window, "fre" frequencies window) and the common
  // limits of its 90 bars.
  std::string ChartMode;
  int ChartBarMax = 0;
  int ChartBarMin = 0;

  // The document the notepad saves or opens next, set by the owner window just before it presses
  // the notepad's save or open command: 'A' *.TSR, 'B' *.MTD, 'D' *.SCH, 'E' *.CRU, 'F' *.MEM,
  // 'G' *.SIS; 0 before the first.
  char DocumentKind = 0;
  // The owners' flags: 1 makes the notepad's next "Salva" of that document ask for a file name;
  // the owner sets it when it computes or changes the document, the notepad's save and open clear it.
  int ReducedDeveloped = 0;    // the reduced-system builder (A)
  int CrosswordDeveloped = 0;  // the crossword (E)
  int MemoChanged = 0;         // the memorandum (F)
  int SestineDeveloped = 0;    // the sestine systems (G)
  // What each owner window plugs into the notepad's typed save and open, by kind; every owner
  // sets its own entry in its constructor.
  std::map<char, DocumentOwner> DocumentOwners;

  ReducedSystemState reduced;

  int DrawCount() const { return table.DrawCount(); }
};
