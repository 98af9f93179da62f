// Where the main window's moves by a number of draws land.
#pragma once

struct StepTarget {
  int draw;      // within 1..drawCount
  bool outside;  // the wanted draw lay outside the archive and was brought to its nearest end
};

// The draw `step` draws after (`forward`) or before `start`, for an archive of `drawCount` >= 1
// draws. Any step, also a negative or a huge one, lands within the archive.
StepTarget StepFrom(int start, int step, int drawCount, bool forward);
