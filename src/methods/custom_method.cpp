// The user's own method: sixteen positions of a draw combined pairwise by twelve signs into four numbers,
// each completed by its rivolto.
#include "methods/custom_method.h"

namespace {

int Combine(int a, int b, const std::string& sign) { return WrapTo90(sign == "+" ? a + b : a - b); }

}  // namespace

const char* PositionName(int code) {
  static constexpr std::array<const char*, 7> kNames = {"1° Numero", "2° Numero", "3° Numero",   "4° Numero",
                                                        "5° Numero", "6° Numero", "Numero Jolly"};
  if (code < kFirstPositionCode || code > kLastPositionCode) return "";
  return kNames[static_cast<std::size_t>(code - 1)];
}

CustomMethod::CustomMethod() {
  signs.fill("+");
  PositionCodes.fill(1);
}

std::array<int, 8> CustomNumbers::Proposal() const {
  return {q[0], q[1], q[2], q[3], rivolti[0], rivolti[1], rivolti[2], rivolti[3]};
}

// For operands in 1..90 this is the program's rule (add 90 once to a result of 0 or less, then subtract 90
// once from one above 90); numbers typed outside 1..90 are folded all the way, so nothing leaves 1..90.
int WrapTo90(int value) { return ((value - 1) % 90 + 90) % 90 + 1; }

int Rivolto(int q) {
  const int r = q < 10 ? q * 10 : (q % 10) * 10 + (q / 10) % 10;
  return r > 90 ? r - 90 : r;
}

CustomNumbers ComputeCustom(const CustomMethod& method, const SevenNumbers& draw) {
  std::array<int, 16> values{};  // the chosen positions' numbers
  for (std::size_t k = 0; k < 16; ++k) {
    const int code = method.PositionCodes[k];
    values[k] =
        code >= kFirstPositionCode && code <= kLastPositionCode ? Wrap16(draw[static_cast<std::size_t>(code - 1)]) : 0;
  }
  CustomNumbers out;
  for (std::size_t g = 0; g < 4; ++g) {
    const int r1 = Combine(values[4 * g], values[4 * g + 1], method.signs[3 * g]);
    const int r2 = Combine(values[4 * g + 2], values[4 * g + 3], method.signs[3 * g + 1]);
    out.q[g] = Combine(r1, r2, method.signs[3 * g + 2]);
    out.rivolti[g] = Rivolto(out.q[g]);
  }
  return out;
}
