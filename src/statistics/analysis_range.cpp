// Reading a range of draws from a window's two range boxes.
#include "statistics/analysis_range.h"

#include <string>

AnalysisRange ReadAnalysisRange(int drawCount, ui::ComboBox& start, ui::ComboBox& end) {
  if (start.Text() == "Prima Estrazione") start.SetText("1");
  if (end.Text() == "Ultima Estrazione") end.SetText(std::to_string(drawCount));
  AnalysisRange r{ui::StrToInt(start.Text()), ui::StrToInt(end.Text())};
  if (r.from < 1) {
    r.from = 1;
    start.SetText("1");
  }
  if (r.to > drawCount) {
    r.to = drawCount;
    end.SetText(std::to_string(drawCount));
  }
  return r;
}
