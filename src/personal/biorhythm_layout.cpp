// The biorhythm window's controls and the chart's pictured curves.
#include <algorithm>
#include <string>

#include "personal/biorhythm_window.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"
#include "windowkit/window_parts.h"

namespace {

// Takes the height from the font size through kit::CaptionHeight, so the callers place a text by
// its left, top and width alone.
ui::Label* TextLabel(ui::Form& form, ui::Control* parent, const std::string& name, const std::string& text, int left,
                     int top, int width, int size = 8, unsigned style = 0, ui::Color color = ui::clWindowText) {
  return kit::MakeFixedLabel(form, parent, name, left, top, width, kit::CaptionHeight(size), text,
                             kit::MakeFont(size, style, color));
}

// A phase sign: one glyph in the cycle row, hidden until a computation shows it.
ui::Label* Sign(ui::Form& form, const std::string& name, const char* glyph, ui::Color color, const std::string& hint,
                int left, int top) {
  auto* sign = kit::MakeFixedLabel(form, &form, name, left, top, 34, 34, glyph, kit::MakeFont(18, ui::fsBold, color),
                                   ui::Alignment::Center);
  // The signs are Unicode symbols rather than letters, so they need a font that contains them.
  sign->Font.Name = "DejaVu Sans";
  kit::SetHint(*sign, hint);
  sign->Visible = false;
  return sign;
}

ui::Image* Picture(ui::Form& form, ui::Control* parent, const std::string& name, const std::string& picture,
                   const std::string& hint, int left, int top, int size) {
  return kit::MakeLink(form, parent, name, left, top, size, size, picture, hint);
}

}  // namespace

// Creates the controls and fills the member pointers that the rest of the window works with, so
// the constructor calls it before it touches the calendar or attaches a handler. Positions are
// relative to the parent given to each control, so those inside a panel count from the panel's
// corner.
void TForm62::BuildLayout() {
  auto* birthPanel = Make<ui::Panel>(this, "Panel1", 8, 8, 262, 196);
  TextLabel(*this, birthPanel, "Label1", "Scrivi la Tua Data di Nascita", 10, 6, 210, 9, ui::fsBold, ui::clNavy);
  MaskEdit1 = Make<ui::MaskEdit>(birthPanel, "MaskEdit1", 10, 30, 112, 28);
  MaskEdit1->EditMask = "!99/99/0000;1;_";
  // Two, two and four digits with two slashes make ten characters.
  MaskEdit1->MaxLength = 10;
  MaskEdit1->Font.Size = 12;
  MaskEdit1->Font.Style = ui::fsBold;
  // Label13 and Label14 get the same date by hand below, because the OnChange that copies the
  // field into them is attached only after the layout.
  MaskEdit1->SetText("01/01/1970");
  TextLabel(*this, birthPanel, "Label2", "Formato: gg/mm/aaaa", 10, 62, 140);
  Image27 = Picture(*this, birthPanel, "Image27", ui::glyph::kSave,
                    "Clicca col Tasto Sinistro per Salvare Questa Data (Clicca col tasto destro per vedere le date "
                    "salvate).",
                    134, 28, 32);
  Image31 =
      Picture(*this, birthPanel, "Image31", ui::glyph::kClear,
              "Elimina Una Data Salvata (clicca col tasto destro per scegliere una data da eliminare).", 174, 28, 32);
  // Stays hidden until BuildSavedDateMenus finds a date that could be deleted.
  Image31->Visible = false;
  Image47 = Picture(*this, birthPanel, "Image47", ui::glyph::kTip,
                    "TIP: Passa con il mouse sopra l'icona (Dischetto) per vederne la spiegazione.", 232, 4, 22);
  // Both menus start empty; the constructor adds their items and BuildSavedDateMenus decides which
  // of them show.
  PopupMenu1 = MakeMenu<ui::PopupMenu>("PopupMenu1");
  PopupMenu2 = MakeMenu<ui::PopupMenu>("PopupMenu2");
  Image27->PopupMenu = PopupMenu1;
  Image31->PopupMenu = PopupMenu2;
  TextLabel(*this, birthPanel, "Label11", "Cerca i Numeri del Bioritmo per la data", 10, 88, 242);
  // A shadowed caption is a pair of labels holding the same text, so each later change has to
  // reach both of them.
  std::tie(Label13, Label14) =
      MakeShadowedCaption(*this, birthPanel, "Label13", "Label14", "01/01/1970", 10, 106, 240, 14, ui::clNavy);
  BitBtn1 = kit::MakeBitBtn(*this, birthPanel, "BitBtn1", 10, 148, 242, 36, "Calcola");
  BitBtn1->Default = true;
  BitBtn1->Font.Size = 10;

  auto* datePanel = Make<ui::Panel>(this, "Panel4", 8, 210, 262, 240);
  TextLabel(*this, datePanel, "Label12", "Data Odierna", 10, 4, 150, 9, ui::fsBold, ui::clNavy);
  SpeedButton2 = Make<ui::SpeedButton>(datePanel, "SpeedButton2", 8, 26, 24, 24);
  SpeedButton2->Glyph = ui::glyph::kPrevious;
  kit::SetHint(*SpeedButton2, "Spostati Indietro di 1 Mese");
  SpeedButton1 = Make<ui::SpeedButton>(datePanel, "SpeedButton1", 230, 26, 24, 24);
  SpeedButton1->Glyph = ui::glyph::kNext;
  kit::SetHint(*SpeedButton1, "Spostati in Avanti di 1 Mese");
  // The text is left empty because FormShow writes the reference date into it. The width of 190
  // from 36 ends at 226, between the two arrow buttons at 8..32 and 230..254.
  std::tie(Label9, Label10) =
      MakeShadowedCaption(*this, datePanel, "Label9", "Label10", "", 36, 28, 190, 11, ui::clMaroon);
  Label9->Alignment = ui::Alignment::Center;
  Label10->Alignment = ui::Alignment::Center;
  Calendar1 = Make<ui::Calendar>(datePanel, "Calendar1", 8, 54, 246, 152);
  SpeedButton3 = Make<ui::SpeedButton>(datePanel, "SpeedButton3", 8, 210, 80, 24);
  SpeedButton3->Caption = "Azzera";
  kit::SetHint(*SpeedButton3, "Azzera");
  // The button returns to today's date, so it appears only once the date has been changed;
  // Calendar1Change takes care of that.
  SpeedButton3->Visible = false;

  std::tie(Label7, Label8) = MakeShadowedCaption(*this, this, "Label7", "Label8",
                                                 "Il Bioritmo Calcolato sulla Data:", 278, 8, 500, 12, ui::clNavy);
  BitBtn5 = kit::MakeHelpButton(*this, this, "BitBtn5", 812, 4);
  BuildChart();

  // What differs between the three result rows. The suffix is empty for the first cycle, which
  // gives the sign names "fulmine", "fulmine2" and "fulmine3".
  struct Row {
    BiorhythmCycle cycle;
    const char* caption;
    const char* names[3];
    ui::Color back;
    ui::Color text;
    const char* suffix;
    const char* best;
    const char* bestHint;
  };
  const Row rows[3] = {
      {BiorhythmCycle::Physical,
       "Fisico",
       {"f1", "f2", "f3"},
       ui::clRed,
       ui::clWhite,
       "",
       "fs1",
       "Indica che il Ciclo Fisico è in una fase Positiva e di Crescita, è quindi il momento più giusto per giocare i "
       "numeri del Ciclo Fisico."},
      {BiorhythmCycle::Emotional,
       "Emotivo",
       {"e1", "e2", "e3"},
       ui::clLime,
       ui::clNavy,
       "2",
       "es1",
       "Indica che il Ciclo Emotivo è in una fase Positiva e di Crescita, è quindi il momento più giusto per giocare "
       "i numeri del Ciclo Emotivo."},
      {BiorhythmCycle::Intellectual,
       "Intellettuale",
       {"i1", "i2", "i3"},
       ui::clBlue,
       ui::clYellow,
       "3",
       "is1",
       "Indica che il Ciclo Intellettuale è in una fase Positiva e di Crescita, è quindi il momento più giusto per "
       "giocare i numeri del Ciclo Intellettuale."},
  };
  for (int r = 0; r < 3; ++r) {
    const Row& row = rows[r];
    // The rows start at 240, 282 and 324; the last one ends at 358, above the buttons at 372.
    const int top = 240 + r * 42;
    // The index comes from the cycle and not from the row, so `numbers_` agrees with Number() even
    // if the rows are put in another order.
    const auto c = static_cast<std::size_t>(row.cycle);
    // The captions are named Label20 to Label22 and take the colour of their number boxes, except
    // that lime is replaced by green.
    auto* caption = TextLabel(*this, this, std::string("Label") + std::to_string(20 + r), row.caption, 278, top + 8,
                              110, 11, ui::fsBold, row.back == ui::clLime ? ui::clGreen : row.back);
    caption->Transparent = true;
    for (int k = 0; k < 3; ++k) {
      // The boxes start at 392, 440 and 488 and are 42 wide, which leaves gaps of 6.
      auto* number = kit::MakeFixedLabel(*this, this, row.names[k], 392 + k * 48, top, 42, 34, "",
                                         kit::MakeFont(16, ui::fsBold, row.text), ui::Alignment::Center);
      // Without this the box would follow the colour of its parent instead of its own.
      number->ParentColor = false;
      number->Color = row.back;
      number->Visible = false;
      // Stored from 0, while Number() counts the places from 1.
      numbers_[c][static_cast<std::size_t>(k)] = number;
    }
    const std::string s = row.suffix;
    PhaseSigns& signs = signs_[c];
    // The three mood signs share the place at 544 and the two arrows the one at 584. They do not
    // overlap on screen because ShowBiorhythmPhases shows at most one of each group.
    signs.fulmine = Sign(*this, "fulmine" + s, "\u26A1", ui::clMaroon,
                         "Giorno Critico (Cambio da Positivo a Negativo o Viceversa)", 544, top);
    signs.felice = Sign(*this, "felice" + s, "\u263A", ui::clGreen, "Fase Positiva", 544, top);
    signs.triste = Sign(*this, "triste" + s, "\u2639", ui::clRed, "Fase Negativa", 544, top);
    signs.frecciasu = Sign(*this, "frecciasu" + s, "\u2191", ui::clGreen, "In Fase di Crescita", 584, top);
    signs.frecciagiu = Sign(*this, "frecciagiu" + s, "\u2193", ui::clRed, "In Fase di Calo", 584, top);
    signs.best = Sign(*this, row.best, "\u20AC", ui::clOlive, row.bestHint, 624, top);
  }
  Image80 = Picture(*this, this, "Image80", ui::glyph::kTip,
                    "TIP: Passa con il mouse sopra le icone per vederne la spiegazione.", 668, 246, 22);
  Image80->Visible = false;

  BitBtn17 = kit::MakeBitBtn(*this, this, "BitBtn17", 278, 372, 182, 34, "Esporta a MemoranduM");
  BitBtn3 = kit::MakeBitBtn(*this, this, "BitBtn3", 466, 372, 110, 34, "Pulisci");
  BitBtn4 = kit::MakeBitBtn(*this, this, "BitBtn4", 582, 372, 150, 34, "Stampa Schermata", ui::glyph::kPrint);
  // There is nothing to export, clear or print before a computation; BitBtn1Click enables the
  // three and BitBtn3Click disables them again.
  for (ui::BitBtn* b : {BitBtn17, BitBtn3, BitBtn4}) b->Enabled = false;
  BitBtn2 = kit::MakeBitBtn(*this, this, "BitBtn2", 738, 372, 99, 34, "Chiudi");
  BitBtn2->Kind = ui::BitBtnKind::Close;

  // Never seen by the user: Edit1 carries a chosen saved date on its way to the field, and
  // RichEdit1 receives a copy of the saved dates.
  Edit1 = Make<ui::Edit>(this, "Edit1", 0, 0, 0, 0);
  Edit1->Visible = false;
  RichEdit1 = Make<ui::RichEdit>(this, "RichEdit1", 0, 0, 0, 0);
  RichEdit1->Visible = false;
}

// Builds the chart out of small shapes once; later only the three markers move. Names and
// positions come from the same tables that PaintBox1Paint uses, so a marker falls on its curve.
void TForm62::BuildChart() {
  auto* frame = Make<ui::Panel>(this, "Panel3", 278, 34, 559, 196);
  frame->Color = ui::clOlive;
  frame->BevelOuter = ui::Bevel::Lowered;
  // The coordinates of the marker tables count from this panel's corner; their largest x is 529
  // and their largest y 167, so the points fit into 545 by 180.
  PaintBox1 = Make<ui::Panel>(frame, "PaintBox1", 7, 8, 545, 180);
  PaintBox1->Color = ui::clOlive;
  PaintBox1->BevelOuter = ui::Bevel::None;
  // The pictured curves: each cycle's middle line and a trail of dots through its points, drawn
  // beneath the markers.
  const BiorhythmCycle cycles[3] = {BiorhythmCycle::Physical, BiorhythmCycle::Emotional, BiorhythmCycle::Intellectual};
  const ui::Color curveColours[3] = {ui::clRed, ui::clLime, ui::clAqua};
  // Counts on through all three cycles, so that no two dots share a name.
  int dot = 0;
  for (int c = 0; c < 3; ++c) {
    const int period = kCyclePeriods[static_cast<std::size_t>(c)];
    // Day 0 is a critical day, so its height is the middle line of the cycle: 53, 84 and 116. The
    // tables have a point for each day below the period, which is why the results can be
    // dereferenced without a test.
    const ChartPoint start = *ChartMarkerTable(cycles[c], 0);
    auto* middle = Make<ui::Shape>(PaintBox1, "Middle" + std::to_string(c + 1), 6, start.y, 532, 1);
    middle->PenColor = ui::clSilver;
    middle->BrushColor = ui::clSilver;
    for (int day = 0; day + 1 < period; ++day) {
      const ChartPoint a = *ChartMarkerTable(cycles[c], day);
      const ChartPoint b = *ChartMarkerTable(cycles[c], day + 1);
      // About one dot for every 4 pixels along the longer axis, and at least one. From (10,53) to
      // (30,41) the distances are 20 and 12, which makes 5 dots.
      const int steps = std::max(1, std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) / 4);
      for (int i = 0; i < steps; ++i) {
        // Multiplying before dividing keeps the integer division from losing the slope: in that
        // example x runs 10, 14, 18, 22, 26. The loop stops short of `b`, because a segment that
        // follows begins with it.
        const int x = a.x + (b.x - a.x) * i / steps;
        const int y = a.y + (b.y - a.y) * i / steps;
        // One pixel back in both directions centres the 3 by 3 dot on its point.
        auto* point = Make<ui::Shape>(PaintBox1, "Curve" + std::to_string(++dot), x - 1, y - 1, 3, 3);
        point->PenColor = curveColours[c];
        point->BrushColor = curveColours[c];
      }
    }
  }
  const ui::Color frames[3] = {ui::clRed, ui::clLime, ui::clBlue};
  for (int c = 0; c < 3; ++c) {
    // Created after the dots so that it lies above them. The position is provisional, since
    // PaintBox1Paint places a marker before it is seen.
    auto* marker = Make<ui::Shape>(PaintBox1, "Marker" + std::to_string(c + 1), 0, 0, 8, 8);
    marker->PenColor = frames[c];
    marker->BrushColor = ui::clYellow;
    marker->Visible = false;
    markers_[static_cast<std::size_t>(c)] = marker;
  }
}
