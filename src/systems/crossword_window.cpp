// The crossword window's controls and menus.
#include "systems/crossword_window.h"

#include "app/app.h"
#include "memorandum/memorandum_window.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_systems_window.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"
#include "windowkit/window_parts.h"

namespace {

// Builds the crossword window and ties its controls to the handlers. The constructor creates menu,
// grid, pad and panels, then wires the commands, and last registers the window for crossword
// documents. Cells, row boxes, row labels and pad buttons go into arrays, so the handlers reach
// them by row, column or number instead of by name. Menu entries mostly click the matching button,
// which gives both routes the same handler. Saving is offered or withheld through one function
// that keeps button and menu entry alike.
ui::Font BoldFont(int size, ui::Color color) { return kit::MakeFont(size, ui::fsBold, color); }

// The cells lie at x = 63 + 32 (c - 1), y = 88 + 27 (r - 1) in the client area; the grid panel
// starts at (8, 66).
constexpr int kGridLeft = 8;
// Children are placed relative to their panel, so BuildGrid subtracts these offsets from the
// client-area positions.
constexpr int kGridTop = 66;

}  // namespace

TForm55::TForm55(App& app) : ui::Form(app.ctx, "TForm55", "Form55"), app_(app) {
  Caption = "Cruciverba Zandoria - Sistema Visualizzato: Nuovo Cruciverba";
  SetBounds(0, 0, 643, 778);
  Position = ui::Position::ScreenCenter;
  Font.Size = 8;
  // The Build steps must all precede WireCommands, which assigns handlers through the control
  // pointers they create. The row boxes and pad buttons are the exception: they get their handlers
  // as they are made.
  BuildMenu();
  BuildGrid();
  BuildPad();
  BuildPanels();
  WireCommands();
  RegisterDocumentOwner();
}

// Copies the texts in cells_ order, which is the order CellIndex gives. The develop, save and
// print code all take the grid in this form, and results indexed the same way can be written
// straight back to cells_.
crossword::Cells TForm55::CellTexts() const {
  crossword::Cells texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = cells_[i]->Text();
  return texts;
}

void TForm55::BuildMenu() {
  MainMenu1 = MakeMenu<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  File1 = MainMenu1->Add("File1", "File");
  Salva1 = File1->Add("Salva1", "Salva");
  // Stays enabled even when Salva1 is not; SaveThrough itself turns down an empty list.
  SalvaConNome1 = File1->Add("SalvaConNome1", "SalvaConNome");
  Apri1 = File1->Add("Apri1", "Apri");
  Stampa1 = File1->Add("Stampa1", "Stampa");
  // A caption of "-" makes a separator line.
  File1->Add("N1", "-");
  GeneraNumeriRandom1 = File1->Add("GeneraNumeriRandom1", "Genera Numeri Random");
  Pulisci1 = File1->Add("Pulisci1", "Pulisci");
  Chiudi1 = File1->Add("Chiudi1", "Chiudi");
  Vai1 = MainMenu1->Add("Vai1", "Vai");
  VaiaCreailTuoSistemaRidotto1 = Vai1->Add("VaiaCreailTuoSistemaRidotto1", "Vai a \"Crea il Tuo Sistema Ridotto\"");
  // Despite the member's name, this entry leads to the sestine systems window, as its caption
  // says.
  VaiaCruciverba1 = Vai1->Add("VaiaCruciverba1", "Vai a \"Sistemi in Sestine\"");
  Vai1->Add("N4", "-");
  ApriMemoranduM1 = Vai1->Add("ApriMemoranduM1", "Apri \"MemoranduM\"");
  Esporta1 = MainMenu1->Add("Esporta1", "Esporta");
  EsportaSchedeinControlloVinciteSistema1 =
      Esporta1->Add("EsportaSchedeinControlloVinciteSistema1", "Esporta in \"Controllo Vincite Sistema\"");
  EsportainControlloVinciteSchede1 =
      Esporta1->Add("EsportainControlloVinciteSchede1", "Esporta in \"Controllo Vincite Schede\"");
  // There is nothing to save until the list has text. BitBtn6 starts disabled for the same reason,
  // and SetSaveControls changes the two together from then on.
  Salva1->Enabled = false;
}

void TForm55::BuildGrid() {
  // The totals' top line, two rows beside the logo.
  const ui::Font top = BoldFont(8, ui::clNavy);
  const ui::Font value = BoldFont(8, ui::clRed);
  kit::MakeLabel(*this, this, "Label7", 8, 4, "Spesa Totale €:", top);
  // The four values on this top line repeat those of the black panel; ShowTotals fills both sets.
  spesa = kit::MakeFixedLabel(*this, this, "spesa", 104, 4, 44, 13, "0", value);
  kit::MakeLabel(*this, this, "Label18", 160, 4, "Totale Schede:", top);
  schede = kit::MakeFixedLabel(*this, this, "schede", 250, 4, 44, 13, "0", value);
  kit::MakeLabel(*this, this, "Label3", 8, 20, "Totale Sestine:", top);
  colonne = kit::MakeFixedLabel(*this, this, "colonne", 104, 20, 44, 13, "0", value);
  kit::MakeLabel(*this, this, "Label8", 160, 20, "Numeri Messi in Gioco: ", top);
  numeri = kit::MakeFixedLabel(*this, this, "numeri", 310, 20, 44, 13, "0", value);
  Image1 = Make<ui::Image>(this, "Image1", 410, 2, 225, 49);
  Image1->Picture = "logo";
  Image1->Stretch = true;

  Panel10 = Make<ui::Panel>(this, "Panel10", 8, 40, 390, 22);
  kit::MakeLabel(*this, Panel10, "Label49", 8, 4, "Numeri Calcolati all'Estrazione Numero:", BoldFont(8, ui::clNavy));
  // The starting text is deliberately no number: PrepareExport then falls back on the current draw
  // count.
  Label50 = kit::MakeFixedLabel(*this, Panel10, "Label50", 260, 4, 120, 13, "xx", BoldFont(8, ui::clBlue));

  Panel3 = Make<ui::Panel>(this, "Panel3", kGridLeft, kGridTop, 312, 240);
  Panel3->Color = ui::clMaroon;
  Panel3->BevelInner = ui::Bevel::Lowered;
  // The names follow no regular sequence, so they are listed by row; position 0 belongs to row 1.
  // Both arrays need an entry for each row up to kSide.
  const char* labelNames[8] = {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label53", "Label54"};
  const char* shadowNames[8] = {"Label19", "Label21", "Label23", "Label43", "Label51", "Label52", "Label55", "Label56"};
  for (int r = 1; r <= crossword::kSide; ++r) {
    const int y = 88 + 27 * (r - 1) - kGridTop;
    const auto labels = MakeShadowedCaption(*this, Panel3, labelNames[r - 1], shadowNames[r - 1], std::to_string(r), 6,
                                            y + 2, 14, 9, ui::clBlue);
    // Only the first label of the pair is kept, the one RowBoxClick turns red or blue. Rows count
    // from 1 and the array from 0, hence the r - 1.
    rowLabels_[static_cast<std::size_t>(r - 1)] = labels.first;
    auto* box = Make<ui::CheckBox>(Panel3, "a" + std::to_string(r) + "d", 26, y + 2, 17, 17);
    // The row is captured by value, so each box keeps its own number after the loop has ended.
    box->OnClick = [this, r] { RowBoxClick(r); };
    rowBoxes_[static_cast<std::size_t>(r - 1)] = box;
    for (int c = 1; c <= crossword::kSide; ++c) {
      // Cell (2,3) comes out at x = 63 + 64 - 8 = 119 and y = 88 + 27 - 66 = 49 inside the panel.
      auto* cell = Make<ui::Edit>(Panel3, crossword::CellName(r, c), 63 + 32 * (c - 1) - kGridLeft, y, 25, 21);
      // Nobody types into a cell: its text comes from the pad, the random grid, a development or
      // an opened document. Code that reads the cells back as numbers leans on this.
      cell->ReadOnly = true;
      cell->Color = ui::clWindow;
      cell->Alignment = ui::Alignment::Center;
      cell->Font = BoldFont(8, ui::clBlack);
      // Stored at the position CellIndex gives and not simply appended, so the array matches the
      // layout that CellTexts and the develop functions use.
      cells_[static_cast<std::size_t>(crossword::CellIndex(r, c))] = cell;
    }
  }

  BitBtn2 = kit::MakeBitBtn(*this, this, "BitBtn2", 8, 312, 130, 27, "Calcola");
  BitBtn2->Font = BoldFont(9, ui::clBlack);
  BitBtn1 = kit::MakeBitBtn(*this, this, "BitBtn1", 144, 312, 36, 27, "", ui::glyph::kRandom);
  kit::SetHint(*BitBtn1, "Genera Numeri Casuali");
  BitBtn4 = kit::MakeBitBtn(*this, this, "BitBtn4", 186, 312, 134, 27, "Pulisci Tutto");
  BitBtn4->Font = BoldFont(9, ui::clBlack);

  Panel1 = Make<ui::Panel>(this, "Panel1", 8, 346, 312, 234);
  kit::MakeFixedLabel(*this, Panel1, "Label9", 6, 4, 300, 16, "Sviluppo Sistema", BoldFont(9, ui::clNavy),
                      ui::Alignment::Center);
  // The list is not made read-only, so it can hold text before any development; PrepareExport
  // allows for that case.
  Memo1 = Make<ui::Memo>(Panel1, "Memo1", 6, 22, 300, 206);
  Memo1->ScrollBars = true;
  // Each developed line stays on one row of the list, and the fixed-width font below keeps its
  // numbers in columns.
  Memo1->WordWrap = false;
  Memo1->Font.Name = "Courier New";
  Memo1->Font.Size = 9;
}

void TForm55::BuildPad() {
  Panel5 = Make<ui::Panel>(this, "Panel5", 328, 66, 307, 56);
  Panel5->Color = ui::clGreen;
  Panel5->BevelInner = ui::Bevel::Lowered;
  const std::vector<std::string> sizes = {"6", "7", "8"};
  kit::MakeLabel(*this, Panel5, "Label2", 8, 8, "Colonne Orizzontali:", BoldFont(8, ui::clWhite));
  // ComboBox2 gives the row count and ComboBox1 the column count. Both start at "8", matching the
  // full grid built above, and their change handlers are not attached yet while they are being
  // created.
  ComboBox2 = kit::MakeCombo(*this, Panel5, "ComboBox2", 150, 5, 50, sizes, "8");
  kit::MakeLabel(*this, Panel5, "Label1", 8, 33, "Colonne Verticali:", BoldFont(8, ui::clWhite));
  ComboBox1 = kit::MakeCombo(*this, Panel5, "ComboBox1", 150, 30, 50, sizes, "8");
  BitBtn7 = kit::MakeHelpButton(*this, Panel5, "BitBtn7", 268, 14, 28, 28);
  BitBtn7->Cursor = ui::Cursor::HandPoint;

  Panel2 = Make<ui::Panel>(this, "Panel2", 328, 128, 307, 226);
  Panel2->Color = ui::clMaroon;
  Panel2->BevelInner = ui::Bevel::Lowered;
  for (int k = 1; k <= 90; ++k) {
    const int line = (k - 1) / 10;
    const int column = (k - 1) % 10;
    auto* b = Make<ui::SpeedButton>(Panel2, "b" + std::to_string(k), 5 + 30 * column, 6 + 24 * line, 28, 22);
    b->Flat = true;
    b->Caption = std::to_string(k);
    // White is more than decoration: PadClick takes a white button as a number not yet in the row.
    b->Font = BoldFont(9, ui::clWhite);
    b->OnClick = [this, k] { PadClick(k); };
    // Indexed by the number itself, so pad_ needs 91 places and place 0 stays unused.
    pad_[static_cast<std::size_t>(k)] = b;
  }
}

void TForm55::BuildPanels() {
  Panel7 = Make<ui::Panel>(this, "Panel7", 328, 360, 307, 108);
  Panel7->Color = ui::clBlack;
  // Each entry holds the address of a label member, so the loop below both creates the value label
  // and stores it where ShowTotals and the save code look for it.
  const struct {
    const char* caption;
    const char* captionText;
    ui::Label** value;
    const char* valueName;
    ui::Color color;
  } stats[4] = {{"labelspesa", "Spesa Totale €:", &spesai, "spesai", ui::clAqua},
                {"Label57", "Totale Schede:", &Label58, "Label58", ui::clYellow},
                {"Label10", "Totale Sestine:", &riduzione, "riduzione", ui::clRed},
                {"Label4", "Numeri in Gioco:", &Label5, "Label5", ui::clLime}};
  for (int i = 0; i < 4; ++i) {
    const int y = 6 + 25 * i;
    kit::MakeLabel(*this, Panel7, stats[i].caption, 12, y, stats[i].captionText, BoldFont(10, stats[i].color));
    *stats[i].value =
        kit::MakeFixedLabel(*this, Panel7, stats[i].valueName, 190, y, 100, 17, "0", BoldFont(10, stats[i].color));
  }

  // Creates a headed olive panel and stores it through the pointer it is given. Each call must
  // come before the controls that use that panel as their parent.
  auto olive = [&](ui::Panel** panel, const char* name, int left, int top, int width, const char* shade,
                   const char* white, const char* heading) {
    *panel = Make<ui::Panel>(this, name, left, top, width, 106);
    (*panel)->Color = ui::clOlive;
    (*panel)->BevelInner = ui::Bevel::Lowered;
    MakeShadowedCaption(*this, *panel, shade, white, heading, 8, 4, 200, 10, ui::clRed);
  };
  olive(&Panel9, "Panel9", 328, 474, 307, "Label47", "Label48", "Esporta Schede");
  BitBtn9 = kit::MakeBitBtn(*this, Panel9, "BitBtn9", 10, 30, 287, 30, "in Controllo Vincite Sistema");
  kit::SetHint(*BitBtn9, "Esporta tutte le schede nella sezione Controllo Vincite del Sistema");
  BitBtn11 = kit::MakeBitBtn(*this, Panel9, "BitBtn11", 10, 66, 287, 30, "in Controllo Vincite Schede");
  kit::SetHint(*BitBtn11, "Esporta tutte le schede nella sezione Controllo Vincite Schede");

  olive(&Panel8, "Panel8", 8, 588, 312, "Label44", "Label45", "Gestione Sistemi");
  BitBtn8 = kit::MakeBitBtn(*this, Panel8, "BitBtn8", 10, 30, 292, 30, "Apri Sistemi Salvati");
  BitBtn6 = kit::MakeBitBtn(*this, Panel8, "BitBtn6", 10, 66, 292, 30, "Salva il Tuo Sistema");
  // Matches Salva1, which BuildMenu has already disabled.
  BitBtn6->Enabled = false;
  Image2 = Make<ui::Image>(Panel8, "Image2", 266, 2, 37, 28);
  Image2->Picture = "quadrifoglio";

  olive(&Panel4, "Panel4", 328, 588, 307, "Label6", "Label11", "Stampa");
  SpeedButton3 = Make<ui::SpeedButton>(Panel4, "SpeedButton3", 10, 30, 287, 30);
  SpeedButton3->Caption = "Stampa il Tuo Sistema";
  SpeedButton3->Glyph = ui::glyph::kPrint;
  kit::SetHint(*SpeedButton3, "Stampa il Tuo Sistema Cruciverba");
  // The system's name holds a file name of any length: its room is fixed.
  Label46 = kit::MakeFixedLabel(*this, Panel4, "Label46", 10, 72, 287, 16, "Sistema: Nuovo Cruciverba",
                                BoldFont(9, ui::clWhite));
  Image3 = Make<ui::Image>(Panel4, "Image3", 261, 2, 37, 28);
  Image3->Picture = "quadrifoglio";

  Edit11 = Make<ui::Edit>(this, "Edit11", 8, 700, 40, 21);
  // Never shown; BitBtn9Click leaves the first exported line here when the lines needed no
  // expansion.
  Edit17 = Make<ui::Edit>(this, "Edit17", 52, 700, 140, 21);
  Edit11->Visible = false;
  Edit17->Visible = false;
}

// Runs once all controls exist. The handlers look up other windows through app_ when clicked, so
// those windows need not exist yet while this one is being built.
void TForm55::WireCommands() {
  ComboBox1->OnChange = [this] { ComboBox1Change(); };
  ComboBox2->OnChange = [this] { ComboBox2Change(); };
  Memo1->OnChange = [this] { Memo1Change(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn4->OnClick = [this] { BitBtn4Click(); };
  BitBtn9->OnClick = [this] { BitBtn9Click(); };
  BitBtn11->OnClick = [this] { BitBtn11Click(); };
  BitBtn8->OnClick = [this] { BitBtn8Click(); };
  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
  BitBtn7->OnClick = [this] { BitBtn7Click(); };

  // Goes through the button instead of calling the handler, so a change to the button's action
  // reaches the menu as well. SalvaConNome1 has no button and calls its handler directly.
  Salva1->OnClick = [this] { BitBtn6->Click(); };
  SalvaConNome1->OnClick = [this] { SalvaConNome1Click(); };
  Apri1->OnClick = [this] { BitBtn8->Click(); };
  Stampa1->OnClick = [this] { SpeedButton3->Click(); };
  GeneraNumeriRandom1->OnClick = [this] { BitBtn1->Click(); };
  Pulisci1->OnClick = [this] { BitBtn4->Click(); };
  Chiudi1->OnClick = [this] { Close(); };
  VaiaCreailTuoSistemaRidotto1->OnClick = [this] { GoTo(*app_.sistem); };
  VaiaCruciverba1->OnClick = [this] { GoTo(*app_.Form60); };
  // Unlike the two entries above, this leaves the crossword window open.
  ApriMemoranduM1->OnClick = [this] { app_.Form49->Show(); };
  EsportaSchedeinControlloVinciteSistema1->OnClick = [this] { BitBtn9->Click(); };
  EsportainControlloVinciteSchede1->OnClick = [this] { BitBtn11->Click(); };
}

// The target is shown before this window closes, so one of the two is on screen throughout the
// switch.
void TForm55::GoTo(ui::Form& window) {
  window.Show();
  Close();
}

// The only place that changes these two after construction; setting one of them elsewhere would
// let button and menu disagree.
void TForm55::SetSaveControls(bool enabled) {
  BitBtn6->Enabled = enabled;
  Salva1->Enabled = enabled;
}

// Any text in the list makes the crossword savable, typed or developed. The document callbacks
// override this after a save or an opening, when the text is already stored.
void TForm55::Memo1Change() { SetSaveControls(!Memo1->Text().empty()); }
