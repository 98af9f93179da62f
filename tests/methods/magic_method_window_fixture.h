// What the method window tests share: an App over an archive of the test's own, shown on the main window.
#pragma once

#include <string>
#include <vector>

#include "app/web_addresses.h"
#include "memorandum/memorandum_window.h"
#include "statistics/analysis_fixture.h"

namespace methodwindowtest {

using analysistest::MakeDraw;

// `count` draws of six different numbers that move around 1..90, so every number has its own
// companions, distances and delays.
inline std::vector<Draw> MovingDraws(int count) {
  std::vector<Draw> draws;
  for (int d = 1; d <= count; ++d) {
    Draw draw;
    for (int i = 0; i < 6; ++i) draw.N[static_cast<std::size_t>(i)] = (d * 7 + i * 13 + (d / 3) * (i + 1)) % 90 + 1;
    draw.Jolly = (d * 11) % 90 + 1;
    for (int i = 0; i < 6; ++i) {
      if (draw.N[static_cast<std::size_t>(i)] == draw.Jolly) draw.Jolly = draw.Jolly % 90 + 1;
    }
    draws.push_back(draw);
  }
  return draws;
}

class MethodWindowFixture : public analysistest::AnalysisFixture {
 protected:
  std::vector<std::string> MemoSlots(int count) const {
    std::vector<std::string> texts;
    for (int k = 1; k <= count; ++k) texts.push_back(app->Form49->Slot(k)->Text());
    return texts;
  }
  std::string Site() { return ReadWebAddresses(*app).MakerSiteUrl; }
};

}  // namespace methodwindowtest
