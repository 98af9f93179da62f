// What the all-decades and all-final-digits results windows have in common.
#include "statistics/set_results_window.h"

#include <tuple>
#include <utility>

#include "app/app.h"
#include "statistics/set_analysis_window.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"
#include "windowkit/window_parts.h"

namespace {

std::string Numbered(const char* kind, int n) { return kind + std::to_string(n); }

}  // namespace

// Creates texts_.rows rows once; later runs rewrite them through Fill. There must be at least one
// row, because Fill ticks Rows.front(). The export buttons get no captions here: CheckBoxClick
// writes them when that first row is ticked.
SetResultsWindow::SetResultsWindow(App& app, const std::string& className, const std::string& name,
                                   SetResultsTexts texts)
    : ui::Form(app.ctx, className, name), app_(app), texts_(std::move(texts)) {
  SetBounds(0, 0, 700, 540);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;

  auto* titlePanel = Make<ui::Panel>(this, "Panel1", 0, 0, 692, 60);
  titlePanel->Color = ui::clOlive;
  // A shadowed caption is two separate labels, so both are kept, and a later change of text has to
  // set both, as Fill does for the subtitle.
  std::tie(Title, TitleShadow) = MakeShadowedCaption(*this, titlePanel, texts_.titleName, texts_.titleShadowName,
                                                     "Ritardi e Frequenze", 0, 4, 692, 14, ui::clNavy);
  std::tie(Subtitle, SubtitleShadow) =
      MakeShadowedCaption(*this, titlePanel, texts_.subtitleName, texts_.subtitleShadowName, texts_.subtitleDesign, 0,
                          34, 692, 10, ui::clRed);
  std::tie(Label26, Label27) =
      MakeShadowedCaption(*this, this, "Label26", "Label27", "Esporta", 2, 66, 60, 8, ui::clRed);

  for (int r = 1; r <= texts_.rows; ++r) {
    const int y = 84 + (r - 1) * 30;
    // Stands for the tenth row, not for the end of the list; with fewer rows it is never true. The
    // tenth row needs names outside the number series: its delay bar would come out as Gauge19 (2
    // * 10 - 1), which is already the frequency bar of row 1 (18 + 1).
    const bool last = r == 10;
    SetResultRow row{};
    row.check = Make<ui::CheckBox>(this, Numbered("CheckBox", r), 16, y + 4, 17, 17);
    row.name = Make<ui::Label>(this, Numbered("ris", r), 40, y, 60, 24);
    row.name->AutoSize = false;
    row.name->Alignment = ui::Alignment::Center;
    row.name->ParentColor = false;
    row.name->Color = ui::clOlive;
    row.name->Font.Color = ui::clWhite;
    row.name->Font.Style = ui::fsBold;
    row.name->Cursor = ui::Cursor::HandPoint;
    row.name->ShowHint = true;

    const std::string delayBar = last ? "Gauge28" : Numbered("Gauge", 2 * r - 1);
    const std::string delayValue = last ? "Label39" : Numbered("Label", 2 * r - 1);
    const std::string hitsBar = last ? "Gauge29" : Numbered("Gauge", 2 * r);
    const std::string hitsValue = last ? "Label41" : Numbered("Label", 2 * r);
    const std::string frequencyBar = last ? "Gauge30" : Numbered("Gauge", 18 + r);
    const std::string frequencyValue = last ? "Label51" : Numbered("fre", r);
    const std::string captions[3] = {last ? "Label52" : Numbered("Label", 70 + 3 * (r - 1)),
                                     last ? "Label56" : Numbered("Label", 71 + 3 * (r - 1)),
                                     last ? "Label57" : Numbered("Label", 72 + 3 * (r - 1))};
    struct Column {
      const char* caption;
      ui::Color bar;
      ui::Color value;
    };
    const Column columns[3] = {
        {"Ritardo", ui::clNavy, ui::clBlue}, {"Sortite", ui::clRed, ui::clRed}, {"Frequenza", ui::clGreen, ui::clTeal}};
    const std::string barNames[3] = {delayBar, hitsBar, frequencyBar};
    const std::string valueNames[3] = {delayValue, hitsValue, frequencyValue};
    ui::Gauge* bars[3];
    ui::Label* values[3];
    for (int c = 0; c < 3; ++c) {
      // The three columns start at 110, 304 and 498. The last value label ends at 498 + 156 + 32 =
      // 686, inside the window's width of 700.
      const int x = 110 + c * 194;
      auto* caption = Make<ui::Label>(this, captions[c], x, y + 5, 56, 13);
      caption->Caption = columns[c].caption;
      bars[c] = Make<ui::Gauge>(this, barNames[c], x + 58, y + 2, 94, 20);
      bars[c]->ForeColor = columns[c].bar;
      bars[c]->MaxValue = 0;
      values[c] = Make<ui::Label>(this, valueNames[c], x + 156, y + 5, 32, 13);
      values[c]->Caption = "0";
      values[c]->Font.Style = ui::fsBold;
      values[c]->Font.Color = columns[c].value;
    }
    // These indexes follow the order of columns, barNames and valueNames: delay, hits, frequency.
    // Reordering one of them alone would put figures under the wrong caption.
    row.delayBar = bars[0];
    row.delay = values[0];
    row.hitsBar = bars[1];
    row.hits = values[1];
    row.frequencyBar = bars[2];
    row.frequency = values[2];
    // The handlers keep an index and not a pointer to the row, because push_back can move the
    // elements of Rows while it grows.
    const int index = r - 1;
    row.check->OnClick = [this, index] { CheckBoxClick(index); };
    row.name->OnClick = [this, index] { NameClick(index); };
    Rows.push_back(row);
  }

  // Everything under the rows moves with their number: nine rows give 84 + 270 + 8 = 362, ten give
  // 392.
  const int below = 84 + texts_.rows * 30 + 8;
  Label21 = kit::MakeLabel(*this, this, "Label21", 16, below + 4, "Cerca X", kit::MakeFont(8, ui::fsBold));
  ComboBox4 = kit::MakeCombo(*this, this, "ComboBox4", 80, below, 90, {"tre", "quattro", "cinque", "sei"}, "tre");
  ComboBox4->OnChange = [this] { ComboBox4Change(); };
  Label106 = kit::MakeLabel(*this, this, "Label106", 190, below + 4, "Ordina X", kit::MakeFont(8, ui::fsBold));
  ComboBox6 = kit::MakeCombo(*this, this, "ComboBox6", 254, below, 90, {"ritardi", "sortite", "frequenze"}, "sortite");
  ComboBox6->OnChange = [this] { ComboBox6Change(); };
  Edit1 = Make<ui::Edit>(this, "Edit1", 360, below, 40, 21);
  Edit1->Visible = false;

  auto* exportPanel = Make<ui::Panel>(this, "Panel2", 8, below + 30, 440, 100);
  exportPanel->Color = ui::clOlive;
  BitBtn13 = Make<ui::BitBtn>(exportPanel, "BitBtn13", 8, 6, 424, 25);
  BitBtn1 = Make<ui::BitBtn>(exportPanel, "BitBtn1", 8, 37, 424, 25);
  BitBtn2 = Make<ui::BitBtn>(exportPanel, "BitBtn2", 8, 68, 424, 25);

  auto* stepPanel = Make<ui::Panel>(this, "Panel3", 456, below + 30, 228, 100);
  stepPanel->Color = ui::clOlive;
  SpeedButton2 = Make<ui::SpeedButton>(stepPanel, "SpeedButton2", 8, 36, 40, 30);
  SpeedButton2->Hint = "Spostati alla Estrazione Precedente";
  SpeedButton2->ShowHint = true;
  SpeedButton2->Glyph = ui::glyph::kPrevious;
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
  SpeedButton1 = Make<ui::SpeedButton>(stepPanel, "SpeedButton1", 180, 36, 40, 30);
  SpeedButton1->Hint = "Spostati alla Estrazione Successiva";
  SpeedButton1->ShowHint = true;
  SpeedButton1->Glyph = ui::glyph::kNext;
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  std::tie(Label105, Label25) =
      MakeShadowedCaption(*this, stepPanel, "Label105", "Label25", "Estrazione", 56, 8, 116, 8, ui::clRed);
  std::tie(Label24, Label28) =
      MakeShadowedCaption(*this, stepPanel, "Label24", "Label28", "Attuale", 56, 24, 116, 8, ui::clRed);
  std::tie(Label114, Label113) =
      MakeShadowedCaption(*this, stepPanel, "Label114", "Label113", "", 56, 44, 116, 14, ui::clBlue);
}

// Writes as many rows as Rows and ranking.rows both have; further rows keep what they showed. The
// names must be in place before the tick near the end, since CheckBoxClick builds the export
// captions from them.
void SetResultsWindow::Fill(const SetRanking& ranking, const std::string& threshold, const std::string& order,
                            const std::string& rangeEnd) {
  for (std::size_t r = 0; r < Rows.size() && r < ranking.rows.size(); ++r) {
    const SetRow& data = ranking.rows[r];
    SetResultRow& row = Rows[r];
    // All rows share the ranking's maximum for a column, so bars can be compared down a column;
    // the three columns have separate scales.
    row.delayBar->MaxValue = ranking.maxDelay;
    row.delayBar->Progress = data.delay;
    row.delay->Caption = std::to_string(data.delay);
    row.hitsBar->MaxValue = ranking.maxHits;
    row.hitsBar->Progress = data.hits;
    row.hits->Caption = std::to_string(data.hits);
    row.frequencyBar->MaxValue = ranking.maxFrequency;
    row.frequencyBar->Progress = data.frequency;
    row.frequency->Caption = std::to_string(data.frequency);
    row.name->Caption = data.name;
    row.name->Hint = texts_.hintPrefix + data.name;
  }
  Caption = "Ritardi e frequenze di " + threshold + texts_.captionMiddle + order;
  Subtitle->Caption = "di " + threshold + texts_.subtitleMiddle + order;
  SubtitleShadow->Caption = Subtitle->Caption;
  Label113->Caption = rangeEnd;
  Label114->Caption = rangeEnd;
  // Shows the choice of the run just made, whichever window started it. If SetText ran OnChange
  // here, ComboBox4Change would click BitBtn6 and enter Fill a second time.
  ComboBox4->SetText(threshold);
  ComboBox6->SetText(order);
  // Clearing first makes the tick run its handler, so row 1 is chosen after every run.
  Rows.front().check->SetChecked(false);
  Rows.front().check->SetChecked(true);
  Show();
}

// This window computes nothing itself. It puts the new threshold into the analysis window's box
// and clicks that window's button, whose handler ends in Fill with the new ranking. Both windows
// thus show the same choice.
void SetResultsWindow::ComboBox4Change() {
  SetAnalysisWindow& source = Source();
  source.ComboBox4->SetText(ComboBox4->Text());
  source.BitBtn6->Click();
}

void SetResultsWindow::ComboBox6Change() {
  SetAnalysisWindow& source = Source();
  source.ComboBox6->SetText(ComboBox6->Text());
  source.BitBtn6->Click();
}

// Moves the end of the range and leaves its start: with 5000 in the box, Step(-1) writes 4999, the
// run is repeated and Fill shows 4999 as the range end. No limit is applied here; the analysis
// window's ReadRange reads the new text together with the draw count.
void SetResultsWindow::Step(int delta) {
  SetAnalysisWindow& source = Source();
  // In 64 bits: a step from the largest or smallest whole number can't overflow.
  source.ComboBox8->SetText(std::to_string(static_cast<long long>(ui::StrToInt(source.ComboBox8->Text())) + delta));
  source.BitBtn6->Click();
}

void SetResultsWindow::SpeedButton2Click() { Step(-1); }

void SetResultsWindow::SpeedButton1Click() { Step(1); }

// Makes the check boxes act as a single choice. Unticking another row runs this handler for that
// row as well, and the early return keeps such a call from taking over the captions. When the user
// unticks the chosen row, the same return leaves captions and colours as they are.
void SetResultsWindow::CheckBoxClick(int index) {
  SetResultRow& chosen = Rows[static_cast<std::size_t>(index)];
  if (!chosen.check->Checked()) return;
  for (SetResultRow& row : Rows) {
    if (&row != &chosen) row.check->SetChecked(false);
  }
  const std::string prefix = texts_.exportPrefix + chosen.name->Caption + " a ";
  BitBtn13->Caption = prefix + "\"Crea il Tuo Sistema Ridotto\"";
  BitBtn1->Caption = prefix + "\"Sistemi in Sestine\"";
  BitBtn2->Caption = prefix + "\"MemoranduM\"";
  for (SetResultRow& row : Rows) row.name->Color = &row == &chosen ? ui::clRed : ui::clOlive;
}

// Ticks and never unticks, so a click on the name of the chosen row leaves it chosen.
void SetResultsWindow::NameClick(int index) { Rows[static_cast<std::size_t>(index)].check->SetChecked(true); }
