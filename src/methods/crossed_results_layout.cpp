// The crossed results window's controls: the draw browser, print and export on the left; the target
// draw, the six groups of suggestions and the crossed numbers on the right.
#include <string>

#include "methods/crossed_results_window.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"
#include "windowkit/window_parts.h"

namespace {

// Builds the whole window once, from the constructor: the shared draw browser with picture, print
// and export on the left, and the target draw, suggestions and crossed numbers on the right. Small
// helpers create the labels and panels in one style, and the result labels land in arrays whose
// order the crossing relies on. Handlers are attached here as lambdas that forward to the window's
// methods. Print and export start disabled, and the handlers open them once a crossing exists. The
// browser has to be built before its controls are renamed or given placeholder texts.
constexpr int kRight = 228;  // the right-hand column
constexpr int kRightWidth = 464;
constexpr int kNumberWidth = 32;
constexpr int kNumberHeight = 24;
constexpr int kNumberStep = 38;

// A result number: clAqua on clNavy, bold, "0" until the first run.
ui::Label* ResultLabel(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top,
                       ui::Color text = ui::clAqua, int size = 12) {
  // ParentColor is turned off so that the navy stays the label's own colour instead of following
  // the panel it stands on.
  auto* label = kit::MakeFixedLabel(form, parent, name, left, top, kNumberWidth, kNumberHeight, "0",
                                    kit::MakeFont(size, ui::fsBold, text), ui::Alignment::Center);
  label->Font.Name = "Arial";
  label->Color = ui::clNavy;
  label->ParentColor = false;
  return label;
}

// The row of `count` result labels name1..name<count> starting at (left, top).
template <std::size_t N>
void ResultRow(ui::Form& form, ui::Control* parent, std::array<ui::Label*, N>& labels, std::size_t first,
               std::size_t count, const std::string& name, int left, int top) {
  // `first` shifts both the array place and the number in the name, but not the position, which
  // restarts at `left`. With first = 6 and left = 210, i = 2 fills labels[8], named settimana9, at
  // 210 + 2 * 38 = 286.
  for (std::size_t i = 0; i < count; ++i) {
    labels[first + i] =
        ResultLabel(form, parent, name + std::to_string(first + i + 1), left + static_cast<int>(i) * kNumberStep, top);
  }
}

ui::Label* WhiteCaption(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top,
                        const std::string& text) {
  return kit::MakeLabel(form, parent, name, left, top, text, kit::MakeFont(8, ui::fsBold, ui::clWhite));
}

ui::Panel* ResultPanel(ui::Form& form, const std::string& name, int top, int height, const std::string& heading,
                       const std::string& shade, const std::string& white, ui::Color shadow) {
  // The form owns the panel and the caller gets a plain pointer to put its rows on. The heading
  // takes the top of the panel, so rows start below it.
  auto* panel = form.Make<ui::Panel>(&form, name, kRight, top, kRightWidth, height);
  panel->Color = ui::clOlive;
  MakeShadowedCaption(form, panel, shade, white, heading, 4, 4, kRightWidth - 8, 10, shadow);
  return panel;
}

}  // namespace

void TForm54::BuildLayout() {
  Caption = "Zandoria - Risultati Incrociati";
  SetBounds(0, 0, 700, 478);
  Position = ui::Position::ScreenCenter;
  OnShow = [this] { FormShow(); };

  // The panel's controls get this window's names: SpeedButton3 is the help button here, so the
  // refresh button has to be called SpeedButton1.
  DrawBrowserPanel::Names names;
  names.searchField = "Edit1";
  names.refreshButton = "SpeedButton1";
  // Indietro, Avanti and the search mark the crossed numbers in the draw shown; the first and the
  // last draw keep the marks of the draw shown before.
  BuildDrawBrowser(
      this, 8, 8,
      [this] {
        SetTargetDraw();
        MarkCrossedHits();
      },
      names);
  // Only the target draw is updated on this path, so it stays the shown draw plus one without
  // touching any colours.
  SetFirstLastRoutine([this] { SetTargetDraw(); });
  // Edit1 and SpeedButton1 are second pointers to controls the panel made, so these lines must
  // follow BuildDrawBrowser. The qualified name is needed because this class has a SpeedButton3 of
  // its own that hides the panel's.
  Edit1 = Edit7;
  SpeedButton1 = DrawBrowserPanel::SpeedButton3;
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  for (ui::Edit* e : ViewerNumbers()) e->SetText("22");
  // Placeholder until a draw is loaded. SetTargetDraw and BitBtn50Click later read this caption
  // back as the number of the shown draw.
  tot->Caption = "tot";
  concorso->Caption = "999";
  annoconcorso->Caption = "2007";
  // The loop gives all four date labels the short dash; the next line then replaces the weekday's
  // with a longer one.
  for (ui::Label* l : {giornoo, gg, mm, aa}) l->Caption = "___";
  giornoo->Caption = "_______";

  auto* picture = Make<ui::Image>(this, "Image1", 8, 280, 209, 74);
  picture->Picture = "incrociati";

  auto* printPanel = Make<ui::Panel>(this, "Panel4", 8, 360, 209, 68);
  printPanel->Color = ui::clOlive;
  SpeedButton2 = Make<ui::SpeedButton>(printPanel, "SpeedButton2", 8, 10, 76, 48);
  SpeedButton2->Caption = "Stampa";
  SpeedButton2->Font.Style = ui::fsBold;
  // Stays off until ShowCrossing has filled the results that the report prints.
  SpeedButton2->Enabled = false;
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
  // These two silver lines say that printing isn't available yet; ShowCrossing turns them white
  // and rewords them.
  Label21 = kit::MakeFixedLabel(*this, printPanel, "Label21", 90, 16, 114, kit::CaptionHeight(8), "Stampa non",
                                kit::MakeFont(8, ui::fsBold, ui::clSilver), ui::Alignment::Center);
  Label23 =
      kit::MakeFixedLabel(*this, printPanel, "Label23", 90, 36, 114, kit::CaptionHeight(8), "Disponibile al Momento",
                          kit::MakeFont(8, ui::fsBold, ui::clSilver), ui::Alignment::Center);

  BitBtn7 = kit::MakeBitBtn(*this, this, "BitBtn7", 8, 434, 209, 36, "Esporta i Numeri in \"MemoranduM\"");
  BitBtn7->Font.Style = ui::fsBold;
  // Enabled by each crossing and switched off again after a complete export.
  BitBtn7->Enabled = false;
  BitBtn7->OnClick = [this] { BitBtn7Click(); };

  // The title on its maroon band, and the target draw.
  auto* band = Make<ui::Panel>(this, "Panel6", kRight, 8, kRightWidth, 36);
  band->Color = ui::clMaroon;
  MakeShadowedCaption(*this, band, "Label1", "Label3", "Risultati Incrociati", 4, 5, kRightWidth - 8, 14, ui::clNavy);
  auto* target = Make<ui::Panel>(this, "Panel5", kRight, 50, kRightWidth, 30);
  Label10 = kit::MakeLabel(*this, target, "Label10", 96, 8,
                           "Calcola i numeri per l'estrazione numero:", kit::MakeFont(8, ui::fsBold));
  // Placed from the measured width of Label10, so the number follows the sentence whatever width
  // the font gives it.
  Label2 = kit::MakeLabel(*this, target, "Label2", Label10->Left + Label10->Width + 6, 6, "xx",
                          kit::MakeFont(10, ui::fsBold, ui::clBlue));
  // The width measured for "xx" would be too narrow for a draw number, so room for five digits is
  // reserved.
  Label2->Width = kit::CaptionWidth("99999", 10);

  BuildResultPanels();
}

void TForm54::BuildResultPanels() {
  auto* methods = ResultPanel(*this, "Panel1", 86, 162, "I Numeri Segnalati dai Metodi", "Label4", "Label5", ui::clRed);
  // At 464 - 30 = 434 and 24 wide, the button ends 6 short of the panel's right edge.
  SpeedButton3 = Make<ui::SpeedButton>(methods, "SpeedButton3", kRightWidth - 30, 4, 24, 24);
  SpeedButton3->Flat = true;
  SpeedButton3->Glyph = ui::glyph::kHelp;
  kit::SetHint(*SpeedButton3, "Help");
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
  WhiteCaption(*this, methods, "Label6", 12, 30, "Metodo delle Distanze");
  ResultRow(*this, methods, distanze, 0, 3, "distanze", 12, 48);
  WhiteCaption(*this, methods, "Label7", 240, 30, "Metodo del Genio");
  ResultRow(*this, methods, genio, 0, 3, "genio", 240, 48);
  WhiteCaption(*this, methods, "Label8", 12, 80, "I Migliori della Settimana");
  WhiteCaption(*this, methods, "Label9", 12, 106, "Tra le Decine");
  // Six steps of 38 from 210 end at 210 + 5 * 38 + 32 = 432, inside the panel's 464.
  ResultRow(*this, methods, settimana, 0, 6, "settimana", 210, 100);
  WhiteCaption(*this, methods, "Label11", 12, 134, "Su Tutti i Numeri");
  // Fills the second half of the same array, settimana7 to settimana12, which the crossing treats
  // as a separate group.
  ResultRow(*this, methods, settimana, 6, 6, "settimana", 210, 128);

  auto* delays = ResultPanel(*this, "Panel2", 254, 88, "Ritardatari e Frequenti su Tutte le Ruote", "Label12",
                             "Label13", ui::clBlue);
  WhiteCaption(*this, delays, "Label14", 12, 32, "I 6 Maggiori Ritardatari");
  ResultRow(*this, delays, rita, 0, 6, "rita", 210, 26);
  WhiteCaption(*this, delays, "Label15", 12, 60, "I 6 Maggiori Frequenti");
  ResultRow(*this, delays, freque, 0, 6, "freque", 210, 54);

  auto* crossed = Make<ui::Panel>(this, "Panel7", kRight, 348, kRightWidth, 80);
  crossed->Color = ui::clNavy;
  MakeShadowedCaption(*this, crossed, "Label16", "Label17", "I Numeri Incrociati", 4, 4, kRightWidth - 8, 10,
                      ui::clRed);
  // Centres six columns of 44: (464 - 264) / 2 = 100.
  const int rowLeft = (kRightWidth - 6 * 44) / 2;
  for (std::size_t i = 0; i < crossedSlots.size(); ++i) {
    crossedSlots[i] = ResultLabel(*this, crossed, "incrociati" + std::to_string(i + 1),
                                  rowLeft + static_cast<int>(i) * 44, 34, ui::clFuchsia, 14);
    // ResultLabel's size suits its 12 point default; the 14 point slots need more, and 38 wide in
    // a step of 44 still leaves a gap of 6.
    crossedSlots[i]->Height = 30;
    crossedSlots[i]->Width = 38;
  }
  // Lies over the six slots, from 96 to 362 across, where the slots run from 100 to 358. It must
  // stay hidden while there are crossed numbers to see, and ShowCrossing switches it.
  incrociati = Make<ui::RichEdit>(crossed, "incrociati", rowLeft - 4, 32, 6 * 44 + 2, 34);
  incrociati->Color = ui::clNavy;
  incrociati->Alignment = ui::Alignment::Center;
  incrociati->Font = kit::MakeFont(16, ui::fsBold, ui::clFuchsia);
  incrociati->ReadOnly = true;
  incrociati->Visible = false;

  BitBtn50 = kit::MakeBitBtn(*this, this, "BitBtn50", kRight, 434, kRightWidth, 36, "Trova i Risultati Incrociati");
  BitBtn50->Font.Style = ui::fsBold;
  BitBtn50->Font.Color = ui::clNavy;
  BitBtn50->OnClick = [this] { BitBtn50Click(); };
}
