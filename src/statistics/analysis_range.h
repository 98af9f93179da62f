// Reading a range of draws from a window's two range boxes.
#pragma once

#include "ui/ui.h"

struct AnalysisRange {
  int from = 0;
  int to = 0;
};

// "Prima Estrazione" is read as 1 and "Ultima Estrazione" as the draw count; a start below 1 is
// read as 1 and an end beyond the draw count is cut to it; what was read is written back into the
// boxes. A text that is not a number raises the conversion error (the start's words are replaced first).
AnalysisRange ReadAnalysisRange(int drawCount, ui::ComboBox& start, ui::ComboBox& end);
