// The ticket checker window: its controls and their places.
#include "tickets/ticket_checker_window.h"

#include <string>

#include "app/app.h"
#include "windowkit/layout.h"
#include "windowkit/window_parts.h"

namespace {

// Creates the window's controls, places them and ties their events to the handlers. The
// constructor runs BuildLayout first, then ResetTicketList, which needs the finished controls, and
// last registers the window as the owner of ticket documents, so that a written-back file arrives
// at ReceiveTicketFile. Tickets, their labels and the lists of draws are kept in arrays for the
// code that walks through them; the five lists are reachable through named members too. Two
// readers at the end give the ticket edits in walking order and the ticket texts grouped by
// ticket.
constexpr int kTicketTop = 66;
// The controls of a row are 24 high, which leaves 8 between one ticket and the next.
constexpr int kTicketRow = 32;
constexpr int kTicketLeft = 223;
// A ticket is 58 + 6 * 25 = 208 wide, so 4 remain between the two columns.
constexpr int kTicketColumn = 212;
constexpr int kTicketLabelWidth = 58;
constexpr int kTicketEditWidth = 25;

ui::Panel* OlivePanel(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int width,
                      int height) {
  auto* panel = form.Make<ui::Panel>(parent, name, left, top, width, height);
  panel->Color = ui::clOlive;
  panel->BevelOuter = ui::Bevel::None;
  panel->BevelInner = ui::Bevel::Lowered;
  return panel;
}

}  // namespace

// ui::Form has to stay the first base class: bases are constructed in declaration order, and
// DrawBrowserPanel is handed this form in its constructor.
TForm22::TForm22(App& app) : ui::Form(app.ctx, "TForm22", "Form22"), DrawBrowserPanel(app, *this), app_(app) {
  Caption = kCaption;
  SetBounds(0, 0, 799, 756);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;
  OnShow = [this] { FormShow(); };
  BuildLayout();
  ResetTicketList();

  DocumentOwner owner;
  owner.window = this;
  // The stored function keeps this window's address, so the window must live as long as the entry
  // can be called. The second argument is not used.
  owner.write = [this](const DocumentLines& lines, const std::string&) { ReceiveTicketFile(lines.All()); };
  app.state.documents.owners[DocumentKind::Tickets] = owner;
}

void TForm22::BuildLayout() {
  // The tickets come first, so that the tab order runs through them before anything else.
  for (int k = 1; k <= tickets::kTicketCount; ++k) {
    // Tickets 1 to 10 fill the left column and 11 to 20 the right. Ticket 10 stands at top 66 + 9
    // * 32 = 354; ticket 11 starts again at 66, with left 223 + 212 = 435.
    const int left = kTicketLeft + (k > 10 ? kTicketColumn : 0);
    const int top = kTicketTop + ((k - 1) % 10) * kTicketRow;
    ui::Label* label = Make<ui::Label>(this, "s" + std::to_string(k) + "a", left, top, kTicketLabelWidth - 2, 24);
    label->Caption = "Scheda " + std::to_string(k);
    label->AutoSize = false;
    label->Alignment = ui::Alignment::Center;
    label->ParentColor = false;
    label->Color = ui::clOlive;
    label->Font.Color = ui::clWhite;
    label->Font.Style = ui::fsBold;
    ticketLabels_[k - 1] = label;
    for (int p = 1; p <= tickets::kTicketPositions; ++p) {
      // The first five names run on from ticket to ticket, and the sixth repeats the fifth with an
      // "a": ticket 3 has n11 to n15 and n15a.
      const std::string name = p < 6 ? "n" + std::to_string(5 * k - 5 + p) : "n" + std::to_string(5 * k) + "a";
      // The step between edits equals their width, so they touch. Position 6 of ticket 1 starts at
      // 223 + 58 + 5 * 25 = 406.
      ui::Edit* e =
          Make<ui::Edit>(this, name, left + kTicketLabelWidth + (p - 1) * kTicketEditWidth, top, kTicketEditWidth, 24);
      e->Font.Size = 10;
      e->Font.Style = ui::fsBold;
      e->Font.Color = ui::clBlack;
      e->Alignment = ui::Alignment::Center;
      // k is captured by value, so each edit keeps its own ticket number. The handler uses buttons
      // and captions created further down, so no ticket text may be changed until the layout is
      // complete.
      e->OnChange = [this, k] { TicketChange(k); };
      tickets_[k - 1][p - 1] = e;
    }
  }

  // The draw panel, with the checker's search button and without the contest fields.
  DrawBrowserPanel::Names names;
  names.refreshButton = "SpeedButton1";
  names.contestFields = false;
  // The function looks up BitBtn5 when it is called, not here. That button is created later in
  // this method, so the function must not run before then.
  BuildDrawBrowser(
      this, 8, 8, [this] { BitBtn5->Click(); }, names);
  // Both members now point at one button: the draw panel keeps it as SpeedButton3, while this
  // window names it SpeedButton1. The handlers below can only be set once the panel has been
  // built.
  SpeedButton1 = SpeedButton3;
  Edit7->OnChange = [this] { SearchChange(); };
  // A search text that is no number ends the list choice, "Aggiorna" or hand-over that wrote it.
  Edit7->ChangeErrorEndsWriter = true;
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  for (ui::Edit* e : ViewerNumbers()) {
    e->SetText("22");
    e->Width = kTicketEditWidth;
  }
  Panel12->Color = ui::clOlive;
  Panel12->BevelOuter = ui::Bevel::None;
  Panel12->BevelInner = ui::Bevel::Lowered;

  auto* banner = Make<ui::Image>(this, "Image16", 8, 280, 209, 130);
  banner->Picture = "CONTROLLO SCHEDE";
  banner->Stretch = true;

  // Files.
  auto* filePanel = OlivePanel(*this, this, "Panel6", 8, 416, 209, 112);
  MakeShadowedCaption(*this, filePanel, "Label37", "Label35", "Gestione delle Schede", 4, 4, 200, 9, ui::clRed);
  BitBtn9 = kit::MakeBitBtn(*this, filePanel, "BitBtn9", 8, 26, 193, 25, "Apri Schede Salvate");
  BitBtn9->OnClick = [this] { BitBtn9Click(); };
  BitBtn10 = kit::MakeBitBtn(*this, filePanel, "BitBtn10", 8, 54, 193, 25, "Salva Schede");
  // Saving, the file name and printing start disabled, matching the empty tickets;
  // UpdateFileButtons switches the three together.
  BitBtn10->Enabled = false;
  BitBtn10->OnClick = [this] { BitBtn10Click(); };
  Edit2 = Make<ui::Edit>(filePanel, "Edit2", 8, 83, 193, 21);
  Edit2->Enabled = false;

  // Printing.
  auto* printPanel = OlivePanel(*this, this, "Panel1", 8, 534, 209, 72);
  // Both labels of the pair are kept because UpdateFilledCount rewrites the caption and its shadow
  // together.
  std::tie(Label53, Label52) =
      MakeShadowedCaption(*this, printPanel, "Label53", "Label52", "Stampa le 0 Schede", 4, 4, 200, 9, ui::clRed);
  BitBtn6 = kit::MakeBitBtn(*this, printPanel, "BitBtn6", 8, 34, 193, 28, "Stampa le Schede");
  BitBtn6->Enabled = false;
  BitBtn6->OnClick = [this] { BitBtn6Click(); };

  // Title.
  auto* titlePanel = OlivePanel(*this, this, "Panel4", kTicketLeft, 8, 420, 52);
  auto title =
      MakeShadowedCaption(*this, titlePanel, "Label62", "Label63", "CONTROLLO SCHEDE", 4, 2, 300, 14, ui::clNavy);
  for (ui::Label* l : {title.first, title.second}) {
    l->Font.Style = ui::fsBold | ui::fsItalic;
    l->Alignment = ui::Alignment::LeftJustify;
  }
  std::tie(Label1, Label2) =
      MakeShadowedCaption(*this, titlePanel, "Label1", "Label2", "Schede Compilate: 0", 4, 32, 200, 8, ui::clRed);
  for (ui::Label* l : {Label1, Label2}) l->Alignment = ui::Alignment::LeftJustify;
  BitBtn7 = kit::MakeHelpButton(*this, titlePanel, "BitBtn7", 388, 14);
  BitBtn7->OnClick = [this] { BitBtn7Click(); };

  // Results.
  auto* resultPanel = OlivePanel(*this, this, "Panel3", kTicketLeft, 384, 420, 222);
  // The results box takes the width its heading line needs; the two commands stand below it.
  memo1 = Make<ui::RichEdit>(resultPanel, "memo1", 8, 6, 268, 172);
  BitBtn5 = kit::MakeBitBtn(*this, resultPanel, "BitBtn5", 8, 184, 130, 30, "Calcola");
  // "Calcola" and "Vai!" start disabled too and follow UpdateCheckButtons.
  BitBtn5->Enabled = false;
  BitBtn5->OnClick = [this] { BitBtn5Click(); };
  BitBtn8 = kit::MakeBitBtn(*this, resultPanel, "BitBtn8", 146, 184, 130, 30, "Pulisci Tutto");
  BitBtn8->Kind = ui::BitBtnKind::Retry;
  BitBtn8->OnClick = [this] { BitBtn8Click(); };
  memo1->PlainText = false;
  memo1->ReadOnly = true;
  memo1->Font.Color = ui::clBlue;
  memo1->Font.Style = ui::fsBold;
  // Image1 and Image2 have the same bounds, as do Image3 and Image4. The starting visibility is
  // what ShowWinPictures(false) sets.
  Image1 = Make<ui::Image>(resultPanel, "Image1", 284, 6, 128, 82);
  Image1->Picture = "gold coins";
  Image1->Visible = false;
  Image2 = Make<ui::Image>(resultPanel, "Image2", 284, 6, 128, 82);
  Image2->Picture = "grey coins";
  // The two pictures of words are drawn as words.
  Image3 = Make<ui::Label>(resultPanel, "Image3", 284, 96, 128, 82);
  Image3->Caption = "Ci Sono\nVincite";
  Image3->Font.Color = ui::clYellow;
  Image3->Visible = false;
  Image4 = Make<ui::Label>(resultPanel, "Image4", 284, 96, 128, 82);
  Image4->Caption = "Non Ci Sono\nVincite";
  Image4->Font.Color = ui::Rgb(255, 160, 200);
  // With a fixed size and the same background, either label covers the same area, so switching
  // between them does not shift the panel.
  for (ui::Label* l : {Image3, Image4}) {
    l->AutoSize = false;
    l->WordWrap = true;
    l->Alignment = ui::Alignment::Center;
    l->ParentColor = false;
    l->Color = ui::Rgb(64, 64, 0);
    l->Font.Size = 14;
    l->Font.Style = ui::fsBold | ui::fsItalic;
  }

  // Range check.
  auto* rangePanel = OlivePanel(*this, this, "Panel7", 8, 614, 635, 134);
  auto rangeTitle = MakeShadowedCaption(*this, rangePanel, "Label3", "Label4", "Controlla in Più Estrazioni", 4, 4, 300,
                                        9, ui::clRed);
  for (ui::Label* l : {rangeTitle.first, rangeTitle.second}) l->Alignment = ui::Alignment::LeftJustify;
  const ui::Font rangeFont = kit::MakeFont(8, ui::fsBold, ui::clWhite);
  auto* fromCaption = kit::MakeLabel(*this, rangePanel, "Label5", 8, 30,
                                     "Controlla i risultati ottenuti dalle 20 schede dalla Estrazione", rangeFont);
  Edit1 = Make<ui::Edit>(rangePanel, "Edit1", 362, 26, 56, 21);
  UpDown1 = Make<ui::UpDown>(rangePanel, "UpDown1", 418, 26, 16, 21);
  auto* toCaption = kit::MakeLabel(*this, rangePanel, "Label6", 440, 30, "alla Estrazione", rangeFont);
  Edit3 = Make<ui::Edit>(rangePanel, "Edit3", 540, 26, 56, 21);
  UpDown2 = Make<ui::UpDown>(rangePanel, "UpDown2", 596, 26, 16, 21);
  for (ui::Label* l : {fromCaption, toCaption}) l->Transparent = true;
  kit::SetHint(*Edit1, "Scrivi l'estrazione di partenza per il controllo delle schede");
  kit::SetHint(*Edit3, "Scrivi l'estrazione di arrivo per il controllo delle schede");
  UpDown1->Associate = Edit1;
  UpDown2->Associate = Edit3;
  Gauge2 = Make<ui::Gauge>(rangePanel, "Gauge2", 8, 54, 476, 18);
  Gauge2->ForeColor = ui::clMaroon;
  Gauge2->BackColor = ui::clGreen;
  BitBtn11 = kit::MakeBitBtn(*this, rangePanel, "BitBtn11", 492, 50, 135, 26, "Vai!");
  BitBtn11->Kind = ui::BitBtnKind::All;
  BitBtn11->Enabled = false;
  BitBtn11->OnClick = [this] { BitBtn11Click(); };

  auto* listPanel = Make<ui::Panel>(rangePanel, "Panel2", 8, 80, 619, 48);
  listPanel->Color = ui::Rgb(112, 105, 80);
  listPanel->BevelOuter = ui::Bevel::Lowered;
  listPanel->BevelInner = ui::Bevel::Lowered;
  struct ListRow {
    tickets::WinClass c;
    const char* name;
    const char* caption;
    const char* captionName;
  };
  // The row order sets the place on the panel, while c sets the slot in classLists_, so rows can
  // be moved without disturbing the lookup by class. The loop below is fixed at five rows.
  const ListRow lists[] = {
      {tickets::kTre, "ComboBox3", "Estr. con Tre", "Label8"},
      {tickets::kQuattro, "ComboBox4", "Estr. con Quattro", "Label9"},
      {tickets::kCinque, "ComboBox5", "Estr. con Cinque", "Label10"},
      {tickets::kCinquePiu1, "ComboBox1", "Estr. con Cinque+1", "Label11"},
      {tickets::kSei, "ComboBox2", "Estr. con Sei", "Label13"},
  };
  for (int i = 0; i < 5; ++i) {
    // Lists stand 122 apart and are 116 wide. The fourth, Cinque+1, starts at 6 + 3 * 122 = 372,
    // and the last ends at 610 within the panel's 619.
    auto* list = Make<ui::ComboBox>(listPanel, lists[i].name, 6 + i * 122, 4, 116, 21);
    // The pointer is captured by value, so the one handler is told which of the five lists
    // changed.
    list->OnChange = [this, list] { ClassListChange(*list); };
    kit::MakeFixedLabel(*this, listPanel, lists[i].captionName, 6 + i * 122, 28, 116, kit::CaptionHeight(),
                        lists[i].caption, rangeFont, ui::Alignment::Center);
    classLists_[lists[i].c] = list;
  }
  // These are second names for the lists just made, so they have to be set after the loop has
  // filled classLists_.
  ComboBox3 = classLists_[tickets::kTre];
  ComboBox4 = classLists_[tickets::kQuattro];
  ComboBox5 = classLists_[tickets::kCinque];
  ComboBox1 = classLists_[tickets::kCinquePiu1];
  ComboBox2 = classLists_[tickets::kSei];

  // The ticket list: its count, the page on view, the list and the page buttons.
  auto* totalsPanel = OlivePanel(*this, this, "Panel8", 649, 8, 142, 92);
  auto totalCaption =
      MakeShadowedCaption(*this, totalsPanel, "Label17", "Label21", "Tot Schede", 4, 6, 76, 8, ui::clRed);
  for (ui::Label* l : {totalCaption.first, totalCaption.second}) l->Alignment = ui::Alignment::LeftJustify;
  Edit14 = Make<ui::Edit>(totalsPanel, "Edit14", 82, 4, 52, 21);
  Edit14->ReadOnly = true;
  Edit14->SetText("0");
  MakeShadowedCaption(*this, totalsPanel, "Label23", "Label12", "Schede Visualizzate", 4, 34, 134, 8, ui::clRed);
  std::tie(Label31, Label30) =
      MakeShadowedCaption(*this, totalsPanel, "Label31", "Label30", "~", 4, 56, 134, 12, ui::clBlue);

  richedit1 = Make<ui::RichEdit>(this, "richedit1", 649, 106, 142, 560);
  richedit1->PlainText = false;
  richedit1->ReadOnly = true;
  richedit1->ScrollBars = true;
  // Without wrapping, a long ticket stays on one line of the box instead of spilling onto the
  // next.
  richedit1->WordWrap = false;
  richedit1->Font.Name = "Bauhaus 93";
  richedit1->Font.Color = ui::clSilver;
  richedit1->Font.Style = ui::fsBold;

  auto* pagePanel = OlivePanel(*this, this, "Panel5", 649, 672, 142, 76);
  MakeShadowedCaption(*this, pagePanel, "Label15", "Label7", "Cambia Schede", 4, 6, 134, 9, ui::clRed);
  BitBtn12 = kit::MakeBitBtn(*this, pagePanel, "BitBtn12", 10, 34, 56, 32, "<<");
  BitBtn12->OnClick = [this] { BitBtn12Click(); };
  BitBtn13 = kit::MakeBitBtn(*this, pagePanel, "BitBtn13", 76, 34, 56, 32, ">>");
  BitBtn13->OnClick = [this] { BitBtn13Click(); };
  // There is no page to turn until a list arrives; a hand-over then sets both buttons from
  // tickets::FirstPage.
  for (ui::BitBtn* b : {BitBtn12, BitBtn13}) {
    b->Enabled = false;
    b->Font.Style = ui::fsBold;
  }
}

// Ticket k and position p, both from 0, stand at 5 * k + p for the first five positions and at 100
// + k for the sixth. The second number of ticket 3 is at index 11 and its sixth at 102. The ticket
// file keeps the same order after its header line, so the two should change together.
std::array<ui::Edit*, tickets::kTicketCount * tickets::kTicketPositions> TForm22::TicketEditsInOrder() const {
  std::array<ui::Edit*, tickets::kTicketCount * tickets::kTicketPositions> out{};
  std::size_t i = 0;
  for (int k = 0; k < tickets::kTicketCount; ++k) {
    for (int p = 0; p < 5; ++p) out[i++] = tickets_[k][p];
  }
  for (int k = 0; k < tickets::kTicketCount; ++k) out[i++] = tickets_[k][5];
  return out;
}

// Takes the texts unconverted, including "0" and texts that are no number, so unlike ReadTickets
// it raises no conversion error. The result has the form TicketFileLines expects.
tickets::TicketTexts TForm22::TicketTexts() const {
  tickets::TicketTexts out;
  for (int k = 0; k < tickets::kTicketCount; ++k) {
    for (int p = 0; p < tickets::kTicketPositions; ++p) out[k][p] = tickets_[k][p]->Text();
  }
  return out;
}
