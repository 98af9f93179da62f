// The pyramids window: the pyramid, the result store, choosing the numbers, exports, print and help.
#include "methods/pyramids_window.h"

#include <string>
#include <vector>

#include "app/app.h"
#include "memorandum/memorandum_export.h"
#include "systems/reduced_system_export.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"
#include "windowkit/window_parts.h"

namespace {

// The title also names this window as the source in the three exports.
constexpr const char* kTitle = "Piramidazioni";
// The texts shown while no pyramid is computed, with the row lengths of a six-digit base, from six
// digits down to two.
constexpr std::array<const char*, 5> kRestRows = {"999999", "99999", "9999", "999", "99"};

constexpr const char* kHelp =
    "Scegli un numero da Piramidare cliccando con il mouse su uno dei numeri del tabellone delle estrazioni. Al "
    "prescelto verranno associati 2 numeri scelti in base a una piramidazione grafica nel tabellone estrazioni, e i 3 "
    "numeri formeranno le cifre per la piramidazione. Al centro della piramide centrale ti verrà mostrato il numero "
    "ottenuto dalla Piramidazione e a sinistra vedrai i risultati dei calcoli effettuati durante la Piramidazione. In "
    "basso verranno conservate tutte le Piramidazioni effettutate. Potrai anche selezionare 3 numeri da Piramidare "
    "semplicemente selezionado l'opzione \"Scegli 3 Numeri\" (che si trova sotto il tabellone delle estrazioni). "
    "Inoltre potrai inserire i 3 numeri da Piramidare direttamente da tastiera cliccando il pulsante \"Inserisci "
    "Numeri Manualmente\". Una volta ottenute delle piramidazioni potrai stampare i risultati e anche esportarli nei "
    "sistemi o in MemoranduM.          NOTA BENE: le piramidazioni vengono effettuate automaticamente dato che "
    "l'opzione \"AutoPiramidizza\" è selezionata, deselezionandola, per ottenere le Piramidazioni, dovrai cliccare il "
    "pulsante \"Piramidizza\". Tramite il pulsante \"Azzera Tutto\" pulirai tutta la schermata e potrai ricominciare "
    "con nuove Piramidazioni, mentre con il pulsante in basso \"Rimuovi Tutte\" potrai rimuovere tutte le "
    "piramidazioni calcolate fino a quel momento.";

// The worked example in this text uses 23, 67 and 11, the numbers Image28Click then puts on the
// pyramid. Change them together.
constexpr const char* kConcept =
    "IL CONCETTO DI PIRAMIDAZIONE MATEMATICA: Piramidare significa disporre i numeri sortiti ricreando una piramide. "
    "Sommando poi i termini con la regola del fuori 10 si ottengono righe di numeri sempre più corti fino ad arrivare "
    "ad un numero composto da due cifre (che in caso superi 90 verrà trasformato in Numero-90). Il miglior modo di "
    "spiegare una piramidazione è indubbiamente di farlo con un esempio:                 ESEMPIO DI PIRAMIDAZIONE: "
    "prendiamo 3 numeri a caso: 23 67 11. Uniamoli in un unico numero composto da 6 numeri e cioè: 236711. Eseguiamo "
    "la prima piramidazione con la quale otterremo una riga composta da 5 numeri: 2+3=5 3+6=9 6+7=13 quindi--> 1+3=4 "
    "7+1=8 1+1=2 abbiamo ottenuto quindi la sequenza 59482. Eseguiamo la seconda piramidazione: 5+9=14 quindi--> "
    "1+4=5 9+4=13 quindi--> 1+3=4 4+8=12 quindi -->1+2=3 8+2=10 quindi--> 1+0=1 otteniamo quindi una sequenza di "
    "quattro numeri: 5431. Eseguiamo la terza piramidazione: 5+4=9 4+3=7 3+1=4 otteniamo quindi la terzina: 974. "
    "Eseguiamo la quarta piramidazione: 9+7=16 quindi--> 1+6=7 7+4=11 quindi-->1+1=2. Il nostro Numero Piramidato è "
    "quindi il 72.           NOTA BENE: alla chiusura di questa finestra di messaggio ti verrà mostrata la "
    "Piramidazione dell'esempio sopra riportato.";

constexpr const char* kTip =
    "In alcune pagine del programma troverai delle icone come questa, che contengono dei consigli su come usare al "
    "meglio le funzioni del programma. Ti basterà posizionarti con il mouse sull'immagine per poter visualizzare il "
    "consiglio contenuto nella TIP.";

ui::Label* MakeCentred(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int width,
                       int height, const std::string& caption, int size, ui::Color color) {
  ui::Label* label = kit::MakeFixedLabel(form, parent, name, left, top, width, height, caption,
                                         kit::MakeFont(size, ui::fsBold, color), ui::Alignment::Center);
  // Transparent, so that the two overlapping labels of a shadowed row do not hide each other
  // behind a filled background.
  label->Transparent = true;
  return label;
}

// A number on a plate of `ground`.
ui::Label* MakePlate(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int width,
                     int height, const std::string& caption, int size, ui::Color ground, ui::Color text) {
  ui::Label* label = kit::MakeFixedLabel(form, parent, name, left, top, width, height, caption,
                                         kit::MakeFont(size, ui::fsBold, text), ui::Alignment::Center);
  // Without this the plate would follow the colour of its panel and not keep its own ground.
  label->ParentColor = false;
  label->Color = ground;
  return label;
}

}  // namespace

// Builds the window once, each panel before the controls placed on it. The starting state is that
// of an empty store: slots hidden, export, print and removal buttons disabled.
// UpdatePyramidOutputs switches these outputs on and off from then on.
TForm58::TForm58(App& app) : ui::Form(app.ctx, "TForm58", "Form58"), DrawBrowserPanel(app, *this), app_(app) {
  Caption = "Zandoria - Piramidazioni";
  SetBounds(0, 0, 724, 660);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;

  DrawBrowserPanel::Names names;
  names.refreshButton = "SpeedButton1";
  BuildDrawBrowser(this, 8, 8, nullptr, names);
  // The form's own SpeedButton3 hides the panel's member of the same name, so the qualified name
  // is needed to reach the panel's button.
  SpeedButton1 = DrawBrowserPanel::SpeedButton3;  // this window's SpeedButton3 is its print button
  const std::array<ui::Edit*, 7> numbers = ViewerNumbers();
  // k is captured by value, so each box keeps its own number. Handlers count from 1 and the array
  // from 0.
  for (int k = 0; k < 7; ++k) numbers[static_cast<std::size_t>(k)]->OnClick = [this, k] { NumberClick(k + 1); };

  BitBtn7 = kit::MakeBitBtn(*this, this, "BitBtn7", 8, 280, 209, 28, "Scegli Tre Numeri da Piramidare");
  BitBtn7->Default = true;
  BitBtn7->OnClick = [this] { BitBtn7Click(); };

  // The manual entry.
  auto* entry = Make<ui::Panel>(this, "Panel1", 8, 314, 209, 126);
  entry->Color = ui::clNavy;
  const ui::Font white = kit::MakeFont(8, ui::fsBold, ui::clWhite);
  kit::MakeFixedLabel(*this, entry, "Label8", 4, 4, 201, 16, "Inserisci 3 Numeri", white, ui::Alignment::Center);
  const char* captions[3] = {"Primo Numero:", "Secondo Numero:", "Terzo Numero:"};
  // Pointers to the members let one loop create the three entries and fill e1, e2 and e3.
  ui::Edit** edits[3] = {&e1, &e2, &e3};
  for (int i = 0; i < 3; ++i) {
    kit::MakeLabel(*this, entry, "Label" + std::to_string(9 + i), 8, 28 + i * 26, captions[i], white);
    ui::Edit* e = Make<ui::Edit>(entry, "e" + std::to_string(i + 1), 130, 24 + i * 26, 40, 22);
    e->Font.Style = ui::fsBold;
    e->Alignment = ui::Alignment::Center;
    *edits[i] = e;
  }
  BitBtn12 = kit::MakeBitBtn(*this, entry, "BitBtn12", 40, 100, 130, 22, "Piramidizza");
  BitBtn12->Default = true;
  BitBtn12->OnClick = [this] { BitBtn12Click(); };

  // Print and exports.
  auto* print = Make<ui::Panel>(this, "Panel5", 8, 446, 209, 62);
  print->Color = ui::clOlive;
  kit::MakeFixedLabel(*this, print, "Label13", 4, 4, 201, 16, "Stampa le Piramidazioni", white, ui::Alignment::Center);
  SpeedButton3 = kit::MakeBitBtn(*this, print, "SpeedButton3", 8, 26, 80, 28, "Stampa", ui::glyph::kPrint);
  // Stays disabled until the first result is stored, in step with the two labels beside it, which
  // say that printing is not available.
  SpeedButton3->Enabled = false;
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
  Label53 = kit::MakeLabel(*this, print, "Label53", 96, 26, "Stampa non", kit::MakeFont(8, ui::fsBold, ui::clSilver));
  Label19 = kit::MakeLabel(*this, print, "Label19", 96, 40, "Disponibile al Momento",
                           kit::MakeFont(8, ui::fsBold, ui::clSilver));

  auto* exports = Make<ui::Panel>(this, "Panel6", 8, 514, 209, 124);
  exports->Color = ui::clOlive;
  kit::MakeFixedLabel(*this, exports, "Label14", 4, 4, 201, 16, "Esporta le Piramidazioni", white,
                      ui::Alignment::Center);
  BitBtn8 = kit::MakeBitBtn(*this, exports, "BitBtn8", 8, 24, 193, 28, "Esporta a Crea Tuo Sistema");
  BitBtn8->OnClick = [this] { BitBtn8Click(); };
  BitBtn9 = kit::MakeBitBtn(*this, exports, "BitBtn9", 8, 56, 193, 28, "Esporta a Sistemi in Sestine");
  BitBtn9->OnClick = [this] { BitBtn9Click(); };
  BitBtn10 = kit::MakeBitBtn(*this, exports, "BitBtn10", 8, 88, 193, 28, "Esporta a MemoranduM");
  BitBtn10->OnClick = [this] { BitBtn10Click(); };
  for (ui::BitBtn* b : {BitBtn8, BitBtn9, BitBtn10}) b->Enabled = false;

  // The pyramid.
  auto* pyramid = Make<ui::Panel>(this, "Panel8", 226, 8, 490, 300);
  pyramid->Color = ui::clGreen;
  pyramid->BevelOuter = ui::Bevel::Lowered;
  MakeShadowedCaption(*this, pyramid, "Label47", "Label12", "Zandoria Piramidazione Numeri", 8, 6, 474, 12, ui::clBlue);
  BitBtn5 = kit::MakeHelpButton(*this, pyramid, "BitBtn5", 458, 6, 24, 24);
  BitBtn5->OnClick = [this] { BitBtn5Click(); };
  auto* picture = Make<ui::Image>(pyramid, "Image1", 12, 44, 250, 210);
  picture->Picture = "pyramid";
  picture->Stretch = true;
  // The three numbers stand on the corners of the pictured pyramid, the result in its middle, each on
  // a plate of its own colour that the picture frames.
  n1 = MakePlate(*this, pyramid, "n1", 107, 50, 60, 34, "x", 20, ui::clPurple, ui::clWhite);
  // The numbers keep this order in the computation: n1 gives the first digits of the base, n2 the
  // next and n3 the last.
  n2 = MakePlate(*this, pyramid, "n2", 18, 212, 60, 34, "x", 20, ui::clFuchsia, ui::clWhite);
  n3 = MakePlate(*this, pyramid, "n3", 196, 212, 60, 34, "x", 20, ui::clFuchsia, ui::clWhite);
  Label3 = MakePlate(*this, pyramid, "Label3", 97, 136, 80, 44, "?", 26, ui::clMaroon, ui::clAqua);
  Image28 = kit::MakeLink(*this, pyramid, "Image28", 12, 262, 32, 32, "info", "Riguardo le Piramidazioni");
  Image28->OnClick = [this] { Image28Click(); };

  auto* rows = Make<ui::Panel>(pyramid, "Panel7", 280, 40, 196, 170);
  rows->Color = ui::clOlive;
  kit::MakeFixedLabel(*this, rows, "Label15", 4, 4, 188, 16, "Piramidazione Eseguita", white, ui::Alignment::Center);
  for (int i = 0; i < 5; ++i) {
    const std::string k = std::to_string(i + 1);
    // A row is a pair of labels with the same text, one pixel apart. Change both together through
    // SetShadowed, or the old digits show behind the new ones.
    piramide[static_cast<std::size_t>(i)] = MakeCentred(*this, rows, "piramide" + k, 8, 28 + i * 27, 180, 24,
                                                        kRestRows[static_cast<std::size_t>(i)], 14, ui::clBlue);
    piramideb[static_cast<std::size_t>(i)] = MakeCentred(*this, rows, "piramideb" + k, 9, 29 + i * 27, 180, 24,
                                                         kRestRows[static_cast<std::size_t>(i)], 14, ui::clWhite);
  }
  const ui::Font note = kit::MakeFont(8, ui::fsBold, ui::clSilver);
  Label4 = kit::MakeLabel(*this, pyramid, "Label4", 290, 220, "*NB: il numero 96", note);
  Label5 = kit::MakeLabel(*this, pyramid, "Label5", 290, 236, "è stato convertito", note);
  Label7 = kit::MakeLabel(*this, pyramid, "Label7", 290, 252, "in 6 (96-90)", note);
  // The three labels form one note. It is shown only for a result above 90, when button1Click
  // replaces the sample numbers in it.
  for (ui::Label* l : {Label4, Label5, Label7}) l->Visible = false;

  // This button is never shown. It gives BitBtn12Click and Image28Click one common way to start
  // the computation.
  button1 = Make<ui::Button>(this, "button1", 0, 0, 75, 25);
  button1->Caption = "Piramidizza";
  button1->Visible = false;
  button1->OnClick = [this] { button1Click(); };
  CheckBox1 = Make<ui::CheckBox>(this, "CheckBox1", 0, 0, 100, 17);
  CheckBox1->Caption = "AutoPiramidizza";
  CheckBox1->Visible = false;
  // Must be ticked, since BitBtn12Click computes only then and the hidden box offers the user no
  // way to tick it.
  CheckBox1->SetChecked(true);

  BitBtn11 = kit::MakeBitBtn(*this, this, "BitBtn11", 226, 314, 150, 28, "Azzera Tutto");
  BitBtn11->Cancel = true;
  BitBtn11->OnClick = [this] { BitBtn11Click(); };

  // The result store.
  auto* store = Make<ui::Panel>(this, "Panel3", 226, 348, 490, 290);
  store->Color = ui::clMaroon;
  // The pair comes back in the order of the two names passed in: Label34 first, then Label2.
  const auto count =
      MakeShadowedCaption(*this, store, "Label34", "Label2", "Piramidazioni Calcolate 0", 8, 6, 474, 10, ui::clBlue);
  Label34 = count.first;
  Label2 = count.second;
  Label2->Font.Color = ui::clYellow;
  for (int i = 0; i < 21; ++i) {
    // Three rows of seven. Slot index 8, for example, stands in the second column of the second
    // row, at x = 78 and y = 104.
    const int x = 10 + (i % 7) * 68;
    const int y = 30 + (i / 7) * 74;
    auto* slotPicture = Make<ui::Image>(store, "Image" + std::to_string(40 + i), x, y, 62, 68);
    slotPicture->Picture = "pyramid_slot";
    slotPicture->Stretch = true;
    ui::Label* slot = kit::MakeFixedLabel(*this, store, "p" + std::to_string(i + 1), x + 13, y + 34, 36, 24, "",
                                          kit::MakeFont(12, ui::fsBold, ui::clRed), ui::Alignment::Center);
    slot->Color = ui::clYellow;
    slot->ParentColor = false;
    // A free slot is an empty caption on a hidden label. Code that fills or frees a slot has to
    // change both.
    slot->Visible = false;
    // SlotClick takes the number in the label's name, p1 to p21, so it is one more than the index
    // in p.
    slot->OnClick = [this, i] { SlotClick(i + 1); };
    p[static_cast<std::size_t>(i)] = slot;
  }
  BitBtn6 = kit::MakeBitBtn(*this, store, "BitBtn6", 8, 256, 120, 26, "Rimuovi Tutte");
  BitBtn6->Enabled = false;
  BitBtn6->Cancel = true;
  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  Label1 = kit::MakeLabel(*this, store, "Label1", 136, 262, "* Numero non Inserito Perchè Già Presente",
                          kit::MakeFont(8, ui::fsBold, ui::clYellow));
  Label1->Visible = false;
  Image31 = kit::MakeLink(*this, store, "Image31", 456, 256, 26, 26, ui::glyph::kTip,
                          "TIP: Clicca con il mouse sulle piramidi per rimuovere il numero contenuto");
  Image31->Cursor = ui::Cursor::Default;
  Image31->Visible = false;
  Image31->OnClick = [this] { Image31Click(); };
}

// The captions of the slot labels are the only place where the results are kept. The returned
// store is a copy taken now, and changes to it do not reach the window.
PyramidStore TForm58::Store() const {
  PyramidStore store;
  for (std::size_t i = 0; i < 21; ++i) store.captions[i] = p[i]->Caption;
  return store;
}

// Returns the pyramid to its resting look and hides the notes. The stored results and the three
// entries are left alone. The "x" it leaves on the plates is not a digit, so a computation started
// in this state would be refused.
void TForm58::ResetPyramidDisplay() {
  for (ui::Label* l : {n1, n2, n3}) l->Caption = "x";
  Label3->Caption = "?";
  for (std::size_t i = 0; i < 5; ++i) SetShadowed(piramide[i], piramideb[i], kRestRows[i]);
  for (ui::Label* l : {Label1, Label4, Label5, Label7}) l->Visible = false;
}

// Works on the captions of n1, n2 and n3, not on the entries, so callers must set those captions
// first. It reduces them, shows the result, tries to store it, then draws the rows and refreshes
// the outputs.
void TForm58::button1Click() {
  // Notes of the previous computation go first, so they cannot stay beside a new result or a
  // refused input.
  for (ui::Label* l : {Label1, Label4, Label5, Label7}) l->Visible = false;
  std::string bad;
  const std::optional<PyramidOutcome> outcome = ReducePyramid({n1->Caption, n2->Caption, n3->Caption}, &bad);
  // Refused input leaves the result, the rows and the store as they were.
  if (!outcome) {
    ui::StrToInt(bad);  // the conversion error of the character that is no digit
    return;
  }
  // The raw text is filled only when 90 was subtracted. For 96 the note reads "*NB: il numero 96",
  // "è stato convertito", "in 6 (96-90)".
  if (!outcome->rawResultText.empty()) {
    for (ui::Label* l : {Label4, Label5, Label7}) l->Visible = true;
    Label4->Caption = "*NB: il numero " + outcome->rawResultText;
    Label7->Caption = "in " + outcome->resultText + " (" + outcome->rawResultText + "-90)";
  }
  Label3->Caption = outcome->resultText;

  // Insert decides on a copy and fills only that copy. The label written under Stored is what
  // really keeps the result.
  PyramidStore store = Store();
  int slot = 0;
  switch (store.Insert(outcome->resultText, &slot)) {
    // A duplicate or a full store only prevents storing. The result stays on the pyramid and its
    // rows are still drawn below.
    case PyramidInsert::Duplicate:
      Label1->Caption = "* Numero " + outcome->resultText + " non Inserito Perchè Già Presente";
      Label1->Visible = true;
      break;
    case PyramidInsert::Full:
      ShowMessage(app_,
                  "Attenzione: le piramidi sono tutte piene, libera degli spazi per inserire nuove Piramidazioni.");
      break;
    case PyramidInsert::Stored: {
      // Insert counts slots from 1 and the array from 0.
      ui::Label* stored = p[static_cast<std::size_t>(slot - 1)];
      stored->Caption = outcome->resultText;
      stored->Visible = true;
      // The hand cursor and the hint tell the user that a click frees this slot. SlotClick and
      // BitBtn6Click set the cursor back.
      stored->Cursor = ui::Cursor::HandPoint;
      kit::SetHint(*stored, "Clicca per rimuovere la piramidazione " + outcome->resultText);
      break;
    }
  }
  // All five rows are written each time. A short base leaves the last texts empty, which clears
  // rows of a longer pyramid: three digits fill two rows and blank three.
  for (std::size_t i = 0; i < 5; ++i) SetShadowed(piramide[i], piramideb[i], outcome->rows[i]);
  UpdatePyramidOutputs();
}

// Brings the counter, the buttons, the tip and the print labels in line with the slots. It counts
// the captions afresh, so it must run after they change, as the computation and both ways of
// removing results do.
void TForm58::UpdatePyramidOutputs() {
  const int count = Store().Count();
  SetShadowed(Label2, Label34, "Piramidazioni Calcolate " + std::to_string(count));
  const bool any = count > 0;
  for (ui::BitBtn* b : {BitBtn6, BitBtn10, BitBtn9, BitBtn8}) b->Enabled = any;
  Image31->Visible = any;
  Label53->Caption = any ? "Eseguite" : "Stampa non";
  Label19->Caption = any ? "Fino ad Ora" : "Disponibile al Momento";
  for (ui::Label* l : {Label53, Label19}) l->Font.Color = any ? ui::clWhite : ui::clSilver;
  SpeedButton3->Enabled = any;
  // The hint is emptied together with the button being disabled, so no text promises a print while
  // nothing is stored.
  SpeedButton3->Hint = any ? "Stampa le Piramidazioni Calcolate Fino ad Ora " : "";
  SpeedButton3->ShowHint = any;
}

// Frees one slot and moves no other. The gap is the next place Insert fills if no lower slot is
// free, while exports and print close it through Compact.
void TForm58::SlotClick(int k) {
  ui::Label* slot = p[static_cast<std::size_t>(k - 1)];
  // With an empty caption there is nothing to free.
  if (slot->Caption.empty()) return;
  slot->Caption.clear();
  slot->Visible = false;
  slot->Cursor = ui::Cursor::Default;
  UpdatePyramidOutputs();
}

// Empties every slot without asking. The duplicate note goes too, because the result it refers to
// is no longer stored.
void TForm58::BitBtn6Click() {
  for (ui::Label* slot : p) {
    slot->Caption.clear();
    slot->Visible = false;
    slot->Cursor = ui::Cursor::Default;
  }
  Label1->Visible = false;
  UpdatePyramidOutputs();
}

// Clears in three steps: the store through the click of "Rimuovi Tutte", then the pyramid display,
// then the typed entries.
void TForm58::BitBtn11Click() {
  BitBtn6->Click();
  ResetPyramidDisplay();
  for (ui::Edit* e : {e1, e2, e3}) e->SetText("");
}

// Sends the results to the reduced system. The answer matters to BitBtn9Click, which hands this
// method on as a callback.
bool TForm58::BitBtn8Click() {
  const std::array<int, 21> table = Store().Compact();
  std::vector<std::string> numbers;
  // Only the first ten packed results are passed on, unused places as empty texts. With twelve
  // stored, the last two in slot order are not sent.
  for (std::size_t k = 0; k < 10; ++k) numbers.push_back(table[k] == 0 ? std::string() : std::to_string(table[k]));
  const bool sent = ExportToReducedSystem(
      app_, {numbers, kTitle, std::string("Numeri Importati da '") + kTitle + "'", [this] { return tot->Caption; }});
  // The window closes only after the numbers were taken, otherwise the user stays here with the
  // results intact.
  if (sent) Close();
  return sent;
}

void TForm58::BitBtn9Click() {
  // Both arguments in lambdas are evaluated only when the export calls them. The first runs the
  // whole reduced system export, including the closing of this window when it succeeds.
  ExportToSestine(
      app_, [this] { return BitBtn8Click(); }, kTitle, [this] { return tot->Caption; });
}

void TForm58::BitBtn10Click() {
  std::vector<int> table;
  // All 21 entries are passed, the stored results first and zeros after them.
  for (int n : Store().Compact()) table.push_back(n);
  ExportToMemorandum(app_, MemoNumberTexts(table), kTitle);
}

void TForm58::SpeedButton3Click() {
  const std::array<std::string, 21> texts = Store().Texts();
  // Joins seven texts with blanks. It is called with 0, 7 and 14, which covers the 21 entries in
  // the same three rows of seven as on screen, but packed, so a freed slot leaves no gap on paper.
  auto row = [&](std::size_t first) {
    std::string line = texts[first];
    for (std::size_t i = first + 1; i < first + 7; ++i) line += " " + texts[i];
    return line;
  };
  // The heading takes the counter's caption and the draw's number and date from the labels on
  // screen, so the paper agrees with what the window shows at that moment.
  const std::vector<std::string> lines = {report::Ruler(report::kRulerWide),
                                          std::string(68, ' ') + "Le Piramidazioni di Zandoria",
                                          report::Ruler(report::kRulerWide),
                                          "",
                                          Label2->Caption + "      -      Estrazione Numero: " + tot->Caption +
                                              " del " + gg->Caption + "/" + mm->Caption + "/" + aa->Caption,
                                          "",
                                          row(0),
                                          row(7),
                                          row(14),
                                          "",
                                          "",
                                          report::Footer(app_, "Le Piramidazioni di Zandoria by ")};
  report::Print(app_, lines);
}

// Starts the pick mode. The aqua colour is more than decoration: NumberClick accepts a box only
// while it has it.
void TForm58::BitBtn7Click() {
  ShowMessage(app_, "Clicca su tre numeri dell'estrazione per effettuare il calcolo.");
  for (ui::Edit* box : ViewerNumbers()) {
    box->Color = ui::clAqua;
    box->Cursor = ui::Cursor::HandPoint;
  }
  // Starting again in the middle of a pick counts from zero, and boxes already red turn aqua and
  // can be chosen again.
  PyramidPickCount = 0;
}

void TForm58::NumberClick(int k) {
  ui::Edit* box = ViewerNumbers()[static_cast<std::size_t>(k - 1)];
  // Ignores clicks outside the pick mode and on a box already chosen, which has turned red. One
  // box can therefore not supply two of the three numbers.
  if (box->Color != ui::clAqua) return;
  ++PyramidPickCount;
  box->Color = ui::clRed;
  // The number goes into the first empty entry, so the order of the clicks becomes the order of
  // the digits in the base.
  for (ui::Edit* e : {e1, e2, e3}) {
    if (e->Text().empty()) {
      e->SetText(box->Text());
      break;
    }
  }
  // The third pick starts the computation by itself, with no further button.
  if (PyramidPickCount == 3) FinishNumberPick();
}

// The boxes go back to neutral and the entries are emptied however the computation ends.
void TForm58::FinishNumberPick() {
  // The cleanup sits in a destructor so that it also runs when an exception, such as the
  // conversion error of a bad digit, leaves the click below. Without it the boxes would stay
  // coloured and the entries filled.
  struct Finish {
    TForm58& w;
    ~Finish() {
      for (ui::Edit* box : w.ViewerNumbers()) {
        box->Color = ui::clWindow;
        box->Cursor = ui::Cursor::Default;
      }
      for (ui::Edit* e : {w.e1, w.e2, w.e3}) e->SetText("");
    }
  } finish{*this};
  // The click copies the entries to the pyramid before the destructor of `finish` empties them, so
  // the numbers are not lost.
  BitBtn12->Click();
}

// Resets the background and the text colour of the boxes. The hand cursor is put back by
// FinishNumberPick.
void TForm58::ResetPickColours() {
  for (ui::Edit* box : ViewerNumbers()) {
    box->Color = ui::clWindow;
    box->Font.Color = ui::clBlack;
  }
}

// The common entry point for typed and picked numbers. It checks only that no entry is empty.
// Whether the characters are digits is decided later by ReducePyramid.
void TForm58::BitBtn12Click() {
  for (ui::Edit* e : {e1, e2, e3}) {
    if (e->Text().empty()) {
      ShowMessage(app_,
                  "Attenzione: devi inserire 3 numeri nelle caselle bianche e cliccare il pulsante \"Piramidizza\".");
      // The focus goes to the first empty entry. Returning here, before any reset, keeps the
      // previous pyramid on screen.
      e->SetFocus();
      return;
    }
  }
  // Must come before the three captions are set, because it writes "x" over them.
  ResetPyramidDisplay();
  ResetPickColours();
  n1->Caption = e1->Text();
  n2->Caption = e2->Text();
  n3->Caption = e3->Text();
  // If the box were not ticked, the numbers would stand on the pyramid with "?" as the result.
  if (CheckBox1->Checked()) button1->Click();
}

void TForm58::BitBtn5Click() { ShowMessage(app_, kHelp); }

// Explains the concept, then runs its example through the normal computation. The result 72 is
// therefore stored like any other, or reported as a duplicate on a second visit. It does not pass
// through BitBtn12Click, so neither the entries nor the state of CheckBox1 plays a part.
void TForm58::Image28Click() {
  ShowMessage(app_, kConcept);
  n1->Caption = "23";
  n2->Caption = "67";
  n3->Caption = "11";
  button1->Click();
}

void TForm58::Image31Click() { ShowMessage(app_, kTip); }
