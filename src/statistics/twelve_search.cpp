// The twelve-number search.
#include "statistics/twelve_search.h"

#include <algorithm>

namespace {

// Each step multiplies before it divides, so the division is always exact: after step i, r is n -
// k + i over i. For 5 over 3, r goes 3, 6, 10.
int Binomial(int n, int k) {
  if (k < 0 || k > n) return 0;
  int r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

}  // namespace

TwelveSearchResult SearchTwelveNumbers(const DrawTable& table, const std::vector<int>& numbers, int from, int to) {
  std::vector<int> distinct;
  for (int n : numbers) {
    if (std::find(distinct.begin(), distinct.end(), n) == distinct.end()) distinct.push_back(n);
  }

  TwelveSearchResult r;
  auto join = [&](TwelveClass c, int d, int amount) {
    TwelveClassResult& cls = r.classes[c];
    cls.draws.push_back(d);
    ++cls.hits;
    cls.combinations += amount;
    cls.delay = 0;
  };

  for (int d = from; d <= to; ++d) {
    const Draw& draw = table.At(d);
    // The delay goes up for all classes first, and join sets it back to 0 for those hit. What
    // remains counts the draws after the class's last one.
    for (auto& cls : r.classes) ++cls.delay;
    int k = 0;
    bool jolly = false;
    for (int n : distinct) {
      if (std::find(draw.N.begin(), draw.N.end(), n) != draw.N.end()) ++k;
      if (n == draw.Jolly) jolly = true;
    }
    if (k < 3 || k > 6) continue;
    join(kTre, d, Binomial(k, 3));
    if (k >= 4) join(kQuattro, d, Binomial(k, 4));
    if (k >= 5) join(kCinque, d, Binomial(k, 5));
    if (k >= 5 && jolly) join(kCinquePiuUno, d, Binomial(k, 5));
    // A draw with six found has by now also added 20 to Tre, 15 to Quattro and 6 to Cinque.
    if (k == 6) join(kSei, d, 1);
    r.lastHitDraw = d;
  }

  const int length = to - from + 1;
  for (auto& cls : r.classes) cls.frequency = cls.hits > 0 ? length / cls.hits : 0;
  return r;
}
