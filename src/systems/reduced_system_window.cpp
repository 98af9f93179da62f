// The reduced-system builder: its controls, menus and the document owner it plugs into the notepad.
#include "systems/reduced_system_window.h"

#include "app/app.h"
#include "memorandum/memorandum_window.h"
#include "systems/crossword_window.h"
#include "systems/sestine_systems_window.h"
#include "ui/glyphs.h"
#include "windowkit/document_files.h"
#include "windowkit/layout.h"

namespace {

ui::Font BoldFont(int size, ui::Color color) { return kit::MakeFont(size, ui::fsBold, color); }

}  // namespace

// The control pointers have no value until the Build functions run. BuildCommands attaches
// handlers to the menu items, so BuildMenu must come before it. The show and close handlers are
// attached last, when the controls they use exist.
Tsistem::Tsistem(App& app) : ui::Form(app.ctx, "Tsistem", "sistem"), app_(app) {
  Caption = "Crea il Tuo Sistema Ridotto - Sistema Visualizzato: Nuovo Sistema";
  SetBounds(0, 0, 960, 612);
  Position = ui::Position::ScreenCenter;
  Font.Size = 8;
  BuildMenu();
  BuildFilterPanel();
  BuildNumberPanel();
  BuildColumnsPanel();
  BuildCommands();
  RegisterDocumentOwner();
  OnShow = [this] { FormShow(); };
  OnClose = [this](ui::CloseAction& action) { FormClose(action); };
}

void Tsistem::BuildMenu() {
  MainMenu1 = MakeMenu<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  File1 = MainMenu1->Add("File1", "File");
  Salva1 = File1->Add("Salva1", "Salva");
  SalvaConNome1 = File1->Add("SalvaConNome1", "SalvaConNome");
  Apri1 = File1->Add("Apri1", "Apri");
  Stampa1 = File1->Add("Stampa1", "Stampa");
  GeneraNumeriCasuali1 = File1->Add("GeneraNumeriCasuali1", "Genera Numeri Casuali");
  Pulisci1 = File1->Add("Pulisci1", "Pulisci");
  File1->Add("N1", "-");
  Chiudi1 = File1->Add("Chiudi1", "Chiudi");
  Esporta1 = MainMenu1->Add("Esporta1", "Esporta");
  EsportainControlloVinciteSistema1 =
      Esporta1->Add("EsportainControlloVinciteSistema1", "Esporta Schede in Controllo Vincite Sistema");
  EsportainControlloVinciteSchede1 =
      Esporta1->Add("EsportainControlloVinciteSchede1", "Esporta Schede in Controllo Vincite Schede");
  EsportaNumeriinSistemiRidotti1 =
      Esporta1->Add("EsportaNumeriinSistemiRidotti1", "Esporta Numeri in Sistemi in Sestine");
  Vai1 = MainMenu1->Add("Vai1", "Vai");
  ApriMemoranduM1 = Vai1->Add("ApriMemoranduM1", "Apri \"MemoranduM\"");
  VaiaSistemiinSestine1 = Vai1->Add("VaiaSistemiinSestine1", "Vai a \"Sistemi in Sestine\"");
  VaiaCruciverba1 = Vai1->Add("VaiaCruciverba1", "Vai a \"Cruciverba\"");
  // Salva1 starts disabled like BitBtn6. The open, save, cancelled save and clear paths switch
  // both together, because they stand for the same save.
  Salva1->Enabled = false;
}

void Tsistem::BuildFilterPanel() {
  Panel2 = Make<ui::Panel>(this, "Panel2", 6, 6, 292, 380);
  Panel2->Color = ui::clTeal;
  Panel2->BevelInner = ui::Bevel::Lowered;
  kit::MakeFixedLabel(*this, Panel2, "LabelPannello", 8, 6, 276, 16, "Pannello di Riduzione", BoldFont(10, ui::clWhite),
                      ui::Alignment::Center);

  const std::vector<std::string> digits16 = {"1", "2", "3", "4", "5", "6"};
  const std::vector<std::string> digits06 = {"0", "1", "2", "3", "4", "5", "6"};
  const std::vector<std::string> sums = {"100", "150", "200", "250", "300", "350", "400", "450", "500"};
  auto combo = [&](const std::string& name, int left, int top, int width, const std::vector<std::string>& items,
                   const char* text) {
    auto* box = kit::MakeCombo(*this, Panel2, name, left, top, width, items, text);
    box->Enabled = false;
    return box;
  };
  auto label = [&](const std::string& name, const char* caption, int left, int top, int) {
    return kit::MakeLabel(*this, Panel2, name, left, top, caption, BoldFont(8, ui::clWhite));
  };
  auto check = [&](int box, const char* caption, int top, int width) {
    auto* c = Make<ui::CheckBox>(Panel2, "CheckBox" + std::to_string(box), 8, top, width, 17);
    c->Caption = caption;
    c->Font = BoldFont(8, ui::clWhite);
    // The box number is captured by copy, because the parameter is gone by the time the user
    // clicks. It is also the index in CheckBox, whose entry 0 stays null.
    c->OnClick = [this, box] { CheckBoxClick(box); };
    CheckBox[static_cast<std::size_t>(box)] = c;
  };

  check(1, "Non piu' di ", 32, 92);
  edit12 = combo("edit12", 104, 30, 42, digits16, "1");
  Label1 = label("Label1", "Pari", 152, 34, 40);
  check(2, "Non piu' di", 62, 92);
  ComboBox1 = combo("ComboBox1", 104, 60, 42, digits16, "1");
  Label2 = label("Label2", "Dispari", 152, 64, 50);
  check(3, "Non piu' di", 92, 92);
  ComboBox2 = combo("ComboBox2", 104, 90, 42, digits16, "1");
  Label5 = label("Label5", "Con", 152, 94, 26);
  const std::vector<std::string> initials = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
  ComboBox3 = combo("ComboBox3", 180, 90, 42, initials, "0");
  Label6 = label("Label6", "Iniziale", 228, 94, 56);
  check(4, "Che il totale non superi", 124, 200);
  ComboBox4 = combo("ComboBox4", 210, 122, 60, sums, "100");
  check(5, "Che il totale non sia inferiore a", 154, 200);
  ComboBox5 = combo("ComboBox5", 210, 152, 60, sums, "100");
  check(6, "Solo colonne con ", 184, 130);
  ComboBox6 = combo("ComboBox6", 140, 182, 42, digits06, "0");
  Label11 = label("Label11", "Pari", 188, 186, 40);
  check(7, "Che ci siano", 214, 120);
  // The three range boxes start at 2 + 2 + 2 = 6, the size of one column, so their starting values
  // describe a possible column.
  ComboBox7 = combo("ComboBox7", 30, 236, 42, digits06, "2");
  Label12 = label("Label12", "numeri da 1 a 30", 78, 240, 150);
  ComboBox8 = combo("ComboBox8", 30, 262, 42, digits06, "2");
  Label13 = label("Label13", "numeri da 31 a 60", 78, 266, 150);
  ComboBox9 = combo("ComboBox9", 30, 288, 42, digits06, "2");
  Label14 = label("Label14", "numeri da 61 a 90", 78, 292, 150);
  // The change handlers are attached after all three boxes exist with their starting texts, so
  // ThirdsChange cannot run on a half-built group. Its argument is the place in the group, 0 to 2,
  // not the number in the box's name.
  ComboBox7->OnChange = [this] { ThirdsChange(0); };
  ComboBox8->OnChange = [this] { ThirdsChange(1); };
  ComboBox9->OnChange = [this] { ThirdsChange(2); };

  BitBtn2 = kit::MakeBitBtn(*this, Panel2, "BitBtn2", 8, 322, 134, 25, "Esegui Riduzione");
  BitBtn3 = kit::MakeBitBtn(*this, Panel2, "BitBtn3", 150, 322, 134, 25, "Conferma");
  BitBtn4 = kit::MakeBitBtn(*this, Panel2, "BitBtn4", 150, 350, 134, 25, "Cancella");
  for (ui::BitBtn* b : {BitBtn2, BitBtn3, BitBtn4}) b->Enabled = false;
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  BitBtn4->OnClick = [this] { BitBtn4Click(); };

  kit::MakeFixedLabel(*this, this, "LabelRiduzioni", 6, 392, 292, 16, "Riduzioni Effettuate", BoldFont(10, ui::clNavy),
                      ui::Alignment::Center);
  memo3 = Make<ui::Memo>(this, "memo3", 6, 410, 292, 170);
  memo3->ReadOnly = true;
  memo3->ScrollBars = true;
  memo3->WordWrap = false;
  quanterid = Make<ui::Edit>(this, "quanterid", 6, 580, 40, 21);
  // This invisible box is the store of the log count: SaveThrough reads it into the document, and
  // opening or clearing writes it, so it is needed although the user does not see it.
  quanterid->Visible = false;
  quanterid->SetText("0");
}

void Tsistem::BuildNumberPanel() {
  Panel1 = Make<ui::Panel>(this, "Panel1", 306, 6, 290, 262);
  Panel1->Color = ui::clNavy;
  Panel1->BevelInner = ui::Bevel::Lowered;
  kit::MakeLabel(*this, Panel1, "LabelScegli", 6, 6, "Scegli i Numeri del Sistema", BoldFont(10, ui::clYellow));
  SpeedButton1 = Make<ui::SpeedButton>(Panel1, "SpeedButton1", 258, 3, 26, 24);
  SpeedButton1->Hint = "Genera Numeri Casuali";
  SpeedButton1->ShowHint = true;
  SpeedButton1->Flat = true;
  SpeedButton1->Glyph = ui::glyph::kRandom;
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  for (int k = 1; k <= 90; ++k) {
    // Subtracting 1 first keeps 10 at the end of the first row. Number 37 gives row 3 and column
    // 6, so left 6 + 28 * 6 = 174 and top 30 + 25 * 3 = 105; number 90 ends the grid at row 8,
    // column 9.
    const int row = (k - 1) / 10;
    const int col = (k - 1) % 10;
    auto* b = Make<ui::SpeedButton>(Panel1, "b" + std::to_string(k), 6 + 28 * col, 30 + 25 * row, 27, 24);
    b->Flat = true;
    b->Caption = std::to_string(k);
    b->Font = BoldFont(9, ui::clWhite);
    b->Font.Name = "System";
    b->OnClick = [this, k] { GridClick(k); };
    // The grid is indexed by the number itself, so entry 0 stays null and GridButton needs no
    // offset; slots_ below counts from 0, and Slot subtracts 1.
    grid_[static_cast<std::size_t>(k)] = b;
  }

  kit::MakeLabel(*this, this, "LabelNumeri", 306, 274, "Numeri Messi in Gioco: ", BoldFont(8, ui::clNavy));
  numeri = kit::MakeLabel(*this, this, "numeri", 466, 274, "0", BoldFont(8, ui::clRed));
  // The order of this table is the slot order, with Edit18 as slot 1. It must run in parallel with
  // the table of member addresses, or a control would carry one name and be reached through the
  // member of another.
  const char* names[10] = {"Edit18", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10"};
  ui::Edit** fields[10] = {&Edit18, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10};
  for (int i = 0; i < 10; ++i) {
    auto* e = Make<ui::Edit>(this, names[i], 306 + 29 * i, 292, 27, 21);
    e->ReadOnly = true;
    e->Alignment = ui::Alignment::Center;
    e->Font = BoldFont(8, ui::clBlack);
    *fields[i] = e;
    slots_[static_cast<std::size_t>(i)] = e;
  }
  BitBtn1 = kit::MakeBitBtn(*this, this, "BitBtn1", 306, 318, 290, 27, "Calcola");
  BitBtn1->Font = BoldFont(9, ui::clBlack);
  BitBtn1->OnClick = [this] { BitBtn1Click(); };

  // The sender label and the system's name hold texts of any length: their room is fixed.
  ris1 = kit::MakeFixedLabel(*this, this, "ris1", 306, 352, 290, 13, "Numeri Inseriti Manualmente",
                             BoldFont(8, ui::clMaroon));
  ris1->OnClick = [this] { ris1Click(); };
  kit::MakeLabel(*this, this, "LabelEstrazione", 306, 370,
                 "Numeri Calcolati all'Estrazione Numero:", BoldFont(8, ui::clNavy));
  // This caption doubles as data: BitBtn9Click and BitBtn11Click convert it with StrToInt, so it
  // must stay a bare number with no words around it.
  Label50 = kit::MakeLabel(*this, this, "Label50", 544, 370, "0", BoldFont(8, ui::clRed));
  // The whole caption, prefix included, is what printing and the system checker receive as the
  // system's name.
  Label46 =
      kit::MakeFixedLabel(*this, this, "Label46", 306, 388, 290, 13, "Sistema: Nuovo Sistema", BoldFont(8, ui::clNavy));

  Panel3 = Make<ui::Panel>(this, "Panel3", 306, 408, 290, 82);
  Panel3->Color = ui::clBlack;
  const struct {
    ui::Label** value;
    const char* name;
    const char* caption;
    int top;
  } costs[3] = {{&spesai, "spesai", "Spesa Iniziale €:", 8},
                {&riduzione, "riduzione", "Riduzione €:", 32},
                {&spesa, "spesa", "Spesa Finale €:", 56}};
  for (const auto& c : costs) {
    kit::MakeLabel(*this, Panel3, std::string("Label") + c.name, 10, c.top, c.caption, BoldFont(10, ui::clYellow));
    *c.value = kit::MakeFixedLabel(*this, Panel3, c.name, 170, c.top, 110, 16, "0", BoldFont(10, ui::clLime));
  }
}

void Tsistem::BuildColumnsPanel() {
  // Builds one list with its title and count box, all placed from `left`: the count box of Memo1
  // lands at 604 + 110 = 714, that of Memo2 at 782 + 110 = 892.
  auto memoWithCount = [&](const char* memoName, const char* title, const char* countName, int left, ui::Memo** memo,
                           ui::Edit** count) {
    kit::MakeLabel(*this, this, std::string("Label") + memoName, left, 6, title, BoldFont(9, ui::clNavy));
    *memo = Make<ui::Memo>(this, memoName, left, 26, 170, 432);
    (*memo)->ReadOnly = true;
    (*memo)->ScrollBars = true;
    (*memo)->WordWrap = false;
    (*memo)->Font.Name = "Courier New";
    (*memo)->Font.Size = 9;
    kit::MakeLabel(*this, this, std::string("LabelTot") + memoName, left, 466, "Totale Schede",
                   BoldFont(8, ui::clNavy));
    *count = Make<ui::Edit>(this, countName, left + 110, 462, 60, 21);
    (*count)->ReadOnly = true;
    (*count)->SetText("0");
  };
  // Edit14 is more than a display: ConfirmedColumns reads it as the number of lines to export, and
  // saving stores it as the column count.
  memoWithCount("Memo1", "Sistema Confermato", "Edit14", 604, &Memo1, &Edit14);
  memoWithCount("Memo2", "Colonne Calcolate", "Edit13", 782, &Memo2, &Edit13);
}

void Tsistem::BuildCommands() {
  // Rows hold the address of the member pointer, so one loop both creates the button and fills the
  // member. The members are unset until then, so code that touches one of these buttons has to
  // follow the loop.
  const struct {
    ui::BitBtn** button;
    const char* name;
    const char* caption;
    int left;
    int top;
    int width;
  } buttons[] = {
      {&BitBtn6, "BitBtn6", "Salva il Tuo Sistema", 306, 498, 144},
      {&BitBtn7, "BitBtn7", "Salva con Nome", 452, 498, 144},
      {&BitBtn8, "BitBtn8", "Apri Sistemi Salvati", 306, 526, 144},
      {&BitBtn5, "BitBtn5", "Pulisci", 452, 526, 116},
      {&BitBtn10, "BitBtn10", "Esporta Numeri in Sistemi in Sestine", 604, 498, 348},
      {&BitBtn9, "BitBtn9", "in Controllo Vincite Sistema", 604, 526, 348},
      {&BitBtn11, "BitBtn11", "in Controllo Vincite Schede", 604, 554, 348},
  };
  for (const auto& b : buttons) {
    *b.button = kit::MakeBitBtn(*this, this, b.name, b.left, b.top, b.width, 25, b.caption);
  }
  // There is nothing to save yet. The Enabled state also serves HasUnsavedSystem as a flag, so it
  // has to follow the state of the system and not just the look of the window.
  BitBtn6->Enabled = false;
  kit::SetHint(*BitBtn9, "Esporta tutte le schede nella sezione Controllo Vincite del Sistema");
  kit::SetHint(*BitBtn11, "Esporta tutte le schede nella sezione Controllo Vincite Schede");
  BitBtn27 = kit::MakeHelpButton(*this, this, "BitBtn27", 570, 526, 26, 25);
  kit::MakeLabel(*this, this, "LabelStampa", 306, 560, "Stampa", BoldFont(8, ui::clNavy));
  SpeedButton3 = Make<ui::SpeedButton>(this, "SpeedButton3", 370, 554, 226, 25);
  SpeedButton3->Caption = "Stampa il Tuo Sistema";
  SpeedButton3->Glyph = ui::glyph::kPrint;

  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  // A button and its menu item share one handler: one side holds it and the other calls Click.
  // Here the menu item holds it, as for Pulisci; for Salva, Apri and Stampa the button does.
  // Forwarding both ways would recurse without end.
  BitBtn7->OnClick = [this] { SalvaConNome1->Click(); };
  BitBtn8->OnClick = [this] { BitBtn8Click(); };
  BitBtn5->OnClick = [this] { Pulisci1->Click(); };
  BitBtn10->OnClick = [this] { BitBtn10Click(); };
  BitBtn9->OnClick = [this] { BitBtn9Click(); };
  BitBtn11->OnClick = [this] { BitBtn11Click(); };
  BitBtn27->OnClick = [this] { BitBtn27Click(); };
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };

  Salva1->OnClick = [this] { BitBtn6->Click(); };
  SalvaConNome1->OnClick = [this] { SalvaConNome(); };
  Apri1->OnClick = [this] { BitBtn8->Click(); };
  Stampa1->OnClick = [this] { SpeedButton3->Click(); };
  GeneraNumeriCasuali1->OnClick = [this] { SpeedButton1->Click(); };
  Pulisci1->OnClick = [this] { Pulisci1Click(); };
  Chiudi1->OnClick = [this] { Close(); };
  EsportainControlloVinciteSistema1->OnClick = [this] { BitBtn9->Click(); };
  EsportainControlloVinciteSchede1->OnClick = [this] { BitBtn11->Click(); };
  EsportaNumeriinSistemiRidotti1->OnClick = [this] { BitBtn10->Click(); };
  // The memorandum opens while the builder stays, whereas the two entries below go through GoTo
  // and close it. The window pointers are read at the click, so those windows may be created after
  // the builder.
  ApriMemoranduM1->OnClick = [this] { app_.Form49->Show(); };
  VaiaSistemiinSestine1->OnClick = [this] { GoTo(*app_.Form60); };
  VaiaCruciverba1->OnClick = [this] { GoTo(*app_.Form55); };
}

// Close runs FormClose, which may show the sending window over the target; the second Show puts
// the target last again. For a builder filled from window A and a move to Form60, the windows are
// shown in the order Form60, A, Form60.
void Tsistem::GoTo(ui::Form& window) {
  window.Show();
  Close();
  window.Show();
}

// Entry i is the text of Slot(i + 1), and empty slots keep their place, so the result can be
// written back position by position. The loop runs to the size of the result, which must not
// exceed the ten entries of slots_.
reduced::SlotTexts Tsistem::SlotTexts() const {
  reduced::SlotTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = slots_[i]->Text();
  return texts;
}

bool Tsistem::HasUnsavedSystem() const {
  const bool hasColumns = Memo1->Lines.Count() > 0 || Memo2->Lines.Count() > 0;
  // Columns in either memo are required first; then one sign is enough, the Developed flag or an
  // enabled BitBtn6. After an open, which disables the button, the answer rests on Developed
  // alone; after a cancelled save the re-enabled button makes it true while columns are there.
  return hasColumns && (app_.state.documents.Developed(DocumentKind::ReducedSystem) || BitBtn6->Enabled);
}
