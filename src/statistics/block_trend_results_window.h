// The four block trend result windows: one design, for the blocks 1-30, 31-60, 61-90 and the user's block.
#pragma once

#include <array>
#include <string>

#include "statistics/block_trends.h"
#include "ui/ui.h"

class App;

// What the four result windows share: for each class its count, range length, frequency, delay,
// ratio and clover rating, taken from one block trend.
class BlockTrendResultsWindow : public ui::Form {
 public:
  ui::Label* Label32;  // heading
  ui::Label* Label33;  // its shadow
  ui::Label* Label29;  // the block
  ui::Label* Label52;  // "CALCOLO EFFETTUATO DALLA ESTRAZIONE: "
  ui::Label* Label31;  // its shadow
  ui::Label* Label54;  // first draw of the range
  ui::Label* Label56;  // "ALLA ESTRAZIONE: "
  ui::Label* Label66;  // its shadow
  ui::Label* Label58;  // last draw of the range
  ui::Label *t1, *t2, *t3, *t4, *t5;
  ui::Label *q1, *q2, *q3, *q4, *q5;
  ui::Label *c1, *c2, *c3, *c4, *c5;
  ui::Label *s1, *s2, *s3, *s4, *s5;
  std::array<ui::Image*, 20> Images;  // Image1..Image20: five clovers each for Tre, Quattro, Cinque, Sei

  // Frequencies and ratios back to "0", every clover hidden.
  void ResetResults();

 protected:
  // `block` is the block's text ("1 - 30"), `blockShadow` the name of its shadow label; a window
  // for the user's block names the block's bounds in each section's first line.
  BlockTrendResultsWindow(App& app, std::string className, std::string name, const std::string& block,
                          const std::string& blockShadow, bool userBlock);

  // Writes the figures of `trend` and its range, and shows the window.
  void FillResults(const BlockTrend& trend);

  ui::Label* blockShadow_;
  std::array<ui::Label*, 8> ranges_{};  // the user's block's bounds, two per section

 private:
  void BuildSection(int index, int top, const std::string& block, bool userBlock);
  ui::Label* Text(ui::Control* parent, int left, int top, const std::string& caption);

  std::array<std::array<ui::Label*, 5>, kBlockClasses> values_{};
  int nextLabel_ = 100;
};

class TForm11 : public BlockTrendResultsWindow {
 public:
  explicit TForm11(App& app);
  ui::Label* Label30;  // shadow of the block
  void Fill(const BlockTrend& trend) { FillResults(trend); }
};

class TForm12 : public BlockTrendResultsWindow {
 public:
  explicit TForm12(App& app);
  ui::Label* Label30;
  void Fill(const BlockTrend& trend) { FillResults(trend); }
};

class TForm13 : public BlockTrendResultsWindow {
 public:
  explicit TForm13(App& app);
  ui::Label* Label30;
  void Fill(const BlockTrend& trend) { FillResults(trend); }
};

class TForm14 : public BlockTrendResultsWindow {
 public:
  explicit TForm14(App& app);
  ui::Label* Label8;  // shadow of the block
  ui::Label *range1, *range2, *range3, *range4, *range5, *range6, *range7, *range8;
  // `low` and `high` are the bounds as the block trend window read them for this trend.
  void FillUserBlock(const BlockTrend& trend, const std::string& low, const std::string& high);
};
