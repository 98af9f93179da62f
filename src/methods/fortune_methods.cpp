// The seven fortune methods: ten numbers to play from the complements to 90 of a draw.
#include "methods/fortune_methods.h"

#include <utility>

namespace {

using Pairs = std::array<std::pair<int, int>, 6>;

// The six pairs of complements of each method, positions 1..6 the numbers in drawing order, 7 the Jolly.
// The Cavalli's third and fourth pairs repeat its second.
constexpr std::array<Pairs, 7> kPairs = {{
    {{{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}}},
    {{{1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 1}}},
    {{{2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 1}}},
    {{{3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}, {3, 1}}},
    {{{4, 4}, {4, 5}, {4, 5}, {4, 5}, {4, 7}, {4, 1}}},
    {{{5, 5}, {5, 6}, {5, 7}, {5, 4}, {5, 3}, {5, 2}}},
    {{{6, 7}, {6, 6}, {6, 5}, {6, 4}, {6, 3}, {6, 2}}},
}};

// One subtraction of 90 from a value above 90.
int Reduce(int v) { return v > 90 ? v - 90 : v; }

}  // namespace

const char* FortuneMethodName(FortuneMethod method) {
  switch (method) {
    case FortuneMethod::Quadrato:
      return "Metodo del Quadrato";
    case FortuneMethod::Aquilone:
      return "Metodo dell' Aquilone";
    case FortuneMethod::Elle:
      return "Metodo Elle";
    case FortuneMethod::Y:
      return "Metodo Y";
    case FortuneMethod::Cavalli:
      return "Metodo dei Cavalli";
    case FortuneMethod::Rombo:
      return "Metodo del Rombo";
    case FortuneMethod::Rettangolo:
      return "Metodo del Rettangolo";
  }
  return "";
}

std::array<int, 10> FortuneNumbers(FortuneMethod method, const SevenNumbers& draw) {
  std::array<int, 8> c{};  // c[1..7], the complements
  for (std::size_t i = 0; i < 7; ++i) c[i + 1] = Wrap16(90 - Wrap16(draw[i]));
  const Pairs& pairs = kPairs[static_cast<std::size_t>(method)];
  std::array<int, 6> s{};
  for (std::size_t k = 0; k < 6; ++k) {
    s[k] = Reduce(Wrap16(c[static_cast<std::size_t>(pairs[k].first)] + c[static_cast<std::size_t>(pairs[k].second)]));
  }
  const int t1 = Reduce(Wrap16(s[0] + s[1]));
  const int t2 = Reduce(Wrap16(s[2] + s[3]));
  const int t3 = Reduce(Wrap16(s[1] + s[2]));
  const int t4 = Reduce(Wrap16(s[3] + s[0]));
  std::array<int, 10> values = {t1, t2, s[0], s[1], s[2], s[3], t3, t4, s[4], s[5]};
  FinishProposal(values);
  return values;
}
