// What the twelve-number, decade and final-digit tests share: an App with a small archive of the
// test's own, loaded and shown on the main window.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "archive/archive_format.h"
#include "archive/archive_window.h"
#include "mainwindow/main_window.h"
#include "support/app_fixture.h"
#include "ui/ui.h"

namespace analysistest {

// One draw: the six numbers in drawing order and the Jolly; the date fields follow from the index.
inline Draw MakeDraw(std::array<int, 6> numbers, int jolly) {
  Draw d;
  d.N = numbers;
  d.Jolly = jolly;
  return d;
}

class AnalysisFixture : public testsupport::AppFixture {
 protected:
  // Writes `draws` as the archive, numbering contests and dates after their position, and loads it:
  // the main window then shows the last draw and browses the archive as the user sees it.
  void Load(const std::vector<Draw>& draws) {
    std::string text;
    for (std::size_t i = 0; i < draws.size(); ++i) {
      Draw d = draws[i];
      d.ContestNo = static_cast<int>(i) + 1;
      d.ContestYear = 2007;
      d.WeekdayCode = static_cast<int>(i % 7) + 1;
      d.Day = static_cast<int>(i % 28) + 1;
      d.Month = 3;
      d.Year = 2007;
      text += FormatDrawLine(d) + "\r\n";
    }
    dir.Write("estrazioni.dat", text);
    ASSERT_TRUE(app->Formestra->ParseArchive());
    // Counts the runs of the main window's search.
    ui::Edit& search = *app->Form1->Edit7;
    search.OnChange = [this, run = search.OnChange] {
      ++searches;
      run();
    };
  }

  int searches = 0;  // runs of the main window's search
};

// `count` draws whose numbers never repeat a decade or a final digit three times: 1 2 3 ... shifted.
inline std::vector<Draw> QuietDraws(int count) {
  std::vector<Draw> out;
  for (int i = 0; i < count; ++i) out.push_back(MakeDraw({11, 22, 33, 44, 55, 66}, 77));
  return out;
}

// Draws with some variety, so that every computation over a range that holds draws finds something.
inline std::vector<Draw> VariedDraws(int count) {
  std::vector<Draw> draws;
  for (int d = 0; d < count; ++d) {
    std::array<int, 6> n{};
    for (int k = 0; k < 6; ++k) n[static_cast<std::size_t>(k)] = (d * 7 + k * 13) % 90 + 1;
    draws.push_back(MakeDraw(n, (d * 11) % 90 + 1));
  }
  return draws;
}

}  // namespace analysistest
