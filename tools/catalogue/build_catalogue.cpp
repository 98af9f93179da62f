// Assembles the 77 sestine systems from fixed tables, classical designs and searched designs.
//
// Usage: catalogue_build <designs folder> <output file>
//
// The designs folder holds the searched pieces, one file per design named v-K-T-M-R.txt (a second
// design with the same parameters gets a letter, as in 12-6-3-3-15b.txt), one block a line with
// points 1..v.  catalogue_search writes such files.  A system whose pieces are missing, or that
// fails a check, is left out of the output with a message; every system written has been proven
// here to cover, to be irredundant and to have its exact row count.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Row = std::vector<int>;  // ascending positions, 1-based
using Rows = std::vector<Row>;
using Mask = std::uint32_t;

struct Params {
  int t, m, v, r;
};

// T, M, first v and row counts of each family, in system-number order.
struct Family {
  int t, m, first_v;
  std::vector<int> r;
};

const std::vector<Family>& Families() {
  static const std::vector<Family> families = {
      {3, 3, 10, {10, 11, 15, 21, 25, 31, 38, 44, 48, 63, 72, 77, 77, 104, 116, 130, 130, 167}},
      {3, 4, 14, {11, 14, 16, 20, 25}},
      {3, 5, 17, {11, 12, 15, 18, 21, 22, 26, 30}},
      {3, 6, 20, {10, 13, 15, 17, 20, 22, 25, 27, 31, 35, 40, 45, 50}},
      {4, 4, 9, {12, 20, 32, 41, 66, 80, 118}},
      {4, 5, 11, {10, 14, 21, 31, 41, 54}},
      {4, 6, 13, {10, 14, 19, 25, 34, 42, 54, 66, 80}},
      {5, 5, 8, {12, 30, 50, 100, 132, 245}},
      {5, 6, 10, {14, 22, 38, 61, 98}},
  };
  return families;
}

Params SystemParams(int k) {
  int first = 1;
  for (const auto& f : Families()) {
    const int n = static_cast<int>(f.r.size());
    if (k < first + n) return {f.t, f.m, f.first_v + (k - first), f.r[k - first]};
    first += n;
  }
  return {0, 0, 0, 0};
}

Mask ToMask(const Row& row) {
  Mask m = 0;
  for (int p : row) m |= Mask{1} << (p - 1);
  return m;
}

Row Sorted(Row row) {
  std::sort(row.begin(), row.end());
  return row;
}

Rows SortedRows(Rows rows) {
  for (auto& r : rows) r = Sorted(r);
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Maps every point p of the rows to map[p - 1].
Rows Relabel(const Rows& rows, const std::vector<int>& map) {
  Rows out;
  for (const auto& r : rows) {
    Row n;
    for (int p : r) n.push_back(map.at(p - 1));
    out.push_back(Sorted(n));
  }
  return out;
}

std::vector<int> Range(int from, int to) {
  std::vector<int> out;
  for (int p = from; p <= to; ++p) out.push_back(p);
  return out;
}

Rows Concat(Rows a, const Rows& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Every M-subset of 1..v meets some row in at least T points, every row is the only one that
// does so for some M-subset, every point is used, rows are distinct and well formed.
bool Check(const Params& p, const Rows& rows, std::string& why) {
  if (static_cast<int>(rows.size()) != p.r) {
    why = "has " + std::to_string(rows.size()) + " rows";
    return false;
  }
  std::vector<Mask> masks;
  Mask used = 0;
  for (const auto& r : rows) {
    if (r.size() != 6 || !std::is_sorted(r.begin(), r.end()) || r.front() < 1 || r.back() > p.v ||
        std::adjacent_find(r.begin(), r.end()) != r.end()) {
      why = "has a malformed row";
      return false;
    }
    masks.push_back(ToMask(r));
    used |= masks.back();
  }
  if (used != ((p.v == 32) ? ~Mask{0} : ((Mask{1} << p.v) - 1))) {
    why = "leaves a position unused";
    return false;
  }
  if (std::set<Mask>(masks.begin(), masks.end()).size() != masks.size()) {
    why = "repeats a row";
    return false;
  }
  std::vector<bool> needed(rows.size(), false);
  // Walk the M-subsets in colex order with Gosper's hack.
  const Mask limit = p.v == 32 ? 0 : (Mask{1} << p.v);
  Mask s = (Mask{1} << p.m) - 1;
  while (true) {
    int owner = -1, count = 0;
    for (std::size_t i = 0; i < masks.size() && count < 2; ++i)
      if (__builtin_popcount(masks[i] & s) >= p.t) {
        owner = static_cast<int>(i);
        ++count;
      }
    if (count == 0) {
      why = "leaves an M-set uncovered";
      return false;
    }
    if (count == 1) needed[owner] = true;
    const Mask c = s & (~s + 1), rr = s + c;
    if (rr == 0 || (limit && rr >= limit)) break;
    s = (((rr ^ s) >> 2) / c) | rr;
  }
  for (std::size_t i = 0; i < needed.size(); ++i)
    if (!needed[i]) {
      why = "has a row that can be left out (row " + std::to_string(i + 1) + ")";
      return false;
    }
  return true;
}

std::optional<Rows> ReadDesign(const std::string& folder, const std::string& name) {
  std::ifstream in(folder + "/" + name + ".txt");
  if (!in) return std::nullopt;
  Rows rows;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    Row r;
    int x;
    while (ls >> x) r.push_back(x);
    if (!r.empty()) rows.push_back(Sorted(r));
  }
  return rows;
}

// ---- Systems fixed row by row ----

Rows ParseRows(const std::vector<std::array<int, 6>>& table) {
  Rows rows;
  for (const auto& t : table) rows.push_back(Row(t.begin(), t.end()));
  return rows;
}

Rows System1() {
  return ParseRows({{1, 2, 3, 4, 5, 6},
                    {1, 2, 3, 5, 7, 10},
                    {1, 2, 7, 8, 9, 10},
                    {1, 3, 4, 6, 7, 10},
                    {1, 3, 4, 6, 8, 9},
                    {1, 5, 6, 7, 8, 9},
                    {2, 3, 4, 8, 9, 10},
                    {2, 4, 5, 6, 7, 10},
                    {2, 5, 6, 8, 9, 10},
                    {3, 4, 5, 7, 8, 9}});
}

// Rows 1-6 are the first set (unions of three of six pairs), in this order.
Rows System32FirstSet() {
  return ParseRows({{1, 2, 3, 4, 5, 6},
                    {1, 2, 5, 6, 7, 8},
                    {3, 4, 7, 8, 9, 10},
                    {1, 2, 9, 10, 11, 12},
                    {5, 6, 9, 10, 11, 12},
                    {3, 4, 7, 8, 11, 12}});
}

Rows System32() {
  return Concat(
      System32FirstSet(),
      ParseRows(
          {{13, 14, 15, 16, 17, 18}, {13, 14, 15, 16, 19, 20}, {13, 14, 17, 18, 19, 20}, {15, 16, 17, 18, 19, 20}}));
}

Rows System45() {
  return ParseRows({{1, 2, 3, 4, 5, 9},
                    {1, 2, 3, 4, 7, 8},
                    {1, 2, 3, 5, 6, 8},
                    {1, 2, 4, 6, 8, 9},
                    {1, 2, 5, 6, 7, 9},
                    {1, 3, 4, 5, 6, 7},
                    {1, 3, 6, 7, 8, 9},
                    {1, 4, 5, 7, 8, 9},
                    {2, 3, 4, 6, 7, 9},
                    {2, 3, 5, 7, 8, 9},
                    {2, 4, 5, 6, 7, 8},
                    {3, 4, 5, 6, 8, 9}});
}

Rows System52() {
  return ParseRows({{1, 2, 3, 4, 5, 7},
                    {1, 2, 4, 6, 8, 9},
                    {1, 3, 4, 8, 9, 10},
                    {1, 4, 5, 8, 9, 10},
                    {1, 4, 6, 7, 10, 11},
                    {2, 3, 5, 6, 10, 11},
                    {2, 3, 5, 8, 9, 11},
                    {2, 7, 8, 9, 10, 11},
                    {3, 5, 6, 7, 8, 11},
                    {3, 5, 6, 7, 9, 11}});
}

Rows System67() {
  return ParseRows({{1, 2, 3, 4, 5, 6},
                    {1, 2, 3, 4, 5, 7},
                    {1, 2, 3, 4, 5, 8},
                    {1, 2, 3, 6, 7, 8},
                    {1, 2, 4, 6, 7, 8},
                    {1, 2, 5, 6, 7, 8},
                    {1, 3, 4, 6, 7, 8},
                    {1, 3, 5, 6, 7, 8},
                    {1, 4, 5, 6, 7, 8},
                    {2, 3, 4, 5, 6, 7},
                    {2, 3, 4, 5, 6, 8},
                    {2, 3, 4, 5, 7, 8}});
}

// ---- Systems fixed by a rule ----

// Three twins (2t-1, 2t) per row along the lines of the Steiner triple system on nine twins.
Rows System25() {
  const int lines[12][3] = {{1, 2, 3}, {1, 4, 7}, {1, 5, 9}, {1, 6, 8}, {2, 4, 9}, {2, 5, 8},
                            {2, 6, 7}, {3, 4, 8}, {3, 5, 7}, {3, 6, 9}, {4, 5, 6}, {7, 8, 9}};
  Rows rows;
  for (const auto& l : lines) {
    Row r;
    for (int t : l) {
      r.push_back(2 * t - 1);
      r.push_back(2 * t);
    }
    rows.push_back(Sorted(r));
  }
  return SortedRows(rows);
}

// Positions are the ten pairs of five letters; rows are the K4 on four letters and the
// complements of the 4-cycles (diagonals plus the spokes to the fifth letter).
Rows System46() {
  const char* pairs[10] = {"DE", "CE", "BC", "AB", "AD", "AC", "AE", "BE", "CD", "BD"};
  auto position = [&](int x, int y) {
    for (int i = 0; i < 10; ++i) {
      const int a = pairs[i][0] - 'A', b = pairs[i][1] - 'A';
      if ((a == x && b == y) || (a == y && b == x)) return i + 1;
    }
    return 0;
  };
  Rows rows;
  for (int out = 0; out < 5; ++out) {
    Row r;
    for (int x = 0; x < 5; ++x)
      for (int y = x + 1; y < 5; ++y)
        if (x != out && y != out) r.push_back(position(x, y));
    rows.push_back(Sorted(r));
  }
  for (int fifth = 0; fifth < 5; ++fifth) {
    std::vector<int> four;
    for (int x = 0; x < 5; ++x)
      if (x != fifth) four.push_back(x);
    // The three 4-cycles on four letters a b c d: abcd, abdc, acbd; each is fixed by its diagonals.
    const int cycles[3][4] = {{0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}};
    for (const auto& c : cycles) {
      Row r;
      r.push_back(position(four[c[0]], four[c[2]]));
      r.push_back(position(four[c[1]], four[c[3]]));
      for (int x : four) r.push_back(position(fifth, x));
      rows.push_back(Sorted(r));
    }
  }
  return SortedRows(rows);
}

Rows System48() {
  const int x[6] = {1, 2, 7, 10, 11, 12};
  const int partner[6] = {5, 6, 3, 9, 4, 8};
  const int y[6] = {3, 4, 5, 6, 8, 9};
  Rows rows;
  for (int i = 0; i < 6; ++i) {
    Row r(x, x + 6);
    r[i] = partner[i];
    rows.push_back(Sorted(r));
  }
  for (int a = 0; a < 6; ++a)
    for (int b = a + 1; b < 6; ++b)
      for (int c = b + 1; c < 6; ++c) rows.push_back(Sorted({x[a], x[b], x[c], partner[a], partner[b], partner[c]}));
  for (int a = 0; a < 6; ++a)
    for (int b = a + 1; b < 6; ++b) {
      Row r = {x[a], x[b]};
      for (int q : y)
        if (q != partner[a] && q != partner[b]) r.push_back(q);
      rows.push_back(Sorted(r));
    }
  return SortedRows(rows);
}

Rows System63() {
  Rows rows;
  for (int g = 0; g < 6; ++g)
    for (int h = g + 1; h < 6; ++h) rows.push_back({3 * g + 1, 3 * g + 2, 3 * g + 3, 3 * h + 1, 3 * h + 2, 3 * h + 3});
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z)
        rows.push_back({1 + x, 4 + y, 7 + z, 10 + (2 * x + y + z) % 3, 13 + (y + z) % 3, 16 + (2 * x + 2 * y + z) % 3});
  return SortedRows(rows);
}

// Each row leaves out three positions, chosen along three groups with a centre each.
Rows System68() {
  struct Group {
    int centre, other[2];
  };
  const Group groups[3] = {{2, {1, 7}}, {5, {3, 6}}, {4, {8, 9}}};
  std::vector<Row> left_out;
  for (int g = 0; g < 3; ++g) {
    const Group& X = groups[g];
    const Group& Y = groups[(g + 1) % 3];
    const Group& Z = groups[(g + 2) % 3];
    left_out.push_back({X.centre, X.other[0], X.other[1]});
    left_out.push_back({X.other[0], X.other[1], Y.centre});
    for (int z : Z.other) left_out.push_back({X.other[0], X.other[1], z});
    for (int y : Y.other) left_out.push_back({X.centre, Y.centre, y});
    for (int y : Y.other)
      for (int z : Z.other) left_out.push_back({X.centre, y, z});
  }
  Rows rows;
  for (const auto& out : left_out) {
    Row r;
    for (int p = 1; p <= 9; ++p)
      if (std::find(out.begin(), out.end(), p) == out.end()) r.push_back(p);
    rows.push_back(r);
  }
  return SortedRows(rows);
}

Rows System69() {
  const int pairs[5][2] = {{1, 2}, {3, 9}, {4, 6}, {5, 10}, {7, 8}};
  const std::set<int> even_set = {1, 3, 5, 6, 8};
  Rows rows;
  for (int a = 0; a < 5; ++a)
    for (int b = a + 1; b < 5; ++b)
      for (int c = b + 1; c < 5; ++c)
        rows.push_back(Sorted({pairs[a][0], pairs[a][1], pairs[b][0], pairs[b][1], pairs[c][0], pairs[c][1]}));
  for (int whole = 0; whole < 5; ++whole) {
    std::vector<int> others;
    for (int i = 0; i < 5; ++i)
      if (i != whole) others.push_back(i);
    for (int choice = 0; choice < 16; ++choice) {
      Row r = {pairs[whole][0], pairs[whole][1]};
      int in_set = 0;
      for (int j = 0; j < 4; ++j) {
        const int p = pairs[others[j]][choice >> j & 1];
        in_set += even_set.count(p);
        r.push_back(p);
      }
      if (in_set % 2 == 0) rows.push_back(Sorted(r));
    }
  }
  return SortedRows(rows);
}

// The images of {inf,1,3,4,5,9} under PSL(2,11) acting on the projective line; inf is 11 here.
Rows PslWittDesign(const std::vector<int>& label) {
  const int inf = 11;
  const std::set<int> squares = {1, 3, 4, 5, 9};
  auto inverse = [](int x) {
    for (int i = 1; i < 11; ++i)
      if (x * i % 11 == 1) return i;
    return 0;
  };
  auto apply = [&](int a, int b, int c, int d, int x) {
    if (x == inf) return c == 0 ? inf : a * inverse(c) % 11;
    const int den = (c * x + d) % 11;
    if (den == 0) return inf;
    return (a * x + b) % 11 * inverse(den) % 11;
  };
  std::set<Row> blocks;
  const int base[6] = {inf, 1, 3, 4, 5, 9};
  for (int a = 0; a < 11; ++a)
    for (int b = 0; b < 11; ++b)
      for (int c = 0; c < 11; ++c)
        for (int d = 0; d < 11; ++d) {
          const int det = ((a * d - b * c) % 11 + 11) % 11;
          if (!squares.count(det)) continue;
          Row r;
          for (int x : base) r.push_back(label[apply(a, b, c, d, x)]);
          blocks.insert(Sorted(r));
        }
  return Rows(blocks.begin(), blocks.end());
}

Rows System71() {
  // Residues 0..10 and infinity (index 11) to positions.
  const std::vector<int> label = {1, 2, 3, 4, 5, 6, 12, 11, 9, 8, 10, 7};
  return SortedRows(PslWittDesign(label));
}

Rows System74() {
  const int position_of[11] = {1, 2, 8, 4, 7, 9, 11, 3, 5, 6, 10};
  const int bases[2][6] = {{0, 1, 3, 4, 5, 9}, {0, 2, 6, 7, 8, 10}};
  Rows rows;
  for (const auto& base : bases)
    for (int s = 0; s < 11; ++s) {
      Row r;
      for (int x : base) r.push_back(position_of[(x + s) % 11]);
      rows.push_back(Sorted(r));
    }
  return SortedRows(rows);
}

// ---- Classical designs ----

// S(3,6,22): the octads of the extended binary Golay code through two fixed coordinates.
Rows DerivedWittDesign() {
  const std::uint32_t generator = 0xC75;  // x^11+x^10+x^6+x^5+x^4+x^2+1
  std::vector<std::uint32_t> basis;
  for (int i = 0; i < 12; ++i) basis.push_back(generator << i);
  Rows rows;
  for (std::uint32_t c = 0; c < (1u << 12); ++c) {
    std::uint32_t w = 0;
    for (int i = 0; i < 12; ++i)
      if (c >> i & 1) w ^= basis[i];
    if (__builtin_popcount(w) % 2) w |= 1u << 23;  // parity coordinate
    if (__builtin_popcount(w) != 8) continue;
    if (!(w >> 22 & 1) || !(w >> 23 & 1)) continue;
    Row r;
    for (int x = 0; x < 22; ++x)
      if (w >> x & 1) r.push_back(x + 1);
    rows.push_back(r);
  }
  return SortedRows(rows);
}

// S(3,6,26): the circles of the inversive plane of order 5, images of GF(5) u {inf} in
// GF(25) u {inf} under the Moebius maps.  GF(25) = GF(5)[s], s^2 = 2; element a + b s is 5b + a.
Rows InversivePlane() {
  auto add = [](int x, int y) { return (x % 5 + y % 5) % 5 + 5 * ((x / 5 + y / 5) % 5); };
  auto mul = [](int x, int y) {
    const int a = x % 5, b = x / 5, c = y % 5, d = y / 5;
    return (a * c + 2 * b * d) % 5 + 5 * ((a * d + b * c) % 5);
  };
  auto inv = [&](int x) {
    for (int y = 1; y < 25; ++y)
      if (mul(x, y) == 1) return y;
    return 0;
  };
  auto neg = [](int x) { return (5 - x % 5) % 5 + 5 * ((5 - x / 5) % 5); };
  const int inf = 25;
  auto apply = [&](int a, int b, int c, int d, int x) {
    if (x == inf) return c == 0 ? inf : mul(a, inv(c));
    const int den = add(mul(c, x), d);
    if (den == 0) return inf;
    return mul(add(mul(a, x), b), inv(den));
  };
  std::set<Row> blocks;
  const int base[6] = {0, 1, 2, 3, 4, inf};
  for (int a = 0; a < 25; ++a)
    for (int b = 0; b < 25; ++b)
      for (int c = 0; c < 25; ++c)
        for (int d = 0; d < 25; ++d) {
          if (add(mul(a, d), neg(mul(b, c))) == 0) continue;
          Row r;
          for (int x : base) r.push_back(apply(a, b, c, d, x) + 1);
          blocks.insert(Sorted(r));
        }
  return Rows(blocks.begin(), blocks.end());
}

// Deletes point v from a Steiner system: rows through v get v replaced by another point.
Rows DeletePoint(const Rows& rows, int v) {
  Rows out;
  for (const auto& r : rows) {
    if (r.back() != v) {
      out.push_back(r);
      continue;
    }
    Row n(r.begin(), r.end() - 1);
    for (int p = 1; p < v; ++p)
      if (std::find(n.begin(), n.end(), p) == n.end()) {
        n.push_back(p);
        break;
      }
    out.push_back(Sorted(n));
  }
  return SortedRows(out);
}

// Adds point 1 to the design on points 1..n (now 2..n+1) and the blocks `with` (points 1..n)
// each joined with the new point.
Rows AddPointInFront(const Rows& design, const Rows& with, int n) {
  const std::vector<int> shift = [&] {
    std::vector<int> s;
    for (int p = 1; p <= n; ++p) s.push_back(p + 1);
    return s;
  }();
  Rows out = Relabel(design, shift);
  for (const auto& r : Relabel(with, shift)) {
    Row n1 = r;
    n1.push_back(1);
    out.push_back(Sorted(n1));
  }
  return SortedRows(out);
}

// S(3,6,22) on 22 points plus positions 7 and 8 joined to every block of a cover of the pairs of
// the 22 points by 4-sets: a triple with 7 or 8 lies in a joined row, any other in a Steiner block.
// The two points that the cover uses eight times become positions 1 and 2.
std::optional<Rows> TwoPointsJoined(const Rows& steiner, const Rows& cover) {
  std::vector<int> degree(22, 0);
  for (const auto& r : cover)
    for (int p : r) ++degree[p - 1];
  std::vector<int> order(22);
  for (int i = 0; i < 22; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return degree[a] > degree[b]; });
  if (degree[order[0]] != 8 || degree[order[1]] != 8 || degree[order[2]] != 7) return std::nullopt;
  std::vector<int> positions;
  for (int p = 1; p <= 24; ++p)
    if (p != 7 && p != 8) positions.push_back(p);
  std::vector<int> map(22);
  for (int i = 0; i < 22; ++i) map[order[i]] = positions[i];
  Rows rows = Relabel(steiner, map);
  for (auto r : Relabel(cover, map)) {
    r.push_back(7);
    r.push_back(8);
    rows.push_back(Sorted(r));
  }
  return SortedRows(rows);
}

// The 8-point design with 4 rows: each row leaves out one pair of a perfect matching.
Rows EightPointDesign() {
  return ParseRows({{3, 4, 5, 6, 7, 8}, {1, 2, 5, 6, 7, 8}, {1, 2, 3, 4, 7, 8}, {1, 2, 3, 4, 5, 6}});
}

// ---- Two-set systems ----

struct Part {
  Rows design;                      // on points 1..n
  std::vector<int> positions;       // the set's positions, ascending
  int first_row = 0, last_row = 0;  // where its rows must stand in catalogue order (0: anywhere)
};

bool RowsWithin(const Rows& rows, const std::vector<int>& positions, int first, int last) {
  if (first == 0) return true;
  const Mask set = ToMask(positions);
  for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    if ((ToMask(rows[i]) & ~set) == 0 && (i + 1 < first || i + 1 > last)) return false;
  return true;
}

// Maps each part's design onto its positions (trying point orders until the rows fall in
// their required places) and sorts the rows.
std::optional<Rows> TwoSet(const Part& a, const Part& b) {
  std::mt19937 rng(7);
  std::vector<int> pa(a.positions.size()), pb(b.positions.size());
  for (std::size_t i = 0; i < pa.size(); ++i) pa[i] = a.positions[i];
  for (std::size_t i = 0; i < pb.size(); ++i) pb[i] = b.positions[i];
  for (int attempt = 0; attempt < 200000; ++attempt) {
    const Rows rows = SortedRows(Concat(Relabel(a.design, pa), Relabel(b.design, pb)));
    if (RowsWithin(rows, a.positions, a.first_row, a.last_row) &&
        RowsWithin(rows, b.positions, b.first_row, b.last_row))
      return rows;
    std::shuffle(pa.begin(), pa.end(), rng);
    std::shuffle(pb.begin(), pb.end(), rng);
  }
  return std::nullopt;
}

class Builder {
 public:
  explicit Builder(std::string folder) : folder_(std::move(folder)) {}

  std::optional<Rows> Design(const std::string& name) { return ReadDesign(folder_, name); }

  std::optional<Rows> Build(int k) {
    switch (k) {
      case 1:
        return System1();
      case 12:
        return DeletePoint(DerivedWittDesign(), 22);
      case 13:
        return DerivedWittDesign();
      case 14: {
        auto pairs = Design("22-5-2-2-27");
        if (!pairs) return std::nullopt;
        return AddPointInFront(DerivedWittDesign(), *pairs, 22);
      }
      case 15: {
        auto cover = Design("22-4-2-2-39");
        if (!cover) return std::nullopt;
        return TwoPointsJoined(DerivedWittDesign(), *cover);
      }
      case 16:
        return DeletePoint(InversivePlane(), 26);
      case 17:
        return SortedRows(InversivePlane());
      case 18: {
        auto pairs = Design("26-5-2-2-37");
        if (!pairs) return std::nullopt;
        return AddPointInFront(InversivePlane(), *pairs, 26);
      }
      case 24:
        return Split(Part{EightPointDesign(), {1, 2, 4, 7, 12, 14, 15, 17}, 1, 4},
                     Part{Need("9-6-3-3-7"), {3, 5, 6, 8, 9, 10, 11, 13, 16}, 5, 11});
      case 25:
        return System25();
      case 26:
        return Split(Part{Need("11-6-3-3-11"), Range(1, 11)}, Part{EightPointDesign(), Range(12, 19)});
      case 27:
        return Split(Part{Need("11-6-3-3-11"), {1, 2, 4, 5, 7, 10, 11, 14, 15, 19, 20}, 1, 15},
                     Part{Need("9-6-3-3-7"), {3, 6, 8, 9, 12, 13, 16, 17, 18}, 10, 18});
      case 28:
        return Split(Part{Need("11-6-3-3-11"), Range(1, 11)}, Part{System1(), Range(12, 21)});
      case 29:
        return Split(Part{Need("11-6-3-3-11"), Range(1, 11)}, Part{Need("11-6-3-3-11"), Range(12, 22)});
      case 30:
        return Split(Part{Need("11-6-3-3-11"), Range(1, 11)}, Part{Need("12-6-3-3-15b"), Range(12, 23)});
      case 31:
        return Split(Part{Need("12-6-3-3-15b"), Range(1, 12)}, Part{Need("12-6-3-3-15b"), Range(13, 24)});
      case 32:
        return System32();
      case 33: {
        auto nine = Design("9-6-3-3-7");
        if (!nine) return std::nullopt;
        return Concat(System32FirstSet(), SortedRows(Relabel(*nine, Range(13, 21))));
      }
      case 34:
        return Split(Part{Need("14-6-3-4-11"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 22}, 1, 11},
                     Part{EightPointDesign(), Range(14, 21), 12, 15});
      case 35:
        return Split(Part{Need("11-6-3-3-11"), Range(1, 11)}, Part{System32FirstSet(), Range(12, 23)});
      case 36:
        return Split(Part{Need("16-6-3-4-16"), Range(1, 16)}, Part{EightPointDesign(), Range(17, 24)});
      case 37: {
        // The first set repeats the first set of system 34 (the same design on other positions).
        return Split(Part{Need("14-6-3-4-11"), {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 16, 19, 20, 22}, 1, 20},
                     Part{Need("11-6-3-3-11"), {7, 8, 13, 14, 15, 17, 18, 21, 23, 24, 25}, 11, 22});
      }
      case 38:
        return Split(Part{Need("11-6-3-3-11"), Range(1, 11)}, Part{Need("15-6-3-4-14"), Range(12, 26)});
      case 39:
        return Split(Part{Need("16-6-3-4-16"), Range(1, 16)}, Part{Need("11-6-3-3-11"), Range(17, 27)});
      case 40:
        return Split(Part{Need("16-6-3-4-16"), Range(1, 16)}, Part{Need("12-6-3-3-15b"), Range(17, 28)});
      case 41:
        return Split(Part{Need("12-6-3-3-15b"), Range(1, 12)}, Part{Need("17-6-3-4-20"), Range(13, 29)});
      case 42:
        return Split(Part{Need("18-6-3-4-25"), Range(1, 18)}, Part{Need("12-6-3-3-15b"), Range(19, 30)});
      case 43:
        return Split(Part{Need("14-6-3-3-25"), Range(1, 14)}, Part{Need("17-6-3-4-20"), Range(15, 31)});
      case 44:
        return Split(Part{Need("18-6-3-4-25"), Range(1, 18)}, Part{Need("14-6-3-3-25"), Range(19, 32)});
      case 45:
        return System45();
      case 46:
        return System46();
      case 48:
        return System48();
      case 52:
        return System52();
      case 63:
        return System63();
      case 67:
        return System67();
      case 68:
        return System68();
      case 69:
        return System69();
      case 71:
        return System71();
      case 72: {
        // Another S(5,6,12) (system 71 with two points swapped, which M12 cannot do) and
        // point 13 joined to a cover of the 4-sets of 12 points by 5-sets.
        auto cover = Design("12-5-4-4-113");
        if (!cover) return std::nullopt;
        Rows rows = PslWittDesign({2, 1, 3, 4, 5, 6, 12, 11, 9, 8, 10, 7});
        for (auto r : *cover) {
          r.push_back(13);
          rows.push_back(Sorted(r));
        }
        return SortedRows(rows);
      }
      case 74:
        return System74();
      default: {
        const Params p = SystemParams(k);
        auto d = Design(std::to_string(p.v) + "-6-" + std::to_string(p.t) + "-" + std::to_string(p.m) + "-" +
                        std::to_string(p.r));
        if (!d) return std::nullopt;
        return SortedRows(*d);
      }
    }
  }

 private:
  // A missing piece makes the part empty, which Split reports as missing.
  Rows Need(const std::string& name) {
    auto d = Design(name);
    return d ? *d : Rows{};
  }

  std::optional<Rows> Split(const Part& a, const Part& b) {
    if (a.design.empty() || b.design.empty()) return std::nullopt;
    return TwoSet(a, b);
  }

  std::string folder_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <designs folder> <output file>\n", argv[0]);
    return 2;
  }
  Builder builder(argv[1]);
  std::ofstream out(argv[2]);
  int present = 0;
  std::vector<int> missing;
  for (int k = 1; k <= 77; ++k) {
    const Params p = SystemParams(k);
    const auto rows = builder.Build(k);
    std::string why;
    if (!rows) {
      missing.push_back(k);
      continue;
    }
    if (!Check(p, *rows, why)) {
      std::fprintf(stderr, "system %d %s: left out\n", k, why.c_str());
      missing.push_back(k);
      continue;
    }
    ++present;
    for (const auto& r : *rows) {
      out << k;
      for (int x : r) out << ' ' << x;
      out << '\n';
    }
  }
  std::fprintf(stderr, "%d systems written; missing:", present);
  for (int k : missing) std::fprintf(stderr, " %d", k);
  std::fprintf(stderr, "\n");
  return 0;
}
