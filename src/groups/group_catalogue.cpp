// The two catalogues, built from the rule of each group.
#include "groups/group_catalogue.h"

#include <algorithm>
#include <functional>

namespace groups {

namespace {

// Folds a value into 1..90: 90 less above 90, 90 more at 0 or below.
int Reduced(int n) {
  // One fold only, so the argument must lie in -89..180: 91 becomes 1, 0 becomes 90.
  if (n > 90) return n - 90;
  if (n <= 0) return n + 90;
  return n;
}

// An interval of `numbers` (in slot order), padded with 0 to `slots`, named by its first and last number.
CatalogueInterval MakeInterval(std::vector<int> numbers, int slots) {
  CatalogueInterval interval;
  // The name is taken before the padding, or a cinquina in six slots would be named after its
  // trailing 0. `numbers` must not be empty, since front() and back() need an element.
  interval.name = std::to_string(numbers.front()) + "-" + std::to_string(numbers.back());
  numbers.resize(static_cast<std::size_t>(slots), 0);
  interval.numbers = std::move(numbers);
  return interval;
}

// Calls `numbersOf` with k = 1..count, so the formulas below are written for a k that starts at 1.
// `width` is only recorded: nothing here checks it against the numbers produced.
CatalogueGroup MakeGroup(const std::string& name, int count, int width, int slots,
                         const std::function<std::vector<int>(int)>& numbersOf) {
  CatalogueGroup group{name, width, {}};
  for (int k = 1; k <= count; ++k) group.intervals.push_back(MakeInterval(numbersOf(k), slots));
  return group;
}

std::vector<int> Sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// The numbers 1..90 that `keep` accepts, ascending.
std::vector<int> NumbersWhere(const std::function<bool(int)>& keep) {
  std::vector<int> v;
  for (int n = 1; n <= 90; ++n) {
    if (keep(n)) v.push_back(n);
  }
  return v;
}

// A one-digit number has no tens digit: 5 does not contain 0, while 50 does.
bool HasDigit(int n, int d) { return n % 10 == d || (n >= 10 && n / 10 == d); }
// Pure means both digits are even or both odd, as in 24 or 71; one-digit numbers count as pure,
// and 90 does not, mixing 9 with 0.
bool Pure(int n) { return n < 10 || (n / 10) % 2 == (n % 10) % 2; }
bool Impure(int n) { return n >= 10 && !Pure(n); }

Catalogue BuildGroupCatalogue() {
  const int s = kGroupSlots;
  Catalogue c;
  c.push_back(MakeGroup("Decine Naturali", 9, 10, s, [](int k) {
    std::vector<int> v;
    for (int n = 10 * k - 9; n <= 10 * k; ++n) v.push_back(n);
    return v;
  }));
  c.push_back(MakeGroup("Decine Cabalistiche", 9, 10, s, [](int k) {
    std::vector<int> v;
    // There is no number 0, so 90 takes its place at the end of the first interval; k = 2 gives
    // 10..19 and k = 9 gives 80..89.
    if (k == 1) {
      for (int n = 1; n <= 9; ++n) v.push_back(n);
      v.push_back(90);
    } else {
      for (int n = 10 * (k - 1); n <= 10 * (k - 1) + 9; ++n) v.push_back(n);
    }
    return v;
  }));
  c.push_back(MakeGroup("Decine Simmetriche", 9, 10, s, [](int k) {
    // The slots hold five pairs that each add up to 91. For k = 1 they are 1, 46, 67, 22, then 90,
    // 45, 24, 69, then 3 and 88. The largest value folded is 67 + 80 = 147, which becomes 57.
    const int o = 10 * (k - 1);
    const int a[4] = {Reduced(1 + o), Reduced(46 + o), Reduced(67 + o), Reduced(22 + o)};
    return std::vector<int>{a[0], a[1], a[2], a[3], 91 - a[0], 91 - a[1], 91 - a[2], 91 - a[3], 3 + o, 88 - o};
  }));
  c.push_back(MakeGroup("Decine Somma 19", 9, 10, s, [](int k) {
    // For k = 1 this gives 1, 18, 19, 36, 37, 54, 55, 72, 73, 90.
    return std::vector<int>{k, 19 - k, 18 + k, 37 - k, 36 + k, 55 - k, 54 + k, 73 - k, 72 + k, 91 - k};
  }));
  c.push_back(MakeGroup("Figure", 9, 10, s, [](int k) {
    std::vector<int> v;
    for (int j = 0; j < 10; ++j) v.push_back(k + 9 * j);
    return v;
  }));
  c.push_back(MakeGroup("Controfigure", 10, 9, s, [](int k) {
    std::vector<int> v;
    for (int n = k; n <= 90; n += 11) v.push_back(n);
    // Steps of 11 give nine numbers for k = 1 and 2 but only eight from k = 3 on, so a multiple of
    // 11 fills the ninth place: 11 for k = 3, 88 for k = 10. The sort then puts it in its place,
    // as 11 between 3 and 14.
    if (k >= 3) v.push_back(11 * (k - 2));
    return Sorted(v);
  }));
  c.push_back(MakeGroup("Figura Consecutiva", 10, 9, s, [](int k) {
    // Two remainders modulo 20 are kept: k = 1 takes 1 and 0, giving 1, 20, 21, 40, 41, 60, 61,
    // 80, 81.
    return NumbersWhere([k](int n) { return n % 20 == k % 20 || n % 20 == (21 - k) % 20; });
  }));
  c.push_back(MakeGroup("Cadenze", 10, 9, s, [](int k) {
    std::vector<int> v;
    for (int n = k; n <= 90; n += 10) v.push_back(n);
    return v;
  }));
  c.push_back(MakeGroup("Cifra Pura", 9, 9, s, [](int d) {
    // Digit 0 has no interval of its own and is counted with 9: d = 9 gives 9, 19, 20, 39, 40, 59,
    // 60, 79, 80. The impure group does the same.
    return NumbersWhere([d](int n) { return Pure(n) && (HasDigit(n, d) || (d == 9 && HasDigit(n, 0))); });
  }));
  c.push_back(MakeGroup("Cifra Impura", 9, 9, s, [](int d) {
    return NumbersWhere([d](int n) { return Impure(n) && (HasDigit(n, d) || (d == 9 && HasDigit(n, 0))); });
  }));
  c.push_back(MakeGroup("Triploni", 9, 9, s, [](int k) {
    const int bases[9] = {1, 2, 0, 11, 12, 20, 21, 22, 23};
    const int b = bases[k - 1];
    std::vector<int> v;
    // Only base 0 with offset 0 gives 0, which becomes 90 and stays in the first slot, so that
    // interval is named "90-66".
    for (int offset : {0, 3, 6, 30, 33, 36, 60, 63, 66}) v.push_back(b + offset == 0 ? 90 : b + offset);
    return v;
  }));
  return c;
}

Catalogue BuildCinqSestCatalogue() {
  const int s = kCinqSestSlots;
  Catalogue c;
  // The 22 intervals stop just before a repeat: k = 23 would give 46 - 23 = 23 twice.
  c.push_back(MakeGroup("Cinquine A Coesione", 22, 5, s, [](int k) {
    return std::vector<int>{k, 46 - k, 45 + k, 91 - k, 2 * k};
  }));
  {
    // Built by hand because each interval depends on a pair of digits a < b, while MakeGroup
    // passes a single k. The pairs from 1..8 make 28 intervals; 1 and 2 give 12, 21, 11, 22, 58.
    CatalogueGroup classic{"Cinquine Classiche", 5, {}};
    for (int a = 1; a <= 7; ++a) {
      for (int b = a + 1; b <= 8; ++b) {
        classic.intervals.push_back(
            MakeInterval({10 * a + b, 10 * b + a, 11 * a, 11 * b, Reduced(91 - 11 * (a + b))}, s));
      }
    }
    c.push_back(classic);
  }
  c.push_back(MakeGroup("Cinquine Consecutive", 22, 5, s, [](int k) {
    std::vector<int> v;
    // Neighbours share one number: 1..5, then 5..9, up to 85..89.
    for (int n = 4 * k - 3; n <= 4 * k + 1; ++n) v.push_back(n);
    return v;
  }));
  c.push_back(MakeGroup("Cinquine Dispari", 9, 5, s, [](int k) {
    std::vector<int> v;
    for (int j = 1; j <= 9; j += 2) v.push_back(10 * (k - 1) + j);
    return v;
  }));
  c.push_back(MakeGroup("Cinquine Pari", 9, 5, s, [](int k) {
    std::vector<int> v;
    for (int j = 2; j <= 10; j += 2) v.push_back(10 * (k - 1) + j);
    return v;
  }));
  c.push_back(MakeGroup("Cinquine Pentagonali", 18, 5, s, [](int k) {
    std::vector<int> v;
    for (int j = 0; j < 5; ++j) v.push_back(k + 18 * j);
    return v;
  }));
  c.push_back(MakeGroup("Cinquine Radicali Correlative", 8, 5, s, [](int d) {
    // Doubling d is brought back to one digit from 5 on: 2 * 5 - 9 = 1, so d = 5 gives 5, 55, 1,
    // 50, 59.
    return std::vector<int>{d, 11 * d, d <= 4 ? 2 * d : 2 * d - 9, 10 * d, 10 * d + 9};
  }));
  c.push_back(MakeGroup("Sestine Cifra Composta", 6, 6, s, [](int k) {
    std::vector<int> v;
    for (int a = k; a <= k + 2; ++a) {
      for (int b = k; b <= k + 2; ++b) {
        // Equal digits are left out, so three digits give six numbers: k = 1 yields 12, 13, 21,
        // 23, 31, 32.
        if (a != b) v.push_back(10 * a + b);
      }
    }
    return Sorted(v);
  }));
  c.push_back(MakeGroup("Sestine Circolari", 15, 6, s, [](int k) {
    std::vector<int> v;
    for (int n = 6 * k - 5; n <= 6 * k; ++n) v.push_back(n);
    return v;
  }));
  c.push_back(MakeGroup("Sestine Consecutive", 18, 6, s, [](int k) {
    std::vector<int> v;
    // The last interval runs over the end: 86..91 folds 91 to 1, and sorting moves it to the
    // front, so its name is "1-90".
    for (int n = 5 * k - 4; n <= 5 * k + 1; ++n) v.push_back(Reduced(n));
    return Sorted(v);
  }));
  c.push_back(MakeGroup("Sestine Distanza 45", 9, 6, s, [](int k) {
    // From k = 6 on some values leave 1..90 on either side: with o = 50, 96 folds to 6 and -6 to
    // 84.
    const int o = 10 * (k - 1);
    const int a = 1 + o;
    const int cc = 44 - o;
    const int e = 45 - o;
    return std::vector<int>{Reduced(a), Reduced(a + 45), Reduced(cc), Reduced(cc + 45), Reduced(e), Reduced(e + 45)};
  }));
  c.push_back(MakeGroup("Sestine Esagonali", 15, 6, s, [](int k) {
    std::vector<int> v;
    for (int j = 0; j < 6; ++j) v.push_back(k + 15 * j);
    return v;
  }));
  c.push_back(MakeGroup("Sestine Passo Multiplo", 15, 6, s, [](int k) {
    std::vector<int> v;
    for (int j = 1; j <= 6; ++j) v.push_back(j * k);
    return v;
  }));
  // The k terms cancel out, so the six numbers add up to 273 for every k.
  c.push_back(MakeGroup("Sestine Somma 273", 15, 6, s,
                        [](int k) { return std::vector<int>{k, 31 - k, 30 + k, 61 - k, 60 + k, 91 - k}; }));
  c.push_back(MakeGroup("Sestine Tricifriche", 6, 6, s,
                        [](int k) { return std::vector<int>{k, k + 1, k + 2, 11 * k, 11 * (k + 1), 11 * (k + 2)}; }));
  return c;
}

}  // namespace

const Catalogue& GroupCatalogue() {
  // Built on the first call and kept until the program ends, so references to it and pointers
  // found in it stay valid.
  static const Catalogue catalogue = BuildGroupCatalogue();
  return catalogue;
}

const Catalogue& CinqSestCatalogue() {
  static const Catalogue catalogue = BuildCinqSestCatalogue();
  return catalogue;
}

const CatalogueGroup* FindGroup(const Catalogue& catalogue, const std::string& name) {
  for (const CatalogueGroup& g : catalogue) {
    // The pointer leads into the caller's catalogue and is good only as long as that catalogue
    // lives.
    if (g.name == name) return &g;
  }
  return nullptr;
}

const CatalogueInterval* FindInterval(const CatalogueGroup& group, const std::string& name) {
  for (const CatalogueInterval& i : group.intervals) {
    if (i.name == name) return &i;
  }
  return nullptr;
}

}  // namespace groups
