// The block trend analysis window.
#include "statistics/block_trends_window.h"

#include "app/app.h"
#include "statistics/block_trend_results_window.h"
#include "windowkit/draw_range.h"
#include "windowkit/layout.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"

namespace {

// Names and colours follow the class index of BlockTrend, so k = 0 is Tre. The printed report uses
// the same names.
constexpr std::array<const char*, kBlockClasses> kClassNames = {"Tre", "Quattro", "Cinque", "Sei"};
constexpr std::array<ui::Color, kBlockClasses> kClassColors = {ui::clGreen, ui::clMaroon, ui::clNavy, ui::clBlack};

void SetCaption(ui::Label* label, int value) { label->Caption = ui::IntToStr(value); }

}  // namespace

// Builds the window in three steps: the controls, the public names that share the section labels,
// and the click handlers. From then on the two calculate buttons turn the box contents into
// BlockTrend results kept in FixedBlocks and UserBlock. The section labels, the result windows and
// the printed reports all draw on those stored results or on the labels showing them, so a change
// in the boxes has no effect until the next calculation.
TForm10::TForm10(App& app) : ui::Form(app.ctx, "TForm10", "Form10"), app_(app) {
  Caption = "Zandoria - Analisi andamento blocchi di numeri";
  SetBounds(0, 0, 515, 649);  // client area 507 x 622
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;

  // Each call takes the next number for its label's name, so adding, removing or moving a call
  // renames the labels made after it.
  auto text = [this](ui::Control* parent, int left, int top, const std::string& caption, ui::Color color = ui::clBlack,
                     bool bold = false) {
    return kit::MakeLabel(*this, parent, "Label" + std::to_string(nextLabel_++), left, top, caption,
                          kit::MakeFont(8, bold ? ui::fsBold : 0u, color));
  };
  // The first pass makes the back copy two pixels right and down, the second the front copy at the
  // given place. Size and face are set afterwards, replacing the 8-point font that text applies.
  auto shadowed = [&](int left, int top, const std::string& caption, ui::Color back, ui::Color front, int size) {
    for (int i = 0; i < 2; ++i) {
      ui::Label* label =
          text(this, left + (i == 0 ? 2 : 0), top + (i == 0 ? 2 : 0), caption, i == 0 ? back : front, true);
      label->Font.Size = size;
      label->Font.Name = "Arial";
      label->Transparent = true;
    }
  };
  shadowed(96, 4, "ANALISI BLOCCHI DI NUMERI", ui::clBlue, ui::clAqua, 18);
  shadowed(206, 34, "Zandoria", ui::clMaroon, ui::clWhite, 12);

  Panel1 = Make<ui::Panel>(this, "Panel1", 8, 56, 491, 52);
  // The two caption names are drawn from the same counter as the other labels, and in separate
  // statements, so the "from" caption is sure to get the lower number.
  const std::string fromCaption = "Label" + std::to_string(nextLabel_++);
  const std::string toCaption = "Label" + std::to_string(nextLabel_++);
  const kit::RangeBoxes range =
      kit::MakeRangeBoxes(*this, Panel1,
                          {.from = {"ComboBox1", 236, 4, 110},
                           .to = {"ComboBox2", 236, 27, 110},
                           .fromCaption = {fromCaption, 8, 8, "Il calcolo verra' effettuato dalla estrazione"},
                           .toCaption = {toCaption, 158, 31, "alla estrazione"}});
  ComboBox1 = range.from;
  ComboBox2 = range.to;
  BitBtn7 = kit::MakeHelpButton(*this, Panel1, "BitBtn7", 460, 26, 23, 22);

  Shape1 = Make<ui::Shape>(this, "Shape1", 8, 112, 491, 284);
  Shape1->BrushColor = ui::clBtnFace;
  text(this, 16, 118, "Calcola l'andamento dei numeri da 1 a 30 da 31 a 60 e da 61 a 90", ui::clBlack, true);

  // Creates the ten labels of one section under their fixed names, all at position 0, 0 and
  // without text; BuildBlockSection places them later. The struct holds only pointers, so copies
  // of it still refer to the same labels.
  auto labels = [&](const char* from, const char* to, std::array<const char*, 4> counts,
                    std::array<const char*, 4> delays) {
    BlockSectionLabels l{};
    l.from = Make<ui::Label>(this, from, 0, 0, 0, 13);
    l.to = Make<ui::Label>(this, to, 0, 0, 0, 13);
    for (int c = 0; c < kBlockClasses; ++c) {
      l.counts[c] = Make<ui::Label>(this, counts[c], 0, 0, 0, 13);
      l.delays[c] = Make<ui::Label>(this, delays[c], 0, 0, 0, 13);
    }
    return l;
  };
  // Both name lists run in class order, from three to six numbers. Swapping two names would attach
  // a public member such as quaa to another class's figure further down.
  fixedLabels_[0] = labels("parti", "arriva", {"trea", "quaa", "cina", "seia"}, {"r3", "r4", "r5", "r6"});
  fixedLabels_[1] = labels("parti2", "arriva2", {"treb", "quab", "cinb", "seib"}, {"r3b", "r4b", "r5b", "r6b"});
  fixedLabels_[2] = labels("parti3", "arriva3", {"trec", "quac", "cinc", "seic"}, {"r3c", "r4c", "r5c", "r6c"});
  userLabels_ = labels("parti4", "arriva4", {"tred", "quad", "cind", "seid"}, {"r3d", "r4d", "r5d", "r6d"});
  // The sections lie 86 pixels apart inside Shape1, and fixedLabels_[0..2] must keep the order
  // 1-30, 31-60, 61-90 that FixedBlocks uses. Only the first passes true, for its own caption
  // spelling.
  BuildBlockSection(138, "I numeri da 1 a 30 dall'estrazione", fixedLabels_[0], true);
  BuildBlockSection(224, "I numeri da 31 a 60 dall'estrazione", fixedLabels_[1], false);
  BuildBlockSection(310, "I numeri da 61 a 90 dall'estrazione", fixedLabels_[2], false);

  // Each "Analisi Finale" button sits 20 pixels below the top of its section: 138 gives 158, 224
  // gives 244, 310 gives 330. Moving a section means moving its button too.
  BitBtn3 = Make<ui::BitBtn>(this, "BitBtn3", 392, 158, 97, 25);
  BitBtn5 = Make<ui::BitBtn>(this, "BitBtn5", 392, 244, 97, 25);
  BitBtn6 = Make<ui::BitBtn>(this, "BitBtn6", 392, 330, 97, 25);

  BitBtn1 = kit::MakeBitBtn(*this, this, "BitBtn1", 8, 402, 240, 27, "Calcola I 3 Blocchi");
  SpeedButton2 = Make<ui::SpeedButton>(this, "SpeedButton2", 259, 402, 240, 27);
  SpeedButton2->Caption = "Stampa le Analisi dei 3 Blocchi";

  text(this, 16, 440, "Calcola l'andamento dei numeri da", ui::clBlack, true);
  // BitBtn2Click reads the text of these two boxes and not the position in the list, so the listed
  // values can change without touching the calculation.
  ComboBox3 = kit::MakeCombo(*this, this, "ComboBox3", 230, 436, 60,
                             {"1", "10", "20", "30", "40", "50", "60", "70", "80"}, "1");
  text(this, 298, 440, "a", ui::clBlack, true);
  ComboBox4 = kit::MakeCombo(*this, this, "ComboBox4", 314, 436, 60,
                             {"10", "20", "30", "40", "50", "60", "70", "80", "90"}, "90");
  for (ui::ComboBox* box : {ComboBox3, ComboBox4}) kit::SetHint(*box, kit::kTypeANumberHint);

  Shape2 = Make<ui::Shape>(this, "Shape2", 8, 464, 491, 104);
  Shape2->BrushColor = ui::clBtnFace;
  text(this, 16, 472, "I numeri da ");
  dan = Make<ui::Label>(this, "dan", 74, 472, 0, 13);
  text(this, 96, 472, "a");
  an = Make<ui::Label>(this, "an", 106, 472, 0, 13);
  for (ui::Label* bound : {dan, an}) {
    // "xx" means that nothing has been calculated yet. SpeedButton1Click compares dan with exactly
    // this text before printing, so the two must change together.
    bound->Caption = "xx";
    bound->Font.Color = ui::clRed;
    bound->Font.Style = ui::fsBold;
  }
  // The empty heading tells BuildBlockSection that the line has already been started by the labels
  // above.
  BuildBlockSection(472, "", userLabels_, false);
  BitBtn4 = Make<ui::BitBtn>(this, "BitBtn4", 392, 492, 97, 25);
  Animate1 = Make<ui::Animate>(this, "Animate1", 470, 544, 16, 16);
  Animate1->Clip = "FindFile";
  // Hidden until BitBtn2Click shows it for the length of its calculation.
  Animate1->Visible = false;

  BitBtn2 = kit::MakeBitBtn(*this, this, "BitBtn2", 8, 576, 240, 27, "Calcola Il Tuo Blocco");
  SpeedButton1 = Make<ui::SpeedButton>(this, "SpeedButton1", 259, 576, 240, 27);
  SpeedButton1->Caption = "Stampa le Analisi del Tuo Blocco";
  for (ui::SpeedButton* print : {SpeedButton1, SpeedButton2}) {
    print->Hint = "Stampa le Analisi";
    print->ShowHint = true;
  }
  // Disabled until there is a result to show: BitBtn1Click enables the three fixed ones and
  // BitBtn2Click the user's one. Otherwise a result window could be filled from a BlockTrend that
  // still holds zeros.
  for (ui::BitBtn* analysis : {BitBtn3, BitBtn5, BitBtn6, BitBtn4}) {
    analysis->Caption = "Analisi Finale";
    analysis->Enabled = false;
  }

  // The public names are second pointers to the labels made above, not new labels, so a caption
  // set through fixedLabels_ or userLabels_ shows through them as well. These lines must come
  // after the labels calls, which supply the pointers.
  const BlockSectionLabels& a = fixedLabels_[0];
  const BlockSectionLabels& b = fixedLabels_[1];
  const BlockSectionLabels& c = fixedLabels_[2];
  const BlockSectionLabels& d = userLabels_;
  parti = a.from, arriva = a.to, trea = a.counts[0], quaa = a.counts[1], cina = a.counts[2], seia = a.counts[3];
  r3 = a.delays[0], r4 = a.delays[1], r5 = a.delays[2], r6 = a.delays[3];
  parti2 = b.from, arriva2 = b.to, treb = b.counts[0], quab = b.counts[1], cinb = b.counts[2], seib = b.counts[3];
  r3b = b.delays[0], r4b = b.delays[1], r5b = b.delays[2], r6b = b.delays[3];
  parti3 = c.from, arriva3 = c.to, trec = c.counts[0], quac = c.counts[1], cinc = c.counts[2], seic = c.counts[3];
  r3c = c.delays[0], r4c = c.delays[1], r5c = c.delays[2], r6c = c.delays[3];
  parti4 = d.from, arriva4 = d.to, tred = d.counts[0], quad = d.counts[1], cind = d.counts[2], seid = d.counts[3];
  r3d = d.delays[0], r4d = d.delays[1], r5d = d.delays[2], r6d = d.delays[3];

  // The handlers capture this, so the form has to stay alive for as long as its buttons can be
  // clicked.
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  BitBtn4->OnClick = [this] { BitBtn4Click(); };
  BitBtn5->OnClick = [this] { BitBtn5Click(); };
  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  BitBtn7->OnClick = [this] { BitBtn7Click(); };
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
}

// Places one block section from `top`: its first line (heading, draws), counts and delays. An
// empty heading is the user's block, whose line begins with the bounds the constructor placed.
// The first block's Quattro delay caption keeps the window's own spelling, "Quatrro".
void TForm10::BuildBlockSection(int top, const std::string& heading, BlockSectionLabels l, bool quatrroTypo) {
  auto text = [this](int left, int t, const std::string& caption, ui::Color color = ui::clBlack) {
    return kit::MakeLabel(*this, this, "Label" + std::to_string(nextLabel_++), left, t, caption,
                          kit::MakeFont(8, 0, color));
  };
  // Places a label that already exists and gives it the "xx" text. SpeedButton2Click tests parti
  // for that text to learn whether the three blocks have been calculated.
  auto value = [](ui::Label* label, int left, int t, ui::Color color) {
    label->SetBounds(left, t, 0, 13);
    label->Caption = "xx";
    label->Font.Color = color;
    label->Font.Style = ui::fsBold;
  };
  // The rest of the line is laid out from left, the position of the first draw's number. The fixed
  // blocks use 196, which puts the last draw at 306; the user's line needs more room for the
  // bounds and uses 210, which puts it at 320.
  int left = 196;
  if (heading.empty()) {
    text(130, top, "dall'estrazione");
    left = 210;
  } else {
    text(16, top, heading);
  }
  value(l.from, left, top, ui::clRed);
  text(left + 38, top, "all'estrazione");
  value(l.to, left + 110, top, ui::clRed);
  text(left + 148, top, "hanno formato:");

  const std::array<int, kBlockClasses> countLeft = {16, 96, 196, 296};
  for (int k = 0; k < kBlockClasses; ++k) {
    text(countLeft[k], top + 20, std::string(kClassNames[k]) + ":", kClassColors[k]);
    // The number stands further from its caption where the class name is longer: Quattro starts at
    // 96 and its count at 144, while Tre starts at 16 and its count at 46.
    value(l.counts[k], countLeft[k] + (k == 1 ? 48 : k == 2 ? 44 : 30), top + 20, kClassColors[k]);
  }
  for (int k = 0; k < kBlockClasses; ++k) {
    // Delays fill two columns row by row, with k / 2 as a whole division choosing the row. For top
    // = 138, Tre and Quattro stand at 178 and Cinque and Sei at 198.
    const int x = k % 2 == 0 ? 16 : 196;
    const int t = top + 40 + (k / 2) * 20;
    const std::string name = (k == 1 && quatrroTypo) ? "Quatrro" : kClassNames[k];
    text(x, t, "Il ritardo dei " + name + " e':");
    value(l.delays[k], x + 140, t, ui::clBlue);
  }
}

// Overwrites the "xx" placeholders, and this is what later lets the three-block report pass its
// check. The draws shown are those stored in the trend, not the current contents of the boxes.
void TForm10::ShowSection(const BlockSectionLabels& labels, const BlockTrend& trend) {
  for (int k = 0; k < kBlockClasses; ++k) SetCaption(labels.counts[k], trend.hits[k]);
  SetCaption(labels.from, trend.from);
  SetCaption(labels.to, trend.to);
  for (int k = 0; k < kBlockClasses; ++k) SetCaption(labels.delays[k], trend.delays[k]);
}

void TForm10::BitBtn1Click() {
  // The range is read once and used for all three blocks. SpeedButton2Click depends on this when
  // it prints the range of the first section as that of the whole report.
  const DrawRange range = ReadDrawRange(*ComboBox1, *ComboBox2, app_.state.DrawCount());
  const int from = range.From;
  const int to = range.To;
  const DrawTable& table = app_.state.table;
  // All three trends are computed before the assignment, so an exception on the way leaves the
  // earlier results in place. The bounds here must agree with the block texts of TForm11, TForm12
  // and TForm13, which are written out separately.
  FixedBlocks = {ComputeBlockTrend(table, from, to, 1, 30), ComputeBlockTrend(table, from, to, 31, 60),
                 ComputeBlockTrend(table, from, to, 61, 90)};
  for (int b = 0; b < 3; ++b) ShowSection(fixedLabels_[b], FixedBlocks[b]);
  BitBtn3->Enabled = true;
  BitBtn5->Enabled = true;
  BitBtn6->Enabled = true;
}

void TForm10::BitBtn2Click() {
  Animate1->Active = true;
  Animate1->Visible = true;
  // The destructor stops and hides the animation however the handler ends, including when an
  // exception leaves it.
  struct StopAnimation {
    ui::Animate* animate;
    ~StopAnimation() {
      animate->Active = false;
      animate->Visible = false;
    }
  } stop{Animate1};
  const DrawRange range = ReadDrawRange(*ComboBox1, *ComboBox2, app_.state.DrawCount());
  int low = 0;
  int high = 0;
  // With an empty range the box texts are not converted at all and the block is stored as 0 to 0.
  // Otherwise both are converted before anything is stored, so if a conversion throws, UserBlock
  // and the labels keep their earlier contents. A lower bound above the upper one is let through:
  // no number can then lie inside, so the hits stay 0 and each scanned draw adds to the delays.
  if (!range.Empty()) {
    low = ui::StrToInt(ComboBox3->Text());
    high = ui::StrToInt(ComboBox4->Text());
  }
  UserBlock = ComputeBlockTrend(app_.state.table, range.From, range.To, low, high);
  ShowSection(userLabels_, UserBlock);
  // Keeps the bounds as text next to the result they belong to. BitBtn4Click and SpeedButton1Click
  // read them from here, so editing the boxes later does not give an old result new bounds.
  dan->Caption = ComboBox3->Text();
  an->Caption = ComboBox4->Text();
  BitBtn4->Enabled = true;
}

// The result windows receive the stored trends and nothing is recalculated. The index must match
// the window: 0 for 1-30, 1 for 31-60, 2 for 61-90.
void TForm10::BitBtn3Click() { app_.Form11->Fill(FixedBlocks[0]); }
void TForm10::BitBtn5Click() { app_.Form12->Fill(FixedBlocks[1]); }
void TForm10::BitBtn6Click() { app_.Form13->Fill(FixedBlocks[2]); }
// Passes the captions saved by BitBtn2Click, so the bounds named in the window are the ones
// entered for UserBlock.
void TForm10::BitBtn4Click() { app_.Form14->FillUserBlock(UserBlock, dan->Caption, an->Caption); }

void TForm10::BitBtn7Click() {
  ShowMessage(
      app_,
      "Indica l'estrazione di partenza e quella di arrivo e clicca 'Calcola i 3 Blocchi', ti verra' mostrato "
      "l'andamento dei tre, quattro, cinque e sei nei tre principali blocci 1/30 - 31/60 - 61/90. Cliccando invece il "
      "pulsante 'Calcola Il Tuo Blocco' ti verra' mostrato l'andamento dei tre, quattro, cinque e sei in un blocco di "
      "numeri da te impostato tramite le apposite finestre. Potrai stampare i risultati ottenuti tramite i Pulsanti "
      "di Stampa. Inoltre cliccando i pulsanti 'Analisi Finale' verra' mostrata una finestra con un'analisi "
      "approfondita dei calcoli effetuati");
}

void TForm10::SpeedButton2Click() {
  // One label is enough for the check, because BitBtn1Click fills the three sections together.
  if (parti->Caption == "xx") {
    ShowMessage(
        app_,
        "Attenzione, prima di stampare devi calcolare l'andamento dei 3 blocchi di numeri tramite l'apposito pulsante");
    return;
  }
  // The range comes from the first section's labels and holds for all three groups, as they are
  // calculated over the same draws.
  PrintReport(" (1/30 - 31/60 - 61/90)", parti->Caption, arriva->Caption,
              {{"I numeri da 1 a 30 hanno formato: ", fixedLabels_[0]},
               {"I numeri da 31 a 60 hanno formato: ", fixedLabels_[1]},
               {"I numeri da 61 a 90 hanno formato: ", fixedLabels_[2]}});
}

void TForm10::SpeedButton1Click() {
  // dan gets its text only at the end of BitBtn2Click, so a calculation that broke off earlier
  // leaves "xx" here and the report is refused.
  if (dan->Caption == "xx") {
    ShowMessage(
        app_,
        "Attenzione, prima di stampare devi calcolare l'andamento di un blocco di numeri impostando i limiti del "
        "blocco con le apposite finestre e quindi cliccando il pulsante 'Calcola Il Tuo Blocco'");
    return;
  }
  PrintReport(" (" + dan->Caption + "/" + an->Caption + ")", parti4->Caption, arriva4->Caption,
              {{"I numeri da " + dan->Caption + " a " + an->Caption + " hanno formato: ", userLabels_}});
}

// The report names the range and the block the printed figures were computed over, as the
// result labels show them, not what the boxes may have been changed to since.
void TForm10::PrintReport(const std::string& titleTail, const std::string& from, const std::string& to,
                          const std::vector<std::pair<std::string, BlockSectionLabels>>& groups) {
  const std::string ruler = report::Ruler(report::kRulerWide);
  const std::string indent(24, ' ');
  std::vector<std::string> lines = {
      ruler,
      indent + Caption + titleTail,
      indent + "Calcolati dalla Estrazione Numero " + from + " alla Estrazione Numero " + to,
      ruler,
      "",
      ""};
  // Each group adds nine lines: heading, counts, a blank, four delays and two blanks. The three
  // fixed blocks therefore take 27 lines between the header and the footer, which matters if the
  // page layout changes.
  for (const auto& [heading, l] : groups) {
    lines.push_back(heading);
    // The four counts are joined in class order with their names written out here, so this line
    // has to be changed by hand if the classes change, unlike the delay lines, which follow
    // kBlockClasses.
    lines.push_back(l.counts[0]->Caption + " Tre - " + l.counts[1]->Caption + " Quattro - " + l.counts[2]->Caption +
                    " Cinque - " + l.counts[3]->Caption + " Sei");
    lines.emplace_back();
    for (int k = 0; k < kBlockClasses; ++k) {
      lines.push_back(std::string("Il ritardo dei ") + kClassNames[k] + " è di: " + l.delays[k]->Caption +
                      " estrazioni");
    }
    lines.emplace_back();
    lines.emplace_back();
  }
  lines.push_back(report::Footer(app_, "Analisi Gruppi di Numeri calcolati con Zandoria - by "));
  report::Print(app_, lines);
}
