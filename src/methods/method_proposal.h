// What the astral, genie and distance windows share: their ten result labels, the ten-number wheel
// in their memo, the hit colours on their draw panel and their export to the memorandum.
#pragma once

#include <array>
#include <span>
#include <string>

#include "ui/ui.h"

class App;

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
