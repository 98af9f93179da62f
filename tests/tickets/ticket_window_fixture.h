// What the ticket checker's window tests share: a 30-draw archive loaded and shown, and typing.
#pragma once

#include <string>
#include <vector>

#include "statistics/analysis_fixture.h"
#include "tickets/ticket_checker_window.h"

namespace ticketstest {

// Draw d (1..30): 6d-5 .. 6d folded into 1..90, the Jolly 6d+41 folded: seven different numbers,
// and draws d and d + 15 share their six.
inline Draw ArchiveDraw(int d) {
  Draw draw;
  for (int i = 0; i < 6; ++i) draw.N[static_cast<std::size_t>(i)] = (6 * d - 5 + i - 1) % 90 + 1;
  draw.Jolly = (6 * d + 40) % 90 + 1;
  return draw;
}

class TicketWindowFixture : public analysistest::AnalysisFixture {
 protected:
  void SetUp() override {
    std::vector<Draw> draws;
    for (int d = 1; d <= 30; ++d) draws.push_back(ArchiveDraw(d));
    Load(draws);
    w = app->Form22.get();
  }
  // Types the texts into ticket k's positions from 1 on, as the user would.
  void TypeTicket(int k, const std::vector<std::string>& texts) {
    for (std::size_t p = 0; p < texts.size(); ++p) {
      User([&] { w->TicketEdit(k, static_cast<int>(p) + 1)->UserType(texts[p]); });
    }
  }
  void Click(ui::Control& control) {
    User([&] { control.UserClick(); });
  }
  std::vector<std::string> Ticket(int k) const {
    std::vector<std::string> out;
    for (int p = 1; p <= 6; ++p) out.push_back(w->TicketEdit(k, p)->Text());
    return out;
  }
  std::vector<std::string> Result() const { return w->memo1->Lines.Lines(); }

  TForm22* w = nullptr;
};

}  // namespace ticketstest
