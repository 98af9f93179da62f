// The four block trend result windows.
#include "statistics/block_trend_results_window.h"

#include <tuple>
#include <utility>

#include "app/app.h"

namespace {

// Both arrays are indexed by the class index k that BlockTrend uses for hits and delays, so their
// entries must stay in the order three, four, five, six numbers: k = 0 is "Tre" on aqua.
constexpr std::array<const char*, kBlockClasses> kClassNames = {"Tre", "Quattro", "Cinque", "Sei"};
constexpr std::array<ui::Color, kBlockClasses> kSectionColors = {ui::clAqua, ui::clFuchsia, ui::clPurple, ui::clWhite};
// Section k starts at 116 + k * 136, which gives tops of 116, 252, 388 and 524. Each panel is 4
// pixels shorter than the step, so a gap of that size separates neighbours.
constexpr int kSectionTop = 116;
constexpr int kSectionHeight = 136;

}  // namespace

// Builds the whole window once with placeholder texts; FillResults later changes only captions and
// clover visibility, so a window can be filled again and again. The heading labels come first,
// then one section per class, then the named pointers, which are copies of what BuildSection
// stored in values_.
BlockTrendResultsWindow::BlockTrendResultsWindow(App& app, std::string className, std::string name,
                                                 const std::string& block, const std::string& blockShadow,
                                                 bool userBlock)
    : ui::Form(app.ctx, std::move(className), std::move(name)) {
  Caption = "Zandoria - Analisi Statistica";
  SetBounds(0, 0, 471, 687);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  Color = ui::clPurple;

  // Makes one text as two labels, the back copy one pixel to the right and below. The back label
  // is created first but returned second, so each std::tie below must name the front label first
  // and its shadow second.
  auto pair = [this](const std::string& front, const std::string& back, int left, int top, const std::string& caption,
                     ui::Color frontColor, ui::Color backColor, int size) {
    ui::Label* shadow = Make<ui::Label>(this, back, left + 1, top + 1, 0, 16);
    ui::Label* label = Make<ui::Label>(this, front, left, top, 0, 16);
    for (ui::Label* l : {shadow, label}) {
      l->Caption = caption;
      l->Transparent = true;
      l->Font.Style = ui::fsBold;
      l->Font.Size = size;
    }
    shadow->Font.Color = backColor;
    label->Font.Color = frontColor;
    return std::pair{label, shadow};
  };
  std::tie(Label32, Label33) = pair("Label32", "Label33", 12, 8,
                                    "ANALISI STATITICA DEI RISULTATI OTTENUTI SUL RANGE: ", ui::clRed, ui::clWhite, 10);
  // The shadow's component name differs between the windows, so it is kept in blockShadow_ and
  // each derived constructor copies it to its own Label30 or Label8.
  std::tie(Label29, blockShadow_) = pair("Label29", blockShadow, 180, 32, block, ui::clRed, ui::clWhite, 16);
  std::tie(Label52, Label31) =
      pair("Label52", "Label31", 12, 68, "CALCOLO EFFETTUATO DALLA ESTRAZIONE: ", ui::clYellow, ui::clRed, 8);
  Label54 = Make<ui::Label>(this, "Label54", 262, 68, 0, 13);
  std::tie(Label56, Label66) = pair("Label56", "Label66", 12, 88, "ALLA ESTRAZIONE: ", ui::clYellow, ui::clRed, 8);
  Label58 = Make<ui::Label>(this, "Label58", 262, 88, 0, 13);
  for (ui::Label* draw : {Label54, Label58}) {
    draw->Font.Color = ui::clYellow;
    draw->Font.Style = ui::fsBold;
    draw->Color = ui::clRed;
    draw->ParentColor = false;
  }

  for (int k = 0; k < kBlockClasses; ++k) BuildSection(k, kSectionTop + k * kSectionHeight, block, userBlock);
  // The named members point to the same labels as values_, whose entries are null until
  // BuildSection has run, so these lines must follow the loop. The letter stands for the class and
  // the digit for the line plus one: q3 is values_[1][2], the frequency of the four-number class.
  t1 = values_[0][0], t2 = values_[0][1], t3 = values_[0][2], t4 = values_[0][3], t5 = values_[0][4];
  q1 = values_[1][0], q2 = values_[1][1], q3 = values_[1][2], q4 = values_[1][3], q5 = values_[1][4];
  c1 = values_[2][0], c2 = values_[2][1], c3 = values_[2][2], c4 = values_[2][3], c5 = values_[2][4];
  s1 = values_[3][0], s2 = values_[3][1], s3 = values_[3][2], s4 = values_[3][3], s5 = values_[3][4];
}

ui::Label* BlockTrendResultsWindow::Text(ui::Control* parent, int left, int top, const std::string& caption) {
  // Names are numbered from 100 upwards, which keeps them apart from the fixed names such as
  // Label29 or Label66 given in the constructors.
  ui::Label* label = Make<ui::Label>(parent, "Label" + std::to_string(nextLabel_++), left, top, 0, 13);
  label->Caption = caption;
  // Of the four section colours only purple, used for Cinque, gets white text; the others get
  // black.
  label->Font.Color = parent->Color == ui::clPurple ? ui::clWhite : ui::clBlack;
  return label;
}

// One class's section: its numeral, the seven lines with their value labels, the clover row.
void BlockTrendResultsWindow::BuildSection(int k, int top, const std::string& block, bool userBlock) {
  ui::Panel* panel = Make<ui::Panel>(this, "Panel" + std::to_string(k + 1), 8, top, 447, kSectionHeight - 4);
  // Has to be set before the first Text call below, because Text picks its font colour from the
  // parent's colour at that moment.
  panel->Color = kSectionColors[k];
  // Class index 0..3 stands for 3..6 numbers, so k = 1 draws a "4".
  const std::string numeral = std::to_string(k + 3);
  // The first pass draws the grey shadow two pixels right and down, the second the black numeral
  // at its real place. Both override the font colour that Text chose.
  for (int i = 0; i < 2; ++i) {
    ui::Label* label = Text(panel, 10 + (i == 0 ? 2 : 0), 30 + (i == 0 ? 2 : 0), numeral);
    label->Font.Name = "Verdana";
    label->Font.Size = 36;
    label->Font.Style = ui::fsBold;
    label->Font.Color = i == 0 ? ui::clGray : ui::clBlack;
    label->Transparent = true;
  }
  auto value = [&](int line, int left, int top) {
    ui::Label* label = Make<ui::Label>(panel, std::string(1, "tqcs"[k]) + std::to_string(line + 1), left, top, 0, 13);
    label->Caption = line == 4 ? "0" : "xx";
    label->Font.Style = ui::fsBold;
    label->Font.Color = k == 2 ? ui::clYellow : ui::clRed;
    values_[k][line] = label;
  };
  const std::string classText = std::string("i ") + kClassNames[k] + " sono usciti";
  const int x = 70;
  // The user's bounds are known only when the window is filled, so they get labels of their own.
  // Even entries of ranges_ hold the lower bound and odd ones the upper: section k = 2 owns
  // ranges_[4] and ranges_[5], named "range5" and "range6".
  if (userBlock) {
    Text(panel, x, 6, "Nel range di numeri che va da");
    for (int i = 0; i < 2; ++i) {
      ui::Label* bound = Make<ui::Label>(panel, "range" + std::to_string(2 * k + i + 1), i == 0 ? 218 : 254, 6, 0, 13);
      bound->Caption = i == 0 ? "1" : "90";
      bound->Font.Style = ui::fsBold;
      ranges_[2 * k + i] = bound;
    }
    Text(panel, 242, 6, "a");
    Text(panel, 278, 6, classText);
    value(0, 366, 6);
  } else {
    // Takes the text before the first space and after the last one, so "31 - 60" becomes "31 a
    // 60". The block text must therefore keep spaces around its dash.
    const std::string range = block.substr(0, block.find(' ')) + " a " + block.substr(block.rfind(' ') + 1);
    Text(panel, x, 6, "Nel range di numeri che va da " + range + " " + classText);
    value(0, 366, 6);
  }
  Text(panel, 404, 6, "volte");
  Text(panel, x, 22, "su un totale di");
  value(1, 148, 22);
  Text(panel, 190, 22, "estrazioni, con una frequenza di una sortita ogni ");
  value(2, x, 38);
  Text(panel, 112, 38, "estrazioni.");
  Text(panel, x, 54, "Il loro attuale ritardo e' di");
  value(3, 210, 54);
  Text(panel, 248, 54, "e la percentuale statistica di sortita e' di");
  value(4, x, 70);
  Text(panel, x, 86, "In base a questi dati il suo numero di");
  Text(panel, x, 106, "quadrifogli e':");
  for (int i = 0; i < 5; ++i) {
    // Clovers are numbered across the sections, five to each: k = 3, i = 4 gives Image20, stored
    // at index 19. FillResults relies on the same k * 5 + i layout.
    const int n = k * 5 + i + 1;
    ui::Image* clover = Make<ui::Image>(panel, "Image" + std::to_string(n), 156 + 24 * i, 100, 25, 25);
    clover->Picture = "quadrifoglio";
    clover->Center = true;
    clover->Transparent = true;
    clover->Visible = false;
    Images[static_cast<std::size_t>(n - 1)] = clover;
  }
}

// Hits, length, delay and ratio are rewritten by each fill, but the frequency is written only when
// there is one and clovers are only ever switched on. Those two would keep the figures of an
// earlier trend without this reset.
void BlockTrendResultsWindow::ResetResults() {
  for (int k = 0; k < kBlockClasses; ++k) {
    values_[k][2]->Caption = "0";
    values_[k][4]->Caption = "0";
  }
  for (ui::Image* clover : Images) clover->Visible = false;
}

void BlockTrendResultsWindow::FillResults(const BlockTrend& trend) {
  ResetResults();
  // Both ends count, so draws 11 to 20 give a length of 10. A range with to below from gives 0 or
  // less, for which RateBlockClass returns no frequency.
  const int length = trend.to - trend.from + 1;
  for (int k = 0; k < kBlockClasses; ++k) {
    const BlockClassRating rating = RateBlockClass(trend.hits[k], length, trend.delays[k]);
    values_[k][0]->Caption = ui::IntToStr(rating.hits);
    values_[k][1]->Caption = ui::IntToStr(rating.length);
    // Without a frequency the "0" set by ResetResults stays on show, whereas a ratio without a
    // value is replaced by the text from RatioText.
    if (rating.frequency) values_[k][2]->Caption = ui::IntToStr(*rating.frequency);
    values_[k][3]->Caption = ui::IntToStr(rating.delay);
    values_[k][4]->Caption = RatioText(rating.ratio);
    const int shown = VisibleClovers(rating.clovers);
    // Lights clovers from the left within the class's own five: class 1 with three clovers shows
    // Images[5] to Images[7].
    for (int i = 0; i < shown; ++i) Images[static_cast<std::size_t>(k * 5 + i)]->Visible = true;
  }
  Label54->Caption = ui::IntToStr(trend.from);
  Label58->Caption = ui::IntToStr(trend.to);
  Show();
}

// The block text serves both as the heading and as the source of the bounds named in each section,
// so changing it changes both. It does not select the numbers counted; those come with the trend
// passed to Fill.
TForm11::TForm11(App& app) : BlockTrendResultsWindow(app, "TForm11", "Form11", "1 - 30", "Label30", false) {
  Label30 = blockShadow_;
}

TForm12::TForm12(App& app) : BlockTrendResultsWindow(app, "TForm12", "Form12", "31 - 60", "Label30", false) {
  Label30 = blockShadow_;
}

TForm13::TForm13(App& app) : BlockTrendResultsWindow(app, "TForm13", "Form13", "61 - 90", "Label30", false) {
  Label30 = blockShadow_;
}

// The block text is empty because the bounds arrive later through FillUserBlock. Passing true
// makes BuildSection create the eight bound labels, which the range members then share with
// ranges_.
TForm14::TForm14(App& app) : BlockTrendResultsWindow(app, "TForm14", "Form14", "", "Label8", true) {
  Label8 = blockShadow_;
  range1 = ranges_[0], range2 = ranges_[1], range3 = ranges_[2], range4 = ranges_[3];
  range5 = ranges_[4], range6 = ranges_[5], range7 = ranges_[6], range8 = ranges_[7];
}

// The bounds are shown as the texts received, with no conversion or check against trend.low and
// trend.high, so the caller must pass the pair that belongs to this trend.
void TForm14::FillUserBlock(const BlockTrend& trend, const std::string& low, const std::string& high) {
  for (int i = 0; i < 8; ++i) ranges_[static_cast<std::size_t>(i)]->Caption = i % 2 == 0 ? low : high;
  Label29->Caption = low + " - " + high;
  // The shadow is a separate label and must get the same text as the front one. FillResults comes
  // last because it also shows the window.
  Label8->Caption = Label29->Caption;
  FillResults(trend);
}
