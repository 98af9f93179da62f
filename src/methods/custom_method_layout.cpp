// The controls of the custom method window, with their places, captions and colours.
#include "app/app.h"
#include "methods/custom_method_window.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"

namespace {

// Creates the controls of the window and ties them to their handlers. The constructor builds the
// draw browser first, because the position clicks hang on its number boxes, then the four Build
// methods add the window's own controls and store them in the class's pointers. Tables pair each
// control name with the address of the member that receives it, so entries at the same index must
// belong together. The left edge kLeft and RowTop keep labels, signs and results of a group
// aligned.
constexpr int kLeft = 226;

// The top of position row r (0..7): two rows to a group, a gap between groups.
int RowTop(int r) { return 40 + 28 * r + (r / 2) * 6; }

}  // namespace

// The form base is initialised before the panel base, which receives *this as its form; the order
// of the bases in the class fixes this.
TForm45::TForm45(App& app) : ui::Form(app.ctx, "TForm45", "Form45"), DrawBrowserPanel(app, *this), app_(app) {
  Caption = "Zandoria - Crea il Tuo Metodo Personalizzato";
  SetBounds(0, 0, 828, 622);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;

  Names names;
  names.searchField = "Edit1";
  // The panel's refresh button takes another name because SpeedButton3 is this window's print
  // button.
  names.refreshButton = "SpeedButton1";
  names.refreshClears = true;
  names.contestCaption = "Label44";  // Label17 and Label31 are this window's own
  names.searchCaption = "Label45";
  // AfterStep is the panel's way back into this window: it renews the next draw's number and
  // checks the proposal. This call must precede the lines below, which use the panel's controls.
  BuildDrawBrowser(
      this, 8, 40, [this] { AfterStep(); }, names);
  // This routine only renews Label2; unlike AfterStep it neither clears colours nor checks hits.
  SetFirstLastRoutine([this] { ShowNextDraw(); });
  Edit1 = Edit7;
  // The qualified name is needed: the class declares its own SpeedButton3, which hides the panel's
  // and is created later in BuildResults.
  SpeedButton1 = DrawBrowserPanel::SpeedButton3;
  const auto boxes = ViewerNumbers();
  // Code 1 belongs to boxes[0] and code 7, the Jolly, to boxes[6]. The code is captured by value,
  // so each box keeps its own after the loop ends.
  for (int code = 1; code <= 7; ++code) {
    ui::Edit* box = boxes[static_cast<std::size_t>(code - 1)];
    box->Cursor = ui::Cursor::HandPoint;
    box->OnClick = [this, code] { NumberClick(code); };
  }

  Label3 = kit::MakeLabel(*this, this, "Label3", 8, 10, "Nuovo Metodo", kit::MakeFont(12, ui::fsBold, ui::clNavy));
  BitBtn27 = kit::MakeHelpButton(*this, this, "BitBtn27", 790, 6);
  BitBtn27->Cursor = ui::Cursor::Default;
  BitBtn27->OnClick = [this] { BitBtn27Click(); };

  // Many control pointers have no initial value in the class, so all four builders must run before
  // a handler touches those controls.
  BuildComposition();
  BuildResults();
  BuildSidePanels();
  BuildBacktestPanel();
  OnShow = [this] { FormShow(); };

  // The entry lets the notepad pass an opened method file to OpenMethodLines. Both the window
  // pointer and the function refer to this form, so they are usable only while it exists.
  DocumentOwner owner;
  owner.window = this;
  owner.write = [this](const DocumentLines& lines, const std::string& name) { OpenMethodLines(lines, name); };
  app_.state.documents.owners[DocumentKind::Method] = owner;
}

void TForm45::BuildComposition() {
  const ui::Font position = kit::MakeFont(8, ui::fsBold, ui::clNavy);
  for (int r = 0; r < 8; ++r) {
    for (int side = 0; side < 2; ++side) {
      // Places count left to right, then down: row 3, right side, gives k = 7, named scegli8.
      // AddPosition fills them in this order, so the two labels of a row are two successive
      // clicks.
      const int k = 2 * r + side;
      ui::Label* label = kit::MakeFixedLabel(*this, this, "scegli" + std::to_string(k + 1), side == 0 ? kLeft : 366,
                                             RowTop(r) + 2, 92, 17, "xx", position, ui::Alignment::Center);
      label->ParentColor = false;
      label->Color = ui::clWhite;
      scegli[static_cast<std::size_t>(k)] = label;
    }
  }
  // These run down the screen by row, whereas SignBoxes() puts each group's own sign after its two
  // pairs. ComboBox7 is groupSigns[1] here but index 5 there; a change to one order must not be
  // carried into the other.
  ui::ComboBox** pairSigns[] = {&ComboBox1, &ComboBox4,  &ComboBox6,  &ComboBox8,
                                &ComboBox9, &ComboBox11, &ComboBox12, &ComboBox14};
  const char* pairNames[] = {"ComboBox1", "ComboBox4",  "ComboBox6",  "ComboBox8",
                             "ComboBox9", "ComboBox11", "ComboBox12", "ComboBox14"};
  ui::ComboBox** groupSigns[] = {&ComboBox5, &ComboBox7, &ComboBox10, &ComboBox13};
  const char* groupNames[] = {"ComboBox5", "ComboBox7", "ComboBox10", "ComboBox13"};
  for (int r = 0; r < 8; ++r)
    *pairSigns[r] = kit::MakeCombo(*this, this, pairNames[r], 322, RowTop(r), 40, {"+", "-"}, "+");
  // The group's sign stands halfway between its two rows. For g = 1 the rows start at 102 and 130,
  // and the sign at 102 + 14 = 116.
  for (int g = 0; g < 4; ++g) {
    *groupSigns[g] = kit::MakeCombo(*this, this, groupNames[g], 464, RowTop(2 * g) + 14, 40, {"+", "-"}, "+");
  }
  // SignBoxes() returns copies of the pointers, so the handlers can be attached only after all
  // twelve boxes have been created.
  for (ui::ComboBox* box : SignBoxes()) box->OnChange = [this] { SignChange(); };

  const ui::Font number = kit::MakeFont(10, ui::fsBold, ui::clMaroon);
  // Group g writes to entry g of both tables, in the same order button1Click uses to fill them.
  ui::Label** computed[] = {&Label12, &Label13, &Label16, &Label30};
  const char* computedNames[] = {"Label12", "Label13", "Label16", "Label30"};
  ui::Label** rivolti[] = {&Label17, &Label18, &Label19, &Label20};
  const char* rivoltoNames[] = {"Label17", "Label18", "Label19", "Label20"};
  for (int g = 0; g < 4; ++g) {
    const int top = RowTop(2 * g) + 16;
    *computed[g] =
        kit::MakeFixedLabel(*this, this, computedNames[g], 512, top, 30, 17, "0", number, ui::Alignment::Center);
    *rivolti[g] =
        kit::MakeFixedLabel(*this, this, rivoltoNames[g], 556, top, 30, 17, "0", number, ui::Alignment::Center);
  }
  kit::MakeLabel(*this, this, "Label21", 530, 22, "I 4 Rivolti:", kit::MakeFont(8, ui::fsBold));

  button1 = kit::MakeBitBtn(*this, this, "button1", kLeft, 284, 150, 28, "Calcola i Numeri");
  button1->Font.Style = ui::fsBold;
  button1->OnClick = [this] { button1Click(); };
  BitBtn5 = kit::MakeBitBtn(*this, this, "BitBtn5", 384, 284, 120, 28, "Ricomincia");
  BitBtn5->OnClick = [this] { BitBtn5Click(); };
}

void TForm45::BuildResults() {
  const ui::Font bold = kit::MakeFont(8, ui::fsBold);
  kit::MakeLabel(*this, this, "Label1", kLeft, 322, "Calcola i numeri per l'estrazione numero:", bold);
  Label2 = kit::MakeLabel(*this, this, "Label2", 490, 322, "xx", kit::MakeFont(8, ui::fsBold, ui::clMaroon));
  Label11 = kit::MakeLabel(*this, this, "Label11", kLeft, 340, "Calcolato", bold);
  kit::MakeLabel(*this, this, "Label22", kLeft, 360, "I Numeri da Giocare", kit::MakeFont(9, ui::fsBold, ui::clNavy));
  // Eight labels at a pitch of 36 start at 226 and end at 478 + 32 = 510, just short of the print
  // button at 520.
  for (int k = 0; k < 8; ++k) {
    best[static_cast<std::size_t>(k)] =
        kit::MakeFixedLabel(*this, this, "best" + std::to_string(k + 1), kLeft + 36 * k, 378, 32, 22, "0",
                            kit::MakeFont(12, ui::fsBold, ui::clBlue), ui::Alignment::Center);
  }
  SpeedButton3 = Make<ui::SpeedButton>(this, "SpeedButton3", 520, 376, 25, 25);
  SpeedButton3->Glyph = ui::glyph::kPrint;
  kit::SetHint(*SpeedButton3, "Stampa i Numeri del Metodo Personalizzato");
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };

  // The label named totaleambi shows the "Sei" class, which CheckHits fills from classes.sei.
  const struct {
    const char* captionName;
    const char* caption;
    const char* name;
    ui::Label** label;
  } totals[] = {{"Label23", "Tre:", "totaleterni", &totaleterni},
                {"Label24", "Quattro:", "totalequaterne", &totalequaterne},
                {"Label25", "Cinque:", "totalecinquine", &totalecinquine},
                {"Label26", "Cinque+1:", "totalecinquinepiu", &totalecinquinepiu},
                {"Label27", "Sei:", "totaleambi", &totaleambi}};
  int left = kLeft;
  for (const auto& t : totals) {
    ui::Label* caption = kit::MakeLabel(*this, this, t.captionName, left, 412, t.caption, bold);
    // The value follows the real width of its caption. A caption 30 wide starting at 226 puts the
    // value at 262 and the next caption at 296, leaving 8 after the value's width of 26.
    const int valueLeft = left + caption->Width + 6;
    *t.label =
        kit::MakeFixedLabel(*this, this, t.name, valueLeft, 412, 26, 13, "0", kit::MakeFont(8, ui::fsBold, ui::clRed));
    left = valueLeft + 34;
  }
}

void TForm45::BuildSidePanels() {
  ui::GroupBox* files = kit::MakeGroup(*this, this, "GroupBox1", 610, 40, 206, 112, "Gestione dei Metodi");
  BitBtn6 = kit::MakeBitBtn(*this, files, "BitBtn6", 10, 18, 186, 26, "Salva il Tuo Metodo");
  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  Edit2 = Make<ui::Edit>(files, "Edit2", 10, 48, 186, 21);
  BitBtn8 = kit::MakeBitBtn(*this, files, "BitBtn8", 10, 76, 186, 26, "Apri Metodi Salvati");
  BitBtn8->OnClick = [this] { BitBtn8Click(); };
  // There is nothing to save until the sixteenth position is chosen; UpdateSaveControls then
  // enables both controls.
  BitBtn6->Enabled = false;
  Edit2->Enabled = false;

  ui::GroupBox* exports = kit::MakeGroup(*this, this, "GroupBox2", 610, 160, 206, 112, "Esporta i Numeri");
  BitBtn9 = kit::MakeBitBtn(*this, exports, "BitBtn9", 10, 18, 186, 26, "Esporta in MemoranduM");
  BitBtn13 = kit::MakeBitBtn(*this, exports, "BitBtn13", 10, 48, 186, 26, "Esporta a \"Crea il Tuo Sistema\"");
  BitBtn14 = kit::MakeBitBtn(*this, exports, "BitBtn14", 10, 78, 186, 26, "Esporta a \"Sistemi in Sestine\"");
  BitBtn9->OnClick = [this] { BitBtn9Click(); };
  BitBtn13->OnClick = [this] { BitBtn13Click(); };
  BitBtn14->OnClick = [this] { BitBtn14Click(); };
  // button1Click enables the exports once there are numbers, and the reset in BitBtn5Click
  // disables them again.
  for (ui::BitBtn* b : {BitBtn9, BitBtn13, BitBtn14}) b->Enabled = false;
}

void TForm45::BuildBacktestPanel() {
  ui::GroupBox* box = kit::MakeGroup(*this, this, "GroupBox3", 8, 442, 808, 142, "Andamento del Metodo Personalizzato");
  kit::RangeBoxesLayout range;
  range.from = {"ComboBox15", 216, 20, 120};
  range.to = {"ComboBox16", 440, 20, 120};
  range.fromCaption = {"Label28", 10, 24, "Effettua il calcolo dalla estrazione"};
  range.toCaption = {"Label29", 350, 24, "alla estrazione"};
  const kit::RangeBoxes boxes = kit::MakeRangeBoxes(*this, box, range);
  // The range boxes are made by the kit; BitBtn12Click needs these pointers to tell the back-test
  // which range to run.
  ComboBox15 = boxes.from;
  ComboBox16 = boxes.to;
  Animate1 = Make<ui::Animate>(box, "Animate1", 574, 16, 36, 30);
  Animate1->Clip = "FindFile";
  Animate1->Visible = false;
  BitBtn12 = kit::MakeBitBtn(*this, box, "BitBtn12", 10, 50, 550, 28, "Controlla l'Andamento del Tuo Metodo");
  BitBtn12->Font.Style = ui::fsBold;
  BitBtn12->OnClick = [this] { BitBtn12Click(); };
  ProgressBar1 = Make<ui::ProgressBar>(box, "ProgressBar1", 10, 84, 550, 12);

  const ui::Font bold = kit::MakeFont(8, ui::fsBold);
  // As in BuildResults, each row carries the member to fill; amb1 shows the "Sei" total of the
  // back-test.
  const struct {
    const char* captionName;
    const char* caption;
    const char* name;
    ui::Label** label;
  } results[] = {{"Label31", "Rit Tre:", "rit1", &rit1},      {"Label32", "Tre:", "ter1", &ter1},
                 {"Label33", "Quat:", "qua1", &qua1},         {"Label34", "Cinq:", "cin1", &cin1},
                 {"Label35", "Cinq+1:", "cinpiu1", &cinpiu1}, {"Label36", "Sei:", "amb1", &amb1}};
  int left = 10;
  for (const auto& r : results) {
    ui::Label* caption = kit::MakeLabel(*this, box, r.captionName, left, 112, r.caption, bold);
    *r.label = kit::MakeFixedLabel(*this, box, r.name, left + caption->Width + 6, 112, 40, 13, "0",
                                   kit::MakeFont(8, ui::fsBold, ui::clRed));
    (*r.label)->Transparent = true;
    // The pitch is fixed here, so the six columns start at 10, 134, 258, 382, 506 and 630. With 6
    // of gap and 40 for the value, a caption wider than 78 would run the value into the next
    // column.
    left += 124;
  }
}
