// Where each printed row goes on its page, by its ink and the ink of the rows before it.
#include "qtfront/print/page_rows.h"

#include <algorithm>

namespace qtfront {

namespace {

// A margin for the rounding of sums of points.
constexpr double kRounding = 1e-9;

}  // namespace

RowInk PageRows::Ink(const TextPagePlan::Line& row, const LaidOutRow* laidOut) const {
  if (row.ink) return *row.ink;
  if (metrics_.rowInk == nullptr) return {};
  return metrics_.rowInk(row.text, frame_.points, row.direction, laidOut);
}

double PageRows::Top(const RowInk& ink) const {
  const double top = count_ * frame_.lineSpacing + drop_;
  // Boxes keep apart the ink that stays inside them: only where the row's ink reaches above its box, or
  // the ink before it below the box before, is the row kept clear of that ink.
  if (ink.above <= 0 && inkBottom_ <= top + kRounding) return top;
  return std::max(top, inkBottom_ + kInkClearance + ink.above);
}

bool PageRows::EndsInside(const RowInk& ink, double top) const {
  const double below = ink.below > 0 ? ink.below + kInkClearance : 0;
  return top + frame_.lineSpacing + below <= height_ + kRounding;
}

void PageRows::StartPage() {
  full_ = false;
  count_ = 0;
  drop_ = 0;
  inkBottom_ = 0;
}

PageRows::Place PageRows::Next(const TextPagePlan::Line& row, const LaidOutRow* laidOut) {
  const RowInk ink = Ink(row, laidOut);
  Place place;
  if (!started_ || full_ || count_ >= frame_.linesPerPage || !EndsInside(ink, Top(ink))) {
    place.newPage = started_;
    started_ = true;
    StartPage();
  }
  const double above = ink.above > 0 ? ink.above + kInkClearance : 0;
  const double below = ink.below > 0 ? ink.below + kInkClearance : 0;
  if (above + frame_.lineSpacing + below > height_ + kRounding) {
    // Taller than the page: alone on it, its baseline where a first row's is.
    full_ = true;
  } else {
    const double top = Top(ink);
    place.drop = top - count_ * frame_.lineSpacing;
    drop_ = place.drop;
    inkBottom_ = std::max(inkBottom_, top + frame_.lineSpacing + ink.below);
  }
  place.index = count_++;
  return place;
}

}  // namespace qtfront
