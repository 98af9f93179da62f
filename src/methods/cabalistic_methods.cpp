// The seven cabalistic methods: ten numbers to play from the seven numbers of a draw.
#include "methods/cabalistic_methods.h"

#include <string_view>

namespace {

// Operands of a formula: 0..5 the six numbers, 6 the Jolly, 7 and 8 the Grande Croce's U and V.
constexpr int kU = 7;
// Slots kU and kV lie past the seven numbers of a draw, so CabalisticNumbers has to fill them
// before a formula reads them.
constexpr int kV = 8;

// One signed operand; `operand` is an index into the nine slots that CabalisticNumbers builds, not
// a lottery number.
struct Term {
  int sign = 1;
  int operand = 0;
};

// The inner terms are summed and halved before the further terms are added, so a term cannot move
// from one part to the other without changing the result. Only the first innerCount and
// furtherCount entries count; the rest are default terms that would add the first number.
struct Formula {
  std::array<Term, 4> inner{};
  int innerCount = 0;
  std::array<Term, 3> further{};
  int furtherCount = 0;
};

// Turns a letter or digit into a slot: '5' gives 4, the fifth number. The default case relies on
// the formula texts holding only the digits 1 to 6 besides the letters.
constexpr int OperandOf(char c) {
  switch (c) {
    case 'J':
      return 6;
    case 'U':
      return kU;
    case 'V':
      return kV;
    default:
      return c - '1';
  }
}

// "1+J+3|+2+3-5" is H(N1 + Jolly + N3) + N2 + N3 - N5.
constexpr Formula ParseFormula(std::string_view text) {
  Formula f;
  bool inner = true;
  int sign = 1;
  for (char c : text) {
    if (c == '|') {
      inner = false;
    } else if (c == '+' || c == '-') {
      sign = c == '+' ? 1 : -1;
    } else {
      if (inner) {
        f.inner[static_cast<std::size_t>(f.innerCount++)] = Term{sign, OperandOf(c)};
      } else {
        f.further[static_cast<std::size_t>(f.furtherCount++)] = Term{sign, OperandOf(c)};
      }
      // Back to plus, because the first operand of a text carries no sign of its own.
      sign = 1;
    }
  }
  return f;
}

using Column = std::array<Formula, 10>;

constexpr Column ParseColumn(const std::array<std::string_view, 10>& texts) {
  Column column{};
  for (std::size_t k = 0; k < 10; ++k) column[k] = ParseFormula(texts[k]);
  return column;
}

// One column for each method, in the order of the enumeration, because CabalisticNumbers uses the
// enumerator's value as the index. The texts are parsed at compile time, so a part with more terms
// than its array holds stops the build. Only the first column uses U and V.
constexpr std::array<Column, 7> kFormulas = {
    ParseColumn({"1+V|+3+5-2", "J+2|+3+5-2", "3+U|+3+5-2", "J+V|+3+5-2", "3+2|+3+5-2", "V+2|+3+5-2", "U+V|+3+5-2",
                 "1+U|+3+J-2", "J+U|+3+U-2", "5+U|+3+5-2"}),
    ParseColumn({"1+J|+3+4-5", "2+5|+3+4-5", "3+6|+3+4-5", "2+J|+3+4-5", "3+5|+3+4-5", "J+5|+3+4-5", "6+J|+3+4-5",
                 "1+6|+3+2-5", "2+6|+3+6-5", "4+6|+3+4-5"}),
    ParseColumn({"1+J|+2+3-5", "2+5|+1+3-5", "3+6|+5+6-5", "2+J|+J+4-5", "3+5|+3+J-2", "J+5|+2+4-3", "6+J|+6+J-1",
                 "1+6|+1+2-3", "2+J|+3+5-2", "4+6|+4+4-5"}),
    ParseColumn({"1+J+3|+2+3-5", "2+5+3|+1+3-5", "6+3+3|+5+6-5", "2+J+3|+J+4-5", "5+3+3|+3+J-2", "5+J+3|+2+4-3",
                 "6+J+3|+6+J-1", "1+6+3|+1+2-3", "2+J+3|+3+5-2", "4+6+3|+4+4-5"}),
    ParseColumn({"1+4+3|+2+3-5", "2+4+3|+1+3-5", "4+3+3|+5+6-5", "2+4+3|+J+4-5", "6+3+3|+3+J-2", "5+4+3|+2+4-3",
                 "6+4+3|+4+J-1", "1+6+J|+1+J-3", "2+J+J|+3+4-2", "4+6+2|+4+1-5"}),
    ParseColumn({"1+4-3|+2+3-5", "2+4-3|+1+3-5", "4+3-3|+5+6-5", "2+4-3|+J+4-5", "6+3+2|+3+J-2", "5-4+3|+2+5-3",
                 "6+4-3|+4+J+1", "1+6-J|+1+J-3", "2-J+J|+3+4+2", "4+6-2|+4+J-5"}),
    ParseColumn({"1+4-3+J|+2+3-J", "2+4-3+J|+1+3-J", "3+4-3+J|+J+6-J", "2+4-1+J|+5+4-J", "3+6+2+J|+3+4-2",
                 "J-4+3+J|+1+J-3", "6+4-3+J|+4+5+1", "1+6-5+J|+2+5-3", "2-5+5+J|+3+4+2", "4+6-2+J|+4+5-J"}),
};

// While above 90 subtract 90, then while below 0 add 90: the value ends in 0..90.
int Fold(int v) {
  // Taking 1 off before the remainder keeps multiples of 90 at 90: 180 stays 90 instead of
  // becoming 0, and 181 gives 1.
  if (v > 90) return (v - 1) % 90 + 1;
  // -5 gives 85 and -90 gives 0, so Fold alone does not yet keep the range 1..90 that the header
  // promises.
  if (v < 0) return (v % 90 + 90) % 90;
  return v;
}

}  // namespace

const char* CabalisticMethodName(CabalisticMethod method) {
  switch (method) {
    case CabalisticMethod::GrandeCroce:
      return "Metodo della Grande Croce";
    case CabalisticMethod::PiccolaCroce:
      return "Metodo della Piccola Croce";
    case CabalisticMethod::GrandeFreccia:
      return "Metodo della Grande Freccia";
    case CabalisticMethod::PiccolaFreccia:
      return "Metodo della Piccola Freccia";
    case CabalisticMethod::Incognito:
      return "Metodo Incognito";
    case CabalisticMethod::Palma:
      return "Metodo della Palma";
    case CabalisticMethod::Zeta:
      return "Metodo Zeta";
  }
  // Reached only by a value outside the enumeration.
  return "";
}

// Evaluates the method's ten formulas over the draw. With 10 20 30 40 50 60 and Jolly 70, the
// Piccola Croce's "1+J|+3+4-5" sums 80, halves it to 40, then adds 30 and 40 and takes off 50,
// which leaves 60 before FinishProposal.
std::array<int, 10> CabalisticNumbers(CabalisticMethod method, const SevenNumbers& draw) {
  std::array<int, 9> operand{};
  for (std::size_t i = 0; i < 7; ++i) operand[i] = Wrap16(draw[i]);
  operand[kU] = operand[5];
  operand[kV] = operand[3];
  const Column& column = kFormulas[static_cast<std::size_t>(method)];
  std::array<int, 10> values{};
  for (std::size_t k = 0; k < 10; ++k) {
    const Formula& f = column[k];
    int inner = 0;
    for (int t = 0; t < f.innerCount; ++t) {
      const Term& term = f.inner[static_cast<std::size_t>(t)];
      inner += term.sign * operand[static_cast<std::size_t>(term.operand)];
    }
    // Only the inner sum is halved, and an odd one loses its half: 81 gives 40. Sums up to 2 pass
    // unchanged, negative ones included, which the formulas with a minus in the inner part can
    // produce.
    int value = HalveIfAbove2(Wrap16(inner));
    for (int t = 0; t < f.furtherCount; ++t) {
      const Term& term = f.further[static_cast<std::size_t>(t)];
      value += term.sign * operand[static_cast<std::size_t>(term.operand)];
    }
    values[k] = Fold(Wrap16(value));
  }
  FinishProposal(values);
  return values;
}
