// What the reduced-system builder shares with the windows that send it numbers.
#pragma once

#include <string>

struct ReducedSystemState {
  int ReducedNumberCount = 0;       // the count shown in the builder's "numeri"
  int ReducedImported = 0;          // 1 once any window has sent numbers; never reset
  std::string ReducedSourceModule;  // the sender's title in double quotes: the back link's key
  int ReducedNoConfirm = 0;         // 1: "Calcola" replaces a confirmed system without asking
  int SestineRelay = 0;             // 1 while an export to the sestine window passes through the builder
};
