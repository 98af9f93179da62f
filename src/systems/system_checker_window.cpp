// The system checker window: its controls and places, the moves between tickets and the checks.
#include "systems/system_checker_window.h"

#include <string>

#include "app/app.h"
#include "systems/system_check.h"
#include "ui/convert.h"
#include "ui/glyphs.h"
#include "windowkit/busy_animation.h"
#include "windowkit/layout.h"
#include "windowkit/message_box.h"
#include "windowkit/window_parts.h"

namespace {

// Left edge shared by the title, the ticket panel, the results memo and the totals panel, so they
// stay aligned when it changes.
constexpr int kTicketLeft = 226;
constexpr int kListLeft = 604;

// Sets a flag for as long as the guard lives.
class RunningGuard {
 public:
  explicit RunningGuard(bool& flag) : flag_(flag) { flag_ = true; }
  // The destructor also runs when a check throws, so the flag cannot stay set. It writes false and
  // not the earlier value, so two guards on the same flag must not be nested.
  ~RunningGuard() { flag_ = false; }
  RunningGuard(const RunningGuard&) = delete;
  RunningGuard& operator=(const RunningGuard&) = delete;

 private:
  bool& flag_;
};

ui::Font ListFont(bool current) {
  return current ? kit::MakeFont(8, ui::fsBold, ui::clRed) : kit::MakeFont(8, 0, ui::clBlack);
}

// The text follows "Scheda n" directly, hence the leading blanks. kSei leaves the switch for the
// last return, which would also answer for a value outside the enum.
const char* ClassLabel(tickets::WinClass c) {
  switch (c) {
    case tickets::kTre:
      return "  Totale Tre= ";
    case tickets::kQuattro:
      return "  Totale Quattro= ";
    case tickets::kCinque:
      return "  Totale Cinque= ";
    case tickets::kCinquePiu1:
      return "  Totale Cinque+1= ";
    case tickets::kSei:
      break;
  }
  return "  Totale Sei= ";
}

ui::Panel* FramePanel(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int width,
                      int height, ui::Color color) {
  auto* panel = form.Make<ui::Panel>(parent, name, left, top, width, height);
  panel->Color = color;
  panel->BevelOuter = ui::Bevel::Raised;
  panel->BevelInner = ui::Bevel::Lowered;
  return panel;
}

}  // namespace

// ui::Form is the first base, so it is already constructed when DrawBrowserPanel receives *this.
TForm46::TForm46(App& app) : ui::Form(app.ctx, "TForm46", "Form46"), DrawBrowserPanel(app, *this), app_(app) {
  Caption = "Form46";
  SetBounds(0, 0, 772, 629);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;
  OnShow = [this] { FormShow(); };
  BuildLayout();
  BuildResults();
}

void TForm46::BuildLayout() {
  DrawBrowserPanel::Names names;
  names.contestFields = false;
  names.searchErrorEnds = true;
  // The callback goes through BitBtn5, so a call from the draw browser checks the shown ticket
  // again. The lambda reads the BitBtn5 member when it runs; the button is created further down,
  // so it must not be called while the layout is being built.
  BuildDrawBrowser(
      this, 8, 8, [this] { BitBtn5->Click(); }, names);
  for (ui::Edit* e : ViewerNumbers()) e->SetText("22");

  // Title.
  auto* titlePanel = FramePanel(*this, this, "Panel1", kTicketLeft, 8, 370, 40, ui::clBtnFace);
  auto title = MakeShadowedCaption(*this, titlePanel, "Label1", "Label2", "Controlla le Schede del Tuo Sistema", 6, 10,
                                   318, 12, ui::clNavy);
  for (ui::Label* l : {title.first, title.second}) l->Font.Style = ui::fsBold | ui::fsItalic;
  BitBtn7 = kit::MakeHelpButton(*this, titlePanel, "BitBtn7", 336, 7);
  BitBtn7->OnClick = [this] { BitBtn7Click(); };

  // The shown ticket.
  auto* ticketPanel = FramePanel(*this, this, "Panel2", kTicketLeft, 54, 370, 150, ui::clBtnFace);
  std::tie(Label43, Label23) =
      MakeShadowedCaption(*this, ticketPanel, "Label43", "Label23", "Scheda 1", 6, 4, 356, 20, ui::clNavy);
  for (ui::Label* l : {Label43, Label23}) {
    l->Font.Name = "Magneto";
    l->Font.Style = ui::fsBold;
  }
  const char* ticketNames[] = {"n1", "n2", "n3", "n4", "n5", "n6"};
  std::array<ui::Edit*, 6> edits{};
  // Boxes 52 wide at a pitch of 58: the sixth starts at 13 + 5 * 58 = 303 and ends at 355, inside
  // the panel's 370. The texts 11 to 66 stand only until a ticket is written.
  for (int i = 0; i < 6; ++i) {
    ui::Edit* e = Make<ui::Edit>(ticketPanel, ticketNames[i], 13 + i * 58, 44, 52, 40);
    e->Font = ui::Font{"Arial", 20, ui::clBlue, ui::fsBold};
    e->Alignment = ui::Alignment::Center;
    e->SetText(std::to_string(11 * (i + 1)));
    edits[static_cast<std::size_t>(i)] = e;
  }
  n1 = edits[0];
  n2 = edits[1];
  n3 = edits[2];
  n4 = edits[3];
  n5 = edits[4];
  n6 = edits[5];
  SpeedButton2 = Make<ui::SpeedButton>(ticketPanel, "SpeedButton2", 13, 98, 40, 30);
  SpeedButton2->Glyph = ui::glyph::kPrevious;
  kit::SetHint(*SpeedButton2, "Spostati alla Schedina Precedente");
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
  SpeedButton1 = Make<ui::SpeedButton>(ticketPanel, "SpeedButton1", 59, 98, 40, 30);
  SpeedButton1->Glyph = ui::glyph::kNext;
  kit::SetHint(*SpeedButton1, "Spostati alla Schedina Successiva");
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  kit::MakeLabel(*this, ticketPanel, "Label5", 150, 106, "Visualizza Scheda", kit::MakeFont(8, ui::fsBold));
  Edit1 = Make<ui::Edit>(ticketPanel, "Edit1", 262, 102, 60, 21);
  // Set before OnChange is attached: Edit1Change reads the count from Edit14, which does not exist
  // yet at this point.
  Edit1->SetText("1");
  Edit1->OnChange = [this] { Edit1Change(); };

  // The results of the shown ticket.
  std::tie(Label3, Label4) = MakeShadowedCaption(*this, this, "Label3", "Label4", "I Risultati Ottenuti dalla Scheda 1",
                                                 kTicketLeft, 212, 370, 9, ui::clMaroon);
  memo1 = Make<ui::RichEdit>(this, "memo1", kTicketLeft, 232, 370, 112);
  memo1->PlainText = false;
  memo1->ReadOnly = true;
  // Never shown: it shares its place with memo1 and serves as the common entry to BitBtn5Click for
  // the draw browser, the moves between tickets and the full run.
  BitBtn5 = kit::MakeBitBtn(*this, this, "BitBtn5", kTicketLeft, 232, 80, 25, "Calcola");
  BitBtn5->Visible = false;
  BitBtn5->OnClick = [this] { BitBtn5Click(); };

  // The ticket list and its count.
  kit::MakeLabel(*this, this, "Label6", kListLeft, 14, "Totale Schede", kit::MakeFont(8, ui::fsBold, ui::clNavy));
  Edit14 = Make<ui::Edit>(this, "Edit14", kListLeft + 92, 10, 64, 21);
  Edit14->ReadOnly = true;
  // TicketCount parses this text, so it must hold a number from the start.
  Edit14->SetText("0");
  richedit1 = Make<ui::RichEdit>(this, "richedit1", kListLeft, 38, 156, 306);
  richedit1->PlainText = false;
  richedit1->ReadOnly = true;
  richedit1->ScrollBars = true;
  richedit1->WordWrap = false;

  Edit11 = Make<ui::Edit>(this, "Edit11", kListLeft, 38, 40, 21);
  Edit17 = Make<ui::Edit>(this, "Edit17", kListLeft, 38, 120, 21);
  for (ui::Edit* e : {Edit11, Edit17}) e->Visible = false;

  // Costs.
  auto* costPanel = FramePanel(*this, this, "Panel5", 8, 280, 209, 136, ui::clBtnFace);
  MakeShadowedCaption(*this, costPanel, "Label44", "Label45", "Gestione Spese", 4, 4, 200, 10, ui::clMaroon);
  kit::MakeFixedLabel(*this, costPanel, "Label48", 4, 28, 200, kit::CaptionHeight(), "Spesa x 1 Scheda",
                      kit::MakeFont(8, ui::fsBold), ui::Alignment::Center);
  std::tie(Label49, Label47) =
      MakeShadowedCaption(*this, costPanel, "Label49", "Label47", "0.50 €", 4, 44, 200, 12, ui::clGreen);
  kit::MakeFixedLabel(*this, costPanel, "Label50", 4, 76, 200, kit::CaptionHeight(), "Spesa dell'Intero Sistema",
                      kit::MakeFont(8, ui::fsBold), ui::Alignment::Center);
  std::tie(Label51, Label53) =
      MakeShadowedCaption(*this, costPanel, "Label51", "Label53", "xxxx €", 4, 94, 200, 12, ui::clGreen);

  auto* picture = Make<ui::Image>(this, "Image16", 8, 424, 209, 196);
  picture->Picture = "CONTROLLO SISTEMI";
  picture->Stretch = true;
}

// One table row makes both the total and the ticket list of a win class. The row's position
// decides the place on screen, while r.c is the index into classTotals_ and classLists_, so the
// display order can change without touching the code that counts.
void TForm46::BuildResults() {
  auto* panel = FramePanel(*this, this, "Panel3", kTicketLeft, 352, 534, 268, ui::clBtnFace);
  MakeShadowedCaption(*this, panel, "Label7", "Label8", "Controlla Tutte le Schede del Sistema", 6, 6, 520, 11,
                      ui::clNavy);
  auto* black = Make<ui::Panel>(panel, "Panel4", 8, 34, 518, 96);
  black->Color = ui::clBlack;
  black->BevelOuter = ui::Bevel::Lowered;
  struct Row {
    tickets::WinClass c;
    const char* total;
    const char* caption;
    ui::Color color;
    const char* list;
    const char* listCaption;
  };
  const Row rows[] = {
      {tickets::kTre, "totterni", "Tot Tre:", ui::clRed, "ComboBox3", "Schede con Tre"},
      {tickets::kQuattro, "totquaterne", "Tot Quattro:", ui::clLime, "ComboBox4", "Schede con Quat"},
      {tickets::kCinque, "totcinquine", "Tot Cinque:", ui::clYellow, "ComboBox5", "Schede con Cinq"},
      {tickets::kCinquePiu1, "totcinquinepiu", "Tot Cinque+1:", ui::clFuchsia, "ComboBox1", "Schede con Cinq+1"},
      {tickets::kSei, "totambi", "Tot Sei:", ui::clAqua, "ComboBox2", "Schede con Sei"},
  };
  const int column = 102;
  // The loop is bounded by kWinClassCount and not by the table, so a new win class needs its own
  // row here.
  for (int i = 0; i < tickets::kWinClassCount; ++i) {
    const Row& r = rows[i];
    const int left = 6 + i * column;
    kit::MakeFixedLabel(*this, black, std::string("Label") + std::to_string(20 + i), left, 8, column - 8,
                        kit::CaptionHeight(9), r.caption, kit::MakeFont(9, ui::fsBold, r.color), ui::Alignment::Center);
    ui::Label* total = kit::MakeFixedLabel(*this, black, r.total, left, 34, column - 8, kit::CaptionHeight(16), "0",
                                           kit::MakeFont(16, ui::fsBold, r.color), ui::Alignment::Center);
    classTotals_[r.c] = total;
    auto* list = Make<ui::ComboBox>(panel, r.list, 8 + i * 104, 142, 98, 21);
    // All the lists share one handler; the captured pointer tells it which list was changed.
    list->OnChange = [this, list] { ClassListChange(*list); };
    kit::MakeFixedLabel(*this, panel, std::string("Label") + std::to_string(30 + i), 8 + i * 104, 168, 98,
                        kit::CaptionHeight(), r.listCaption, kit::MakeFont(8, ui::fsBold), ui::Alignment::Center);
    classLists_[r.c] = list;
  }
  // The named members point to the same controls as the arrays; the methods of this file work
  // through the arrays only.
  totterni = classTotals_[tickets::kTre];
  totquaterne = classTotals_[tickets::kQuattro];
  totcinquine = classTotals_[tickets::kCinque];
  totcinquinepiu = classTotals_[tickets::kCinquePiu1];
  totambi = classTotals_[tickets::kSei];
  ComboBox3 = classLists_[tickets::kTre];
  ComboBox4 = classLists_[tickets::kQuattro];
  ComboBox5 = classLists_[tickets::kCinque];
  ComboBox1 = classLists_[tickets::kCinquePiu1];
  ComboBox2 = classLists_[tickets::kSei];

  BitBtn9 = kit::MakeBitBtn(*this, panel, "BitBtn9", 8, 200, 240, 34, "Controlla Tutte le Schede");
  BitBtn9->Kind = ui::BitBtnKind::All;
  BitBtn9->Font.Style = ui::fsBold;
  BitBtn9->OnClick = [this] { BitBtn9Click(); };
  Animate1 = Make<ui::Animate>(panel, "Animate1", 262, 196, 80, 50);
  Animate1->Clip = "FindFile";
  Animate1->Visible = false;
}

// The count lives only in the text of Edit14, so whoever replaces the ticket list must write that
// box too. A text that is not a number throws ui::ConvertError.
int TForm46::TicketCount() const { return ui::StrToInt(Edit14->Text()); }

// The function is kept and called again at later reloads, so whatever it captures must live as
// long as it can be called from here. An empty function is allowed and gives an empty list.
void TForm46::SetTicketSource(int code, std::function<std::vector<std::string>()> lines) {
  SystemCheckSource = code;
  sourceLines_ = std::move(lines);
}

// Goes back to the first ticket without writing it into the boxes. The cost is worked out from
// Edit14, so the count has to be there before the window is shown.
void TForm46::FormShow() {
  CurrentSystemTicket = 0;
  AllSystemTicketsRunning = false;
  ShowSystemCheckCost();
}

// The price is set again at each call, so another value put into SystemTicketCost does not last.
// With 12 tickets the system costs 12 * 0.5 = 6.
void TForm46::ShowSystemCheckCost() {
  SystemTicketCost = 0.5;
  SystemCheckCost = TicketCount() * SystemTicketCost;
  SetShadowed(Label51, Label53, ui::FloatToStr(SystemCheckCost, true) + " €");
}

void TForm46::WriteTicketList(const std::vector<std::string>& lines, int current) {
  richedit1->Lines.Clear();
  // Lines of one type go in together.
  std::string block;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    if (i == current) {
      // The black lines gathered so far must go in before the red one, or the order of the list
      // would change. For current 0 there are none.
      if (!block.empty()) richedit1->AppendRun(block, ListFont(false));
      richedit1->AppendRun(lines[static_cast<std::size_t>(i)] + "\n", ListFont(true));
      block.clear();
      continue;
    }
    block += lines[static_cast<std::size_t>(i)] + "\n";
  }
  if (!block.empty()) richedit1->AppendRun(block, ListFont(false));
}

void TForm46::WriteTicket(const std::string& line, int width) {
  Edit17->SetText(line);
  const std::array<ui::Edit*, 6> edits = TicketEdits();
  for (int p = 0; p < 6; ++p) {
    // Positions from `width` on get "0", which the other methods read as "no number here". For
    // width 4, n5 and n6 become "0" whatever the line holds.
    edits[static_cast<std::size_t>(p)]->SetText(p < width ? syscheck::LinePiece(line, p) : "0");
  }
}

// Clears the counters together with what shows them. The text of each list is emptied as well,
// since the full run leaves "Seleziona Scheda" in it.
void TForm46::ClearSystemTotals() {
  SystemClassTotals = {};
  for (int c = 0; c < tickets::kWinClassCount; ++c) {
    classTotals_[c]->Caption = "0";
    classLists_[c]->Items.Clear();
    classLists_[c]->SetText("");
  }
}

// Brings the list, the caret, the six boxes and the "Scheda n" caption into line with
// CurrentSystemTicket, which the caller sets first. It checks nothing itself: BitBtn5Click
// afterwards reads the boxes written here.
void TForm46::ReloadSystemTickets() {
  const int count = TicketCount();
  // During the full run the list stays as it is and each ticket is read from richedit1, which
  // saves asking the source and rewriting the list once per ticket.
  if (!AllSystemTicketsRunning) {
    // Calling an empty std::function would throw, so a missing source counts as an empty list.
    const std::vector<std::string> source = sourceLines_ ? sourceLines_() : std::vector<std::string>{};
    WriteTicketList(syscheck::FirstLines(source, count), CurrentSystemTicket);
  }
  // The caret goes to the start of the current ticket's line, which brings it into view.
  const std::vector<std::string>& lines = richedit1->Lines.Lines();
  int caret = 0;
  for (int i = 0; i < CurrentSystemTicket && i < static_cast<int>(lines.size()); ++i) {
    // Each line before the current one counts its length plus two for its break. With lines of 17
    // characters, index 2 gives 2 * 19 = 38.
    caret += static_cast<int>(lines[static_cast<std::size_t>(i)].size()) + 2;
  }
  richedit1->SelStart = caret;
  richedit1->SelLength = 0;

  // The width comes from the boxes as the previous ticket left them, so the first ticket of a new
  // system must be written with its own width before this runs. The tests go from n6 down to n4
  // because the last match wins: with n5 and n6 both "0", width becomes 5 and then 4.
  int width = 6;
  if (n6->Text() == "0") width = 5;
  if (n5->Text() == "0") width = 4;
  if (n4->Text() == "0") width = 3;
  // A ticket beyond the end of the list is written from an empty line instead of reading outside
  // the vector.
  const bool inList = CurrentSystemTicket >= 0 && CurrentSystemTicket < static_cast<int>(lines.size());
  WriteTicket(inList ? lines[static_cast<std::size_t>(CurrentSystemTicket)] : std::string(), width);
  SetShadowed(Label43, Label23, "Scheda " + ui::IntToStr(CurrentSystemTicket + 1));
}

void TForm46::ResetSystemCheckColours() {
  for (ui::Edit* e : TicketEdits()) e->Color = ui::clWindow;
  for (ui::Edit* e : ViewerNumbers()) e->Color = ui::clWindow;
}

// Colours both sides of a match: drawn numbers red and their ticket boxes yellow, the Jolly and
// its ticket boxes fuchsia. It starts from cleared colours, so marks of an earlier ticket or draw
// do not remain.
void TForm46::MarkSystemTicketHits() {
  ResetSystemCheckColours();
  const std::array<ui::Edit*, 7> draw = ViewerNumbers();
  const std::array<ui::Edit*, 6> ticket = TicketEdits();
  for (ui::Edit* e : ticket) {
    if (e->Text() == "0") continue;
    const int marked = ui::StrToInt(e->Text());
    // The viewer's texts are compared as strings, so the ticket's number is rewritten without its
    // leading zero: "05" becomes 5 and then "5".
    const std::string text = ui::IntToStr(marked);
    bool drawn = false;
    for (int box = 0; box < tickets::kJollyBox; ++box) {
      if (draw[static_cast<std::size_t>(box)]->Text() != text) continue;
      draw[static_cast<std::size_t>(box)]->Color = ui::clRed;
      drawn = true;
    }
    const bool jolly = draw[tickets::kJollyBox]->Text() == text;
    if (jolly) draw[tickets::kJollyBox]->Color = ui::clFuchsia;
    if (!drawn && !jolly) continue;
    // Compares values and not positions, so a number that stands twice in the ticket is coloured
    // in both boxes. Fuchsia wins over yellow when the number also matches the Jolly.
    for (ui::Edit* other : ticket) {
      int value = 0;
      if (!ui::TryStrToInt(other->Text(), value) || value != marked) continue;
      other->Color = jolly ? ui::clFuchsia : ui::clYellow;
    }
  }
}

// Checks the ticket in n1..n6 against the draw in the viewer, leaves the result in
// SystemTicketClassCounts and writes one line per win class into memo1.
void TForm46::BitBtn5Click() {
  ResetSystemCheckColours();
  memo1->Lines.Clear();
  // BitBtn9Click adds these counts up ticket by ticket, so they must start from zero here, or each
  // ticket would bring in the wins of those before it.
  SystemTicketClassCounts = {};
  const std::array<ui::Edit*, 6> ticket = TicketEdits();
  for (ui::Edit* e : ticket) {
    // An empty box would make StrToInt throw; "0" also marks it as unused for the width below.
    if (e->Text().empty()) e->SetText("0");
  }
  // Here the tests go upwards, so the highest box in use decides: "47", "0", "0" in n4..n6 gives
  // 4. The first three boxes are always taken.
  int width = 3;
  if (n4->Text() != "0") width = 4;
  if (n5->Text() != "0") width = 5;
  if (n6->Text() != "0") width = 6;
  std::vector<int> numbers;
  for (int p = 0; p < width; ++p) numbers.push_back(ui::StrToInt(ticket[static_cast<std::size_t>(p)]->Text()));

  std::array<std::string, 7> drawTexts;
  const std::array<ui::Edit*, 7> draw = ViewerNumbers();
  for (std::size_t i = 0; i < draw.size(); ++i) drawTexts[i] = draw[i]->Text();
  const tickets::ClassCounts add = syscheck::SystemTicketClasses(syscheck::CountTicketHits(numbers, drawTexts));
  for (int c = 0; c < tickets::kWinClassCount; ++c) SystemTicketClassCounts[c] += add[c];

  const std::string ticketName = "Scheda " + ui::IntToStr(CurrentSystemTicket + 1);
  for (const tickets::WinClass c : tickets::kReportOrder) {
    memo1->AppendRun("\n" + ticketName + ClassLabel(c), kit::MakeFont(8, 0, ui::clBlack));
    memo1->AppendRun(ui::IntToStr(SystemTicketClassCounts[c]), kit::MakeFont(8, ui::fsBold, ui::Rgb(0, 128, 0)));
  }
  memo1->AppendRun("\n", kit::MakeFont(8, 0, ui::clBlack));
  // Skipped during the full run, where the next ticket would replace the colours at once;
  // BitBtn9Click has ticket 1 marked when it has finished.
  if (!AllSystemTicketsRunning) MarkSystemTicketHits();
}

// The reload comes first because marking and checking both read the boxes it fills.
// CurrentSystemTicket must already hold the new ticket.
void TForm46::ShowCurrentTicket() {
  ReloadSystemTickets();
  if (!AllSystemTicketsRunning) MarkSystemTicketHits();
  BitBtn5->Click();
  SetShadowed(Label3, Label4, "I Risultati Ottenuti dalla Scheda " + ui::IntToStr(CurrentSystemTicket + 1));
}

void TForm46::SpeedButton1Click() {
  // The index counts from 0, so with 12 tickets the message comes at index 11. With a count of 0
  // it comes at once and the index does not move.
  if (CurrentSystemTicket + 1 >= TicketCount()) {
    ShowMessage(app_, "Ultima Scheda Già Raggiunta");
    return;
  }
  ++CurrentSystemTicket;
  ShowCurrentTicket();
}

void TForm46::SpeedButton2Click() {
  if (CurrentSystemTicket - 1 < 0) {
    ShowMessage(app_, "Prima Scheda Già Raggiunta");
    return;
  }
  --CurrentSystemTicket;
  ShowCurrentTicket();
}

// The box counts from 1 and the index from 0: "3" shows index 2, while "0" gives -1 and is
// refused.
void TForm46::Edit1Change() {
  const int old = CurrentSystemTicket;
  // Compared with the count as a wide integer before it is narrowed to int, so a long typed number
  // is refused instead of wrapping round to an existing ticket.
  const long long wanted = ui::StrToWideInt(Edit1->Text()) - 1;
  const int count = TicketCount();
  if (wanted >= 0 && wanted < count) {
    CurrentSystemTicket = static_cast<int>(wanted);
    ShowCurrentTicket();
    return;
  }
  ShowMessage(app_, "Questa Scheda Non Esiste");
  // Writing the shown ticket's number back shows it again; with no ticket at all there is none.
  if (old >= 0 && old < count) Edit1->SetText(ui::IntToStr(old + 1));
  CurrentSystemTicket = old;
}

void TForm46::ClassListChange(const ui::ComboBox& list) {
  // The arrows leave Edit1 as it was: a choice of the ticket it names still shows that ticket.
  if (Edit1->Text() == list.Text()) {
    Edit1Change();
    return;
  }
  // Raises OnChange of Edit1, so Edit1Change tests the chosen text and shows the ticket just as
  // for a typed number.
  Edit1->SetText(list.Text());
}

// Passes each ticket through the same boxes and the same check as a single ticket, adding its
// counts to the totals and its number to the lists of the classes it won.
void TForm46::BitBtn9Click() {
  {
    BusyAnimation busy(*Animate1);
    // The flag must fall at the end of this inner block, before ticket 1 is shown below; otherwise
    // the list would not be rebuilt nor the hits coloured.
    RunningGuard running(AllSystemTicketsRunning);
    SystemClassTotals = {};
    SystemTicketClassCounts = {};
    for (ui::ComboBox* list : classLists_) list->Items.Clear();
    const int count = TicketCount();
    for (int i = 0; i < count; ++i) {
      CurrentSystemTicket = i;
      ReloadSystemTickets();
      // Runs BitBtn5Click, which replaces SystemTicketClassCounts with those of ticket i; the loop
      // below depends on that.
      BitBtn5->Click();
      for (const tickets::WinClass c :
           {tickets::kSei, tickets::kTre, tickets::kQuattro, tickets::kCinque, tickets::kCinquePiu1}) {
        if (SystemTicketClassCounts[c] == 0) continue;
        // The total adds wins while the list names tickets: if ticket 4 has two wins of a class,
        // the total rises by 2 and "4" is entered once. A ticket with wins in several classes
        // appears in several lists.
        SystemClassTotals[c] += SystemTicketClassCounts[c];
        classLists_[c]->Items.Add(ui::IntToStr(i + 1));
        classLists_[c]->SetText("Seleziona Scheda");
      }
    }
    for (int c = 0; c < tickets::kWinClassCount; ++c) classTotals_[c]->Caption = ui::IntToStr(SystemClassTotals[c]);
  }
  // Ticket 1 again, its list rebuilt from the source and its hits coloured.
  CurrentSystemTicket = 0;
  // Writing "1" over "1" would not count as a change, so the ticket is shown directly; any other
  // text is replaced and Edit1Change does the showing.
  if (Edit1->Text() == "1") {
    ShowCurrentTicket();
  } else {
    Edit1->SetText("1");
  }
}

void TForm46::BitBtn7Click() {
  ShowMessage(app_,
              "In questa pagina ti vengono mostrate tutte le schede del tuo sistema, potrai controllare i risultati di "
              "ogni scheda (spostandoti tra le varie schede con le apposite frecce), o anche ottenere il totale dei "
              "risultati di tutte le schede del sistema tramite il pulsante \"Controlla Tutte le Schede\".");
}
