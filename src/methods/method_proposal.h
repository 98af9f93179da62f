// What the astral, genie and distance windows share: their ten result labels, the ten-number wheel
// in their memo, their reports, the hit colours on their draw panel and their export to the memorandum.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "ui/ui.h"

class App;
class DrawBrowserPanel;

// best1..best7 and rit1..rit3 of a method window.
struct ProposalLabels {
  std::array<ui::Label*, 7> best{};
  std::array<ui::Label*, 3> rit{};

  // The ten texts in wheel order: best1..best7, rit1..rit3.
  std::array<std::string, 10> Texts() const;
  // True before the window's first computation: best1 still reads "xx".
  bool Empty() const { return best[0]->Caption == "xx"; }
  // Every label's font back to blue, the neutral colour.
  void Neutral() const;
};

// Builds the ten labels, caption "xx", bold blue on white: best1..best7 in one or two rows from
// (left, top), `step` pixels apart, `perRow` to a row; rit1..rit3 in a row from (ritLeft, ritTop).
ProposalLabels MakeProposalLabels(ui::Form& form, ui::Control* parent, int left, int top, int step, int perRow,
                                  int ritLeft, int ritTop);

// Clears `memo` and writes the wheel of the ten texts (TenNumberWheel); true when two texts are equal.
bool WriteTenNumberWheel(ui::Memo& memo, const std::array<std::string, 10>& texts);

// The wheel area: Panel1 with the memo (returned) and, at its right, the sky-blue panel Panel4 with
// "SISTEMA:", "10 Numeri in", "10 Sestine", "Ridotto", each written twice as a shadow.
ui::Memo* MakeWheelArea(ui::Form& form, ui::Control* parent, int left, int top, int memoWidth, int height);

// The draw panel's boxes numer1..numer7 back to the window colour (ResetHitColours).
void ResetHitColours(const std::array<ui::Edit*, 7>& boxes);
// The hit check: each label whose number, read as an integer, is one of the seven boxes' numbers
// turns red; each box whose text equals one label's text turns yellow. The caller has set the
// neutral colours. A label or box that holds no number stops it with the conversion error.
void MarkHits(std::span<ui::Label* const> labels, const std::array<ui::Edit*, 7>& boxes);

// FetchTopDelays: the main window's delays over `from`..`to` (texts as its range boxes take them),
// computed silently, give rit1..rit3 (the delays window's first three numbers); the main window's
// range boxes are put back to "Prima Estrazione" and "Ultima Estrazione" however the click ends.
void FetchTopDelays(App& app, const std::string& from, const std::string& to, const ProposalLabels& labels);

// The export of a method window's labels to the memorandum through ExportToMemorandum: best1..best7
// then rit1..rit3 under the sender name `source`; with `duplicate`, the notice `duplicateNotice`
// first and only best1..best7, with the success message naming the left-out delayed numbers. A
// complete export disables `button`; a refused or cut one leaves it enabled.
void ExportProposalToMemorandum(App& app, const ProposalLabels& labels, bool duplicate,
                                const std::string& duplicateNotice, const std::string& source, ui::Control& button);

// The members the three windows share under the same names, and the parts of their reports.
class ProposalWindowParts {
 public:
  ui::Label* best1 = nullptr;
  ui::Label* best2 = nullptr;
  ui::Label* best3 = nullptr;
  ui::Label* best4 = nullptr;
  ui::Label* best5 = nullptr;
  ui::Label* best6 = nullptr;
  ui::Label* best7 = nullptr;
  ui::Label* rit1 = nullptr;
  ui::Label* rit2 = nullptr;
  ui::Label* rit3 = nullptr;
  ui::Memo* Memo1 = nullptr;       // the ten-number wheel
  ui::BitBtn* BitBtn18 = nullptr;  // "Stampa Sistema"

  const ProposalLabels& Proposal() const { return proposal_; }

 protected:
  // MakeProposalLabels, each label also kept under its own name.
  void BuildProposal(ui::Form& form, ui::Control* parent, int left, int top, int step, int perRow, int ritLeft,
                     int ritTop);
  // MakeWheelArea into Memo1, and BitBtn18 at (printLeft, printTop), which runs `onPrint`.
  void BuildWheel(ui::Form& form, int left, int top, int memoWidth, int height, int printLeft, int printTop,
                  int printWidth, std::function<void()> onPrint);

  // The captions of the first `count` best labels, then of rit1..rit3, joined by " - ".
  std::string BestText(int count) const;
  std::string RitText() const;

  // The report head: rulers around `title` with the site, then the draw shown by `panel` and the range.
  std::vector<std::string> ProposalReportHead(App& app, const DrawBrowserPanel& panel, const std::string& title,
                                              const std::string& from, const std::string& to) const;
  // The "Stampa Sistema" body after the head: the seven best, the three delayed, the wheel, then the
  // footer `footer` with the site.
  void AppendSystemReport(App& app, std::vector<std::string>& lines, const std::string& footer) const;

  ProposalLabels proposal_;
};

// "Attualmente  i numeri piu' ritardatari sono:" above rit1..rit3.
ui::Label* MakeDelayedCaption(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top);
// The print button of the method's numbers, glyph and hint set.
ui::SpeedButton* MakePrintNumbersButton(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top,
                                        int height);
// "Esporta in MemoranduM", disabled until the first computation.
ui::BitBtn* MakeMemorandumButton(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top,
                                 int width);
