// Searches for an irredundant lotto covering with a fixed number of blocks (annealing or tabu search).
//
// A solution is a set of R blocks of K points out of 1..v such that every M-subset of the
// points meets some block in at least T points, every point is used, and every block is
// needed (it alone meets some M-subset in T or more points).  The cost that the search
// drives to zero is: uncovered M-subsets * weight + blocks that cover nothing alone + unused points.
//
// Usage: catalogue_search v K T M R seed seconds output [options]
//   --cyclic n      blocks come in orbits of the map x -> x+1 mod n on points 1..n (points n+1.. fixed);
//                   the same as --group n,1
//   --group c,n     blocks come in orbits of the permutation made of n cycles of length c on the points
//                   1..c*n (the other points fixed): free block o*c+j is the representative o moved j
//                   times; the blocks left over when the free ones do not fill whole orbits move alone
//   --stage1 s      with --group: anneal over whole orbits for at most s seconds, then free every block
//                   and go on from the best design of the first stage (plain one-point moves)
//   --temp2 t       the constant temperature of the second stage (default: that of the first)
//   --complement 1  blocks come in pairs of complements (v = 2K)
//   --hot h --cold c --cooling f   the temperature schedule (defaults 0.8, 0.08, 0.998)
//   --temp t        a constant temperature t (the same as --hot t --cold t --cooling 1)
//   --focus p       share of moves aimed at an uncovered set (default 0.9)
//   --weights u,r   cost of an uncovered set and of a block not needed (default 1,1)
//   --tabu t        tabu search instead of annealing, with tabu tenure t (about t to 2t steps)
//   --start file    start from the blocks in a file (one block a line, 1-based points)
//   --fix file      keep the blocks of this file fixed (they count towards R and the coverage)
//   --points list   with --fix: the search's own blocks use only these points (comma-separated, 1-based)
//   --swap p        share of moves that swap a point of one block with a point of another (both
//                   blocks keep their size and every point its number of blocks)
//   --triples n     points 1..3n form n triples {1,2,3}, {4,5,6}, ... (for --trade)
//   --trade p       share of moves that replace a weak block (one that alone covers few sets, or the
//                   union of two triples) by a block holding a whole triple and three points of an
//                   uncovered set taken from other triples
//   --involution l  blocks keep the symmetry of order 2 that swaps the point pairs of l ("1-2,3-4,..."):
//                   with --start, the start's blocks that the symmetry fixes stay fixed by it and the
//                   others are moved in pairs of images (every block's image must be in the start)
//   --invariant f   with --involution and no --start: start from f random blocks that the symmetry
//                   fixes and random pairs of images
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Mask = std::uint32_t;

struct Problem {
  int v = 0, k = 0, t = 0, m = 0, r = 0;
};

class Binomials {
 public:
  Binomials() {
    for (int n = 0; n <= 40; ++n) {
      c_[n][0] = 1;
      for (int j = 1; j <= n; ++j) c_[n][j] = c_[n - 1][j - 1] + (j <= n - 1 ? c_[n - 1][j] : 0);
    }
  }
  std::uint64_t operator()(int n, int j) const { return (j < 0 || j > n || n < 0) ? 0 : c_[n][j]; }

 private:
  std::uint64_t c_[41][41] = {};
};

std::vector<std::vector<int>> Combinations(int n, int s) {
  std::vector<std::vector<int>> out;
  std::vector<int> idx(s);
  for (int i = 0; i < s; ++i) idx[i] = i;
  if (s > n) return out;
  while (true) {
    out.push_back(idx);
    int i = s - 1;
    while (i >= 0 && idx[i] == n - s + i) --i;
    if (i < 0) break;
    ++idx[i];
    for (int j = i + 1; j < s; ++j) idx[j] = idx[j - 1] + 1;
  }
  return out;
}

std::vector<Mask> ReadBlocks(const std::string& path) {
  std::vector<Mask> blocks;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    Mask b = 0;
    int p;
    while (ls >> p) b |= Mask{1} << (p - 1);
    if (b) blocks.push_back(b);
  }
  return blocks;
}

enum class Mode { kPlain, kGroup, kComplement };

class DesignSearch {
 public:
  // In group mode the permutation is `cycles` cycles of length `length` on the first points,
  // and the first `orbits` * `length` free rows are whole orbits.
  void SetMode(Mode mode, int length = 0, int cycles = 0, int orbits = 0) {
    mode_ = mode;
    orbit_len_ = length;
    orbit_rows_ = orbits * length;
    for (int j = 0; j < length; ++j)
      for (int x = 0; x < 32; ++x) power_[j][x] = x < length * cycles ? x / length * length + (x + j) % length : x;
  }

  // The image of block b under the permutation taken j times.
  Mask Moved(Mask b, int j) const {
    Mask img = 0;
    for (; b; b &= b - 1) img |= Mask{1} << power_[j][__builtin_ctz(b)];
    return img;
  }

  DesignSearch(const Problem& p, std::uint64_t seed) : p_(p), rng_(seed) {
    n_sets_ = binom_(p.v, p.m);
    masks_.reserve(n_sets_);
    for (auto& c : Combinations(p.v, p.m)) {
      Mask s = 0;
      for (int x : c) s |= Mask{1} << x;
      masks_.push_back(s);
    }
    // masks_[r] is the M-set of rank r.
    std::sort(masks_.begin(), masks_.end(), [this](Mask a, Mask b) { return Rank(a) < Rank(b); });
    // A table from bitmask to rank makes every lookup of a set's count one read (2^v entries).
    if (p.v <= kMaxIndexedPoints) {
      index_.assign(std::size_t{1} << p.v, 0);
      for (std::size_t r = 0; r < n_sets_; ++r) index_[masks_[r]] = static_cast<std::uint32_t>(r);
    }
    comb_x_ = Combinations(p.k - 1, p.t - 1);
    comb_y_ = Combinations(p.v - p.k - 1, p.m - p.t);
    xs_.resize(comb_x_.size());
    ys_.resize(comb_y_.size());
    cnt_.assign(n_sets_, 0);
    xr_.assign(n_sets_, 0);
    upos_.assign(n_sets_, -1);
    for (std::size_t s = 0; s < n_sets_; ++s) AddUncovered(static_cast<int>(s));
    allowed_ = p.v == 32 ? ~Mask{0} : ((Mask{1} << p.v) - 1);
  }

  void SetAllowed(Mask allowed) { allowed_ = allowed; }
  // Shares of the compound moves (plain mode): swaps of points between two blocks, and trades of a
  // weak block for one holding a whole triple of the first 3 * triples points.
  void SetCompound(double swap, double trade, int triples) {
    swap_ = swap;
    trade_ = trade;
    triples_ = triples;
  }
  // The symmetry of order 2 (sigma[x] the image of point x) that every move keeps: each free block's
  // image must be a free block too; call after SetBlocks.  Returns false when one is not.
  bool SetInvolution(const std::array<int, 32>& sigma) {
    sigma_ = sigma;
    involution_ = true;
    fixed_points_ = 0;
    for (int x = 0; x < p_.v; ++x)
      if (sigma_[x] == x) fixed_points_ |= Mask{1} << x;
    partner_.assign(n_free_, -1);
    for (int i = 0; i < n_free_; ++i) {
      if (partner_[i] >= 0) continue;
      const Mask image = Image(rows_[i]);
      if (image == rows_[i]) {
        partner_[i] = i;
        continue;
      }
      for (int j = i + 1; j < n_free_ && partner_[i] < 0; ++j)
        if (partner_[j] < 0 && rows_[j] == image) {
          partner_[i] = j;
          partner_[j] = i;
        }
      if (partner_[i] < 0) return false;
    }
    return true;
  }
  Mask Image(Mask b) const {
    Mask img = 0;
    for (; b; b &= b - 1) img |= Mask{1} << sigma_[__builtin_ctz(b)];
    return img;
  }
  // A random block that the symmetry fixes: random orbits of points (one point or a pair) until K.
  Mask RandomInvariantBlock() {
    std::vector<int> pts;
    for (int x = 0; x < p_.v; ++x)
      if ((allowed_ >> x & 1) && sigma_[x] >= x) pts.push_back(x);
    for (int tries = 0; tries < 100; ++tries) {
      std::shuffle(pts.begin(), pts.end(), rng_);
      Mask b = 0;
      for (int x : pts) {
        const Mask orbit = (Mask{1} << x) | (Mask{1} << sigma_[x]);
        if (__builtin_popcount(b | orbit) <= p_.k) b |= orbit;
      }
      if (__builtin_popcount(b) == p_.k) return b;
    }
    return RandomBlock();
  }
  // The temperature falls from hot to cold by the factor `cooling` every 4096 moves, then starts again.
  // Share of moves aimed at a random uncovered set (the others change a random block at random).
  void SetFocus(double focus) { focus_ = focus; }
  // Weights of an uncovered set and of a block that covers nothing alone in the cost.
  void SetWeights(long uncovered, long redundant) {
    weight_ = uncovered;
    red_weight_ = redundant;
  }
  void SetSchedule(double hot, double cold, double cooling) {
    hot_ = hot;
    cold_ = cold;
    cooling_ = cooling;
  }

  // Fixed blocks are added once and never moved; they take row numbers after the free ones.
  void SetBlocks(const std::vector<Mask>& free_blocks, const std::vector<Mask>& fixed) {
    rows_ = free_blocks;
    n_free_ = static_cast<int>(rows_.size());
    for (Mask f : fixed) rows_.push_back(f);
    uniq_.assign(rows_.size(), 0);
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) AddRow(i);
    zero_uniq_ = 0;
    for (int u : uniq_) zero_uniq_ += (u == 0);
    for (int x = 0; x < p_.v; ++x) unused_ += use_[x] == 0;
  }

  Mask RandomBlock() {
    Mask b = 0;
    std::vector<int> pts;
    for (int x = 0; x < p_.v; ++x)
      if (allowed_ >> x & 1) pts.push_back(x);
    std::shuffle(pts.begin(), pts.end(), rng_);
    for (int i = 0; i < p_.k && i < static_cast<int>(pts.size()); ++i) b |= Mask{1} << pts[i];
    return b;
  }

  long Cost() const { return static_cast<long>(uncovered_.size()) * weight_ + zero_uniq_ * red_weight_ + unused_; }
  long Uncovered() const { return static_cast<long>(uncovered_.size()); }
  const std::vector<Mask>& Rows() const { return rows_; }
  int FreeCount() const { return n_free_; }

  // The blocks of the lowest cost met so far by Run.
  const std::vector<Mask>& BestRows() const { return best_rows_; }

  // Runs until the cost is zero or the deadline passes; returns true on success.
  bool Run(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    long best = Cost();
    best_rows_ = rows_;
    double temp = hot_;
    long moves = 0;
    while (Cost() > 0) {
      if ((++moves & 0xfff) == 0) {
        const double el = std::chrono::duration<double>(Clock::now() - start).count();
        if (el > seconds) {
          std::fprintf(stderr, "stopped after %ld moves at best cost %ld\n", moves, best);
          return false;
        }
        temp *= cooling_;
        if (temp < cold_) temp = hot_;
      }
      // Drawn only when compound moves are on, so that the plain search's runs stay as they were.
      const double u = swap_ + trade_ > 0 || involution_ ? unit(rng_) : 1.0;
      bool accepted;
      if (mode_ == Mode::kPlain && (involution_ || u < swap_ + trade_)) {
        if (!PickCompound(u, linked_)) continue;
        const long delta = ApplyLinked(linked_);
        accepted = delta <= 0 || unit(rng_) < std::exp(-static_cast<double>(delta) / temp);
        if (!accepted) UndoLinked(linked_);
      } else if (int row, a, b; !PickMove(row, a, b)) {
        continue;
      } else if (mode_ == Mode::kPlain) {
        // delta <= limit has the probability exp(-delta / temp) of the usual rule.
        const double limit = -temp * std::log(1.0 - unit(rng_));
        const long delta = Delta(row, a, b, limit);
        accepted = delta <= limit;
        if (accepted) Apply(row, a, b);
      } else {
        LinkedMoves(row, a, b, linked_);
        const long delta = ApplyLinked(linked_);
        accepted = delta <= 0 || unit(rng_) < std::exp(-static_cast<double>(delta) / temp);
        if (!accepted) UndoLinked(linked_);
      }
      if (accepted) {
        if (Cost() < best) {
          best = Cost();
          best_rows_ = rows_;
          std::fprintf(stderr, "cost %ld (uncovered %ld, redundant %d, unused %d) after %ld moves\n", best, Uncovered(),
                       zero_uniq_, unused_, moves);
        }
      }
    }
    return true;
  }

  // Tabu search: each step takes a random uncovered set and makes the best exchange of one point
  // in one block that covers it (a point just taken out of a block may not go back in for
  // `tenure` steps, unless that gives a new best cost).  Returns true on success.
  bool RunTabu(double seconds, int tenure) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::vector<long> tabu(rows_.size() * 32, 0);
    long best = Cost(), step = 0, last_gain = 0;
    best_rows_ = rows_;
    struct Move {
      int row, a, b;
    };
    std::vector<Move> moves, best_moves;
    while (Cost() > 0) {
      ++step;
      if ((step & 0xff) == 0 && std::chrono::duration<double>(Clock::now() - start).count() > seconds) return false;
      moves.clear();
      if (!uncovered_.empty()) {
        const Mask s = masks_[uncovered_[std::uniform_int_distribution<int>(0, uncovered_.size() - 1)(rng_)]];
        int top = -1;
        for (int i = 0; i < n_free_; ++i) top = std::max(top, __builtin_popcount(rows_[i] & s));
        for (int i = 0; i < n_free_; ++i) {
          if (__builtin_popcount(rows_[i] & s) != top) continue;
          for (Mask out = rows_[i] & ~s; out; out &= out - 1)
            for (Mask in = s & ~rows_[i] & allowed_; in; in &= in - 1)
              moves.push_back({i, __builtin_ctz(out), __builtin_ctz(in)});
        }
      } else {
        // Everything is covered: rework the blocks that are not needed, or bring in unused points.
        for (int i = 0; i < n_free_; ++i) {
          if (uniq_[i] != 0 && unused_ == 0) continue;
          for (Mask out = rows_[i]; out; out &= out - 1)
            for (Mask in = allowed_ & ~rows_[i]; in; in &= in - 1)
              moves.push_back({i, __builtin_ctz(out), __builtin_ctz(in)});
        }
      }
      long best_delta = 0;
      best_moves.clear();
      for (const Move& m : moves) {
        long delta;
        if (mode_ == Mode::kPlain) {
          delta = Delta(m.row, m.a, m.b);
        } else {
          LinkedMoves(m.row, m.a, m.b, linked_);
          delta = ApplyLinked(linked_);
          UndoLinked(linked_);
        }
        const bool is_tabu = tabu[m.row * 32 + m.b] > step;
        if (is_tabu && Cost() + delta >= best) continue;
        if (best_moves.empty() || delta < best_delta) {
          best_delta = delta;
          best_moves.clear();
        }
        if (delta == best_delta) best_moves.push_back(m);
      }
      if (best_moves.empty()) continue;
      const Move m = best_moves[std::uniform_int_distribution<int>(0, best_moves.size() - 1)(rng_)];
      if (mode_ == Mode::kPlain) {
        Apply(m.row, m.a, m.b);
      } else {
        LinkedMoves(m.row, m.a, m.b, linked_);
        ApplyLinked(linked_);
      }
      tabu[m.row * 32 + m.a] = step + tenure + std::uniform_int_distribution<int>(0, tenure)(rng_);
      if (Cost() < best) {
        best = Cost();
        best_rows_ = rows_;
        last_gain = step;
        std::fprintf(stderr, "cost %ld (uncovered %ld, redundant %d, unused %d) after %ld steps\n", best, Uncovered(),
                     zero_uniq_, unused_, step);
      } else if (step - last_gain > kStall) {
        // Stuck: shake the solution with a few random exchanges.
        for (int k = 0; k < 3; ++k) {
          int row, a, b;
          if (!PickMove(row, a, b)) continue;
          LinkedMoves(row, a, b, linked_);
          ApplyLinked(linked_);
        }
        last_gain = step;
        best = Cost();
      }
    }
    return true;
  }

  std::uint64_t Rank(Mask s) const {
    std::uint64_t r = 0;
    int i = 1;
    while (s) {
      const int x = __builtin_ctz(s);
      r += binom_(x, i++);
      s &= s - 1;
    }
    return r;
  }

 private:
  std::uint64_t Index(Mask s) const { return index_.empty() ? Rank(s) : index_[s]; }

  void AddUncovered(int s) {
    upos_[s] = static_cast<int>(uncovered_.size());
    uncovered_.push_back(s);
  }
  void RemoveUncovered(int s) {
    const int pos = upos_[s];
    const int last = uncovered_.back();
    uncovered_[pos] = last;
    upos_[last] = pos;
    uncovered_.pop_back();
    upos_[s] = -1;
  }

  int RandomBit(Mask m) {
    const int n = __builtin_popcount(m);
    int j = std::uniform_int_distribution<int>(0, n - 1)(rng_);
    while (j--) m &= m - 1;
    return __builtin_ctz(m);
  }

  bool PickMove(int& row, int& a, int& b) {
    const int free_rows = n_free_;
    if (free_rows == 0) return false;
    std::uniform_int_distribution<int> pick_row(0, free_rows - 1);
    if (!uncovered_.empty() && std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < focus_) {
      const Mask s = masks_[uncovered_[std::uniform_int_distribution<int>(0, uncovered_.size() - 1)(rng_)]];
      // For an orbit, any shift of the uncovered set may be the one to fix; try a random shift.
      const Mask target = s;
      int best_row = -1, best_meet = -1;
      for (int tries = 0; tries < 12; ++tries) {
        const int i = pick_row(rng_);
        const int meet = __builtin_popcount(rows_[i] & target);
        if (meet > best_meet && (rows_[i] & ~target & allowed_) && (target & ~rows_[i] & allowed_)) {
          best_meet = meet;
          best_row = i;
          if (meet == p_.t - 1) break;
        }
      }
      if (best_row < 0) return false;
      row = best_row;
      a = RandomBit(rows_[row] & ~target);
      b = RandomBit(target & ~rows_[row] & allowed_);
      return true;
    }
    row = pick_row(rng_);
    a = RandomBit(rows_[row]);
    const Mask outside = allowed_ & ~rows_[row];
    if (!outside) return false;
    b = RandomBit(outside);
    return true;
  }

  // A compound move as a list of one-point moves: a swap, a trade or a plain move, completed by its
  // images under the symmetry.  False when the list would break a block or the symmetry.
  bool PickCompound(double u, std::vector<std::array<int, 3>>& out) {
    out.clear();
    if (u < swap_) {
      if (!PickSwap(out)) return false;
    } else if (u < swap_ + trade_) {
      if (!PickTrade(out)) return false;
    } else {
      int row, a, b;
      if (!PickMove(row, a, b)) return false;
      out.push_back({row, a, b});
    }
    if (involution_) Symmetrize(out);
    return Valid(out);
  }

  // Point a of one block changes place with point b of another.  Aimed at an uncovered set: the
  // block meeting it most takes one of its missing points b from a block that holds b.
  bool PickSwap(std::vector<std::array<int, 3>>& out) {
    std::uniform_int_distribution<int> pick_row(0, n_free_ - 1);
    if (n_free_ < 2) return false;
    int i = -1, j = -1, a = -1, b = -1;
    if (!uncovered_.empty() && std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < focus_) {
      const Mask s = masks_[uncovered_[std::uniform_int_distribution<int>(0, uncovered_.size() - 1)(rng_)]];
      int best_meet = -1;
      for (int tries = 0; tries < 12; ++tries) {
        const int r = pick_row(rng_);
        const int meet = __builtin_popcount(rows_[r] & s);
        if (meet > best_meet && (rows_[r] & ~s)) {
          best_meet = meet;
          i = r;
        }
      }
      if (i < 0) return false;
      b = RandomBit(s & ~rows_[i]);
      a = RandomBit(rows_[i] & ~s);
      int seen = 0;
      for (int r = 0; r < n_free_; ++r) {
        if (r == i || !(rows_[r] >> b & 1) || (rows_[r] >> a & 1)) continue;
        if (std::uniform_int_distribution<int>(0, seen++)(rng_) == 0) j = r;
      }
      if (j < 0) return false;
    } else {
      i = pick_row(rng_);
      j = pick_row(rng_);
      if (i == j || !(rows_[i] & ~rows_[j]) || !(rows_[j] & ~rows_[i])) return false;
      a = RandomBit(rows_[i] & ~rows_[j]);
      b = RandomBit(rows_[j] & ~rows_[i]);
    }
    out.push_back({i, a, b});
    out.push_back({j, b, a});
    return true;
  }

  Mask Triple(int t) const { return Mask{7} << (3 * t); }

  // A weak block gives way to the triple that meets an uncovered set most, joined by three more
  // points of that set taken from other triples where it has them.
  bool PickTrade(std::vector<std::array<int, 3>>& out) {
    if (uncovered_.empty() || triples_ == 0 || p_.k != 6) return false;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const Mask s = masks_[uncovered_[std::uniform_int_distribution<int>(0, uncovered_.size() - 1)(rng_)]];
    int best = -1, best_meet = 0, ties = 0;
    for (int t = 0; t < triples_; ++t) {
      const int meet = __builtin_popcount(s & Triple(t));
      if (meet > best_meet) {
        best_meet = meet;
        best = t;
        ties = 1;
      } else if (meet == best_meet && meet > 0 && std::uniform_int_distribution<int>(0, ties++)(rng_) == 0) {
        best = t;
      }
    }
    if (best < 0) return false;
    Mask block = Triple(best);
    std::vector<int> rest;
    for (Mask m = s & ~block; m; m &= m - 1) rest.push_back(__builtin_ctz(m));
    std::shuffle(rest.begin(), rest.end(), rng_);
    // One point of each other triple first, then any point of the set, then any point at all.
    Mask groups = 0;
    for (int x : rest) {
      const Mask group = x < 3 * triples_ ? Triple(x / 3) : Mask{1} << x;
      if (__builtin_popcount(block) < p_.k && !(groups & group)) {
        block |= Mask{1} << x;
        groups |= group;
      }
    }
    for (int x : rest)
      if (__builtin_popcount(block) < p_.k) block |= Mask{1} << x;
    while (__builtin_popcount(block) < p_.k) block |= Mask{1} << RandomBit(allowed_ & ~block);
    // The block to give up: half the time a union of two triples, else the weakest of a few.
    std::vector<int> unions;
    if (unit(rng_) < 0.5) {
      for (int r = 0; r < n_free_; ++r) {
        int whole = 0;
        for (int t = 0; t < triples_; ++t) whole += (rows_[r] & Triple(t)) == Triple(t);
        if (whole == 2) unions.push_back(r);
      }
    }
    int row = -1;
    if (!unions.empty()) {
      row = unions[std::uniform_int_distribution<int>(0, unions.size() - 1)(rng_)];
    } else {
      for (int tries = 0; tries < 8; ++tries) {
        const int r = std::uniform_int_distribution<int>(0, n_free_ - 1)(rng_);
        if (row < 0 || uniq_[r] < uniq_[row]) row = r;
      }
    }
    if (row < 0 || rows_[row] == block) return false;
    Mask leave = rows_[row] & ~block, join = block & ~rows_[row];
    for (; leave; leave &= leave - 1, join &= join - 1) out.push_back({row, __builtin_ctz(leave), __builtin_ctz(join)});
    return true;
  }

  // Adds the images of the moves: a block's partner makes the image move; a block that the symmetry
  // fixes trades an orbit of points for an orbit (two fixed points for a pair, or the other way).
  void Symmetrize(std::vector<std::array<int, 3>>& moves) {
    const std::size_t n = moves.size();
    for (std::size_t i = 0; i < n; ++i) {
      const auto [row, a, b] = moves[i];
      const int sa = sigma_[a], sb = sigma_[b];
      if (partner_[row] != row) {
        moves.push_back({partner_[row], sa, sb});
      } else if (sa != a && sb != b) {
        moves.push_back({row, sa, sb});
      } else if (sa == a && sb != b) {
        const Mask others = rows_[row] & fixed_points_ & ~(Mask{1} << a);
        // Without a second fixed point the move a -> a marks the list invalid.
        moves.push_back(others ? std::array<int, 3>{row, RandomBit(others), sb} : std::array<int, 3>{row, a, a});
      } else if (sa != a && sb == b) {
        const Mask others = allowed_ & fixed_points_ & ~rows_[row] & ~(Mask{1} << b);
        moves.push_back(others ? std::array<int, 3>{row, sa, RandomBit(others)} : std::array<int, 3>{row, a, a});
      }
    }
  }

  // Whether the moves, made in order, each take a point out of a free block that holds it and put
  // in one it lacks, and leave the symmetry whole.
  bool Valid(const std::vector<std::array<int, 3>>& moves) {
    scratch_.clear();
    auto current = [&](int row) -> Mask& {
      for (auto& [r, m] : scratch_)
        if (r == row) return m;
      scratch_.push_back({row, rows_[row]});
      return scratch_.back().second;
    };
    for (const auto& [row, a, b] : moves) {
      if (row < 0 || row >= n_free_ || a == b) return false;
      Mask& m = current(row);
      if (!(m >> a & 1) || (m >> b & 1) || !(allowed_ >> b & 1)) return false;
      m = (m & ~(Mask{1} << a)) | (Mask{1} << b);
    }
    if (involution_) {
      for (std::size_t i = 0; i < scratch_.size(); ++i) {
        const auto [row, m] = scratch_[i];
        if (Image(m) != current(partner_[row])) return false;
      }
    }
    return true;
  }

  // Visits the M-sets whose meeting with block `blk` drops below T when point a leaves it
  // (b not yet in it), or, seen from the other side, the ones that reach T when b joins.
  template <class F>
  void ForChanged(Mask blk, int a, int b, F&& f) const {
    int inside[32], outside[32];
    int ni = 0, no = 0;
    for (int x = 0; x < p_.v; ++x) {
      if (x == a || x == b) continue;
      if (blk >> x & 1)
        inside[ni++] = x;
      else
        outside[no++] = x;
    }
    // The chosen points as masks first, so that the double loop only joins two masks.
    Mask* xs = xs_.data();
    Mask* ys = ys_.data();
    for (std::size_t i = 0; i < comb_x_.size(); ++i) {
      Mask xm = 0;
      for (int j : comb_x_[i]) xm |= Mask{1} << inside[j];
      xs[i] = xm;
    }
    for (std::size_t i = 0; i < comb_y_.size(); ++i) {
      Mask ym = 0;
      for (int j : comb_y_[i]) ym |= Mask{1} << outside[j];
      ys[i] = ym;
    }
    const std::size_t nx = comb_x_.size(), ny = comb_y_.size();
    for (std::size_t i = 0; i < nx; ++i)
      for (std::size_t j = 0; j < ny; ++j) f(xs[i] | ys[j]);
  }

  struct RowDelta {
    int row;
    int d;
  };

  // The change of cost if point a of block `row` were replaced by b.  Once the change is sure to
  // exceed `limit`, it stops counting and returns a value above `limit`.
  long Delta(int row, int a, int b, double limit = HUGE_VAL) {
    const Mask blk = rows_[row];
    long d_unc = 0;
    touched_.clear();
    auto bump = [this](int r, int d) {
      for (auto& t : touched_)
        if (t.row == r) {
          t.d += d;
          return;
        }
      touched_.push_back({r, d});
    };
    const Mask am = Mask{1} << a, bm = Mask{1} << b;
    // The sets won first: then every set lost can only raise the change, and the redundant blocks
    // and unused points can lower it by no more than their count.
    ForChanged(blk, a, b, [&](Mask rest) {
      const std::uint64_t won = Index(rest | bm);
      const int cw = cnt_[won];
      if (cw == 0) {
        --d_unc;
        bump(row, +1);
      } else if (cw == 1) {
        bump(xr_[won], -1);
      }
    });
    const long floor = zero_uniq_ * red_weight_ + 1;
    bool over = false;
    ForChanged(blk, a, b, [&](Mask rest) {
      if (over) return;
      const std::uint64_t lost = Index(rest | am);
      const int c = cnt_[lost];
      if (c == 1) {
        ++d_unc;
        bump(row, -1);
        if (static_cast<double>(d_unc * weight_ - floor) > limit) over = true;
      } else if (c == 2) {
        bump(xr_[lost] ^ row, +1);
      }
    });
    if (over) return d_unc * weight_ - floor;
    long d_red = 0;
    for (const auto& t : touched_) d_red += (uniq_[t.row] + t.d == 0) - (uniq_[t.row] == 0);
    long d_unused = (use_[a] == 1) - (use_[b] == 0);
    return d_unc * weight_ + d_red * red_weight_ + d_unused;
  }

  void SetUniq(int r, int d) {
    const bool was = uniq_[r] == 0;
    uniq_[r] += d;
    zero_uniq_ += (uniq_[r] == 0) - was;
  }

  void Apply(int row, int a, int b) {
    const Mask blk = rows_[row];
    const Mask am = Mask{1} << a, bm = Mask{1} << b;
    ForChanged(blk, a, b, [&](Mask rest) {
      const std::uint64_t lost = Index(rest | am);
      const int c = cnt_[lost]--;
      xr_[lost] ^= row;
      if (c == 1) {
        AddUncovered(static_cast<int>(lost));
        SetUniq(row, -1);
      } else if (c == 2) {
        SetUniq(xr_[lost], +1);
      }
      const std::uint64_t won = Index(rest | bm);
      const int cw = cnt_[won]++;
      if (cw == 0) {
        RemoveUncovered(static_cast<int>(won));
        SetUniq(row, +1);
      } else if (cw == 1) {
        SetUniq(xr_[won], -1);
      }
      xr_[won] ^= row;
    });
    rows_[row] = (blk & ~am) | bm;
    unused_ += (--use_[a] == 0);
    unused_ -= (use_[b]++ == 0);
  }

  // Counts a new row in the coverage of every M-set it meets in T or more points.
  void AddRow(int row) {
    const Mask blk = rows_[row];
    for (int x = 0; x < p_.v; ++x)
      if (blk >> x & 1) use_[x]++;
    // Count, for every M-set meeting the block in at least T points, one more covering row.
    for (std::size_t s = 0; s < n_sets_; ++s) {
      if (__builtin_popcount(masks_[s] & blk) < p_.t) continue;
      const int c = cnt_[s]++;
      if (c == 0) {
        RemoveUncovered(static_cast<int>(s));
        uniq_[row]++;
      } else if (c == 1) {
        uniq_[xr_[s]]--;
      }
      xr_[s] ^= row;
    }
  }

  // The moves that keep the imposed structure: in group mode free row o*c+j is the
  // representative o moved j times, so a move of one row moves its whole orbit (each row is its
  // own image, so the move stays valid even where two rows of an orbit coincide); in
  // complement mode free rows i and i+R/2 are complements, so a point leaving one joins the other.
  void LinkedMoves(int row, int a, int b, std::vector<std::array<int, 3>>& out) const {
    out.clear();
    if (mode_ == Mode::kGroup && row < orbit_rows_) {
      const int c = orbit_len_, o = row / c, j = row % c;
      // The representative's points: the move's points taken back j steps.
      const int a0 = power_[(c - j) % c][a], b0 = power_[(c - j) % c][b];
      for (int j2 = 0; j2 < c; ++j2) out.push_back({o * c + j2, power_[j2][a0], power_[j2][b0]});
    } else if (mode_ == Mode::kComplement) {
      const int half = n_free_ / 2;
      out.push_back({row, a, b});
      out.push_back({row < half ? row + half : row - half, b, a});
    } else {
      out.push_back({row, a, b});
    }
  }

  // Applies a structured move and returns the change of cost (undo with UndoLinked).
  long ApplyLinked(const std::vector<std::array<int, 3>>& moves) {
    const long before = Cost();
    for (const auto& m : moves) Apply(m[0], m[1], m[2]);
    return Cost() - before;
  }
  void UndoLinked(const std::vector<std::array<int, 3>>& moves) {
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) Apply((*it)[0], (*it)[2], (*it)[1]);
  }

  Problem p_;
  Mode mode_ = Mode::kPlain;
  int orbit_len_ = 0, orbit_rows_ = 0;
  std::array<std::array<int, 32>, 32> power_{};
  std::vector<Mask> best_rows_;
  std::vector<std::array<int, 3>> linked_;
  std::mt19937_64 rng_;
  Binomials binom_;
  std::size_t n_sets_ = 0;
  std::vector<Mask> masks_;
  std::vector<std::uint32_t> index_;
  static constexpr int kMaxIndexedPoints = 24;
  std::vector<std::vector<int>> comb_x_, comb_y_;
  mutable std::vector<Mask> xs_, ys_;
  std::vector<std::uint16_t> cnt_, xr_;
  std::vector<int> upos_, uncovered_;
  std::vector<Mask> rows_;
  std::vector<int> uniq_;
  std::vector<RowDelta> touched_;
  int zero_uniq_ = 0, unused_ = 0, n_free_ = 0;
  std::array<int, 32> use_{};
  Mask allowed_ = 0;
  double hot_ = 0.8, cold_ = 0.08, cooling_ = 0.998;
  static constexpr long kStall = 20000;
  double focus_ = 0.9;
  long weight_ = 1, red_weight_ = 1;
  double swap_ = 0, trade_ = 0;
  int triples_ = 0;
  bool involution_ = false;
  std::array<int, 32> sigma_{};
  Mask fixed_points_ = 0;
  std::vector<int> partner_;
  std::vector<std::pair<int, Mask>> scratch_;
};

// Writes blocks one a line, points 1-based and ascending, lines in ascending order.
void WriteBlocks(const std::string& path, const std::vector<Mask>& blocks, int v) {
  std::vector<std::vector<int>> rows;
  for (Mask b : blocks) {
    std::vector<int> row;
    for (int x = 0; x < v; ++x)
      if (b >> x & 1) row.push_back(x + 1);
    rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end());
  std::ofstream out(path);
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) out << (i ? " " : "") << row[i];
    out << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 9) {
    std::fprintf(stderr, "usage: %s v K T M R seed seconds output [options]\n", argv[0]);
    return 2;
  }
  Problem p;
  p.v = std::atoi(argv[1]);
  p.k = std::atoi(argv[2]);
  p.t = std::atoi(argv[3]);
  p.m = std::atoi(argv[4]);
  p.r = std::atoi(argv[5]);
  const std::uint64_t seed = std::strtoull(argv[6], nullptr, 10);
  const double seconds = std::atof(argv[7]);
  const std::string output = argv[8];
  std::vector<Mask> start, fixed;
  Mask allowed = 0;
  Mode mode = Mode::kPlain;
  int cycle_len = 0, cycles = 0;
  double hot = 0.8, cold = 0.08, cooling = 0.998, focus = 0.9, stage1 = 0, temp2 = 0;
  long weight = 1, red_weight = 1;
  int tenure = 0;
  double swap_share = 0, trade_share = 0;
  int triples = 0, invariant_rows = -1;
  bool has_involution = false;
  std::array<int, 32> sigma{};
  for (int x = 0; x < 32; ++x) sigma[x] = x;
  for (int i = 9; i + 1 < argc; i += 2) {
    const std::string opt = argv[i];
    if (opt == "--cyclic") {
      mode = Mode::kGroup;
      cycle_len = std::atoi(argv[i + 1]);
      cycles = 1;
    } else if (opt == "--group") {
      mode = Mode::kGroup;
      std::sscanf(argv[i + 1], "%d,%d", &cycle_len, &cycles);
    } else if (opt == "--stage1") {
      stage1 = std::atof(argv[i + 1]);
    } else if (opt == "--temp2") {
      temp2 = std::atof(argv[i + 1]);
    } else if (opt == "--tabu") {
      tenure = std::atoi(argv[i + 1]);
    } else if (opt == "--weights") {
      std::sscanf(argv[i + 1], "%ld,%ld", &weight, &red_weight);
    } else if (opt == "--focus") {
      focus = std::atof(argv[i + 1]);
    } else if (opt == "--temp") {
      hot = cold = std::atof(argv[i + 1]);
      cooling = 1;
    } else if (opt == "--hot") {
      hot = std::atof(argv[i + 1]);
    } else if (opt == "--cold") {
      cold = std::atof(argv[i + 1]);
    } else if (opt == "--cooling") {
      cooling = std::atof(argv[i + 1]);
    } else if (opt == "--complement") {
      mode = Mode::kComplement;
    } else if (opt == "--start") {
      start = ReadBlocks(argv[i + 1]);
    } else if (opt == "--fix") {
      fixed = ReadBlocks(argv[i + 1]);
    } else if (opt == "--swap") {
      swap_share = std::atof(argv[i + 1]);
    } else if (opt == "--trade") {
      trade_share = std::atof(argv[i + 1]);
    } else if (opt == "--triples") {
      triples = std::atoi(argv[i + 1]);
    } else if (opt == "--involution") {
      has_involution = true;
      std::istringstream ls(argv[i + 1]);
      std::string item;
      int x, y;
      while (std::getline(ls, item, ','))
        if (std::sscanf(item.c_str(), "%d-%d", &x, &y) == 2 && x >= 1 && y >= 1 && x <= 32 && y <= 32) {
          sigma[x - 1] = y - 1;
          sigma[y - 1] = x - 1;
        }
    } else if (opt == "--invariant") {
      invariant_rows = std::atoi(argv[i + 1]);
    } else if (opt == "--points") {
      std::istringstream ls(argv[i + 1]);
      std::string item;
      while (std::getline(ls, item, ',')) allowed |= Mask{1} << (std::stoi(item) - 1);
    } else {
      std::fprintf(stderr, "unknown option %s\n", opt.c_str());
      return 2;
    }
  }
  if (mode == Mode::kGroup && (cycle_len < 2 || cycles < 1 || cycle_len * cycles > p.v)) {
    std::fprintf(stderr, "the cycles do not fit in the points\n");
    return 2;
  }
  const int n_free = p.r - static_cast<int>(fixed.size());
  const int orbits = mode == Mode::kGroup ? n_free / cycle_len : 0;
  auto configure = [&](DesignSearch& search, double h, double c, double f) {
    if (allowed) search.SetAllowed(allowed);
    search.SetSchedule(h, c, f);
    search.SetFocus(focus);
    search.SetWeights(weight, red_weight);
    search.SetCompound(swap_share, trade_share, triples);
  };
  DesignSearch search(p, seed);
  configure(search, hot, cold, cooling);
  if (mode == Mode::kGroup) {
    search.SetMode(mode, cycle_len, cycles, orbits);
    start.clear();
    for (int o = 0; o < orbits; ++o) {
      const Mask rep = search.RandomBlock();
      for (int j = 0; j < cycle_len; ++j) start.push_back(search.Moved(rep, j));
    }
    while (static_cast<int>(start.size()) < n_free) start.push_back(search.RandomBlock());
  } else if (mode == Mode::kComplement) {
    search.SetMode(mode);
    start.resize(std::min<std::size_t>(start.size(), n_free / 2));
    while (static_cast<int>(start.size()) < n_free / 2) start.push_back(search.RandomBlock());
    const Mask all = p.v == 32 ? ~Mask{0} : ((Mask{1} << p.v) - 1);
    for (int i = 0; i < n_free / 2; ++i) start.push_back(all & ~start[i]);
  } else if (has_involution && start.empty()) {
    // No start given: `--invariant` blocks fixed by the symmetry, the others in pairs of images.
    if (invariant_rows < 0 || invariant_rows > n_free || (n_free - invariant_rows) % 2 != 0) {
      std::fprintf(stderr, "--invariant: the blocks left must make pairs\n");
      return 2;
    }
    DesignSearch maker(p, seed);
    if (allowed) maker.SetAllowed(allowed);
    maker.SetBlocks({}, {});
    maker.SetInvolution(sigma);
    for (int i = 0; i < invariant_rows; ++i) start.push_back(maker.RandomInvariantBlock());
    while (static_cast<int>(start.size()) < n_free) {
      const Mask b = maker.RandomBlock();
      start.push_back(b);
      start.push_back(maker.Image(b));
    }
  } else {
    while (static_cast<int>(start.size()) < n_free) start.push_back(search.RandomBlock());
    start.resize(n_free);
  }
  search.SetBlocks(start, fixed);
  if (has_involution && !search.SetInvolution(sigma)) {
    std::fprintf(stderr, "the start has a block whose image under the symmetry is not a block\n");
    return 2;
  }
  std::fprintf(stderr, "start cost %ld\n", search.Cost());

  // A run that stops short leaves its best design in <output>.best, to go on from with --start.
  auto give_up = [&](const DesignSearch& last) {
    std::fprintf(stderr, "FAILED best uncovered %ld\n", last.Uncovered());
    WriteBlocks(output + ".best", last.BestRows(), p.v);
    return 1;
  };
  std::vector<Mask> found;
  if (mode == Mode::kGroup && stage1 > 0) {
    // Two stages: the orbits bring the design near a cover fast; freeing every block then lets
    // the search break the symmetry where the last few sets need it.
    if (search.Run(std::min(stage1, seconds))) {
      found = search.Rows();
    } else {
      std::fprintf(stderr, "stage 1 best uncovered %ld; all blocks freed\n", search.Uncovered());
      const auto best = search.BestRows();
      std::vector<Mask> free_rows(best.begin(), best.begin() + n_free);
      DesignSearch second(p, seed + 1);
      configure(second, temp2 > 0 ? temp2 : hot, temp2 > 0 ? temp2 : cold, temp2 > 0 ? 1.0 : cooling);
      second.SetBlocks(free_rows, fixed);
      if (!(tenure > 0 ? second.RunTabu(seconds - stage1, tenure) : second.Run(seconds - stage1))) {
        return give_up(second);
      }
      found = second.Rows();
    }
  } else {
    if (!(tenure > 0 ? search.RunTabu(seconds, tenure) : search.Run(seconds))) return give_up(search);
    found = search.Rows();
  }
  WriteBlocks(output, found, p.v);
  std::fprintf(stderr, "SOLVED\n");
  return 0;
}
