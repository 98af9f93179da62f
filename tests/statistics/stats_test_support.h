// What the statistics tests share: draw tables made in the test and an App holding one.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/app.h"
#include "mainwindow/main_window.h"
#include "support/app_fixture.h"

namespace statstest {

// A table of draws given as their six numbers (and a Jolly, 0 when not given).
inline DrawTable MakeTable(std::initializer_list<std::array<int, 6>> draws, std::vector<int> jollies = {}) {
  DrawTable table;
  int i = 0;
  for (const auto& numbers : draws) {
    Draw draw;
    draw.N = numbers;
    draw.Jolly = i < static_cast<int>(jollies.size()) ? jollies[static_cast<std::size_t>(i)] : 0;
    table.draws.push_back(draw);
    ++i;
  }
  return table;
}

// `count` draws of six different numbers spread over 1..90, so the numbers get unequal hits and delays.
inline DrawTable PatternTable(int count) {
  DrawTable table;
  for (int d = 1; d <= count; ++d) {
    Draw draw;
    for (int i = 0; i < 6; ++i) draw.N[static_cast<std::size_t>(i)] = (d * 7 + i * 13 + d / 3) % 90 + 1;
    draw.Jolly = (d * 11) % 90 + 1;
    table.draws.push_back(draw);
  }
  return table;
}

// An App whose draw table the test fills; the main window's statistics are at hand.
class StatsFixture : public testsupport::AppFixture {
 protected:
  TForm1& Main() { return *app->Form1; }
  SharedState& State() { return app->state; }
  void SetRange(const std::string& from, const std::string& to) {
    Main().ComboBox3->SetText(from);
    Main().ComboBox4->SetText(to);
  }
};

}  // namespace statstest
