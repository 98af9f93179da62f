// The main window's controls and menu: where each sits, its captions, hints, colours and fonts.
#include "app/app.h"
#include "mainwindow/main_window.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"

namespace {

// Lays out the main window's tab pages and menu, then connects the controls to their handlers. The
// constructor creates the tab sheets before calling the Build methods, which use them as parents
// and store in members the controls that other code needs. Positions are pixels relative to the
// parent, and lists of similar buttons get theirs from an index. WireHandlers comes after these
// builders because it dereferences the stored pointers; several buttons on different pages share
// one handler, and many menu items simply click a button.
const char* const kSiteHint = "Clicca qui per visitare il sito ufficiale del Programma Zandoria";
// Hint for the four linked images of the software page, whose click handler differs from that of
// the logos carrying kSiteHint.
const char* const kSoftwareHint = "Clicca qui per visitare il sito di Brivento";

}  // namespace

// Builds the panel of the shown draw. The fields handed out by ViewerFields are kept in members,
// while fixed captions and slashes are created and not kept. The texts given here are placeholders
// until a draw is shown.
void TForm1::BuildViewer() {
  Panel12 = Make<ui::Panel>(TabSheet1, "Panel12", 4, 4, 392, 150);
  Panel12->BevelOuter = ui::Bevel::Lowered;
  kit::MakeLabel(*this, Panel12, "LabelShownDraw", 8, 10, "Estrazione Visualizzata N:", kit::MakeFont(9, ui::fsBold));
  tot = kit::MakeLabel(*this, Panel12, "tot", 186, 8, "tot", kit::MakeFont(12, ui::fsBold, ui::clNavy));
  SpeedButton1 = Make<ui::SpeedButton>(Panel12, "SpeedButton1", 318, 6, 28, 28);
  SpeedButton1->Glyph = ui::glyph::kPrint;
  SpeedButton1->Flat = true;
  SpeedButton1->Hint = "Stampa l'estrazione visualizzata";
  SpeedButton1->ShowHint = true;
  Image21 = kit::MakeLink(*this, Panel12, "Image21", 352, 4, 32, 32, "logo_zandoria_small", kSiteHint);

  // Holds the addresses of the seven members, so the loop can assign each one by index. The order
  // matters: entry i receives the edit named numer(i + 1), and the last entry is the Jolly.
  ui::Edit** numbers[] = {&numer1, &numer2, &numer3, &numer4, &numer5, &numer6, &numer7};
  for (int i = 0; i < 7; ++i) {
    // The Jolly stands a little apart from the six numbers.
    const int left = 8 + i * 48 + (i == 6 ? 18 : 0);
    // The edits start at 8, 56, 104, 152, 200 and 248; the seventh is at 8 + 288 + 18 = 314 and
    // ends at 356, inside the 392-pixel panel.
    ui::Edit* edit = Make<ui::Edit>(Panel12, "numer" + std::to_string(i + 1), left, 56, 42, 30);
    edit->Font = kit::MakeFont(14, ui::fsBold, i == 6 ? ui::clFuchsia : ui::clRed);
    edit->Alignment = ui::Alignment::Center;
    edit->SetText("22");
    *numbers[i] = edit;
  }
  kit::MakeLabel(*this, Panel12, "LabelNumbers", 8, 40, "Numeri Estratti", kit::MakeFont(8, ui::fsBold));
  // The left edge of 314 matches the seventh edit, so a change to the spacing in the loop has to
  // be repeated here.
  kit::MakeLabel(*this, Panel12, "LabelJolly", 314, 40, "Jolly", kit::MakeFont(8, ui::fsBold, ui::clFuchsia));

  // Shared by the contest number, the slash and the year, so the three labels read as one value
  // such as 999/2007.
  const ui::Font maroon = kit::MakeFont(9, ui::fsBold, ui::clMaroon);
  kit::MakeLabel(*this, Panel12, "LabelContest", 8, 94, "Concorso n. ", kit::MakeFont(9));
  concorso = kit::MakeLabel(*this, Panel12, "concorso", 92, 94, "999", maroon);
  kit::MakeLabel(*this, Panel12, "LabelContestSlash", 120, 94, "/", maroon);
  annoconcorso = kit::MakeLabel(*this, Panel12, "annoconcorso", 128, 94, "2007", maroon);
  kit::MakeLabel(*this, Panel12, "LabelOn", 172, 94, "Di", kit::MakeFont(9));
  giornoo = kit::MakeLabel(*this, Panel12, "giornoo", 190, 94, "_______", kit::MakeFont(9, ui::fsBold));
  // Day, month and year are separate labels with fixed slashes between them. Each has about 21
  // pixels before the next slash, so a larger font or longer text would run into it.
  gg = kit::MakeLabel(*this, Panel12, "gg", 268, 94, "___", kit::MakeFont(9, ui::fsBold));
  kit::MakeLabel(*this, Panel12, "LabelDateSlash1", 289, 94, "/", kit::MakeFont(9, ui::fsBold));
  mm = kit::MakeLabel(*this, Panel12, "mm", 296, 94, "___", kit::MakeFont(9, ui::fsBold));
  kit::MakeLabel(*this, Panel12, "LabelDateSlash2", 317, 94, "/", kit::MakeFont(9, ui::fsBold));
  aa = kit::MakeLabel(*this, Panel12, "aa", 324, 94, "___", kit::MakeFont(9, ui::fsBold));

  // The four buttons share the row from 116 to 144 in a panel 150 high; the last one ends at 292 +
  // 92 = 384.
  BitBtn1 = kit::MakeBitBtn(*this, Panel12, "BitBtn1", 8, 116, 90, 28, "Indietro", ui::glyph::kPrevious);
  BitBtn2 = kit::MakeBitBtn(*this, Panel12, "BitBtn2", 102, 116, 90, 28, "Avanti", ui::glyph::kNext);
  BitBtn3 = kit::MakeBitBtn(*this, Panel12, "BitBtn3", 196, 116, 92, 28, "1° Estrazione", ui::glyph::kFirst);
  BitBtn4 = kit::MakeBitBtn(*this, Panel12, "BitBtn4", 292, 116, 92, 28, "Ultima Estraz.", ui::glyph::kLast);
}

// Builds two rows: a search by draw number on top and moves by a chosen number of draws below. The
// panel starts at 158, four pixels under the viewer panel, which ends at 4 + 150 = 154.
void TForm1::BuildSearch() {
  Panel3 = Make<ui::Panel>(TabSheet1, "Panel3", 4, 158, 392, 70);
  kit::MakeLabel(*this, Panel3, "LabelSearch", 8, 12, "Cerca Estrazione N:", kit::MakeFont(8, ui::fsBold));
  // WireHandlers gives this field an OnChange handler, so it reacts while the user types; Edit8
  // below gets none.
  Edit7 = Make<ui::Edit>(Panel3, "Edit7", 138, 8, 64, 21);
  SpeedButton3 = Make<ui::SpeedButton>(Panel3, "SpeedButton3", 206, 7, 23, 23);
  SpeedButton3->Glyph = ui::glyph::kRefresh;
  SpeedButton3->Flat = true;
  SpeedButton3->Hint = "Aggiorna";
  SpeedButton3->ShowHint = true;
  // Starts hidden, although its click handler is wired like the others.
  SpeedButton3->Visible = false;
  BitBtn27 = kit::MakeHelpButton(*this, Panel3, "BitBtn27", 360, 6);

  kit::MakeLabel(*this, Panel3, "LabelStep", 8, 42, "Spostati di ", kit::MakeFont(8, ui::fsBold));
  Edit8 = Make<ui::Edit>(Panel3, "Edit8", 84, 38, 44, 21);
  kit::MakeLabel(*this, Panel3, "LabelStepDraws", 132, 42, "Estrazioni", kit::MakeFont(8, ui::fsBold));
  BitBtn6 = kit::MakeBitBtn(*this, Panel3, "BitBtn6", 196, 36, 88, 26, "Indietro", ui::glyph::kPrevious);
  BitBtn7 = kit::MakeBitBtn(*this, Panel3, "BitBtn7", 290, 36, 88, 26, "Avanti", ui::glyph::kNext);
}

// Creates the six pairs of labels with "00" in them; DrawLuckyNumbers later writes the real
// numbers into both labels of each pair, so it needs this method to have run.
void TForm1::BuildLuckyNumbers() {
  Panel1 = Make<ui::Panel>(TabSheet1, "Panel1", 4, 232, 392, 76);
  Panel1->Color = ui::clNavy;
  Panel1->Hint = "Questi numeri sono stati generati in modo casuale all'apertura del programma";
  Panel1->ShowHint = true;
  Image6 = kit::MakeLink(*this, Panel1, "Image6", 6, 6, 64, 64, "logo_zandoria_small", kSiteHint);
  kit::MakeLabel(*this, Panel1, "LabelLucky", 80, 4, "I Tuoi Numeri Fortunati",
                 kit::MakeFont(9, ui::fsBold, ui::clWhite));
  for (int k = 0; k < 6; ++k) {
    // The pairs stand 50 pixels apart: k = 0 gives 84 and k = 5 gives 334, which leaves 58 pixels
    // to the panel's right edge for the last number.
    const int left = 84 + k * 50;
    const std::string n = std::to_string(k + 1);
    fortuna[static_cast<std::size_t>(k)] =
        kit::MakeLabel(*this, Panel1, "fortuna" + n, left, 28, "00", kit::MakeFont(20, ui::fsBold, ui::clRed));
    // The yellow copy, one pixel higher and further right, leaves the red one as its shadow.
    ui::Label* copy =
        kit::MakeLabel(*this, Panel1, "fortunab" + n, left + 1, 27, "00", kit::MakeFont(20, ui::fsBold, ui::clYellow));
    // Without transparency the background of the yellow label would cover the red one beneath it.
    copy->Transparent = true;
    fortunab[static_cast<std::size_t>(k)] = copy;
  }
}

// Builds the panel for changing the archive: a title row with the help button, and a row of three
// command buttons starting at 27.
void TForm1::BuildUpdateButtons() {
  PanelUpdate = Make<ui::Panel>(TabSheet1, "PanelUpdate", 4, 312, 392, 56);
  kit::MakeLabel(*this, PanelUpdate, "LabelUpdate", 8, 5, "Aggiorna l'Archivio delle Estrazioni",
                 kit::MakeFont(8, ui::fsBold));
  BitBtn28 = kit::MakeHelpButton(*this, PanelUpdate, "BitBtn28", 364, 3);
  // MakeHelpButton takes a position but no size, so the bounds are set again. At 22 pixels high
  // the button ends at 3 + 22 = 25, just above the command buttons at 27.
  BitBtn28->SetBounds(364, 3, 22, 22);
  BitBtn12 = kit::MakeBitBtn(*this, PanelUpdate, "BitBtn12", 6, 27, 118, 25, "Aggiungi Estrazione");
  BitBtn26 = kit::MakeBitBtn(*this, PanelUpdate, "BitBtn26", 128, 27, 118, 25, "Modifica Estrazione");
  BitBtn73 = kit::MakeBitBtn(*this, PanelUpdate, "BitBtn73", 250, 27, 138, 25, "Aggiornamento Rapido");
  BitBtn73->Font = kit::MakeFont(8, 0, ui::clMaroon);
}

// Gives the feature buttons one common height of 26 pixels; the row steps used by the callers, 30
// or 36, must stay larger than that or the buttons would overlap.
ui::BitBtn* TForm1::MakeOpener(ui::Control* parent, const std::string& name, int left, int top, int width,
                               const std::string& caption) {
  return kit::MakeBitBtn(*this, parent, name, left, top, width, 26, caption);
}

// Fills the right side of the first page and the statistics box below it. The lambdas turn an
// index into a position, so the index fixes where a button stands; two equal indexes in one box
// would put one button over the other.
void TForm1::BuildDrawsPageOpeners() {
  // Two columns of buttons in each group box, 30 pixels a row.
  auto at = [this](ui::Control* box, const std::string& name, int index, const std::string& caption) {
    // Even indexes go left and odd ones right. Index 5 gives left 8 + 180 = 188 and top 20 + 2 *
    // 30 = 80; the width of 174 leaves a gap of 6 between the columns.
    return MakeOpener(box, name, 8 + (index % 2) * 180, 20 + (index / 2) * 30, 174, caption);
  };
  // Nine buttons take five rows. The last starts at 20 + 4 * 30 = 140 and ends at 166 in a box 176
  // high, so a sixth row would not fit.
  ui::GroupBox* methods = kit::MakeGroup(*this, TabSheet1, "GroupMethods", 404, 0, 372, 176, "Metodi di Previsione");
  BitBtn22 = at(methods, "BitBtn22", 0, "7 Metodi Cabalistici");
  BitBtn19 = at(methods, "BitBtn19", 1, "I 7 Metodi della Fortuna");
  BitBtn48 = at(methods, "BitBtn48", 2, "Crea il Tuo Metodo");
  BitBtn30 = at(methods, "BitBtn30", 3, "Metodo delle Distanze");
  BitBtn31 = at(methods, "BitBtn31", 4, "Il metodo del Genio");
  BitBtn32 = at(methods, "BitBtn32", 5, "Il Metodo Astrale");
  BitBtn60 = at(methods, "BitBtn60", 6, "Piramidazioni");
  BitBtn70 = at(methods, "BitBtn70", 7, "Ciclometria");
  BitBtn50 = at(methods, "BitBtn50", 8, "Trova Risultati Incrociati");

  // Starts at 180, four pixels below the methods box. Its three rows end at 106 of 116.
  ui::GroupBox* systems = kit::MakeGroup(*this, TabSheet1, "GroupSystems", 404, 180, 372, 116, "Sistemi e Utility");
  BitBtn49 = at(systems, "BitBtn49", 0, "Crea il Tuo Sistema");
  BitBtn63 = at(systems, "BitBtn63", 1, "Sistemi in Sestine");
  BitBtn52 = at(systems, "BitBtn52", 2, "Sistema Cruciverba");
  BitBtn24 = at(systems, "BitBtn24", 3, "Controlla se Hai Vinto");
  BitBtn64 = at(systems, "BitBtn64", 4, "La Cabala dei Sogni");
  BitBtn65 = at(systems, "BitBtn65", 5, "I Numeri del Bioritmo");

  Image11 = kit::MakeLink(*this, TabSheet1, "Image11", 404, 302, 182, 64, "logo_zandoria", kSiteHint);
  Image1 = kit::MakeLink(*this, TabSheet1, "Image1", 594, 302, 182, 64, "logo_brivento", kSiteHint);

  ui::GroupBox* stats = kit::MakeGroup(*this, TabSheet1, "GroupStatistics", 4, 372, 772, 114, "Statistiche");
  // Uses three columns, starting at 8, 262 and 516. Index 4 gives left 262 and top 50; the last
  // column ends at 516 + 248 = 764 in a box 772 wide.
  auto wide = [this, stats](const std::string& name, int index, const std::string& caption) {
    return MakeOpener(stats, name, 8 + (index % 3) * 254, 20 + (index / 3) * 30, 248, caption);
  };
  BitBtn29 = wide("BitBtn29", 0, "Ritardi e Frequenze di 12 numeri");
  BitBtn38 = wide("BitBtn38", 1, "Analisi Decine");
  BitBtn40 = wide("BitBtn40", 2, "Analisi Cadenze");
  BitBtn46 = wide("BitBtn46", 3, "Ritardi e Frequenze su Vari Gruppi");
  BitBtn68 = wide("BitBtn68", 4, "Rit e Freq su Cinquine e Sestine");
  BitBtn23 = wide("BitBtn23", 5, "I Migliori della Settimana");
  BitBtn66 = wide("BitBtn66", 6, "Numeri Spia");

  Panel5 = Make<ui::Panel>(TabSheet1, "Panel5", 4, 492, 772, 26);
  Panel5->Color = ui::clWhite;
  Panel5->Cursor = ui::Cursor::HandPoint;
  Panel5->Hint = kSiteHint;
  Panel5->ShowHint = true;
  // The label spans the full width of the footer panel and covers much of it, so it needs the same
  // hand cursor and, in WireHandlers, the same click handler as the panel.
  LabelFooter = kit::MakeFixedLabel(*this, Panel5, "LabelFooter", 0, 6, 772, 14, "Zandoria - by Brivento",
                                    kit::MakeFont(8, ui::fsBold, ui::clNavy), ui::Alignment::Center);
  LabelFooter->Cursor = ui::Cursor::HandPoint;
}

// Repeats several openers of the first page and adds some of its own, in two boxes side by side.
// The repeated buttons are separate controls, which WireHandlers ties to the same handlers as
// their twins.
void TForm1::BuildAnalysisPage() {
  // One column with a step of 36 pixels: index 5 gives top 24 + 180 = 204 and bottom 230, inside
  // the 246 pixels of the numbers box.
  auto column = [this](ui::Control* box, const std::string& name, int index, const std::string& caption) {
    return MakeOpener(box, name, 12, 24 + index * 36, 356, caption);
  };
  ui::GroupBox* numbers =
      kit::MakeGroup(*this, TabSheet2, "GroupAnalysisNumbers", 8, 8, 380, 246, "Analisi dei Numeri");
  BitBtn9 = column(numbers, "BitBtn9", 0, "Ritardi e Frequenze di 12 numeri");
  BitBtn10 = column(numbers, "BitBtn10", 1, "Analisi Decine");
  BitBtn11 = column(numbers, "BitBtn11", 2, "Analisi Cadenze");
  BitBtn15 = column(numbers, "BitBtn15", 3, "Analisi Blocchi");
  BitBtn16 = column(numbers, "BitBtn16", 4, "Pari e Dispari");
  BitBtn17 = column(numbers, "BitBtn17", 5, "Frequenze su Piu' Numeri");

  // Lower than its neighbour because it has five buttons, the last ending at 24 + 144 + 26 = 194
  // of 210.
  ui::GroupBox* groups =
      kit::MakeGroup(*this, TabSheet2, "GroupAnalysisGroups", 396, 8, 380, 210, "Gruppi, Spia e Incroci");
  BitBtn34 = column(groups, "BitBtn34", 0, "Ritardi e Frequenze su Vari Gruppi");
  BitBtn69 = column(groups, "BitBtn69", 1, "Rit e Freq su Cinquine e Sestine");
  BitBtn67 = column(groups, "BitBtn67", 2, "Numeri Spia");
  BitBtn62 = column(groups, "BitBtn62", 3, "Piramidazioni");
  BitBtn51 = column(groups, "BitBtn51", 4, "Trova Risultati Incrociati");
}

// The left half of the page is the statistics of the 90 numbers (BuildStatisticsPage).
void TForm1::BuildStatisticsPageOpeners() {
  // Begins at 404 to leave the left half free. Four rows end at 24 + 108 + 26 = 158 of 174.
  ui::GroupBox* others = kit::MakeGroup(*this, TabSheet3, "GroupOtherAnalyses", 404, 8, 372, 174, "Altre Analisi");
  auto column = [this, others](const std::string& name, int index, const std::string& caption) {
    return MakeOpener(others, name, 12, 24 + index * 36, 348, caption);
  };
  BitBtn36 = column("BitBtn36", 0, "Ritardi e Frequenze di 12 numeri");
  BitBtn39 = column("BitBtn39", 1, "Analisi Blocchi");
  BitBtn41 = column("BitBtn41", 2, "Pari e Dispari");
  BitBtn43 = column("BitBtn43", 3, "Frequenze su Piu' Numeri");
}

// Puts a banner over a two-by-two grid of linked images. The banner is a plain image without a
// click handler; the four below it share Image24Click.
void TForm1::BuildSoftwarePage() {
  ImageSoftware = Make<ui::Image>(TabSheet4, "ImageSoftware", 8, 8, 768, 120);
  ImageSoftware->Picture = "software_lotto";
  // Scales the picture to the 768 by 120 area, whatever its own size is.
  ImageSoftware->Stretch = true;
  Image24 = kit::MakeLink(*this, TabSheet4, "Image24", 8, 136, 380, 180, "software_1", kSoftwareHint);
  Image25 = kit::MakeLink(*this, TabSheet4, "Image25", 396, 136, 380, 180, "software_2", kSoftwareHint);
  Image26 = kit::MakeLink(*this, TabSheet4, "Image26", 8, 324, 380, 180, "software_3", kSoftwareHint);
  Image27 = kit::MakeLink(*this, TabSheet4, "Image27", 396, 324, 380, 180, "software_4", kSoftwareHint);
}

// Creates the menu tree from the top down, since each item is added through its parent. Order of
// the Add calls is the order of the entries, and the items have no effect until WireHandlers
// connects them.
void TForm1::BuildMenu() {
  MainMenu1 = MakeMenu<ui::MainMenu>("MainMenu1");
  // Makes the new menu the form's menu bar; building the items alone would not attach it to the
  // window.
  Menu = MainMenu1;
  File1 = MainMenu1->Add("File1", "File");
  Chiudi1 = File1->Add("Chiudi1", "Chiudi");

  Sistemi1 = MainMenu1->Add("Sistemi1", "Sistemi");
  SistemiinSestine1 = Sistemi1->Add("SistemiinSestine1", "Sistemi in Sestine");
  CreailTuoSistemaRidotto1 = Sistemi1->Add("CreailTuoSistemaRidotto1", "Crea il Tuo Sistema Ridotto");
  Cruciverba1 = Sistemi1->Add("Cruciverba1", "Cruciverba");
  // A caption of "-" makes a separator line. Its pointer is not kept because nothing is wired to
  // it.
  Sistemi1->Add("N1", "-");
  // The entry "Memorandum" appears under two menus, and each one has its own handler instead of
  // clicking a button.
  Memorandum1 = Sistemi1->Add("Memorandum1", "Memorandum");

  Metodi1 = MainMenu1->Add("Metodi1", "Metodi");
  Metododelledistanze1 = Metodi1->Add("Metododelledistanze1", "Metodo delle Distanze");
  Imiglioridellasettimana1 = Metodi1->Add("Imiglioridellasettimana1", "I Migliori della Settimana");
  IlMetododelGenio1 = Metodi1->Add("IlMetododelGenio1", "Metodo del Genio");
  MetodoAstrale1 = Metodi1->Add("MetodoAstrale1", "Metodo Astrale");
  N7MetodiCabalistici1 = Metodi1->Add("N7MetodiCabalistici1", "7 Metodi Cabalistici");
  IMetodidellaFortuna1 = Metodi1->Add("IMetodidellaFortuna1", "I 7 Metodi della Fortuna");
  Metodi1->Add("N2", "-");
  CreailTuoMetodo1 = Metodi1->Add("CreailTuoMetodo1", "Crea il Tuo Metodo");

  Utility1 = MainMenu1->Add("Utility1", "Utility");
  LaCabaladeiSogni1 = Utility1->Add("LaCabaladeiSogni1", "La Cabala dei Sogni");
  INumeridelBioritmo1 = Utility1->Add("INumeridelBioritmo1", "I Numeri del Bioritmo");
  ControllaseHaiVinto1 = Utility1->Add("ControllaseHaiVinto1", "Controlla se Hai Vinto");
  TrovaRisultatiIncrociati1 = Utility1->Add("TrovaRisultatiIncrociati1", "Trova Risultati Incrociati");
  NumeriSpia1 = Utility1->Add("NumeriSpia1", "Numeri Spia");
  Piramidazioni1 = Utility1->Add("Piramidazioni1", "Piramidazioni");
  Ciclometria1 = Utility1->Add("Ciclometria1", "Ciclometria");
  Utility1->Add("N3", "-");
  Memorandum2 = Utility1->Add("Memorandum2", "Memorandum");

  AggiornamentoEstr1 = MainMenu1->Add("AggiornamentoEstr1", "Aggiornamento Estr.");
  AggiungiEstrazione1 = AggiornamentoEstr1->Add("AggiungiEstrazione1", "Aggiungi Estraz. Manualmente");
  ImportaUltimaEstrazione1 = AggiornamentoEstr1->Add("ImportaUltimaEstrazione1", "Aggiornamento Via Internet");

  // A menu-bar item without sub-items that acts itself.
  Aiuto1 = MainMenu1->Add("Aiuto1", "Aiuto");

  Info1 = MainMenu1->Add("Info1", "Info");
  ChiSiamo1 = Info1->Add("ChiSiamo1", "Riguardo Zandoria");
  VisitailSito1 = Info1->Add("VisitailSito1", "Visita il Sito");
  Regolamento1 = Info1->Add("Regolamento1", "Regolamento");
}

// Connects controls to methods once the pages and the menu exist. The lambdas capture this, so
// they rely on the form outliving its controls' events. Controls made by BuildStatisticsPage do
// not exist yet at this point and cannot be wired here.
void TForm1::WireHandlers() {
  // FormShow runs each time the form raises OnShow, so its work belongs to showing the window, not
  // to constructing it.
  OnShow = [this] { FormShow(); };

  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  BitBtn4->OnClick = [this] { BitBtn4Click(); };
  Edit7->OnChange = [this] { Edit7Change(); };
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  BitBtn7->OnClick = [this] { BitBtn7Click(); };
  BitBtn27->OnClick = [this] { BitBtn27Click(); };
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };

  BitBtn12->OnClick = [this] { BitBtn12Click(); };
  BitBtn26->OnClick = [this] { BitBtn26Click(); };
  BitBtn28->OnClick = [this] { BitBtn28Click(); };
  BitBtn73->OnClick = [this] { BitBtn73Click(); };

  // The element type is spelled out because images, a panel and a label are mixed; a plain braced
  // list could not deduce a common type. The loop below has only images and needs no such help.
  for (ui::Control* link : std::initializer_list<ui::Control*>{Image1, Image11, Panel5, LabelFooter, Image21, Image6}) {
    link->OnClick = [this] { Image1Click(); };
  }
  for (ui::Image* image : {Image24, Image25, Image26, Image27}) image->OnClick = [this] { Image24Click(); };

  // Buttons for the same feature on different pages share one handler, named after one of them:
  // BitBtn29 and BitBtn36 both run BitBtn9Click. A new twin has to be added to its list, or
  // clicking it does nothing.
  for (ui::BitBtn* b : {BitBtn29, BitBtn9, BitBtn36}) b->OnClick = [this] { BitBtn9Click(); };
  for (ui::BitBtn* b : {BitBtn38, BitBtn10}) b->OnClick = [this] { BitBtn10Click(); };
  for (ui::BitBtn* b : {BitBtn40, BitBtn11}) b->OnClick = [this] { BitBtn11Click(); };
  for (ui::BitBtn* b : {BitBtn15, BitBtn39}) b->OnClick = [this] { BitBtn15Click(); };
  for (ui::BitBtn* b : {BitBtn16, BitBtn41}) b->OnClick = [this] { BitBtn16Click(); };
  for (ui::BitBtn* b : {BitBtn17, BitBtn43}) b->OnClick = [this] { BitBtn17Click(); };
  // Here the shared handler carries the name of the second button, so the first in a list is not a
  // guide to the method called.
  for (ui::BitBtn* b : {BitBtn46, BitBtn34}) b->OnClick = [this] { BitBtn34Click(); };
  for (ui::BitBtn* b : {BitBtn68, BitBtn69}) b->OnClick = [this] { BitBtn68Click(); };
  for (ui::BitBtn* b : {BitBtn66, BitBtn67}) b->OnClick = [this] { BitBtn66Click(); };
  for (ui::BitBtn* b : {BitBtn60, BitBtn62}) b->OnClick = [this] { BitBtn60Click(); };
  for (ui::BitBtn* b : {BitBtn50, BitBtn51}) b->OnClick = [this] { BitBtn50Click(); };
  // From here on each button has a handler of its own, with no twin on another page.
  BitBtn23->OnClick = [this] { BitBtn23Click(); };
  BitBtn24->OnClick = [this] { BitBtn24Click(); };
  BitBtn22->OnClick = [this] { BitBtn22Click(); };
  BitBtn19->OnClick = [this] { BitBtn19Click(); };
  BitBtn48->OnClick = [this] { BitBtn48Click(); };
  BitBtn30->OnClick = [this] { BitBtn30Click(); };
  BitBtn31->OnClick = [this] { BitBtn31Click(); };
  BitBtn32->OnClick = [this] { BitBtn32Click(); };
  BitBtn70->OnClick = [this] { BitBtn70Click(); };
  BitBtn49->OnClick = [this] { BitBtn49Click(); };
  BitBtn63->OnClick = [this] { BitBtn63Click(); };
  BitBtn52->OnClick = [this] { BitBtn52Click(); };
  BitBtn64->OnClick = [this] { BitBtn64Click(); };
  BitBtn65->OnClick = [this] { BitBtn65Click(); };

  Chiudi1->OnClick = [this] { Chiudi1Click(); };
  Regolamento1->OnClick = [this] { Regolamento1Click(); };
  Aiuto1->OnClick = [this] { Aiuto1Click(); };
  ChiSiamo1->OnClick = [this] { ChiSiamo1Click(); };
  // Shares the handler of the logos, so the menu entry and the images open the same site.
  VisitailSito1->OnClick = [this] { Image1Click(); };
  Memorandum1->OnClick = [this] { Memorandum1Click(); };
  Memorandum2->OnClick = [this] { Memorandum2Click(); };
  // Items that only click the button of the same window.
  const std::pair<ui::MenuItem*, ui::BitBtn*> clicks[] = {
      {Metododelledistanze1, BitBtn30},
      {Imiglioridellasettimana1, BitBtn23},
      {IlMetododelGenio1, BitBtn31},
      {MetodoAstrale1, BitBtn32},
      {N7MetodiCabalistici1, BitBtn22},
      {IMetodidellaFortuna1, BitBtn19},
      {CreailTuoMetodo1, BitBtn48},
      {CreailTuoSistemaRidotto1, BitBtn49},
      {Cruciverba1, BitBtn52},
      {SistemiinSestine1, BitBtn63},
      {LaCabaladeiSogni1, BitBtn64},
      {INumeridelBioritmo1, BitBtn65},
      {ControllaseHaiVinto1, BitBtn24},
      {TrovaRisultatiIncrociati1, BitBtn50},
      {Piramidazioni1, BitBtn60},
      {NumeriSpia1, BitBtn66},
      {Ciclometria1, BitBtn70},
      {AggiungiEstrazione1, BitBtn12},
      {ImportaUltimaEstrazione1, BitBtn73},
  };
  for (const auto& entry : clicks) {
    // Copies the pointer out of the pair, since the table is local and gone by the time the user
    // picks an item; a reference to the entry would then dangle.
    ui::BitBtn* const button = entry.second;
    // Going through the button means the item follows whatever handler the button has, so the
    // action is wired in one place. Choosing Ciclometria1, for example, clicks BitBtn70, which
    // runs BitBtn70Click.
    entry.first->OnClick = [button] { button->Click(); };
  }
}
