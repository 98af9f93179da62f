// The ticket checker's ticket list: the list itself, its pages of twenty and the tickets they fill.
#include <algorithm>
#include <string>
#include <vector>

#include "tickets/ticket_checker_window.h"
#include "tickets/ticket_paging.h"
#include "ui/convert.h"
#include "windowkit/window_parts.h"

namespace {

ui::Font ListFont(ui::Color colour) {
  ui::Font font;
  font.Name = "MS Sans Serif";
  font.Size = 8;
  font.Style = ui::fsBold;
  font.Color = colour;
  return font;
}

}  // namespace

// The banner lines stand in the same control as the list. Setting Edit14 to "0" is what keeps them
// from being read as tickets, since TurnPage takes the list length from that field and returns on
// 0.
void TForm22::ResetTicketList() {
  richedit1->Lines.Clear();
  ui::Font banner;
  banner.Name = "Bauhaus 93";
  banner.Size = 17;
  banner.Style = ui::fsBold;
  banner.Color = ui::clSilver;
  richedit1->AppendRun("\nC\nO\nN\nT\nR\nO\nL\nL\nO\n\nS\nI\nS\nT\nE\nM\nA\n", banner);
  richedit1->SelStart = 0;
  Edit14->SetText("0");
  SetShadowed(Label31, Label30, "~");
  BitBtn12->Enabled = false;
  BitBtn13->Enabled = false;
}

void TForm22::ShowTicketList(const std::vector<std::string>& lines, int firstRed) {
  richedit1->Lines.Clear();
  // Lines of one colour go in together.
  std::string block;
  bool blockRed = false;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const bool red = i >= firstRed && i < firstRed + tickets::kPageSize;
    if (red != blockRed && !block.empty()) {
      richedit1->AppendRun(block, ListFont(blockRed ? ui::clRed : ui::clSilver));
      block.clear();
    }
    blockRed = red;
    block += lines[static_cast<std::size_t>(i)] + "\n";
  }
  if (!block.empty()) richedit1->AppendRun(block, ListFont(blockRed ? ui::clRed : ui::clSilver));
}

void TForm22::WriteTicketLine(int k, const std::string& line, int numbers) {
  const auto texts = tickets::SplitTicketLine(line, numbers);
  for (int p = 0; p < tickets::kTicketPositions; ++p) {
    // A position for which the split gives no text keeps what its field already shows.
    if (texts[static_cast<std::size_t>(p)]) tickets_[k - 1][p]->SetText(*texts[static_cast<std::size_t>(p)]);
  }
}

// The first index counts from 0 and the captions from 1, so first 20 gives "Scheda 21" to "Scheda
// 40". TurnPage reads the last caption back to find the current page, so the number in it must
// stay in step with the page shown.
void TForm22::NumberTickets(int first) {
  for (int k = 1; k <= tickets::kTicketCount; ++k)
    ticketLabels_[k - 1]->Caption = "Scheda " + std::to_string(first + k);
}

void TForm22::ShowPageRange(int first) {
  SetShadowed(Label31, Label30, std::to_string(first + 1) + " - " + std::to_string(first + tickets::kPageSize));
}

void TForm22::BitBtn12Click() { TurnPage(false); }

void TForm22::BitBtn13Click() { TurnPage(true); }

void TForm22::TurnPage(bool forward) {
  const std::vector<std::string> all = richedit1->Lines.Lines();
  // A text that is no number reads as 0, and the clamp keeps the length within the lines present,
  // so the copy below stays in bounds.
  const int length = std::clamp(ui::StrToIntDef(Edit14->Text(), 0), 0, static_cast<int>(all.size()));
  if (length == 0) return;
  if (forward) {
    TicketNumberCount = 0;
    // Counts the filled positions of the first ticket, which must happen before the new page
    // overwrites them. Turning back reuses the stored count.
    for (int p = 0; p < tickets::kTicketPositions; ++p) TicketNumberCount += tickets_[0][p]->Text().empty() ? 0 : 1;
  }
  const tickets::Page page =
      tickets::TurnPage(length, tickets::CaptionNumber(ticketLabels_.back()->Caption),
                        forward ? tickets::PageDirection::Forward : tickets::PageDirection::Back);
  // This copy and the one above are taken before ShowTicketList clears the control they come from.
  const std::vector<std::string> lines(all.begin(), all.begin() + length);
  ShowTicketList(lines, page.first);

  // The list shows the line 37 below the page's first, or its end.
  int caret = 0;
  const int target = page.scrollLine < 0 ? length : page.scrollLine;
  // Each line counts its characters plus two for the line break: three lines of five characters
  // put the caret at 21.
  for (int i = 0; i < target; ++i) caret += static_cast<int>(lines[static_cast<std::size_t>(i)].size()) + 2;
  richedit1->SelStart = caret;
  richedit1->SelLength = 0;

  for (int k = 1; k <= tickets::kTicketCount; ++k) {
    if (page.HasLine(k, length)) {
      WriteTicketLine(k, lines[static_cast<std::size_t>(page.first + k - 1)], TicketNumberCount);
    } else {
      // On a short last page the tickets past the end of the list are emptied, so none keeps
      // numbers from the page before.
      for (ui::Edit* e : tickets_[k - 1]) e->SetText("");
    }
  }
  BitBtn12->Enabled = page.backEnabled;
  BitBtn13->Enabled = page.forwardEnabled;
  NumberTickets(page.first);
  ShowPageRange(page.first);
  // Clicked last, when fields, captions and range text all show the new page, so its handler meets
  // a finished page.
  BitBtn5->Click();
}
