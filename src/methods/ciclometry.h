// The ciclometric figure of a draw (three numbers 30 apart on the circle of 90), the numbers derived
// from it and their hits in a later draw.
#pragma once

#include <array>
#include <optional>

#include "methods/method_numbers.h"

// The number opposite n on the circle of 90: n + 45 up to 45, else n - 45.
int DiametralNumber(int n);

struct CiclometricFigure {
  int number1 = 0;  // the number at the earlier draw position of the pair
  int number2 = 0;  // the number at the later position (the Jolly in a pair with the Jolly)
  int number3 = 0;  // the number that closes the figure
  bool operator==(const CiclometricFigure&) const = default;
};

// The figure of the last pair of positions, in the order (1,2), (1,3) .. (6,7), whose numbers differ
// by exactly 30; position 7 (the Jolly) takes part only with `includeJolly`. None when no pair does.
std::optional<CiclometricFigure> FindCiclometricFigure(const SevenNumbers& draw, bool includeJolly);

// What the window derives from a figure.
struct CiclometricNumbers {
  int ambata1 = 0;     // midway between the pair
  int ambata2 = 0;     // its diametral number
  int diametral1 = 0;  // of number1
  int diametral2 = 0;  // of number2
  // The quartine consigliate, row by row as the window shows them: ambata1 number1 ambata2 diametral1,
  // then ambata1 number2 ambata2 diametral2.
  std::array<int, 8> Ambi(const CiclometricFigure& figure) const;
  // The six numbers offered for export: the two ambate, the pair, the two diametral numbers.
  std::array<int, 6> ExportNumbers(const CiclometricFigure& figure) const;
};
CiclometricNumbers DeriveCiclometricNumbers(const CiclometricFigure& figure);

// Which of `ambi` (in any order) stand among the six drawn numbers; the Jolly never counts.
std::array<bool, 8> CiclometryAmboHits(const std::array<int, 8>& ambi, const std::array<int, 6>& drawn);
