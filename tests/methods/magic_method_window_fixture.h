// What the astral, genie, distance and pyramids window tests share: moving draws, and the window under
// test with its search and its reports.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "method_window_fixture.h"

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

using methodstest::MethodWindowFixture;

// The tests of one method window with seven best numbers, three delayed ones and a "Cerca" button.
template <class Window>
class MethodWindowTest : public MethodWindowFixture {
 protected:
  // Sets `w` and opens the window from the main window.
  virtual void Open() = 0;
  // `count` moving draws as the archive, then the window opened on it.
  void LoadMoving(int count) {
    draws = MovingDraws(count);
    Load(draws);
    Open();
  }
  void Search() {
    User([&] { w->button1->UserClick(); });
  }
  // Makes the draw after the range's end hold `jolly`'s number as its Jolly and `first`'s as its first
  // number, then steps there with the window's next-draw button.
  void StepToDrawHolding(const ui::Label& jolly, const ui::Label& first) {
    Draw& next = app->state.table.draws[static_cast<std::size_t>(std::stoi(w->ComboBox3->Text()))];
    next.Jolly = std::stoi(jolly.Caption);
    next.N[0] = std::stoi(first.Caption);
    User([&] { w->BitBtn2->UserClick(); });
  }
  std::string BestSeven() const {
    return Joined({w->best1, w->best2, w->best3, w->best4, w->best5, w->best6, w->best7});
  }
  std::string Delayed() const { return Joined({w->rit1, w->rit2, w->rit3}); }
  // The first lines of a report: its title, indented, between rulers, then the draw the numbers were
  // computed at (the range's end) and the range.
  std::vector<std::string> ReportHead(int indent, const std::string& title, int from, int to) const {
    const std::string ruler(180, '-');
    return {ruler,
            std::string(static_cast<std::size_t>(indent), ' ') + title,
            ruler,
            "",
            "I numeri sono stati calcolati all'estrazione numero " + std::to_string(to) + " del " + w->gg->Caption +
                " " + w->mm->Caption + " " + w->aa->Caption + " ",
            "Estrazione di Partenza: " + std::to_string(from),
            "Estrazione di Arrivo: " + std::to_string(to)};
  }

  std::vector<Draw> draws;
  Window* w = nullptr;
};

}  // namespace methodwindowtest
