// The ciclometric figure, its derived numbers and their hits.
#include "methods/ciclometry.h"

#include <algorithm>

// For 1..90 the result stays in 1..90, and applying it twice gives n back: 45 gives 90, and 90
// gives 45.
int DiametralNumber(int n) { return n <= 45 ? n + 45 : n - 45; }

std::optional<CiclometricFigure> FindCiclometricFigure(const SevenNumbers& draw, bool includeJolly) {
  const std::size_t positions = includeJolly ? 7 : 6;
  std::optional<CiclometricFigure> found;
  for (std::size_t p = 0; p < positions; ++p) {
    for (std::size_t q = p + 1; q < positions; ++q) {
      const int a = draw[p];
      const int b = draw[q];
      // The plain difference counts, not the way round the circle: 10 and 70 are not taken.
      if (b - a != 30 && a - b != 30) continue;
      const int third = std::max(a, b) + 30;
      // 20 and 50 close with 80; 50 and 80 reach 110, which wraps to 20.
      found = CiclometricFigure{a, b, third > 90 ? third - 90 : third};
    }
  }
  return found;
}

CiclometricNumbers DeriveCiclometricNumbers(const CiclometricFigure& figure) {
  CiclometricNumbers out;
  // The two numbers differ by 30, so their sum is even and the division exact: 20 and 50 give 35.
  out.ambata1 = (figure.number1 + figure.number2) / 2;
  // This always equals number3: for 20 and 50 both are 80.
  out.ambata2 = DiametralNumber(out.ambata1);
  out.diametral1 = DiametralNumber(figure.number1);
  out.diametral2 = DiametralNumber(figure.number2);
  return out;
}

std::array<int, 8> CiclometricNumbers::Ambi(const CiclometricFigure& figure) const {
  // Stored pair by pair: 20 and 50 give 35 20, 35 50, 80 65, 80 5.
  return {ambata1, figure.number1, ambata1, figure.number2, ambata2, diametral1, ambata2, diametral2};
}

std::array<int, 6> CiclometricNumbers::ExportNumbers(const CiclometricFigure& figure) const {
  return {ambata1, ambata2, figure.number1, figure.number2, diametral1, diametral2};
}

std::array<bool, 8> CiclometryAmboHits(const std::array<int, 8>& ambi, const std::array<int, 6>& drawn) {
  std::array<bool, 8> hits{};
  for (std::size_t k = 0; k < ambi.size(); ++k) {
    hits[k] = std::find(drawn.begin(), drawn.end(), ambi[k]) != drawn.end();
  }
  return hits;
}
