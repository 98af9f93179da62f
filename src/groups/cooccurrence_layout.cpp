// The controls of the co-occurrence window.
#include "app/app.h"
#include "groups/cooccurrence_window.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"
#include "windowkit/window_parts.h"

namespace {

// Labels side by side on one line: each starts where the one before ended, a blank apart.
class Line {
 public:
  // x_ is where the next label will start; y_ stays fixed, so each row of text needs its own Line.
  Line(ui::Form& form, ui::Control* parent, int left, int top) : f_(form), parent_(parent), x_(left), y_(top) {}
  // x_ moves on by the width the label reports once made, so a longer caption pushes the rest of
  // the row to the right.
  ui::Label* Text(const std::string& name, const std::string& caption) {
    ui::Label* l = kit::MakeLabel(f_, parent_, name, x_, y_, caption);
    x_ += l->Width + 3;
    return l;
  }
  // The width is fixed because "xx" is replaced later by values of varying length; a width of 40
  // moves x_ by 43 whatever the text becomes, and the labels after it keep their place.
  ui::Label* Value(const std::string& name, int width, ui::Color colour) {
    ui::Label* l = kit::MakeFixedLabel(f_, parent_, name, x_, y_, width, 13, "xx", kit::MakeFont(8, ui::fsBold, colour),
                                       ui::Alignment::Center);
    x_ += width + 3;
    return l;
  }
  int x() const { return x_; }

 private:
  ui::Form& f_;
  ui::Control* parent_;
  int x_;
  int y_;
};

}  // namespace

// Creates the controls area by area and stores those the handlers need in the form's members. Each
// panel is made before the controls that take it as parent, and the constructor wires the number
// boxes' OnChange only after this returns.
void TForm8::BuildLayout() {
  ui::Form& f = *this;
  DrawBrowserPanel::Names names;
  names.contestCaption = "Label35";
  names.slash = "Label37";
  names.searchCaption = "Label29";
  names.searchField = "Edit1";
  // The callback reads ComboBox3 and the six number boxes, which are created further down, so it
  // can do its work only once the whole layout stands.
  BuildDrawBrowser(
      this, 8, 8, [this] { MultiFreqMarkDrawNumbers(); }, names);
  // The qualifier is needed because TForm8 has an Edit7 of its own, the first number box; the
  // browser's Edit7 is its draw search field, which the form's handlers reach as Edit1.
  Edit1 = DrawBrowserPanel::Edit7;

  // Chosen numbers and "Calcola".
  ui::Edit** entries[] = {&Edit7, &Edit8, &Edit9, &Edit10, &Edit11, &Edit12};
  // k runs from 0 to 5 for Edit7 to Edit12, 38 pixels apart: k = 2 makes Edit9 at left 302.
  for (int k = 0; k < 6; ++k) {
    ui::Edit* e = Make<ui::Edit>(this, "Edit" + std::to_string(7 + k), 226 + k * 38, 10, 34, 24);
    e->Font.Size = 10;
    e->Font.Style = ui::fsBold;
    e->Alignment = ui::Alignment::Center;
    // e is captured by value, since the local pointer is gone by the time a click arrives.
    e->OnClick = [this, e] { EntryClick(*e); };
    *entries[k] = e;
  }
  BitBtn5 = kit::MakeBitBtn(f, this, "BitBtn5", 460, 8, 90, 28, "Calcola");
  BitBtn5->OnClick = [this] { BitBtn5Click(); };
  Animate1 = Make<ui::Animate>(this, "Animate1", 556, 8, 36, 28);
  Animate1->Clip = "FindFile";
  // Hidden at first; BitBtn5Click hands it to a BusyAnimation for the time of the count.
  Animate1->Visible = false;
  SpeedButton2 = kit::MakeHelpButton(f, this, "SpeedButton2", 600, 10, 25, 25);
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
  kit::MakeLabel(f, this, "Label11", 226, 40, "Scrivi da 1 a 6 numeri e premi Calcola");

  // Range.
  auto* range = Make<ui::Panel>(this, "Panel3", 224, 58, 409, 50);
  const kit::RangeBoxes boxes =
      kit::MakeRangeBoxes(f, range,
                          {.from = {"ComboBox1", 262, 3, 140},
                           .to = {"ComboBox4", 262, 26, 140},
                           .fromCaption = {"Label14", 8, 7, "Il calcolo verra' effettuato dalla estrazione"},
                           .toCaption = {"Label18", 8, 30, "alla estrazione"}});
  // ComboBox1 gives the first draw and ComboBox4 the last; BitBtn5Click reads them as a pair and
  // copies their texts to the dalla and alla labels.
  ComboBox1 = boxes.from;
  ComboBox4 = boxes.to;

  // Results and details.
  auto* results = Make<ui::Panel>(this, "Panel2", 224, 112, 409, 250);
  Line header(f, results, 8, 6);
  header.Text("Label5", "Risultati dalla estrazione");
  dalla = header.Value("dalla", 40, ui::clRed);
  header.Text("Label19", "alla estrazione");
  alla = header.Value("alla", 40, ui::clRed);
  kit::MakeLabel(f, results, "Label2", 8, 26,
                 "I numeri sottostanti sono quelli che si sono accoppiati maggiormente con ");
  kit::MakeLabel(f, results, "Label3", 8, 40,
                 "i numeri da te indicati. Clicca su ognuno di essi per vedere i dati nel ");
  kit::MakeLabel(f, results, "Label7", 8, 54, "dettaglio.");
  for (int k = 0; k < 10; ++k) {
    // The caption "00" means that nothing has been computed yet: risClick and BitBtn13Click test
    // for exactly this text, so it must not change here alone.
    ui::Label* r = kit::MakeFixedLabel(f, results, "ris" + std::to_string(k + 1), 8 + k * 30, 74, 26, 22, "00",
                                       kit::MakeFont(8, ui::fsBold, ui::clWhite), ui::Alignment::Center);
    // The label must paint its own background, because the colour is also its state in risClick:
    // green shows details, red can be selected and maroon is selected.
    r->Color = ui::clGreen;
    r->ParentColor = false;
    r->Transparent = false;
    r->Cursor = ui::Cursor::HandPoint;
    r->OnClick = [this, r] { risClick(*r); };
    ris[static_cast<std::size_t>(k)] = r;
  }
  kit::MakeLabel(f, results, "Label9", 8, 106, "Questa e' una lista con tutti i 90 numeri ");
  kit::MakeLabel(f, results, "Label4", 8, 120, "messi in ordine di frequenza       ------>");
  // Starts without items; each run of BitBtn5Click fills it with the ranked numbers, leaving out
  // the one in Edit7.
  ComboBox3 = kit::MakeCombo(f, results, "ComboBox3", 260, 108, 140, {}, "");
  ComboBox3->OnChange = [this] { ComboBox3Change(); };

  Line pair(f, results, 8, 146);
  pair.Text("Label8", "Il numero");
  numero = pair.Value("numero", 22, ui::clRed);
  pair.Text("Label15", "si e' accoppiato");
  volte = pair.Value("volte", 34, ui::clRed);
  pair.Text("Label16", "volte");
  Line with(f, results, 8, 164);
  with.Text("Label20", "con i");
  quantii = with.Value("quantii", 18, ui::clRed);
  with.Text("Label17", "numeri da te indicati");
  Line gap(f, results, 8, 184);
  gap.Text("Label12", "La frequenza di sortita di coppia è:");
  frequenza = gap.Value("frequenza", 40, ui::clRed);
  Line delay(f, results, 8, 202);
  delay.Text("Label13", "Il ritardo di sortita di coppie è:");
  ritardo = delay.Value("ritardo", 40, ui::clBlue);
  Line ratio(f, results, 8, 220);
  ratio.Text("Label28", "Il rapporto Frequenza - Ritardo è:");
  Label30 = ratio.Value("Label30", 40, ui::clBlue);
  SpeedButton4 = Make<ui::SpeedButton>(results, "SpeedButton4", 340, 210, 60, 26);
  SpeedButton4->Caption = "Stampa";
  // Stays hidden until MultiFreqShowDetails has filled the labels above, because the report takes
  // its figures from their captions.
  SpeedButton4->Visible = false;
  SpeedButton4->OnClick = [this] { SpeedButton4Click(); };

  // Chart.
  Chart2 = Make<ui::Chart>(this, "Chart2", 224, 366, 409, 180);
  Chart2->Title = "I Numeri con maggiore frequenza";

  // Export.
  auto* exportPanel = Make<ui::Panel>(this, "Panel8", 8, 280, 209, 220);
  exportPanel->Color = ui::clOlive;
  exportPanel->BevelOuter = ui::Bevel::Lowered;
  MakeShadowedCaption(f, exportPanel, "Label44", "Label45", "Esporta i Numeri", 4, 6, 201, 10, ui::clRed);
  Label46 = kit::MakeFixedLabel(f, exportPanel, "Label46", 4, 28, 201, 13, "Esporta 0 Numeri",
                                kit::MakeFont(8, ui::fsBold, ui::clWhite), ui::Alignment::Center);
  kit::MakeFixedLabel(f, exportPanel, "Label31", 4, 44, 201, 13, "nei Sistemi",
                      kit::MakeFont(8, ui::fsBold, ui::clWhite), ui::Alignment::Center);
  BitBtn13 = kit::MakeBitBtn(f, exportPanel, "BitBtn13", 8, 66, 193, 30, "Seleziona i Numeri");
  // Blue is more than decoration: BitBtn13Click reads this font colour as the mode, blue for
  // selection off and red for on, so the button has to start blue.
  BitBtn13->Font.Color = ui::clBlue;
  BitBtn13->OnClick = [this] { BitBtn13Click(); };
  BitBtn6 = kit::MakeBitBtn(f, exportPanel, "BitBtn6", 8, 104, 193, 30, "Esporta a Crea Tuo Sistema");
  BitBtn8 = kit::MakeBitBtn(f, exportPanel, "BitBtn8", 8, 140, 193, 30, "Esporta a Sistemi in Sestine");
  BitBtn17 = kit::MakeBitBtn(f, exportPanel, "BitBtn17", 8, 176, 193, 30, "Esporta a MemoranduM");
  // The three exports have nothing to send yet; SelectionChanged enables them together once at
  // least one number is selected and disables them when the count is back at zero.
  for (ui::BitBtn* b : {BitBtn6, BitBtn8, BitBtn17}) b->Enabled = false;
  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  BitBtn8->OnClick = [this] { BitBtn8Click(); };
  BitBtn17->OnClick = [this] { BitBtn17Click(); };
  // Not reachable by the user: "Calcola" clicks it to show the details of the first number.
  SpeedButton1 = Make<ui::SpeedButton>(this, "SpeedButton1", 8, 504, 20, 20);
  SpeedButton1->Glyph = ui::glyph::kFind;  // never shown: the computation clicks it to show the details
  SpeedButton1->Visible = false;
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
}
