// The block trend analysis window.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "statistics/block_trends.h"
#include "ui/ui.h"

class App;

// The result labels of one block section: first and last draw, the four counts and delays.
struct BlockSectionLabels {
  ui::Label* from;
  ui::Label* to;
  std::array<ui::Label*, kBlockClasses> counts;
  std::array<ui::Label*, kBlockClasses> delays;
};

class TForm10 : public ui::Form {
 public:
  explicit TForm10(App& app);

  ui::Panel* Panel1;        // range
  ui::ComboBox* ComboBox1;  // first draw
  ui::ComboBox* ComboBox2;  // last draw
  ui::BitBtn* BitBtn7;      // help
  ui::Shape* Shape1;        // frame of the three blocks
  ui::Shape* Shape2;        // frame of the user's block
  ui::ComboBox* ComboBox3;  // lower bound of the user's block
  ui::ComboBox* ComboBox4;  // upper bound of the user's block
  ui::Animate* Animate1;

  ui::BitBtn* BitBtn1;            // "Calcola I 3 Blocchi"
  ui::BitBtn* BitBtn2;            // "Calcola Il Tuo Blocco"
  ui::BitBtn* BitBtn3;            // "Analisi Finale" 1-30
  ui::BitBtn* BitBtn5;            // "Analisi Finale" 31-60
  ui::BitBtn* BitBtn6;            // "Analisi Finale" 61-90
  ui::BitBtn* BitBtn4;            // "Analisi Finale" of the user's block
  ui::SpeedButton* SpeedButton1;  // "Stampa le Analisi del Tuo Blocco"
  ui::SpeedButton* SpeedButton2;  // "Stampa le Analisi dei 3 Blocchi"

  ui::Label *parti, *arriva, *trea, *quaa, *cina, *seia, *r3, *r4, *r5, *r6;
  ui::Label *parti2, *arriva2, *treb, *quab, *cinb, *seib, *r3b, *r4b, *r5b, *r6b;
  ui::Label *parti3, *arriva3, *trec, *quac, *cinc, *seic, *r3c, *r4c, *r5c, *r6c;
  ui::Label *parti4, *arriva4, *tred, *quad, *cind, *seid, *r3d, *r4d, *r5d, *r6d;
  ui::Label *dan, *an;

  // The results of the last successful computation of each kind: the fixed blocks 1-30, 31-60,
  // 61-90, and the user's block apart from them, each with the range it was computed over.
  std::array<BlockTrend, 3> FixedBlocks;
  BlockTrend UserBlock;

  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn5Click();
  void BitBtn6Click();
  void BitBtn7Click();
  void SpeedButton1Click();
  void SpeedButton2Click();

 private:
  void BuildBlockSection(int top, const std::string& heading, BlockSectionLabels labels, bool quatrroTypo);
  void ShowSection(const BlockSectionLabels& labels, const BlockTrend& trend);
  // The printed report: the line after the caption, the range, and one group per block.
  void PrintReport(const std::string& titleTail, const std::string& from, const std::string& to,
                   const std::vector<std::pair<std::string, BlockSectionLabels>>& groups);

  App& app_;
  std::array<BlockSectionLabels, 3> fixedLabels_;
  BlockSectionLabels userLabels_;
  int nextLabel_ = 1;
};
