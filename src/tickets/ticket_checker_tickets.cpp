// The ticket checker's tickets: their change handling, clearing, the check against the shown draw
// and its result text.
#include <string>

#include "app/app.h"
#include "tickets/ticket_checker_window.h"
#include "ui/convert.h"
#include "windowkit/message_box.h"
#include "windowkit/window_parts.h"

namespace {

// Keeps the twenty tickets and the buttons, labels and counts that depend on them in step, and
// checks the tickets against the draw in the viewer. A change in a ticket edit goes through
// TicketChange, which works everything out again from the present texts. "Calcola" turns the texts
// into a tickets::Tickets value, passes it with the draw boxes to tickets::CheckDraw, then paints
// the marks that come back and stores the counts in DrawClassCounts. The result writers for one
// draw and for a range share the class lines and differ in heading and in the counts they pass.
constexpr const char* kHelp =
    "Compila da 1 a 20 schede con 6 numeri ognuna e clicca il pulsante 'Calcola'.  Ti verranno segnalati quanti tre, "
    "quattro, cinque o sei hai realizzato nell'estrazione visualizzata a sinistra.  I numeri sortiti verranno "
    "evidenziati in rosso a sinistra e in giallo a destra, mentre se otterrai dei tre o risultati maggiori verranno "
    "mostrati in verde.  Inoltre spostandoti nelle varie estrazioni ti verranno mostrati i risultati che quelle schede "
    "hanno dato nelle relative estrazioni visualizzate. Col pannello in basso \"Controlla in Più Estrazioni\" potrai "
    "controllare i risultati delle 20 schede in un intervallo di estrazioni da te prescelto. Col pulsante \"Calcola "
    "Vincite\" potrai scoprire velocemente quali vincite hanno ottenuto le 20 schede. Inoltre potrai salvare le schede "
    "inserite per poi riaprirle in un secondo momento. Se stai controllando le schede di un sistema, tramite le frecce "
    "in basso potrai spostarti tra le varie schede, visualizzandone 20 alla volta.";

// Mark::None leaves the switch and gets the ordinary window colour, the same one
// ResetTicketColours sets.
ui::Color ColourOf(tickets::Mark mark) {
  switch (mark) {
    case tickets::Mark::Red:
      return ui::clRed;
    case tickets::Mark::Fuchsia:
      return ui::clFuchsia;
    case tickets::Mark::Yellow:
      return ui::clYellow;
    case tickets::Mark::Lime:
      return ui::clLime;
    case tickets::Mark::None:
      break;
  }
  return ui::clWindow;
}

}  // namespace

// k counts from 1. UpdateTicketLabel must run before UpdateFilledCount, which counts yellow labels
// and would otherwise see the old colour of this ticket.
void TForm22::TicketChange(int k) {
  UpdateFileButtons();
  UpdateCheckButtons();
  UpdateTicketLabel(k);
  UpdateFilledCount();
}

// Looks at the first five positions only, so a ticket holding just a sixth number does not enable
// saving, printing or the file name.
void TForm22::UpdateFileButtons() {
  bool any = false;
  for (const auto& ticket : tickets_) {
    for (int p = 0; p < 5 && !any; ++p) any = !ticket[p]->Text().empty();
  }
  BitBtn10->Enabled = any;
  BitBtn6->Enabled = any;
  Edit2->Enabled = any;
}

// Looks at all 120 edits, sixth positions included, so a lone sixth number enables "Calcola" and
// "Vai!" while the file buttons stay disabled.
void TForm22::UpdateCheckButtons() {
  bool any = false;
  for (const ui::Edit* e : TicketEditsInOrder()) {
    if (!e->Text().empty()) {
      any = true;
      break;
    }
  }
  BitBtn5->Enabled = any;
  BitBtn11->Enabled = any;
}

// The label colour is also state: yellow marks a ticket with a text in positions 1 to 5, and
// UpdateFilledCount relies on it.
void TForm22::UpdateTicketLabel(int k) {
  bool filled = false;
  for (int p = 0; p < 5; ++p) filled = filled || !tickets_[k - 1][p]->Text().empty();
  ticketLabels_[k - 1]->Font.Color = filled ? ui::clYellow : ui::clWhite;
}

// Counts afresh from the label colours instead of adjusting a running number. Three yellow labels
// give "Schede Compilate: 3" and "Stampa le 3 Schede".
void TForm22::UpdateFilledCount() {
  FilledTicketCount = 0;
  for (const ui::Label* label : ticketLabels_) FilledTicketCount += label->Font.Color == ui::clYellow ? 1 : 0;
  const std::string n = std::to_string(FilledTicketCount);
  SetShadowed(Label1, Label2, "Schede Compilate: " + n);
  SetShadowed(Label53, Label52, "Stampa le " + n + " Schede");
}

void TForm22::ClearAllTickets() {
  for (ui::Edit* e : TicketEditsInOrder()) e->SetText("");
}

void TForm22::ResetTicketColours() {
  for (ui::Edit* e : TicketEditsInOrder()) e->Color = ui::clWindow;
  for (ui::Edit* e : ViewerNumbers()) e->Color = ui::clWindow;
}

void TForm22::ClearRangeLists() {
  for (const tickets::WinClass c :
       {tickets::kSei, tickets::kTre, tickets::kQuattro, tickets::kCinque, tickets::kCinquePiu1}) {
    classLists_[c]->Items.Clear();
    classLists_[c]->SetText("");
  }
}

// Each pair of pictures shares one place on the result panel, so one of the two must be hidden
// whenever the other is shown.
void TForm22::ShowWinPictures(bool win) {
  Image1->Visible = win;
  Image2->Visible = !win;
  Image3->Visible = win;
  Image4->Visible = !win;
}

// Emptying the edits brings buttons, label colours and filled count back through TicketChange.
// NumberTickets(0) is needed as well, because after paging the labels may carry later list
// positions.
void TForm22::BitBtn8Click() {
  ClearAllTickets();
  ShowWinPictures(false);
  memo1->Lines.Clear();
  ClearRangeLists();
  ResetTicketColours();
  ResetTicketList();
  NumberTickets(0);
  Caption = kCaption;
}

// The help is a plain box: its text, an OK button and no icon.
void TForm22::BitBtn7Click() { ShowMessage(app_, kHelp); }

tickets::Tickets TForm22::ReadTickets() const {
  tickets::Tickets out{};
  for (int k = 0; k < tickets::kTicketCount; ++k) {
    for (int p = 0; p < tickets::kTicketPositions; ++p) {
      const std::string& text = tickets_[k][p]->Text();
      // An empty position, and one holding just "0", take no part in the check.
      if (text.empty() || text == "0") continue;
      tickets::TicketEntry& e = out[k][p];
      e.present = true;
      // A text that is no number throws here, so the caller gets no partly read tickets.
      e.value = ui::StrToInt(text);
      // PlainNumber also reads the draw boxes; this flag records whether it accepts the ticket's
      // text too.
      e.plain = tickets::PlainNumber(text).has_value();
    }
  }
  return out;
}

// Pictures, colours, result text and counts are reset before the tickets are read, so a conversion
// error leaves no earlier result on view.
void TForm22::BitBtn5Click() {
  ShowWinPictures(false);
  ResetTicketColours();
  memo1->Lines.Clear();
  DrawClassCounts = {};
  // Every ticket is read before any edit is written, so a text that is no number changes nothing.
  const tickets::Tickets tickets = ReadTickets();
  // Blanking a "0" cannot alter the check, since ReadTickets has already skipped it. The change
  // handling does run, so a ticket holding only zeros loses its yellow label and leaves the filled
  // count.
  for (ui::Edit* e : TicketEditsInOrder()) {
    if (e->Text() == "0") e->SetText("");
  }

  tickets::DrawBoxes boxes;
  const auto numbers = ViewerNumbers();
  for (int j = 0; j < tickets::kDrawBoxes; ++j) boxes[j] = tickets::PlainNumber(numbers[j]->Text());
  const tickets::DrawCheck check = tickets::CheckDraw(tickets, boxes);
  for (int j = 0; j < tickets::kDrawBoxes; ++j) numbers[j]->Color = ColourOf(check.boxMarks[j]);
  for (int k = 0; k < tickets::kTicketCount; ++k) {
    for (int p = 0; p < tickets::kTicketPositions; ++p) tickets_[k][p]->Color = ColourOf(check.ticketMarks[k][p]);
  }
  // Must be stored before WriteDrawResult, which takes its counts from this member.
  DrawClassCounts = check.counts;
  ShowWinPictures(check.win);
  WriteDrawResult();
}

namespace {

// Starts from a copy of the box's own font, so whatever is not set here, such as the font name,
// follows the box.
ui::Font ResultFont(const ui::RichEdit& box, ui::Color colour) {
  ui::Font font = box.Font;
  font.Size = 8;
  font.Style = ui::fsBold;
  font.Color = colour;
  return font;
}

// The five class lines: "Totale ", the class, "= " and the count, green when it is not 0.
void WriteClassLines(ui::RichEdit& box, const tickets::ClassCounts& counts) {
  const ui::Color green = ui::Rgb(0, 128, 0);
  for (const tickets::WinClass c : tickets::kReportOrder) {
    const ui::Color countColour = counts[c] != 0 ? green : ui::clRed;
    box.AppendRun("Totale ", ResultFont(box, ui::clBlack));
    box.AppendRun(tickets::WinClassName(c), ResultFont(box, ui::clBlue));
    box.AppendRun("= ", ResultFont(box, ui::clBlack));
    // Sei gets no line break after its count, so it has to stay last in kReportOrder; a class
    // after it would run on in the same line.
    box.AppendRun(std::to_string(counts[c]) + (c == tickets::kSei ? "" : "\n"), ResultFont(box, countColour));
  }
}

}  // namespace

// The draw number is read from the viewer's caption at the moment of writing, so DrawClassCounts
// must already belong to that same draw.
void TForm22::WriteDrawResult() {
  memo1->Lines.Clear();
  memo1->AppendRun("Risultati Ottenuti alla Estrazione ", ResultFont(*memo1, ui::clBlack));
  memo1->AppendRun(tot->Caption + "\n", ResultFont(*memo1, ui::clRed));
  memo1->AppendRun("\n\n", ResultFont(*memo1, ui::clBlue));
  WriteClassLines(*memo1, DrawClassCounts);
}

// Both ends of the range are quoted as they stand in the edits now, and RangeClassTotals must be
// complete before the call.
void TForm22::WriteRangeSummary() {
  memo1->Lines.Clear();
  memo1->AppendRun("Risultati Ottenuti dalla Estr. ", ResultFont(*memo1, ui::clBlack));
  memo1->AppendRun(Edit1->Text() + "\n", ResultFont(*memo1, ui::clRed));
  memo1->AppendRun("alla Estr. ", ResultFont(*memo1, ui::clBlack));
  memo1->AppendRun(Edit3->Text() + "\n", ResultFont(*memo1, ui::clRed));
  memo1->AppendRun("\n", ResultFont(*memo1, ui::clBlack));
  WriteClassLines(*memo1, RangeClassTotals);
}
