// The lucky numbers.
#include "mainwindow/lucky_numbers.h"

#include <utility>

// Turns zeros into ones, nudges repeats and sorts: 0, 5, 5, 6, 40, 89 gives 1, 5, 6, 7, 40, 89,
// the first 5 climbing past both the other 5 and the 6.
std::array<int, 6> ArrangeLuckyNumbers(std::array<int, 6> drawn) {
  for (int& v : drawn) {
    if (v == 0) v = 1;
  }
  for (std::size_t i = 0; i < 5; ++i) {
    for (std::size_t j = i + 1; j < 6; ++j) {
      if (drawn[i] == drawn[j]) ++drawn[i];
    }
  }
  for (std::size_t i = 0; i < 5; ++i) {
    for (std::size_t j = i + 1; j < 6; ++j) {
      if (drawn[i] > drawn[j]) std::swap(drawn[i], drawn[j]);
    }
  }
  return drawn;
}
