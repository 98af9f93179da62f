// What the group statistics window and its twin for cinquine and sestine share: the choice of a
// group and interval of their catalogue, the interval search, the ranking of a group's intervals,
// the best interval of every group, the draw-browser panel with its marking, the report and the exports.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "groups/group_catalogue.h"
#include "groups/interval_search.h"
#include "ui/ui.h"
#include "windowkit/draw_browser_panel.h"

class App;
class GroupResultWindow;

class GroupStatsWindow : public ui::Form, public DrawBrowserPanel {
 public:
  // What sets the two windows apart.
  struct Kind {
    const groups::Catalogue* catalogue = nullptr;
    std::string caption;
    std::string title;        // the sender's title, the back links' key between double quotes
    std::string memoTitle;    // the memorandum's origin text begins with it
    std::string builderText;  // the builder's sender label, before group and interval (empty: "Numeri Importati da: ")
    std::string help;
    std::string reportFooter;
    std::string firstIntervalCaption;        // the export panel's interval until the interval first changes
    std::string bigNumbers, smallNumbers;    // the report's numbers line for a full and a short interval
    bool rankingQuestion = false;            // the ranking asks before a noticeable wait
    std::chrono::seconds bestAsksAbove{10};  // "Il Migliore" asks before a run measured above this
    bool rankingBarsToCount = false;  // the ranking's progress bars end at the interval count less one, else at 9
    bool sestineDirect = false;       // the sestine export fills the sestine window itself, not through the builder
    bool closesAfterExport = false;
    bool showsMainOnClose = false;
    bool classSelectorRefreshes =
        true;  // ComboBox11's change shows the interval again (and ComboBox10's unless direct)
    bool keySelectorRefreshes = true;
    std::function<GroupResultWindow&()> rankingWindow;
    std::function<GroupResultWindow&()> bestWindow;
  };

  const groups::Catalogue& Catalogue() const { return *kind_.catalogue; }
  int Slots() const { return static_cast<int>(i.size()); }

  // Group and interval.
  ui::ComboBox* ComboBox12 = nullptr;  // the group
  ui::ComboBox* ComboBox8 = nullptr;   // the interval
  std::vector<ui::Label*> i;           // i[0] is i1: the interval's numbers, "0" for an empty slot
  std::vector<ui::Edit*> hidden;       // Edit9 onward: hidden copies of the number labels, read by the search
  ui::Button* button1 = nullptr;       // "Cerca"
  ui::Animate* Animate1 = nullptr;
  ui::BitBtn* BitBtn5 = nullptr;  // help
  ui::Label* Label50 = nullptr;   // the group, in the ranking panel
  ui::Label* Label54 = nullptr;   // the interval, in the export panel
  ui::Label* Label58 = nullptr;   // the group, in the export panel

  // Range.
  ui::ComboBox* ComboBox6 = nullptr;
  ui::ComboBox* ComboBox7 = nullptr;
  ui::UpDown* UpDown1 = nullptr;

  // Results: Tre, Quattro, Cinque, Sei.
  ui::Label* Label2 = nullptr;  // the results heading and its white copy
  ui::Label* Label34 = nullptr;
  ui::Label *trea = nullptr, *quattroa = nullptr, *cinquea = nullptr, *seia = nullptr;
  ui::Label *rit = nullptr, *rit2 = nullptr, *rit3 = nullptr, *rit4 = nullptr;
  ui::Label *freq = nullptr, *freq2 = nullptr, *freq3 = nullptr, *freq4 = nullptr;
  ui::ComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr;

  // Print panel.
  ui::Label *Label13 = nullptr, *Label15 = nullptr, *Label19 = nullptr, *Label21 = nullptr;
  ui::SpeedButton* SpeedButton3 = nullptr;  // "Stampa" (the panel's refresh button is SpeedButton1)
  ui::SpeedButton* SpeedButton1 = nullptr;

  // Ranking and best intervals.
  ui::ComboBox* ComboBox10 = nullptr;  // "Ritardo", "Sortite"
  ui::ComboBox* ComboBox11 = nullptr;  // "Tre", "Quattro"
  ui::BitBtn* BitBtn6 = nullptr;       // "Vai"
  ui::ProgressBar* ProgressBar1 = nullptr;
  ui::BitBtn* BitBtn8 = nullptr;  // "Il Migliore"

  // Exports.
  ui::BitBtn* BitBtn13 = nullptr;  // to the builder
  ui::BitBtn* BitBtn7 = nullptr;   // to the sestine systems
  ui::BitBtn* BitBtn9 = nullptr;   // to the memorandum

  // Module state: the interval count of the selected group, the flags by which the search, the
  // ranking, the best-intervals run and the report keep out of each other's way, and the last ranking.
  int IntervalCount = 0;
  bool SearchDone = false;
  bool RankingRunning = false;
  bool BestRunning = false;
  std::vector<groups::RankEntry> Ranking;

  // The catalogue on the window.
  void FillIntervals();
  void ShowNumbers();
  void StoreNumbers();
  void ResetColours();
  void MarkHits();

  void button1Click();
  void BitBtn6Click();
  void BitBtn8Click();
  void SpeedButton3Click();
  void BitBtn13Click();
  void BitBtn7Click();
  void BitBtn9Click();
  void ComboBox12Change() { FillIntervals(); }
  void ComboBox8Change();
  void UpDown1Click() { button1->Click(); }
  void BitBtn5Click();
  void FormShow();
  void RefreshPrintPanel();
  // The end of a best-intervals run: the first group and interval, empty results, nothing to print.
  void ResetGroupWindow();

 protected:
  GroupStatsWindow(App& app, const std::string& className, const std::string& name, Kind kind);

 private:
  void BuildLayout();
  void ClearResults();
  // The numbers of the interval shown, "0" slots left out.
  std::vector<std::string> ShownNumbers() const;
  // The range end handed to a receiving window: "Ultima Estrazione" first written there as the draw count.
  std::string RangeEnd();
  bool ExportToBuilder();
  std::string MemoText() const;
  // The searches of every interval of `group` over the first `draws` draws from `from`: the part of a
  // ranking that is timed before its question.
  void SearchGroupSlice(const groups::CatalogueGroup& group, int from, long long draws) const;

  App& app_;
  Kind kind_;
  int upDownAt_ = 0;  // the up-down's position before the user's last arrow
  std::array<ui::Label*, groups::kGroupClassCount> counts_{}, delays_{}, freqs_{};
  std::array<ui::Label*, groups::kGroupClassCount> cameOut_{};  // "Sono usciti" of each row
  std::array<ui::ComboBox*, groups::kGroupClassCount> lists_{};
  // What the last search was made for, which its report names.
  struct Searched {
    std::string group, interval, from, to;
    std::vector<std::string> numbers;
    bool full = true;
  } searched_;
};
