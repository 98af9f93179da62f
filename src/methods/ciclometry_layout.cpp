// The ciclometry window's controls: the draw browser, the circle of 90 with the figure and its
// derived numbers, the export and the print panels.
#include <cmath>
#include <numbers>
#include <string>

#include "methods/ciclometry_window.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"
#include "windowkit/window_parts.h"

namespace {

// Shared by the title, the result panel and the export panel, which stand in one column.
constexpr int kPanelWidth = 481;
constexpr int kPanelHeight = 387;
// The circle of 90: its centre in the result panel, its radii and the size of a number on it. The
// ring is wider than high so that two neighbouring numbers never overlap on Linux fonts.
constexpr int kCentreX = kPanelWidth / 2;
// With the vertical radius of 162 the ring runs from y 33 to y 368, which keeps it inside the
// panel's height and below the caption at the top.
constexpr int kCentreY = 200;
constexpr double kRadiusX = 220.0;
constexpr double kRadiusY = 162.0;
constexpr int kNumberWidth = 11;
constexpr int kNumberHeight = 11;

// A number label of the result panel: bold text, centred on a coloured ground.
ui::Label* NumberLabel(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int width,
                       int height, int size, ui::Color ground, ui::Color text) {
  auto* label = kit::MakeFixedLabel(form, parent, name, left, top, width, height, "0",
                                    kit::MakeFont(size, ui::fsBold, text), ui::Alignment::Center);
  label->Font.Name = "Arial";
  // The label carries its own ground colour, so it must neither take the parent's colour nor be
  // transparent.
  label->Color = ground;
  label->ParentColor = false;
  label->Transparent = false;
  return label;
}

// A hidden frame around a label of `width` x `height` at (left, top).
ui::Shape* Frame(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int width,
                 int height) {
  // Two pixels wider than the label on each side, so a label of 29 x 18 gets a frame of 33 x 22.
  // The brush is yellow as well, so the label has to cover the middle for only a rim to show.
  // MarkCiclometriaHits makes it visible.
  auto* frame = form.Make<ui::Shape>(parent, name, left - 2, top - 2, width + 4, height + 4);
  frame->BrushColor = ui::clYellow;
  frame->PenColor = ui::clYellow;
  frame->Visible = false;
  return frame;
}

}  // namespace

// Builds the controls from the top down. The draw browser has to come first, because the lines
// after it change the panel and the buttons it makes.
void TForm67::BuildLayout() {
  Caption = "Zandoria - Ciclometria";
  SetBounds(0, 0, 724, 596);
  Position = ui::Position::ScreenCenter;

  DrawBrowserPanel::Names names;
  names.refreshButton = "SpeedButton1";
  // The callback takes the old figure's marks off the circle and the draw edits. It leaves the
  // derived numbers and the frames of the hits alone.
  BuildDrawBrowser(
      this, 8, 8,
      [this] {
        ResetNumberCircle();
        ResetDrawEditColours();
      },
      names);
  // The qualified name is needed because this form has a SpeedButton3 of its own, the print button
  // made further down. SpeedButton1 is a second pointer to the browser's refresh button, not a new
  // control.
  SpeedButton1 = DrawBrowserPanel::SpeedButton3;
  // Makes room for the check box below, which ends at 263.
  Panel12->Height = 273;
  CheckBox3 = Make<ui::CheckBox>(Panel12, "CheckBox3", 8, 246, 190, 17);
  CheckBox3->Caption = "Cerca Risultati";
  CheckBox3->Font.Style = ui::fsBold;
  CheckBox3->OnClick = [this] { CheckBox3Click(); };
  // Set after the browser is built, so these handlers take the place of any it installed.
  // MoveAndMark still calls the browser's own step, then adds the marking of hits.
  BitBtn1->OnClick = [this] { MoveAndMark(*BitBtn1); };
  BitBtn2->OnClick = [this] { MoveAndMark(*BitBtn2); };
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  for (ui::Edit* e : ViewerNumbers()) e->SetText("22");

  Image2 = Make<ui::Image>(this, "Image2", 8, 288, 209, 92);
  Image2->Picture = "ciclometria";
  BitBtn6 = kit::MakeBitBtn(*this, this, "BitBtn6", 8, 388, 209, 34, "Cerca Ciclometria");
  BitBtn6->Font.Style = ui::fsBold;
  BitBtn6->Font.Color = ui::clNavy;
  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  CheckBox1 = Make<ui::CheckBox>(this, "CheckBox1", 12, 428, 200, 17);
  CheckBox1->Caption = "Includi Numero Jolly";
  CheckBox1->Font.Style = ui::fsBold;

  Panel5 = Make<ui::Panel>(this, "Panel5", 8, 452, 209, 136);
  Panel5->Color = ui::clOlive;
  kit::MakeFixedLabel(*this, Panel5, "Label20", 4, 6, 201, kit::CaptionHeight(8), "Stampa i Numeri della Ciclometria",
                      kit::MakeFont(8, ui::fsBold, ui::clWhite), ui::Alignment::Center);
  SpeedButton3 = Make<ui::SpeedButton>(Panel5, "SpeedButton3", 54, 30, 101, 30);
  SpeedButton3->Caption = "Stampa";
  SpeedButton3->Font.Style = ui::fsBold;
  // Stays off until a search finds a figure; ComputeAmbateAndAmbi turns it on and ShowNoFigure off
  // again.
  SpeedButton3->Enabled = false;
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
  // These two labels form one message over two lines. ShowNoFigure writes the same two texts
  // again, so a change of wording is needed in both places.
  Label53 = kit::MakeFixedLabel(*this, Panel5, "Label53", 4, 74, 201, kit::CaptionHeight(8), "Stampa non",
                                kit::MakeFont(8, ui::fsBold, ui::clSilver), ui::Alignment::Center);
  Label19 = kit::MakeFixedLabel(*this, Panel5, "Label19", 4, 94, 201, kit::CaptionHeight(8), "Disponibile al Momento",
                                kit::MakeFont(8, ui::fsBold, ui::clSilver), ui::Alignment::Center);

  // The window's title: green text over a yellow copy one pixel up and to the left.
  const ui::Font titleFont = kit::MakeFont(16, ui::fsBold, ui::clYellow);
  auto* titleShade = kit::MakeFixedLabel(*this, this, "Label1", 226, 4, kPanelWidth, kit::CaptionHeight(16),
                                         "Zandoria - Ciclometria", titleFont, ui::Alignment::Center);
  titleShade->Transparent = true;
  auto* title = kit::MakeFixedLabel(*this, this, "Label2", 227, 5, kPanelWidth, kit::CaptionHeight(16),
                                    "Zandoria - Ciclometria", titleFont, ui::Alignment::Center);
  title->Font.Color = ui::clGreen;
  title->Transparent = true;

  BuildResultPanel();
  BuildExportPanel();
}

void TForm67::BuildResultPanel() {
  Panel8 = Make<ui::Panel>(this, "Panel8", 226, 36, kPanelWidth, kPanelHeight);
  Panel8->Color = ui::clGreen;
  Panel8->BevelOuter = ui::Bevel::Lowered;

  std::tie(Label47, Label12) =
      MakeShadowedCaption(*this, Panel8, "Label47", "Label12", "Ciclometria", 4, 6, kPanelWidth - 10, 13, ui::clBlue);

  for (int n = 1; n <= 90; ++n) {
    // 90 numbers at 4 degrees each fill the 360: 1 stands at the top, 46 at the bottom.
    const double angle = (n - 1) * 4.0 * std::numbers::pi / 180.0;
    // Sine for x and minus cosine for y make the numbers run clockwise, since y grows downwards.
    // The last term moves from the label's centre to its corner. For 16 the angle is 60 degrees,
    // so x is 240 + 191 - 5 = 426 and y is 200 - 81 - 5 = 114.
    const int x = kCentreX + static_cast<int>(std::lround(kRadiusX * std::sin(angle))) - kNumberWidth / 2;
    const int y = kCentreY - static_cast<int>(std::lround(kRadiusY * std::cos(angle))) - kNumberHeight / 2;
    ui::Label* label = kit::MakeFixedLabel(*this, Panel8, "r" + std::to_string(n), x, y, kNumberWidth, kNumberHeight,
                                           std::to_string(n), kit::MakeFont(6), ui::Alignment::Center);
    label->ParentColor = false;
    label->Transparent = false;
    // Indexed by the number itself, so slot 0 is not filled here and loops over the circle run
    // from 1 to 90.
    r[static_cast<std::size_t>(n)] = label;
  }
  // Gives the labels their colours. It reads all ninety pointers, so it has to follow the loop.
  ResetNumberCircle();

  const int mid = kCentreX;
  MakeShadowedCaption(*this, Panel8, "Label64", "Label60", "I Numeri della Ciclometria", mid - 110, 66, 220, 9,
                      ui::clRed);
  // c1 and c2 show the pair found in the draw; c3, on red, shows the number that closes the
  // figure.
  c1 = NumberLabel(*this, Panel8, "c1", mid - 62, 90, 36, 24, 12, ui::clPurple, ui::clAqua);
  c2 = NumberLabel(*this, Panel8, "c2", mid - 18, 90, 36, 24, 12, ui::clPurple, ui::clAqua);
  c3 = NumberLabel(*this, Panel8, "c3", mid + 26, 90, 36, 24, 12, ui::clRed, ui::clAqua);
  std::tie(nocic2, nocic1) = MakeShadowedCaption(*this, Panel8, "nocic2", "nocic1", "Nessuna Ciclometria Riscontrata",
                                                 mid - 150, 120, 300, 10, ui::clBlue);
  // Both halves of the shadowed caption are hidden or shown together; ShowNoFigure shows them
  // after a search without a figure.
  nocic1->Visible = false;
  nocic2->Visible = false;

  MakeShadowedCaption(*this, Panel8, "Label5", "Label7", "I Numeri Calcolati sulla Ciclometria", mid - 150, 148, 300, 9,
                      ui::clRed);
  // Labels of 29 x 18 with their frames around them.
  const auto place = [&](const std::string& name, const std::string& frameName, int left, int top, ui::Color ground,
                         ui::Color text, ui::Shape*& frame) {
    // `frame` is a reference to the form's member, so the frame is stored there while the label is
    // the return value. It is made before the label that lies over it.
    frame = Frame(*this, Panel8, frameName, left, top, 29, 18);
    return NumberLabel(*this, Panel8, name, left, top, 29, 18, 10, ground, text);
  };
  ambata1 = place("ambata1", "quadroambata1", mid - 34, 172, ui::clBlue, ui::clAqua, quadroambata1);
  ambata2 = place("ambata2", "quadroambata2", mid + 5, 172, ui::clRed, ui::clAqua, quadroambata2);

  MakeShadowedCaption(*this, Panel8, "Label11", "Label13", "Quartine Consigliate:", mid - 110, 204, 220, 9, ui::clBlue);
  // Two blocks of two columns. Inside a block 6 pixels separate the labels, which leaves 2 between
  // their frames; the wider gap in the middle parts the two ambi of a row.
  const int columns[] = {mid - 80, mid - 45, mid + 16, mid + 51};
  const ui::Color grounds[] = {ui::clBlue, ui::clPurple, ui::clRed, ui::clNavy};
  // ambo1 and ambo3 share the upper row, ambo2 and ambo4 the lower one, so each row reads as one
  // quartina. SpeedButton3Click prints the rows in the same arrangement.
  ambo1a = place("ambo1a", "quadro1a", columns[0], 228, grounds[0], ui::clWhite, quadro1a);
  ambo1b = place("ambo1b", "quadro1b", columns[1], 228, grounds[1], ui::clWhite, quadro1b);
  ambo3a = place("ambo3a", "quadro3a", columns[2], 228, grounds[2], ui::clWhite, quadro3a);
  ambo3b = place("ambo3b", "quadro3b", columns[3], 228, grounds[3], ui::clWhite, quadro3b);
  ambo2a = place("ambo2a", "quadro2a", columns[0], 256, grounds[0], ui::clWhite, quadro2a);
  ambo2b = place("ambo2b", "quadro2b", columns[1], 256, grounds[1], ui::clWhite, quadro2b);
  ambo4a = place("ambo4a", "quadro4a", columns[2], 256, grounds[2], ui::clWhite, quadro4a);
  ambo4b = place("ambo4b", "quadro4b", columns[3], 256, grounds[3], ui::clWhite, quadro4b);

  BitBtn5 = kit::MakeHelpButton(*this, Panel8, "BitBtn5", 8, kPanelHeight - 34);
  BitBtn5->OnClick = [this] { BitBtn5Click(); };
  Image1 = kit::MakeLink(*this, Panel8, "Image1", kPanelWidth - 40, kPanelHeight - 40, 32, 32, "ciclometria",
                         "Che cos'è la Ciclometria");
  Image1->OnClick = [this] { Image1Click(); };
}

void TForm67::BuildExportPanel() {
  Panel3 = Make<ui::Panel>(this, "Panel3", 226, 430, kPanelWidth, 158);
  Panel3->Color = ui::clMaroon;
  kit::MakeFixedLabel(*this, Panel3, "Label9", 4, 8, kPanelWidth - 8, kit::CaptionHeight(10),
                      "Esporta i Numeri della Ciclometria", kit::MakeFont(10, ui::fsBold, ui::clWhite),
                      ui::Alignment::Center);
  Image31 = kit::MakeLink(*this, Panel3, "Image31", kPanelWidth - 34, 6, 24, 24, ui::glyph::kTip,
                          "TIP: Scegli i Numeri da Esportare a MemoranduM Cliccandoci Sopra");
  // The tip is about choosing numbers to export, so it shows only while there is a figure.
  Image31->Visible = false;
  Image31->OnClick = [this] { Image31Click(); };

  // In the order of ExportNumbers: the two ambate, the pair, the two diametral numbers. The
  // colours match those of the quartine above, so a change of that order has to be made here too.
  const ui::Color grounds[] = {ui::clBlue, ui::clRed, ui::clPurple, ui::clPurple, ui::clNavy, ui::clNavy};
  for (int k = 1; k <= 6; ++k) {
    // The left edges run from 22 to 402 in steps of 76; the last label ends at 462, inside the
    // panel's 481.
    const int left = 22 + (k - 1) * 76;
    auto* box = Make<ui::CheckBox>(Panel3, "Check" + std::to_string(k), left, 52, 17, 17);
    box->Enabled = false;
    // k is captured by value, because the handler runs long after the loop variable is gone.
    box->OnClick = [this, k] { CheckClick(k); };
    // Check and espo are filled from 1 to 6, while `grounds` counts from 0.
    Check[static_cast<std::size_t>(k)] = box;
    ui::Label* label =
        NumberLabel(*this, Panel3, "espo" + std::to_string(k), left + 20, 44, 40, 32, 16, grounds[k - 1], ui::clGray);
    label->ShowHint = true;
    label->OnClick = [this, k] { EspoClick(k); };
    espo[static_cast<std::size_t>(k)] = label;
  }
  BitBtn10 = kit::MakeBitBtn(*this, Panel3, "BitBtn10", (kPanelWidth - 220) / 2, 100, 220, 34, "Esporta a MemoranduM");
  BitBtn10->Font.Style = ui::fsBold;
  // Enabled by ComputeAmbateAndAmbi along with the six boxes.
  BitBtn10->Enabled = false;
  BitBtn10->OnClick = [this] { BitBtn10Click(); };
}
