// The spy numbers window: its layout and the wiring of its handlers.
#include "groups/spy_numbers_window.h"

#include <tuple>
#include <utility>

#include "app/app.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"
#include "windowkit/window_parts.h"

namespace {

// Builds the spy numbers window and connects its controls to the handlers. The constructor lays
// everything out first, with BuildLayout calling BuildSestine last, and assigns the events
// afterwards, when each control pointer is set. The draw browser comes from a shared panel, whose
// controls are also reachable through this form's own members. The label arrays filled here
// (positions, ranking rows, sestine and their frames) are indexed from 0 and are what the handlers
// later read and repaint, so their order must match the search results.
constexpr const char* kTipPosition = "TIP: Clicca sui Numeri in Questa Finestra per Scoprire i Relativi Numeri Spiati";
constexpr const char* kTipRanking =
    "TIP: Clicca sui Numeri in Questa Finestra per Visualizzare l'Ultima Estrazione in cui il Numero Cliccato è Stato "
    "Spiato";

}  // namespace

// Creates the panel with this form as owner, then builds the layout before wiring: the assignments
// below dereference the control pointers that BuildLayout fills.
TForm63::TForm63(App& app) : ui::Form(app.ctx, "TForm63", "Form63"), app_(app), panel_(app, *this) {
  Caption = "Zandoria - Numeri Spia";
  SetBounds(0, 0, 790, 628);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  Color = ui::clBtnFace;
  BuildLayout();

  OnShow = [this] { FormShow(); };
  button1->OnClick = [this] { button1Click(); };
  // p is captured by value, so each label keeps its own position, 1 to 6 for the numbers and 7 for
  // the Jolly. SelectPosition expects this count from 1.
  for (int p = 1; p <= 7; ++p) sp[static_cast<std::size_t>(p - 1)]->OnClick = [this, p] { SelectPosition(p); };
  // Passes the ranking place from 1 to 10, which SpiedClick uses directly for the search arrays
  // and less one for the labels.
  for (int i = 1; i <= 10; ++i) spiato[static_cast<std::size_t>(i - 1)]->OnClick = [this, i] { SpiedClick(i); };
  // The four browser buttons and Edit7 belong to the panel, but get this form's handlers. Each of
  // those calls the panel's handler of the same name itself; without that call the viewer would
  // not react.
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  BitBtn4->OnClick = [this] { BitBtn4Click(); };
  Edit7->OnChange = [this] { Edit7Change(); };
  ComboBox7->OnChange = [this] { ComboBox7Change(); };
  CheckBox3->OnClick = [this] { CheckBox3Click(); };
  BitBtn5->OnClick = [this] { BitBtn5Click(); };
  Image47->OnClick = [this] { Image47Click(); };
  // Both tip images share one handler, as the message explains the icon and not the place where it
  // stands.
  Image1->OnClick = [this] { Image47Click(); };
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
  BitBtn8->OnClick = [this] { BitBtn8Click(); };
  BitBtn9->OnClick = [this] { BitBtn9Click(); };
  BitBtn10->OnClick = [this] { BitBtn10Click(); };
}

// Creates the controls from the browser on the left to the sestine at the bottom right. Captions
// with "xx" or "xxxx" are placeholders that the first sync or search overwrites.
void TForm63::BuildLayout() {
  auto label = [this](ui::Control* parent, const std::string& name, int left, int top, const std::string& caption,
                      const ui::Font& font = ui::Font{}) {
    return kit::MakeLabel(*this, parent, name, left, top, caption, font);
  };

  DrawPanel::Names names;
  // The browser's refresh button takes another name here because this form has its own
  // SpeedButton3, the print button.
  names.refreshButton = "SpeedButton1";
  panel_.BuildDrawBrowser(this, 8, 8, nullptr, names);
  // These members are aliases of the panel's controls, not new ones: a colour set through numer1
  // shows in the viewer itself.
  numer1 = panel_.numer1;
  numer2 = panel_.numer2;
  numer3 = panel_.numer3;
  numer4 = panel_.numer4;
  numer5 = panel_.numer5;
  numer6 = panel_.numer6;
  numer7 = panel_.numer7;
  tot = panel_.tot;
  BitBtn1 = panel_.BitBtn1;
  BitBtn2 = panel_.BitBtn2;
  BitBtn3 = panel_.BitBtn3;
  BitBtn4 = panel_.BitBtn4;
  Edit7 = panel_.Edit7;
  // The names cross here: the form's SpeedButton1 is the panel's SpeedButton3. Handlers that click
  // SpeedButton1 refresh the viewer.
  SpeedButton1 = panel_.SpeedButton3;
  for (ui::BitBtn* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4}) b->Font.Color = ui::clWindowText;
  CheckBox3 = Make<ui::CheckBox>(this, "CheckBox3", 16, 280, 150, 17);
  CheckBox3->Caption = "Cerca Risultati";

  Panel5 = Make<ui::Panel>(this, "Panel5", 8, 306, 209, 112);
  Label13 = label(Panel5, "Label13", 8, 8, "Stampa i 10 Spiati dal Numero xx", kit::MakeFont(8, ui::fsBold));
  Label19 = label(Panel5, "Label19", 8, 28, "Calcolati dall'Estrazione xxxx");
  Label21 = label(Panel5, "Label21", 8, 46, "all'Estrazione xxxx");
  SpeedButton3 = Make<ui::SpeedButton>(Panel5, "SpeedButton3", 8, 74, 193, 28);
  SpeedButton3->Caption = "Stampa";
  SpeedButton3->Glyph = ui::glyph::kPrint;

  Panel6 = Make<ui::Panel>(this, "Panel6", 8, 426, 209, 160);
  Label15 = label(Panel6, "Label15", 8, 8, "Esporta i 10 Spiati dal Numero xx", kit::MakeFont(8, ui::fsBold));
  BitBtn8 = kit::MakeBitBtn(*this, Panel6, "BitBtn8", 8, 34, 193, 25, "Esporta a Crea Tuo Sistema");
  BitBtn9 = kit::MakeBitBtn(*this, Panel6, "BitBtn9", 8, 66, 193, 25, "Esporta a Sistemi in Sestine");
  BitBtn10 = kit::MakeBitBtn(*this, Panel6, "BitBtn10", 8, 98, 193, 25, "Esporta a MemoranduM");

  Panel1 = Make<ui::Panel>(this, "Panel1", 226, 8, 556, 104);
  std::tie(Label62, Label63) = MakeShadowedCaption(*this, Panel1, "Label62", "Label63", "Numeri Spia Estrazione xxxx",
                                                   8, 4, 380, 12, ui::clNavy);
  std::tie(labconcorso, labconcorso2) = MakeShadowedCaption(
      *this, Panel1, "labconcorso", "labconcorso2", "Concorso N° xxx del 99/99/9999", 8, 30, 380, 9, ui::clNavy);
  for (int p = 0; p < 7; ++p) {
    // Labels stand 42 apart, with 10 more before the Jolly: sp1 is at 10, sp6 at 220 and sp7 at
    // 272.
    auto* l = Make<ui::Label>(Panel1, "sp" + std::to_string(p + 1), 10 + p * 42 + (p == 6 ? 10 : 0), 60, 36, 30);
    l->Caption = "0";
    l->AutoSize = false;
    l->Alignment = ui::Alignment::Center;
    // The label needs a colour of its own, since that colour carries the selection.
    l->ParentColor = false;
    // Makes position 1 the choice from the start, as SelectedPosition looks for the red label.
    l->Color = p == 0 ? ui::clRed : ui::clMaroon;
    l->Font = kit::MakeFont(14, ui::fsBold, ui::clAqua);
    l->Cursor = ui::Cursor::HandPoint;
    l->ShowHint = true;
    sp[static_cast<std::size_t>(p)] = l;
  }
  Image47 = kit::MakeLink(*this, Panel1, "Image47", 324, 60, 30, 30, ui::glyph::kTip, kTipPosition);
  CheckBoxJolly = Make<ui::CheckBox>(Panel1, "CheckBoxJolly", 370, 58, 170, 17);
  CheckBoxJolly->Caption = "Includi Numero Jolly";
  // Ticked before the handlers are assigned; the search and the lime marks both read this box.
  CheckBoxJolly->SetChecked(true);
  CheckBox2 = Make<ui::CheckBox>(Panel1, "CheckBox2", 370, 80, 170, 17);
  CheckBox2->Caption = "AutoCerca Spiati";
  // With this ticked, the first showing of the window already runs a search.
  CheckBox2->SetChecked(true);
  BitBtn5 = Make<ui::SpeedButton>(Panel1, "BitBtn5", 524, 6, 23, 22);
  BitBtn5->Flat = true;
  BitBtn5->Glyph = ui::glyph::kHelp;
  BitBtn5->Hint = "Help";
  BitBtn5->ShowHint = true;

  Panel2 = Make<ui::Panel>(this, "Panel2", 226, 118, 556, 60);
  const kit::RangeBoxes range =
      kit::MakeRangeBoxes(*this, Panel2,
                          {.from = {"ComboBox6", 220, 6, 115},
                           .to = {"ComboBox7", 220, 32, 115},
                           .fromCaption = {"Label3", 8, 10, "Effettua il calcolo dalla estrazione"},
                           .toCaption = {"Label4", 130, 36, "alla estrazione"}});
  ComboBox6 = range.from;
  ComboBox7 = range.to;
  Animate1 = Make<ui::Animate>(Panel2, "Animate1", 348, 14, 32, 32);
  Animate1->Clip = "findfile";
  Animate1->Visible = false;
  button1 = Make<ui::Button>(Panel2, "button1", 400, 16, 140, 28);
  button1->Caption = "Cerca Spiati";
  button1->Font = kit::MakeFont(9, ui::fsBold);

  Panel3 = Make<ui::Panel>(this, "Panel3", 226, 184, 556, 252);
  std::tie(Label34, Label2) =
      MakeShadowedCaption(*this, Panel3, "Label34", "Label2", "I Più Spiati dal Numero", 8, 4, 380, 11, ui::clNavy);
  const ui::Font boldRed = kit::MakeFont(9, ui::fsBold, ui::clRed);
  for (int i = 0; i < 10; ++i) {
    // Rows are 21 apart: the first lies at 32 and the tenth at 221, inside the panel's height of
    // 252.
    const int y = 32 + i * 21;
    const auto k = static_cast<std::size_t>(i);
    const std::string row = std::to_string(i + 1);
    label(Panel3, "Label" + std::to_string(70 + i), 8, y, "Il Numero");
    // Reaches two pixels beyond the number label on each side, 62 to 92 against 64 to 90, so it
    // shows as a border around the number.
    verde[k] = Make<ui::Image>(Panel3, "verde" + row, 62, y - 3, 30, 20);
    verde[k]->Picture = "verde";
    verde[k]->Visible = false;
    // The "0" matters before the first search: the builder export turns it into an empty place.
    spiato[k] =
        kit::MakeFixedLabel(*this, Panel3, "spiato" + row, 64, y - 1, 26, 16, "0", boldRed, ui::Alignment::Center);
    label(Panel3, "Label" + std::to_string(80 + i), 98, y, "E' Stato Spiato un Totale di");
    r[k] = kit::MakeFixedLabel(*this, Panel3, "r" + row, 262, y - 1, 34, 16, "0", kit::MakeFont(9, ui::fsBold),
                               ui::Alignment::Center);
    label(Panel3, "Label" + std::to_string(90 + i), 302, y, "Volte dal");
    n[k] = kit::MakeFixedLabel(*this, Panel3, "n" + row, 360, y - 1, 26, 16, "0", kit::MakeFont(9, ui::fsBold),
                               ui::Alignment::Center);
  }
  Image1 = kit::MakeLink(*this, Panel3, "Image1", 500, 32, 30, 30, ui::glyph::kTip, kTipRanking);

  BuildSestine();
}

// Fills sestina[s][k] and frame[s][k] so that s and k match the rows and columns of the search's
// Sestine. The control names follow an order of their own, so the two tables below map each
// sestina to them.
void TForm63::BuildSestine() {
  Panel4 = Make<ui::Panel>(this, "Panel4", 226, 442, 556, 144);
  Panel4->Color = ui::clGreen;
  kit::MakeLabel(*this, Panel4, "Label40", 8, 4, "Le Sestine Consigliate", kit::MakeFont(9, ui::fsBold, ui::clYellow));
  // Names of each sestina's two triples and of their frames, in check order.
  const std::array<std::pair<std::string, std::string>, 8> triples = {{{"terno4", "tris1"},
                                                                       {"terno1", "tris2"},
                                                                       {"terno2", "tris3"},
                                                                       {"terno3", "tris4"},
                                                                       {"tris5", "tris9"},
                                                                       {"tris6", "tris10"},
                                                                       {"tris7", "tris11"},
                                                                       {"tris8", "tris12"}}};
  // Each pair gives the frame numbers of the first and second triple. Sestina 0 uses quadre4 and
  // quadre5 around the labels terno4 and tris1.
  const std::array<std::pair<int, int>, 8> frames = {
      {{4, 5}, {1, 6}, {2, 7}, {3, 8}, {9, 13}, {10, 14}, {11, 15}, {12, 16}}};
  for (std::size_t s = 0; s < 8; ++s) {
    // Sestine 0 to 3 form the left column and 4 to 7 the right one, four rows each; sestina 6 lies
    // at left 290, top 76.
    const int left = s < 4 ? 12 : 290;
    const int top = 28 + static_cast<int>(s % 4) * 24;
    for (std::size_t k = 0; k < 6; ++k) {
      // The letter restarts with each triple: in sestina 0, k = 4 gives "tris1b" inside
      // "quadre5b".
      const std::string letter(1, static_cast<char>('a' + k % 3));
      const std::string& name = k < 3 ? triples[s].first : triples[s].second;
      const int frameNo = k < 3 ? frames[s].first : frames[s].second;
      // The second triple is set 20 further right, so in the left column k = 2 is at 88 and k = 3
      // at 146.
      const int x = left + static_cast<int>(k) * 38 + (k >= 3 ? 20 : 0);
      ui::Shape* f = Make<ui::Shape>(Panel4, "quadre" + std::to_string(frameNo) + letter, x - 2, top - 2, 32, 21);
      f->BrushColor = ui::clGreen;
      f->PenColor = ui::clYellow;
      f->PenWidth = 3;
      // Stays hidden until CheckSpySestine finds that its number was drawn or equals the Jolly.
      f->Visible = false;
      frame[s][k] = f;
      ui::Label* l = kit::MakeFixedLabel(*this, Panel4, name + letter, x, top, 29, 18, "0",
                                         kit::MakeFont(10, ui::fsBold, ui::clWhite), ui::Alignment::Center);
      l->Transparent = true;
      sestina[s][k] = l;
    }
  }
  std::tie(Label12, Label14) = MakeShadowedCaption(*this, Panel4, "Label12", "Label14", "", 8, 122, 540, 9, ui::clNavy);
  Label14->Font.Color = ui::clAqua;
  // Sets the aqua text two pixels right of and below its navy twin, which gives the result line
  // its two-tone look. Both labels must carry the same text and be shown or hidden together.
  Label14->Left = Label12->Left + 2;
  Label14->Top = Label12->Top + 2;
  Label12->Visible = false;
  Label14->Visible = false;
}
