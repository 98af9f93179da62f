// The controls of the cabalistic and fortune methods windows, with their places, captions and colours.
#include <utility>

#include "app/app.h"
#include "methods/fixed_methods_window.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"

namespace {

// Creates the controls of a window for seven fixed methods, with the texts and control names
// supplied by a family description, and connects them to their handlers. The constructor builds
// the draw panel, method buttons and result area first, and then the back-test area with its table
// of seven rows. Array positions tie the parts together: the same index picks a button, its
// method, its caption and its table row, so the lists must keep one order. The export buttons
// start disabled and the back-test print starts hidden until a handler has produced something for
// them.
constexpr int kRightColumn = 494;
// Wide enough for the ten number boxes: the last starts 32 * 9 = 288 to the right and is 30 wide,
// so the row takes 318.
constexpr int kResultWidth = 319;

}  // namespace

// The family arrives by value and is moved into family_. The Form base reads className and
// formName from the parameter before that, since bases are initialised ahead of members. In the
// body only family_ may be used, as the parameter has been emptied by the move.
FixedMethodsWindow::FixedMethodsWindow(App& app, FixedMethodsFamily family)
    : ui::Form(app.ctx, family.className, family.formName),
      DrawBrowserPanel(app, *this),
      app_(app),
      family_(std::move(family)) {
  Caption = "Zandoria - " + family_.title;
  SetBounds(0, 0, 828, 628);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;
  BuildLayout();
  BuildBacktestPanel();
  // Connected after both build steps because FormShow writes to labels that BuildLayout creates.
  OnShow = [this] { FormShow(); };
}

void FixedMethodsWindow::BuildLayout() {
  Names names;
  names.searchField = "Edit3";
  names.refreshButton = "SpeedButton1";
  names.refreshClears = true;
  names.searchErrorEnds = true;
  names.slash = "Label96";  // Label38 is a caption of the back-test's first row
  BuildDrawBrowser(
      this, 8, 8, [this] { AfterStep(); }, names);
  // This routine only renews the number of the next draw in Label2; unlike AfterStep it neither
  // resets colours nor checks hits.
  SetFirstLastRoutine([this] { ShowNextDraw(); });
  // An alias for the panel's search field, valid only after BuildDrawBrowser has created it.
  Edit3 = Edit7;
  // The panel's refresh button; this window's own SpeedButton3 prints the back-test.
  SpeedButton1 = DrawBrowserPanel::SpeedButton3;

  // Pointers to the members, so that one loop can create the buttons and store them. The order
  // must match MethodButtons() and family_.methodNames, because the position becomes the method
  // number.
  ui::BitBtn** buttons[] = {&button1, &BitBtn5, &BitBtn6, &BitBtn8, &BitBtn9, &BitBtn10, &BitBtn11};
  const char* buttonNames[] = {"button1", "BitBtn5", "BitBtn6", "BitBtn8", "BitBtn9", "BitBtn10", "BitBtn11"};
  for (int k = 0; k < 7; ++k) {
    ui::BitBtn* b = kit::MakeBitBtn(*this, this, buttonNames[k], 226, 8 + 36 * k, 230, 30,
                                    family_.methodNames[static_cast<std::size_t>(k)]);
    b->Font.Style = ui::fsBold;
    // k is captured by value, so each button keeps its own method number after the loop variable
    // is gone.
    b->OnClick = [this, k] { MethodClick(k); };
    *buttons[k] = b;
  }
  // As tall as the column of method buttons: the last one starts at 8 + 36 * 6 = 224 and ends at
  // 254, which is 8 + 246.
  SpeedButton2 = Make<ui::SpeedButton>(this, "SpeedButton2", 462, 8, 24, 246);
  SpeedButton2->Glyph = ui::glyph::kPrint;
  kit::SetHint(*SpeedButton2, "Stampa i Numeri del Metodo");
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };

  BitBtn7 = kit::MakeHelpButton(*this, this, "BitBtn7", 790, 6);
  BitBtn7->Cursor = ui::Cursor::Default;
  BitBtn7->OnClick = [this] { BitBtn7Click(); };

  const ui::Font bold = kit::MakeFont(8, ui::fsBold);
  kit::MakeLabel(*this, this, "Label1", kRightColumn, 10, "Calcola i numeri per l'estrazione numero:", bold);
  Label2 = kit::MakeLabel(*this, this, "Label2", 756, 10, "xx", kit::MakeFont(8, ui::fsBold, ui::clMaroon));

  Label3 = kit::MakeFixedLabel(*this, this, "Label3", kRightColumn, 32, kResultWidth, 18, "Metodo",
                               kit::MakeFont(10, ui::fsBold, ui::clWhite), ui::Alignment::Center);
  Label11 = kit::MakeFixedLabel(*this, this, "Label11", kRightColumn, 50, kResultWidth, 16, "Calcolato",
                                kit::MakeFont(8, ui::fsBold, ui::clWhite), ui::Alignment::Center);
  // The two title bars have white text, so they need their own navy background; ParentColor is
  // switched off so that the form's colour does not replace it.
  for (ui::Label* bar : {Label3, Label11}) {
    bar->ParentColor = false;
    bar->Color = ui::clNavy;
  }

  // The starting caption \"0\" means no number yet. It still converts to an integer for CheckHits,
  // and the exports test for it.
  for (int k = 0; k < 10; ++k) {
    best[static_cast<std::size_t>(k)] =
        kit::MakeFixedLabel(*this, this, "best" + std::to_string(k + 1), kRightColumn + 32 * k, 74, 30, 22, "0",
                            kit::MakeFont(12, ui::fsBold, ui::clBlue), ui::Alignment::Center);
  }

  // Creates a caption and, 96 further right, its red value. Only the value label is returned, as
  // the caption is not changed later.
  const auto total = [&](const std::string& captionName, const std::string& caption, const std::string& name, int left,
                         int top) {
    kit::MakeLabel(*this, this, captionName, left, top, caption, bold);
    return kit::MakeFixedLabel(*this, this, name, left + 96, top, 40, 13, "0", kit::MakeFont(8, ui::fsBold, ui::clRed));
  };
  totaleterni = total("Label4", "Totale Tre:", "totaleterni", kRightColumn, 106);
  totalequaterne = total("Label5", family_.quattroCaption, "totalequaterne", kRightColumn + 164, 106);
  totalecinquine = total("Label7", "Totale Cinque:", "totalecinquine", kRightColumn, 126);
  totaleambi = total("Label8", "Totale Sei:", "totaleambi", kRightColumn + 164, 126);

  const std::string to = "Esporta i Numeri a ";
  BitBtn13 = kit::MakeBitBtn(*this, this, "BitBtn13", kRightColumn, 156, kResultWidth, 30,
                             to + "\"Crea il Tuo Sistema Ridotto\"");
  BitBtn14 =
      kit::MakeBitBtn(*this, this, "BitBtn14", kRightColumn, 190, kResultWidth, 30, to + "\"Sistemi in Sestine\"");
  BitBtn15 = kit::MakeBitBtn(*this, this, "BitBtn15", kRightColumn, 224, kResultWidth, 30, to + "\"MemoranduM\"");
  BitBtn13->OnClick = [this] { BitBtn13Click(); };
  BitBtn14->OnClick = [this] { BitBtn14Click(); };
  BitBtn15->OnClick = [this] { BitBtn15Click(); };
  // Nothing can be exported before a method has run; MethodClick enables all three.
  for (ui::BitBtn* b : {BitBtn13, BitBtn14, BitBtn15}) b->Enabled = false;
}

// The controls are children of the lowered panel, so their positions count from its corner and not
// from the window's.
void FixedMethodsWindow::BuildBacktestPanel() {
  auto* panel = Make<ui::Panel>(this, "Panel2", 8, 280, 812, 312);
  panel->BevelOuter = ui::Bevel::Lowered;

  kit::RangeBoxesLayout range;
  range.from = {"ComboBox2", 216, 8, 120};
  range.to = {"ComboBox3", 440, 8, 120};
  range.fromCaption = {"Label9", 8, 12, "Effettua il calcolo dalla estrazione"};
  range.toCaption = {"Label10", 350, 12, "alla estrazione"};
  const kit::RangeBoxes boxes = kit::MakeRangeBoxes(*this, panel, range);
  ComboBox2 = boxes.from;
  ComboBox3 = boxes.to;

  BitBtn12 = kit::MakeBitBtn(*this, panel, "BitBtn12", 8, 38, 552, 30, family_.backtestButton);
  BitBtn12->Font.Style = ui::fsBold;
  BitBtn12->OnClick = [this] { BitBtn12Click(); };
  ProgressBar1 = Make<ui::ProgressBar>(panel, "ProgressBar1", 8, 74, 552, 14);
  Animate1 = Make<ui::Animate>(panel, "Animate1", 574, 10, 36, 30);
  Animate1->Clip = "FindFile";
  Animate1->Visible = false;
  SpeedButton3 = Make<ui::SpeedButton>(panel, "SpeedButton3", 778, 8, 25, 25);
  SpeedButton3->Glyph = ui::glyph::kPrint;
  kit::SetHint(*SpeedButton3, "Stampa i Risultati");
  // Stays hidden until BitBtn12Click has filled the table that it prints.
  SpeedButton3->Visible = false;
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };

  Label14 =
      kit::MakeLabel(*this, panel, "Label14", 8, 98, "Andamento dei Metodi", kit::MakeFont(9, ui::fsBold, ui::clNavy));

  const ui::Font bold = kit::MakeFont(8, ui::fsBold);
  const ui::Font value = kit::MakeFont(8, ui::fsBold, ui::clRed);
  // One row per method, 26 apart: the first at 124, the seventh at 124 + 26 * 6 = 280, inside the
  // panel's height of 312.
  for (std::size_t k = 0; k < 7; ++k) {
    const int top = 124 + 26 * static_cast<int>(k);
    const std::string n = std::to_string(k + 1);
    rowCaption[k] = kit::MakeLabel(*this, panel, family_.rowLabelNames[k], 8, top, family_.rowCaptions[k], bold);
    rit[k] = kit::MakeFixedLabel(*this, panel, "rit" + n, 256, top, 30, 13, "0", value);
    // The column order Tre, Quattro, Cinque, Sei has to agree with family_.totalCaptions and with
    // the list in BacktestReport. The amb labels therefore stand in the Sei column.
    std::array<ui::Label*, 7>* values[] = {&ter, &qua, &cin, &amb};
    const char* valueNames[] = {"ter", "qua", "cin", "amb"};
    for (std::size_t j = 0; j < 4; ++j) {
      // The four columns start at 292, 418, 544 and 670. The value sits 88 further right, so the
      // last one ends at 670 + 88 + 30 = 788.
      const int left = 292 + 126 * static_cast<int>(j);
      totalCaption[k][j] =
          kit::MakeLabel(*this, panel, family_.totalLabelNames[k][j], left, top, family_.totalCaptions[j], bold);
      (*values[j])[k] = kit::MakeFixedLabel(*this, panel, valueNames[j] + n, left + 88, top, 30, 13, "0", value);
    }
  }
}
