// The system track-record window: its controls and places, "Calcola" and the marks of the shown draw.
#include "systems/track_record_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "systems/track_record.h"
#include "ui/convert.h"
#include "windowkit/busy_animation.h"
#include "windowkit/draw_range.h"
#include "windowkit/layout.h"
#include "windowkit/message_box.h"
#include "windowkit/window_parts.h"

namespace {

constexpr int kRight = 225;
constexpr int kAmbiBarLeft = 366;
constexpr int kTerniBarLeft = 528;
constexpr int kBarTop = 172;
constexpr int kBarHeight = 190;
// Pixels between two markers. The 22 markers climb from 352 to 352 - 21 * 8 = 184, which keeps
// them beside the bar that runs from 172 to 362; a change of the bar's height needs this one
// checked too.
constexpr int kMarkerStep = 8;

// The UM markers in the order of their steps.
constexpr const char* kUmNames[22] = {"m1",  "m2",  "m3",   "m4",  "m5",  "m6",  "m7",   "m8",  "m9",  "m10", "m11",
                                      "m12", "m13", "m13b", "m14", "m15", "m16", "m16b", "m17", "m18", "m19", "m20"};

// A value drawn twice: the green label and its twin one pixel lower and to the right.
std::pair<ui::Label*, ui::Label*> MakeValue(ui::Form& form, ui::Control* parent, const std::string& name,
                                            const std::string& twin, int left, int top, int width,
                                            ui::Color twinColor) {
  auto pair = MakeShadowedCaption(form, parent, name, twin, "0", left, top, width, 14, ui::clGreen);
  pair.second->Font.Color = twinColor;
  return pair;
}

// The twin takes its text from the label, so the two copies of a value cannot differ.
void SetValue(ui::Label* label, ui::Label* twin, int value) {
  label->Caption = ui::IntToStr(value);
  twin->Caption = label->Caption;
}

ui::Gauge* MakeBar(ui::Form& form, const std::string& name, int left) {
  auto* bar = form.Make<ui::Gauge>(&form, name, left, kBarTop, 28, kBarHeight);
  bar->Kind = ui::GaugeKind::VerticalBar;
  bar->BackColor = ui::clGreen;
  bar->ForeColor = ui::clYellow;
  bar->ShowText = false;
  return bar;
}

}  // namespace

TForm32::TForm32(App& app) : ui::Form(app.ctx, "TForm32", "Form32"), browser(app, *this), app_(app) {
  Caption = "";
  SetBounds(0, 0, 598, 536);
  Position = ui::Position::ScreenCenter;
  FormStyle = ui::FormStyle::StayOnTop;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;
  // The handler is only attached here; the controls it touches are made by the two build methods
  // that follow.
  OnShow = [this] { FormShow(); };
  BuildLayout();
  BuildResults();
}

void TForm32::BuildLayout() {
  DrawBrowserPanel::Names names;
  names.contestFields = false;
  names.backButton = "BitBtn2";
  names.nextButton = "BitBtn3";
  names.firstButton = "BitBtn4";
  names.lastButton = "BitBtn6";
  browser.BuildDrawBrowser(
      this, 8, 8, [this] { CheckHits(); }, names);
  numer1 = browser.numer1;
  numer2 = browser.numer2;
  numer3 = browser.numer3;
  numer4 = browser.numer4;
  numer5 = browser.numer5;
  numer6 = browser.numer6;
  numer7 = browser.numer7;
  tot = browser.tot;
  giornoo = browser.giornoo;
  gg = browser.gg;
  mm = browser.mm;
  aa = browser.aa;
  // The names are shifted by one against the browser's own members, because BitBtn1 of this window
  // is "Calcola". BitBtn5 is skipped as well, being the help button here.
  BitBtn2 = browser.BitBtn1;
  BitBtn3 = browser.BitBtn2;
  BitBtn4 = browser.BitBtn3;
  BitBtn6 = browser.BitBtn4;
  Edit7 = browser.Edit7;
  for (ui::Edit* e : browser.ViewerNumbers()) e->SetText("22");
  tot->Caption = "tot";
  giornoo->Caption = "_______";
  for (ui::Label* l : {gg, mm, aa}) l->Caption = "___";

  // The range and the run.
  const ui::Font bold = kit::MakeFont(8, ui::fsBold);
  const kit::RangeBoxes range = kit::MakeRangeBoxes(*this, this,
                                                    {{"ComboBox6", 8, 298, 150},
                                                     {"ComboBox7", 8, 342, 150},
                                                     {"Label1", 8, 282, "Effettua il calcolo dalla estrazione"},
                                                     {"Label2", 8, 326, "alla estrazione"},
                                                     bold});
  ComboBox6 = range.from;
  ComboBox7 = range.to;
  BitBtn1 = kit::MakeBitBtn(*this, this, "BitBtn1", 8, 372, 150, 30, "Calcola");
  BitBtn1->Font.Style = ui::fsBold;
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn5 = kit::MakeHelpButton(*this, this, "BitBtn5", 166, 374);
  BitBtn5->Caption = " ";
  BitBtn5->OnClick = [this] { BitBtn5Click(); };
  Animate1 = Make<ui::Animate>(this, "Animate1", 166, 290, 50, 50);
  Animate1->Clip = "FindFile";
  Animate1->Visible = false;
  kit::MakeLabel(*this, this, "Label3", 8, 410, "Percentuale di estrazioni esaminate", bold);
  Gauge2 = Make<ui::Gauge>(this, "Gauge2", 8, 426, 209, 18);
  Gauge2->BackColor = ui::clGreen;
  Gauge2->ForeColor = ui::clMaroon;
  BitBtn8 = kit::MakeBitBtn(*this, this, "BitBtn8", 8, 456, 209, 30, "Torna Alla Pagina dei Sistemi");
  BitBtn8->Visible = false;
  BitBtn8->OnClick = [this] { Close(); };

  // The system: its title, numbers and columns.
  auto* titlePanel = Make<ui::Panel>(this, "Panel1", kRight, 8, 365, 30);
  titlePanel->Color = ui::clNavy;
  titlePanel->BevelOuter = ui::Bevel::Lowered;
  std::tie(Label16, Label18) =
      MakeShadowedCaption(*this, titlePanel, "Label16", "Label18", "Nome del Sistema", 4, 5, 356, 10, ui::clBlack);
  Label18->Font.Color = ui::clYellow;
  kit::MakeLabel(*this, this, "Label4", kRight, 44, "I Numeri del Sistema", bold);
  for (int k = 1; k <= 32; ++k) {
    ui::Edit* e =
        Make<ui::Edit>(this, "e" + std::to_string(k), kRight + ((k - 1) % 8) * 45, 60 + ((k - 1) / 8) * 26, 40, 22);
    // The boxes start disabled and grey; TrackRecordHandOver enables and whitens those the system
    // takes.
    e->Enabled = false;
    e->Color = ui::clBtnFace;
    e->Font.Color = ui::clBlack;
    e->Font.Style = ui::fsBold;
    e->Alignment = ui::Alignment::Center;
    numbers_[static_cast<std::size_t>(k - 1)] = e;
  }
  kit::MakeLabel(*this, this, "Label5", kRight, 168, "Sviluppo Sistema", bold);
  Memo1 = Make<ui::Memo>(this, "Memo1", kRight, 184, 132, 304);
  Memo1->ScrollBars = true;
  Memo1->WordWrap = false;
}

void TForm32::BuildResults() {
  Gauge1 = MakeBar(*this, "Gauge1", kAmbiBarLeft);
  Gauge3 = MakeBar(*this, "Gauge3", kTerniBarLeft);
  for (int i = 0; i < 22; ++i) {
    // Index 0 sits at the foot of the bar and each step lies higher, the same order in which
    // MarkerStep counts, so its answer can be used directly as an index into ra_ and um_.
    const int top = kBarTop + kBarHeight - 10 - i * kMarkerStep;
    ui::Label* ra = kit::MakeLabel(*this, this, "s" + std::to_string(i + 1), kAmbiBarLeft + 32, top, "<---RA",
                                   kit::MakeFont(8, ui::fsBold, ui::clYellow));
    ui::Label* um = kit::MakeLabel(*this, this, kUmNames[i], kAmbiBarLeft + 82, top, "<---UM",
                                   kit::MakeFont(8, ui::fsBold, ui::clLime));
    for (ui::Label* l : {ra, um}) {
      l->ParentColor = false;
      l->Color = ui::clBlack;
      // Every marker exists from the start and stays hidden; BitBtn1Click makes visible at most
      // one of each kind.
      l->Visible = false;
    }
    ra_[static_cast<std::size_t>(i)] = ra;
    um_[static_cast<std::size_t>(i)] = um;
  }
  struct Heading {
    const char* name;
    const char* caption;
    int left;
  };
  for (const Heading& h :
       {Heading{"Panel2", "Ambi", kAmbiBarLeft - 16}, Heading{"Panel3", "Terni", kTerniBarLeft - 16}}) {
    auto* panel = Make<ui::Panel>(this, h.name, h.left, kBarTop + kBarHeight + 4, 60, 20);
    panel->Caption = h.caption;
    panel->Font.Style = ui::fsBold;
  }

  auto* values = Make<ui::Panel>(this, "Panel4", 362, 398, 228, 92);
  values->Color = ui::clBlack;
  values->BevelOuter = ui::Bevel::Lowered;
  const ui::Font caption = kit::MakeFont(8, ui::fsBold, ui::clWhite);
  kit::MakeFixedLabel(*this, values, "Label6", 4, 4, 220, kit::CaptionHeight(), "Ritardo Attuale", caption,
                      ui::Alignment::Center);
  // In this panel the left column holds the values for Ambi and the right one those for Terni, the
  // same order as the bars above.
  std::tie(Label35, Label10) = MakeValue(*this, values, "Label35", "Label10", 4, 18, 108, ui::clYellow);
  std::tie(Label77, Label11) = MakeValue(*this, values, "Label77", "Label11", 116, 18, 108, ui::clYellow);
  kit::MakeFixedLabel(*this, values, "Label7", 4, 48, 220, kit::CaptionHeight(), "Uscita Media", caption,
                      ui::Alignment::Center);
  std::tie(Label33, Label13) = MakeValue(*this, values, "Label33", "Label13", 4, 62, 108, ui::clLime);
  std::tie(Label75, Label15) = MakeValue(*this, values, "Label75", "Label15", 116, 62, 108, ui::clLime);
}

void TForm32::FormShow() { BitBtn8->Visible = true; }

void TForm32::BitBtn5Click() {
  ShowMessage(app_,
              "Calcola il ritardo attuale e l'uscita media degli ambi e terni sul sistema da te impostato in "
              "precedenza");
}

// Reads the range, turns the list into columns, lets trackrecord::Compute follow them and then
// fills values, markers and bars. The results on display are touched only after the computation,
// so a column that cannot be converted leaves the earlier ones standing.
void TForm32::BitBtn1Click() {
  const auto read = ReadDrawRangeOrTell(app_, *ComboBox6, *ComboBox7);
  if (!read) return;
  const DrawRange range = *read;
  // The columns are lines 0 .. R - 1 of the window's own list, R the rows of the system chosen now;
  // a line the list does not hold is no column.
  const int rows = TrackRecordCaller == 'G' && selectedSystemRows_ ? selectedSystemRows_() : 0;
  const std::vector<std::string>& lines = Memo1->Lines.Lines();
  // The system may report more rows than Memo1 holds; the clamp keeps the loop inside the list.
  // With 40 rows and 25 lines, 25 columns are read.
  const int count = std::clamp(rows, 0, static_cast<int>(lines.size()));
  std::vector<std::vector<int>> columns;
  for (int r = 0; r < count; ++r) columns.push_back(trackrecord::ColumnNumbers(lines[static_cast<std::size_t>(r)]));

  trackrecord::Result result;
  {
    BusyAnimation busy(*Animate1);
    result = trackrecord::Compute(columns, app_.state.table, range.From, range.To);
  }
  // Set once the computation is over, so the gauge goes straight to its end. The lower limit 0
  // covers an empty system, where count - 1 would be negative.
  Gauge2->MaxValue = std::max(count - 1, 0);
  Gauge2->Progress = Gauge2->MaxValue;

  SetValue(Label35, Label10, result.ambiMinimum);
  SetValue(Label77, Label11, result.terniMinimum);
  // A system without outings has no average and shows 0 here; the same 0 below means that there is
  // no scale.
  SetValue(Label33, Label13, result.ambiAverage.value_or(0));
  SetValue(Label75, Label15, result.terniAverage.value_or(0));

  // The bars stand at twice the average, so the average is always at half; without any outing
  // there is no scale: no marker, and a bar full for a delay, empty for none.
  const int ambi = result.ambiAverage.value_or(0);
  const int terni = result.terniAverage.value_or(0);
  // The markers of the previous run are hidden first, since this run may set others or none.
  for (ui::Label* l : ra_) l->Visible = false;
  for (ui::Label* l : um_) l->Visible = false;
  if (ambi > 0) {
    // The average is half of the scale, so its marker is always that of 50 percent, step 11.
    // MarkerStep has an answer for every value up to 100, so it can be dereferenced without a
    // test.
    um_[*trackrecord::MarkerStep(50)]->Visible = true;
    // With an average of 8 and a delay of 6 this is 600 / 16 = 37 percent, step 8, the marker s9.
    // A delay of 17 gives 106 percent, above the scale, and no marker is shown.
    if (const auto step = trackrecord::MarkerStep(result.ambiMinimum * 100 / (2 * ambi))) {
      ra_[static_cast<std::size_t>(*step)]->Visible = true;
    }
  }
  Gauge1->MaxValue = std::max(2 * ambi, 1);
  Gauge1->Progress = result.ambiMinimum;
  // The Terni bar is scaled in the same way from its own average, but has no markers beside it.
  Gauge3->MaxValue = std::max(2 * terni, 1);
  Gauge3->Progress = result.terniMinimum;
}

void TForm32::ResetHitColours() {
  // Covers all seven boxes, the Jolly included, although CheckHits colours only the first six.
  for (ui::Edit* e : browser.ViewerNumbers()) e->Color = ui::clWindow;
}

void TForm32::CheckHits() {
  // Everything is read before any colour changes, so a text that is not a number changes nothing.
  std::array<int, 6> drawn{};
  const std::array<ui::Edit*, 7> draw = browser.ViewerNumbers();
  // Only the first six boxes are read: the Jolly takes no part in the hits, as in
  // trackrecord::Compute.
  for (std::size_t i = 0; i < drawn.size(); ++i) drawn[i] = ui::StrToInt(draw[i]->Text());
  std::array<bool, 32> red{};
  for (int k = 1; k <= 32; ++k) {
    const std::string& text = NumberEdit(k)->Text();
    // Boxes 1 to 8 belong to every system, so an empty one there goes on to StrToInt, which throws
    // ui::ConvertError; TrackRecordHandOver catches it. From box 9 on, empty means that the system
    // does not take the box.
    if (k > 8 && text.empty()) continue;
    const int value = ui::StrToInt(text);
    // Compared as values, so a leading zero does not matter for the red marks.
    red[static_cast<std::size_t>(k - 1)] = std::find(drawn.begin(), drawn.end(), value) != drawn.end();
  }
  for (int k = 1; k <= 32; ++k) {
    NumberEdit(k)->Font.Color = red[static_cast<std::size_t>(k - 1)] ? ui::clRed : ui::clBlack;
  }
  ResetHitColours();
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const std::string& text = draw[i]->Text();
    // Compared as texts, unlike the red marks above: "07" would not match a viewer showing "7".
    // This is why TrackRecordHandOver removes the leading zero before it fills the boxes. Empty
    // boxes are left out so that they match nothing.
    const bool held = std::any_of(numbers_.begin(), numbers_.end(),
                                  [&](const ui::Edit* e) { return !e->Text().empty() && e->Text() == text; });
    if (held) draw[i]->Color = ui::clYellow;
  }
}
