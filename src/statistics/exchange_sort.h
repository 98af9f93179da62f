// The program's one sort of parallel arrays, whose order among equal keys is part of every result.
#pragma once

// Sorts positions first..last in place: every pair i < j is visited in turn (i ascending, then j
// ascending) and swapped when `laterFirst(i, j)` holds for the values standing there at that
// moment. Equal keys are never swapped directly, yet a swap with a third position can move one
// past the other; that order is the one the program's results show.
template <class LaterFirst, class SwapPositions>
void ExchangeSort(int first, int last, LaterFirst laterFirst, SwapPositions swapPositions) {
  for (int i = first; i < last; ++i) {
    for (int j = i + 1; j <= last; ++j) {
      if (laterFirst(i, j)) swapPositions(i, j);
    }
  }
}
