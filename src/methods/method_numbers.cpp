// The numbers a forecast method starts from and the finishing step shared by the fixed methods.
#include "methods/method_numbers.h"

#include "archive/draw_table.h"

SevenNumbers SevenOf(const Draw& draw) {
  return {draw.N[0], draw.N[1], draw.N[2], draw.N[3], draw.N[4], draw.N[5], draw.Jolly};
}

void FinishProposal(std::span<int> values) {
  for (std::size_t k = 0; k < values.size(); ++k) {
    int& v = values[k];
    if (v == 0) v = 1;
    for (std::size_t j = 0; j < k; ++j) {
      if (v == values[j]) v = v <= 89 ? v + 1 : v - 1;
    }
  }
}
