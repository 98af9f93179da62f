// Where each printed row goes on its page: rows a line spacing apart, but that a row whose ink reaches
// past its line box is given the room its ink needs, clear of the ink of the rows before it and of the
// printable area's edges.
#pragma once

#include "qtfront/print/print_plan.h"

namespace qtfront {

// The paper kept between the ink of a row that reaches past its line box and the ink of the rows before
// it, or the printable area's top and bottom, in points: counted once between two rows.
inline constexpr double kInkClearance = 0.5;

// Which page each row of a plan goes on, and where on it. Rows follow one another a line spacing apart,
// but that a row moves down as far as it takes to keep its ink kInkClearance clear of the ink of the rows
// before it on its page and of the printable area's top, where its ink reaches above its line box or
// theirs reaches below the box before it; rows after it keep their places relative to it. So no row's
// ink touches another's or passes the printable area's top or bottom, and rows whose ink stays inside
// their boxes do not move: a page holds at most `linesPerPage` rows, fewer where some take more room,
// and a row whose ink would pass the bottom (by less than kInkClearance, where it reaches past its box)
// goes to the next page. A row whose ink is taller than the printable height stands alone on its page
// with its baseline where a first row's is, so that its letters are on the paper (the marks that do not
// fit run past the margins), and the next row starts the next page. A row's ink is the plan's
// (Line::ink) where it knows it, else asked of `metrics.rowInk`.
class PageRows {
 public:
  PageRows(const TextPagePlan& frame, double pageHeight, const TextMetrics& metrics)
      : frame_(frame), height_(pageHeight), metrics_(metrics) {}
  struct Place {
    bool newPage = false;  // the row begins a page after the first
    int index = 0;         // rows before it on its page
    double drop = 0;       // points it is moved down from index line spacings below the page's top
  };
  Place Next(const TextPagePlan::Line& row, const LaidOutRow* laidOut);

 private:
  RowInk Ink(const TextPagePlan::Line& row, const LaidOutRow* laidOut) const;
  // Where the top of the row's line box goes on the page in hand, in points below the page's top.
  double Top(const RowInk& ink) const;
  // Whether a row of that ink, its box's top at `top`, ends inside the page in hand.
  bool EndsInside(const RowInk& ink, double top) const;
  void StartPage();

  const TextPagePlan& frame_;
  double height_;
  const TextMetrics& metrics_;
  bool started_ = false;
  bool full_ = false;     // the page in hand holds a row taller than it
  int count_ = 0;         // rows on the page in hand
  double drop_ = 0;       // how far the last row on it was moved down, in points
  double inkBottom_ = 0;  // the lowest ink of its rows, in points below its top (its top, with none)
};

}  // namespace qtfront
