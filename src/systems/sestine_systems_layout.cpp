// The sestine window's controls, menus and the wiring of their handlers.
#include "app/app.h"
#include "memorandum/memorandum_window.h"
#include "systems/crossword_window.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_catalogue.h"
#include "systems/sestine_systems_window.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"
#include "windowkit/window_parts.h"

namespace {

ui::Font BoldFont(int size, ui::Color color) { return kit::MakeFont(size, ui::fsBold, color); }

// The groups of system buttons: tab, column, top of the group's label, first and last system.
struct ButtonGroup {
  // Index into the tabs made in BuildSystemTabs, 0 to 2; column is likewise an index into
  // kColumnLeft.
  int tab;
  int column;
  // The first button stands 22 below this, so a second group in the same column has to start under
  // the last button of the first. Systems 19 to 23 begin at 28, and the last button ends at 28 + 4
  // * 16 + 17 = 109, which leaves room for the next label at 114.
  int top;
  int first;
  int last;
};

// The ranges run from 1 to 77 without gap or overlap, so each system gets exactly one button. The
// order of the groups matters as well, since BuildSystemTabs numbers the heading labels by it.
constexpr ButtonGroup kGroups[] = {
    {0, 0, 6, 1, 18},  {0, 1, 6, 19, 23}, {0, 1, 114, 24, 31}, {0, 2, 6, 32, 44}, {1, 0, 6, 45, 51},
    {1, 1, 6, 52, 57}, {1, 2, 6, 58, 66}, {2, 0, 6, 67, 72},   {2, 1, 6, 73, 77},
};

// Left edges of the buttons; the headings start 20 further left, at 10, 276 and 542. The last
// column's buttons end at 562 + 184 = 746, inside the tab's width of 780.
constexpr int kColumnLeft[3] = {30, 296, 562};
// One less than the button height of 17, so neighbouring buttons share a pixel line. The longest
// group, 18 systems, ends at 28 + 17 * 16 + 17 = 317 and still fits the tab's 324.
constexpr int kButtonStep = 16;

}  // namespace

// The order of the steps is binding: WireCommands dereferences the menu items and controls that
// the Build methods create, so it has to follow all three. A new control belongs in a Build method
// before its handler is set.
TForm60::TForm60(App& app) : ui::Form(app.ctx, "TForm60", "Form60"), app_(app) {
  Caption = "I Sistemi in Sestine di Zandoria: Nuovo Sistema";
  SetBounds(0, 0, 796, 765);
  Position = ui::Position::ScreenCenter;
  Font.Size = 8;
  BuildMenu();
  BuildSystemTabs();
  BuildLowerArea();
  WireCommands();
  RegisterDocumentOwner();
  OnShow = [this] { FormShow(); };
  OnClose = [this](ui::CloseAction& action) { FormClose(action); };
}

void TForm60::BuildMenu() {
  MainMenu1 = MakeMenu<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  File1 = MainMenu1->Add("File1", "File");
  Salva1 = File1->Add("Salva1", "Salva");
  SalvaconNome1 = File1->Add("SalvaconNome1", "SalvaConNome");
  Apri1 = File1->Add("Apri1", "Apri");
  Stampa1 = File1->Add("Stampa1", "Stampa");
  File1->Add("N1", "-");
  GeneraNumeriCasuali1 = File1->Add("GeneraNumeriCasuali1", "Genera Numeri Casuali");
  Pulisci1 = File1->Add("Pulisci1", "Pulisci");
  Chiudi1 = File1->Add("Chiudi1", "Chiudi");
  Importa1 = MainMenu1->Add("Importa1", "Importa");
  ImportaNumeridaCreailTuoSistemaRidotto1 =
      Importa1->Add("ImportaNumeridaCreailTuoSistemaRidotto1", "Importa Numeri da \"Crea il Tuo Sistema Ridotto\"");
  ImportaNumeridaMemoranduM1 = Importa1->Add("ImportaNumeridaMemoranduM1", "Importa Numeri da \"MemoranduM\"");
  Esporta1 = MainMenu1->Add("Esporta1", "Esporta");
  EsportaSchedeinControlloVincite1 =
      Esporta1->Add("EsportaSchedeinControlloVincite1", "Esporta Schede in \"Controllo Vincite Sistema\"");
  EsportaSchedeinControlloVinciteSchede1 =
      Esporta1->Add("EsportaSchedeinControlloVinciteSchede1", "Esporta Schede in \"Controllo Vincite Schede\"");
  EsportaNumeriinCreailTuoSistemaRidotto1 =
      Esporta1->Add("EsportaNumeriinCreailTuoSistemaRidotto1", "Esporta Numeri in \"Crea il Tuo Sistema Ridotto\"");
  Vai1 = MainMenu1->Add("Vai1", "Vai");
  VaiaCreailTuoSistemaRidotto1 = Vai1->Add("VaiaCreailTuoSistemaRidotto1", "Vai a \"Crea il Tuo Sistema Ridotto\"");
  Cruciverba1 = Vai1->Add("Cruciverba1", "Vai a \"Cruciverba\"");
  Vai1->Add("N2", "-");
  VaiaMemoranduM1 = Vai1->Add("VaiaMemoranduM1", "Apri \"MemoranduM\"");
  // The window opens with no development: SpeedButton49Click enables Salva1, and Memo1Change
  // enables the two exports once the memo has a line.
  Salva1->Enabled = false;
  EsportaSchedeinControlloVincite1->Enabled = false;
  EsportaSchedeinControlloVinciteSchede1->Enabled = false;
}

void TForm60::BuildSystemTabs() {
  // The pair comes back in the order of the two names passed in, the shade first and the text on
  // top second. Swapping the bindings would swap the labels' roles.
  auto [title, titleTop] = MakeShadowedCaption(*this, this, "Label9", "Label8", "77 Sistemi in Sestine Gar 3 - 4 - 5",
                                               0, 4, 796, 14, ui::clFuchsia);
  Label9 = title;
  Label8 = titleTop;

  PageControl1 = Make<ui::PageControl>(this, "PageControl1", 4, 40, 788, 352);
  const char* tabCaptions[3] = {"Garanzia Tre", "Garanzia Quattro", "Garanzia Cinque"};
  // Shape2 is left out because BuildLowerArea gives that name to the background of the lower half.
  const char* shapeNames[3] = {"Shape1", "Shape3", "Shape4"};
  ui::TabSheet* tabs[3];
  for (int t = 0; t < 3; ++t) {
    tabs[t] = Make<ui::TabSheet>(PageControl1, "TabSheet" + std::to_string(t + 1), 0, 0, 780, 324);
    tabs[t]->Caption = tabCaptions[t];
    auto* fill = Make<ui::Shape>(tabs[t], shapeNames[t], 0, 0, 780, 324);
    fill->Align = ui::Align::Client;
    fill->BrushColor = ui::clOlive;
    fill->PenColor = ui::clOlive;
  }
  TabSheet1 = tabs[0];
  TabSheet2 = tabs[1];
  TabSheet3 = tabs[2];
  PageControl1->SetActivePageIndex(0);

  // Each group uses up two numbers, the shade's and the top label's: the first group gets Label14
  // and Label15, the ninth Label30 and Label31. A tenth group would go on with Label32, so check
  // that the name is free.
  int labelNumber = 14;
  for (const ButtonGroup& g : kGroups) {
    const int left = kColumnLeft[g.column];
    // Dereferenced below without a test, which holds as long as kGroups names only systems of the
    // catalogue. The heading comes from the group's first system alone, so a group must not mix
    // families.
    const auto info = systems::FindSestineSystem(g.first);
    MakeShadowedCaption(*this, tabs[g.tab], "Label" + std::to_string(labelNumber),
                        "Label" + std::to_string(labelNumber + 1), std::string(info->family), left - 20, g.top, 224, 8,
                        ui::clRed);
    labelNumber += 2;
    for (int k = g.first; k <= g.last; ++k) {
      // For system 20 in the group starting at 19 with top 6, the button stands at 6 + 22 + 1 * 16
      // = 44.
      auto* b = Make<ui::SpeedButton>(tabs[g.tab], "b" + std::to_string(k), left,
                                      g.top + 22 + (k - g.first) * kButtonStep, 184, 17);
      b->Flat = true;
      b->Caption = systems::FindSestineSystem(k)->Caption();
      b->Font = kit::MakeFont(8, 0, ui::clWhite);
      // k is captured by value: a reference would outlive the loop variable, and the button would
      // lose its system number.
      b->OnClick = [this, k] { SystemClick(k); };
      // Stored under the system's own number, so the indices start at 1 and nothing is put in slot
      // 0 here.
      buttons_[static_cast<std::size_t>(k)] = b;
    }
  }
}

void TForm60::BuildLowerArea() {
  // Fills the window from 396 down to 765, just under the tabs, which end at 40 + 352 = 392.
  Shape2 = Make<ui::Shape>(this, "Shape2", 0, 396, 796, 369);
  Shape2->BrushColor = ui::clMaroon;
  Shape2->PenColor = ui::clMaroon;

  // The sender and the system's name hold texts of any length: their room is fixed.
  auto pair = [&](const char* shade, const char* top, ui::Label** shadeOut, ui::Label** topOut, int left, int y,
                  int width, const std::string& text, int size) {
    auto [s, t] = MakeShadowedCaption(*this, this, shade, top, text, left, y, width, size, ui::clBlue);
    // Both labels need the same alignment, or text and shade would drift apart as the caption's
    // length changes. Starting at 10 with a width of 380, the pair ends before the memo's column
    // at 400.
    s->Alignment = ui::Alignment::LeftJustify;
    t->Alignment = ui::Alignment::LeftJustify;
    *shadeOut = s;
    *topOut = t;
  };
  pair("Label11", "Label5", &Label11, &Label5, 10, 402, 380, "Numeri Inseriti Manualmente", 8);
  pair("quale2", "quale", &quale2, &quale, 10, 422, 380, "Sistema Selezionato: nessuno", 8);

  for (int i = 1; i <= 32; ++i) {
    // Eight fields to a row, 30 apart both ways: e1 stands at 10, 446, e9 opens the second row at
    // 10, 476, and e32 closes the fourth at 220, 536. The rows end at 245, which leaves the random
    // button at 256 clear.
    auto* e = Make<ui::Edit>(this, "e" + std::to_string(i), 10 + ((i - 1) % 8) * 30, 446 + ((i - 1) / 8) * 30, 25, 24);
    e->Font = BoldFont(10, ui::clBlack);
    e->Alignment = ui::Alignment::Center;
    // MarkEntries paints only enabled empty fields red, so a new window shows no red.
    e->Enabled = false;
    e->Color = ui::clBtnFace;
    // Changes made by code arrive here as well as typing, which is why SestineEntryChanged looks
    // at SestineLoading and SestineClearing. Set no text inside this loop: MarkEntries goes
    // through all 32 fields, and the later ones do not exist yet.
    e->OnChange = [this] { SestineEntryChanged(); };
    edits_[static_cast<std::size_t>(i)] = e;
  }
  SpeedButton55 = Make<ui::SpeedButton>(this, "SpeedButton55", 256, 446, 26, 24);
  SpeedButton55->Flat = true;
  SpeedButton55->Glyph = ui::glyph::kRandom;
  kit::SetHint(*SpeedButton55, "Genera Numeri Casuali");

  const char* guarantees[3][2] = {
      {"garterno", "Garanzia Tre"}, {"garquaterna", "Garanzia Quattro"}, {"garcinquina", "Garanzia Cinque"}};
  ui::Label** pictures[3] = {&garterno, &garquaterna, &garcinquina};
  // The three guarantee labels lie on the same rectangle, so no more than one may be visible at a
  // time. All start hidden, and ClearSestineForm hides them again.
  for (int i = 0; i < 3; ++i) {
    ui::Font script = kit::MakeFont(12, ui::fsBold | ui::fsItalic, ui::clYellow);
    script.Name = "URW Chancery L";
    *pictures[i] = kit::MakeFixedLabel(*this, this, guarantees[i][0], 254, 520, 135, 31, guarantees[i][1], script,
                                       ui::Alignment::Center);
    (*pictures[i])->Visible = false;
    (*pictures[i])->Transparent = true;
  }
  Image5 = Make<ui::Image>(this, "Image5", 290, 600, 96, 44);
  Image5->Picture = "logo";
  Image5->Stretch = true;

  auto [costShade, costTop] =
      MakeShadowedCaption(*this, this, "Label53", "Label1", "Spesa Totale:", 10, 572, 100, 9, ui::clBlue);
  costShade->Alignment = ui::Alignment::LeftJustify;
  costTop->Alignment = ui::Alignment::LeftJustify;
  Label53 = costShade;
  Label1 = costTop;
  spesatot = kit::MakeFixedLabel(*this, this, "spesatot", 116, 572, 60, 18, "0", BoldFont(10, ui::clWhite),
                                 ui::Alignment::Center);
  spesatot->Color = ui::clNavy;
  // Without this and the opaque setting below, the label would take on its surroundings and the
  // navy box behind the cost would not show.
  spesatot->ParentColor = false;
  spesatot->Transparent = false;
  auto [euroShade, euroTop] = MakeShadowedCaption(*this, this, "Label56", "Label55", "€", 180, 572, 20, 9, ui::clBlue);
  Label56 = euroShade;
  Label55 = euroTop;

  SpeedButton49 = Make<ui::SpeedButton>(this, "SpeedButton49", 10, 600, 130, 28);
  SpeedButton49->Caption = "Elabora";
  SpeedButton49->Font = BoldFont(10, ui::clBlack);
  // MarkEntries switches this with the completeness of the numbers, and Timer1Timer reads it as
  // its own condition for developing.
  SpeedButton49->Enabled = false;
  CheckBox1 = Make<ui::CheckBox>(this, "CheckBox1", 150, 606, 120, 17);
  CheckBox1->Caption = "AutoElabora";
  CheckBox1->Font = BoldFont(8, ui::clWhite);
  // Ticked from the start, so completed entries develop by themselves: at once through
  // ValidateSestineNumbers, after the timer's wait through SestineEntryChanged.
  CheckBox1->SetChecked(true);
  Timer1 = Make<ui::Timer>(this, "Timer1", 0, 0, 0, 0);
  Timer1->Interval = 3000;
  // SestineEntryChanged starts the timer when the entries are complete, and Timer1Timer stops it
  // again after developing.
  Timer1->Enabled = false;

  auto [drawShade, drawTop] = MakeShadowedCaption(
      *this, this, "Label10", "Label7", "Numeri Calcolati all'Estrazione Numero:", 10, 640, 270, 8, ui::clBlue);
  drawShade->Alignment = ui::Alignment::LeftJustify;
  drawTop->Alignment = ui::Alignment::LeftJustify;
  Label10 = drawShade;
  Label7 = drawTop;
  // Initial text only, replaced through SetComputedAtDraw. It has to be a number, because the
  // hand-overs convert the draw text with StrToInt.
  auto [numberShade, numberTop] =
      MakeShadowedCaption(*this, this, "Label12", "Label13", "4000", 284, 640, 80, 8, ui::clBlue);
  numberShade->Alignment = ui::Alignment::LeftJustify;
  numberTop->Alignment = ui::Alignment::LeftJustify;
  Label12 = numberShade;
  Label13 = numberTop;

  BitBtn2 = kit::MakeBitBtn(*this, this, "BitBtn2", 10, 670, 110, 27, "Stampa", ui::glyph::kPrint);
  BitBtn3 = kit::MakeBitBtn(*this, this, "BitBtn3", 126, 670, 180, 27, "Controlla Andamento");
  // Memo1Change runs only when the memo changes, so the state that fits an empty memo is set by
  // hand, here and for BitBtn9 and BitBtn4 below.
  BitBtn3->Enabled = false;
  BitBtn28 = kit::MakeHelpButton(*this, this, "BitBtn28", 312, 671, 26, 26);

  auto [memoShade, memoTop] =
      MakeShadowedCaption(*this, this, "Label45", "Label44", "Sviluppo Sistema", 400, 402, 176, 9, ui::clBlue);
  Label45 = memoShade;
  Label44 = memoTop;
  Memo1 = Make<ui::Memo>(this, "Memo1", 400, 424, 176, 276);
  Memo1->ScrollBars = true;
  // Keeps one developed row on one displayed line, however narrow the memo.
  Memo1->WordWrap = false;
  Memo1->Font.Name = "Courier New";
  Memo1->Font.Size = 9;

  Panel9 = Make<ui::Panel>(this, "Panel9", 586, 402, 200, 150);
  Panel9->Color = ui::clOlive;
  Panel9->BevelInner = ui::Bevel::Lowered;
  kit::MakeFixedLabel(*this, Panel9, "Label57", 6, 6, 188, 16, "Esporta", BoldFont(10, ui::clWhite),
                      ui::Alignment::Center);
  BitBtn9 = kit::MakeBitBtn(*this, Panel9, "BitBtn9", 6, 30, 188, 30, "Schede in \"Controllo Sistemi\"");
  BitBtn4 = kit::MakeBitBtn(*this, Panel9, "BitBtn4", 6, 66, 188, 30, "Schede in \"Controllo Schede\"");
  BitBtn10 = kit::MakeBitBtn(*this, Panel9, "BitBtn10", 6, 102, 188, 30, "Numeri in \"Crea Tuo Sistema\"");
  BitBtn9->Enabled = false;
  BitBtn4->Enabled = false;
  kit::SetHint(*BitBtn9, "Esporta tutte le schede nella sezione Controllo Vincite del Sistema");
  kit::SetHint(*BitBtn4, "Esporta tutte le schede nella sezione Controllo Vincite Schede");
  kit::SetHint(*BitBtn10, "Esporta i primi 10 numeri in \"Crea il Tuo Sistema Ridotto\"");

  Edit17 = Make<ui::Edit>(this, "Edit17", 600, 680, 60, 21);
  Edit17->Visible = false;
  Edit11 = Make<ui::Edit>(this, "Edit11", 670, 680, 60, 21);
  Edit11->Visible = false;
}

void TForm60::WireCommands() {
  SpeedButton49->OnClick = [this] { SpeedButton49Click(); };
  SpeedButton55->OnClick = [this] { SpeedButton55Click(); };
  Timer1->OnTimer = [this] { Timer1Timer(); };
  Memo1->OnChange = [this] { Memo1Change(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  BitBtn9->OnClick = [this] { BitBtn9Click(); };
  BitBtn4->OnClick = [this] { BitBtn4Click(); };
  BitBtn10->OnClick = [this] { BitBtn10Click(); };
  BitBtn28->OnClick = [this] { BitBtn28Click(); };
  // The visible sender line and the draw labels share one handler, so a click on any of these five
  // acts alike.
  for (ui::Label* label : {Label5, Label7, Label10, Label12, Label13}) label->OnClick = [this] { Label5Click(); };

  Salva1->OnClick = [this] { Salva1Click(); };
  SalvaconNome1->OnClick = [this] { SalvaconNome1Click(); };
  Apri1->OnClick = [this] { Apri1Click(); };
  // Menu items that have a button go through its Click, so the action is wired in one place and a
  // change to the button's handler reaches the menu too.
  Stampa1->OnClick = [this] { BitBtn2->Click(); };
  GeneraNumeriCasuali1->OnClick = [this] { SpeedButton55->Click(); };
  // Other code clears the window through this item: ExportNumbersToSestine clicks it before
  // writing its numbers, so it must stay free of questions to the user.
  Pulisci1->OnClick = [this] { ClearSestineForm(); };
  Chiudi1->OnClick = [this] { Close(); };
  ImportaNumeridaCreailTuoSistemaRidotto1->OnClick = [this] { ImportaNumeridaCreailTuoSistemaRidotto1Click(); };
  ImportaNumeridaMemoranduM1->OnClick = [this] { ImportaNumeridaMemoranduM1Click(); };
  EsportaSchedeinControlloVincite1->OnClick = [this] { BitBtn9->Click(); };
  EsportaSchedeinControlloVinciteSchede1->OnClick = [this] { BitBtn4->Click(); };
  EsportaNumeriinCreailTuoSistemaRidotto1->OnClick = [this] { BitBtn10->Click(); };
  // The window goes first; this window's closing then brings its sender, if any, on top of it.
  VaiaCreailTuoSistemaRidotto1->OnClick = [this] {
    app_.sistem->Show();
    Close();
  };
  Cruciverba1->OnClick = [this] {
    app_.Form55->Show();
    Close();
  };
  // Unlike the two entries above, this one leaves the sestine window open.
  VaiaMemoranduM1->OnClick = [this] { app_.Form49->Show(); };
}

// The second Show is needed because closing can bring the sender to the front; it puts the target
// back on top. The Vai entries wired in WireCommands leave it out, so there the sender ends up in
// front.
void TForm60::GoTo(ui::Form& window) {
  window.Show();
  Close();
  window.Show();
}
