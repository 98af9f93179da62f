// The decade statistics window.
#include "statistics/decade_statistics_window.h"

#include <tuple>

#include "app/app.h"
#include "app/web_addresses.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_export.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"
#include "windowkit/print_buffer_window.h"
#include "windowkit/window_parts.h"

namespace {

constexpr ui::Color kSelectedRow = ui::clRed;
constexpr ui::Color kOtherRow = ui::clOlive;

// The fixed text is exactly 30 characters long. The exports cut the decade out of BitBtn13's
// caption at characters 31 to 35, so any change to this wording must be matched in BitBtn3Click
// and in DecadeStatisticsToBuilder.
std::string ExportCaption(const std::string& decade) { return "Esporta i Numeri della Decina " + decade; }

}  // namespace

// Builds the nine rows in arrays used from index 1 to 9, with slot 0 left null, then the lower
// panels. The event handlers are connected at the very end, so the initial texts set on the way
// cannot start a recompute in the main window.
TForm30::TForm30(App& app) : ui::Form(app.ctx, "TForm30", "Form30"), app_(app) {
  Caption = "Zandoria - Statistiche sulle Decine";
  SetBounds(0, 0, 705, 662);
  Position = ui::Position::ScreenCenter;

  Panel3 = Make<ui::Panel>(this, "Panel3", 8, 8, 681, 40);
  Panel3->Color = ui::clOlive;
  std::tie(Label43, Label23) =
      MakeShadowedCaption(*this, Panel3, "Label43", "Label23", "Statistiche sulle Decine", 0, 8, 681, 14, ui::clNavy);

  std::tie(Label3, Label4) = MakeShadowedCaption(*this, this, "Label3", "Label4", "ESPORTA", 8, 56, 60, 8, ui::clRed);
  std::tie(Label8, Label14) =
      MakeShadowedCaption(*this, this, "Label8", "Label14", "RUOTA E DECINA", 96, 56, 140, 8, ui::clRed);
  std::tie(Label10, Label16) =
      MakeShadowedCaption(*this, this, "Label10", "Label16", "GRAFICA RITARDO", 248, 56, 240, 8, ui::clRed);
  std::tie(Label12, Label18) =
      MakeShadowedCaption(*this, this, "Label12", "Label18", "RITARDO", 496, 56, 80, 8, ui::clRed);
  std::tie(Label1, Label2) =
      MakeShadowedCaption(*this, this, "Label1", "Label2", "MAX RIT ST.", 584, 56, 100, 8, ui::clRed);

  // On the window's own face a white top layer would vanish: the column headings keep a dark top layer.
  for (ui::Label* top : {Label4, Label14, Label16, Label18, Label2}) top->Font.Color = ui::clMaroon;

  // The label names follow no pattern, so they are listed. The empty first entry lets row i use
  // index i directly.
  const char* rowNumberNames[10] = {"",        "Label37", "Label44", "Label46", "Label53",
                                    "Label58", "Label63", "Label68", "Label75", "Label78"};
  const char* designNames[10] = {"", "90-09", "10-19", "20-29", "30-39", "40-49", "50-59", "60-69", "70-79", "80-89"};
  for (int i = 1; i <= 9; ++i) {
    const std::string n = std::to_string(i);
    // Row 1 starts at 80 and row 9 at 80 + 36 * 8 = 368. With captions 26 high the last row ends
    // at 394, just above the lower panels at 408.
    const int top = 80 + 36 * (i - 1);
    boxes_[i] = Make<ui::CheckBox>(this, "CheckBox" + n, 28, top + 4, 17, 17);
    auto* rowNumber = Make<ui::Label>(this, rowNumberNames[i], 60, top + 4, 12, 16);
    rowNumber->Caption = n;
    rowNumber->Font.Color = ui::clBlue;
    rowNumber->Font.Style = ui::fsBold;
    captions_[i] = Make<ui::Panel>(this, "ris" + n, 96, top, 140, 26);
    captions_[i]->Caption = designNames[i];
    captions_[i]->BevelOuter = ui::Bevel::None;
    captions_[i]->BorderSingle = true;
    captions_[i]->Color = kOtherRow;
    captions_[i]->Font.Color = ui::clWhite;
    captions_[i]->Font.Style = ui::fsBold;
    captions_[i]->Font.Size = 10;
    captions_[i]->Cursor = ui::Cursor::HandPoint;
    bars_[i] = Make<ui::ProgressBar>(this, "ProgressBar" + n, 248, top + 3, 240, 20);
    values_[i] = Make<ui::Label>(this, "rr" + n, 496, top + 4, 80, 16);
    maxima_[i] = Make<ui::Label>(this, "mr" + n, 584, top + 4, 100, 16);
    for (ui::Label* label : {values_[i], maxima_[i]}) {
      label->Caption = "0";
      // A label that sized itself to its text would lose the fixed column width, and centring
      // would then have no effect.
      label->AutoSize = false;
      label->Alignment = ui::Alignment::Center;
      label->Font.Size = 10;
      label->Font.Style = ui::fsBold;
    }
  }
  // The numbered members are second names for the controls in the arrays. The pointers are copied,
  // so this must come after the loop that creates them.
  std::tie(CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8, CheckBox9) =
      std::tie(boxes_[1], boxes_[2], boxes_[3], boxes_[4], boxes_[5], boxes_[6], boxes_[7], boxes_[8], boxes_[9]);
  std::tie(ris1, ris2, ris3, ris4, ris5, ris6, ris7, ris8, ris9) =
      std::tie(captions_[1], captions_[2], captions_[3], captions_[4], captions_[5], captions_[6], captions_[7],
               captions_[8], captions_[9]);
  std::tie(ProgressBar1, ProgressBar2, ProgressBar3, ProgressBar4, ProgressBar5, ProgressBar6, ProgressBar7,
           ProgressBar8, ProgressBar9) =
      std::tie(bars_[1], bars_[2], bars_[3], bars_[4], bars_[5], bars_[6], bars_[7], bars_[8], bars_[9]);
  std::tie(rr1, rr2, rr3, rr4, rr5, rr6, rr7, rr8, rr9) = std::tie(
      values_[1], values_[2], values_[3], values_[4], values_[5], values_[6], values_[7], values_[8], values_[9]);
  std::tie(mr1, mr2, mr3, mr4, mr5, mr6, mr7, mr8, mr9) = std::tie(
      maxima_[1], maxima_[2], maxima_[3], maxima_[4], maxima_[5], maxima_[6], maxima_[7], maxima_[8], maxima_[9]);

  // The lower edge of this block is 408 + 120 + 100 = 628, which fits the window height of 662.
  // Taller rows would need this value moved too.
  const int bottom = 408;
  Panel6 = Make<ui::Panel>(this, "Panel6", 8, bottom, 216, 112);
  Panel1 = Make<ui::Panel>(this, "Panel1", 232, bottom, 248, 112);
  Panel2 = Make<ui::Panel>(this, "Panel2", 8, bottom + 120, 681, 100);
  for (ui::Panel* panel : {Panel6, Panel1, Panel2}) {
    panel->Color = ui::clOlive;
    panel->BevelInner = ui::Bevel::Lowered;
  }

  std::tie(Label111, Label112) =
      MakeShadowedCaption(*this, Panel6, "Label111", "Label112", "Cambia Estrazione", 0, 6, 216, 9, ui::clRed);
  SpeedButton2 = Make<ui::SpeedButton>(Panel6, "SpeedButton2", 16, 40, 49, 25);
  SpeedButton2->Hint = "Spostati alla Estrazione Precedente";
  SpeedButton2->Glyph = ui::glyph::kPrevious;
  SpeedButton1 = Make<ui::SpeedButton>(Panel6, "SpeedButton1", 66, 40, 49, 25);
  SpeedButton1->Hint = "Spostati alla Estrazione Successiva";
  SpeedButton1->Glyph = ui::glyph::kNext;
  for (ui::SpeedButton* b : {SpeedButton2, SpeedButton1}) {
    b->Flat = true;
    b->ShowHint = true;
  }
  std::tie(Label103, Label104) =
      MakeShadowedCaption(*this, Panel6, "Label103", "Label104", "Estrazione", 124, 30, 84, 8, ui::clRed);
  std::tie(Label105, Label5) =
      MakeShadowedCaption(*this, Panel6, "Label105", "Label5", "Attuale", 124, 46, 84, 8, ui::clRed);
  // Label113 is more than decoration: the builder and sestine exports read their draw from its
  // caption, so it must hold a plain draw number.
  std::tie(Label114, Label113) =
      MakeShadowedCaption(*this, Panel6, "Label114", "Label113", "4000", 124, 66, 84, 14, ui::clBlue);

  std::tie(Label7, Label9) =
      MakeShadowedCaption(*this, Panel1, "Label7", "Label9", "Cerca X", 8, 8, 232, 10, ui::clRed);
  ComboBox10 = Make<ui::ComboBox>(Panel1, "ComboBox10", 16, 34, 96, 21);
  for (const char* item : {"ritardo", "sortita", "frequenza"}) ComboBox10->Items.Add(item);
  ComboBox10->SetText("ritardo");
  std::tie(Label11, Label13) =
      MakeShadowedCaption(*this, Panel1, "Label11", "Label13", "di", 112, 36, 24, 10, ui::clRed);
  ComboBox9 = Make<ui::ComboBox>(Panel1, "ComboBox9", 136, 34, 96, 21);
  for (const char* item : {"tre", "quattro", "cinque"}) ComboBox9->Items.Add(item);
  ComboBox9->SetText("tre");
  CheckBoxJolly = Make<ui::CheckBox>(Panel1, "CheckBoxJolly", 16, 72, 216, 17);
  CheckBoxJolly->Caption = "Includi Numero Jolly";
  CheckBoxJolly->Font.Color = ui::clWhite;
  CheckBoxJolly->Font.Style = ui::fsBold;

  BitBtn16 = kit::MakeBitBtn(*this, this, "BitBtn16", 496, bottom + 12, 188, 40, "Stampa");
  BitBtn1 = kit::MakeBitBtn(*this, this, "BitBtn1", 496, bottom + 60, 188, 40, "Chiudi");

  // The captions start with 20-29, and the exports take their decade from BitBtn13's caption.
  // Until a caption is rewritten, that is the decade they send, even with no box ticked.
  std::tie(Label26, Label27) =
      MakeShadowedCaption(*this, Panel2, "Label26", "Label27", ExportCaption("20-29"), 0, 4, 681, 11, ui::clRed);
  BitBtn13 = kit::MakeBitBtn(*this, Panel2, "BitBtn13", 40, 28, 600, 22,
                             ExportCaption("20-29") + " a \"Crea il Tuo Sistema Ridotto\"");
  BitBtn2 =
      kit::MakeBitBtn(*this, Panel2, "BitBtn2", 40, 50, 600, 22, ExportCaption("20-29") + " a \"Sistemi in Sestine\"");
  BitBtn3 = kit::MakeBitBtn(*this, Panel2, "BitBtn3", 40, 72, 600, 22, ExportCaption("20-29") + " a \"MemoranduM\"");
  Edit1 = Make<ui::Edit>(this, "Edit1", 8, 8, 40, 21);
  Edit1->Visible = false;

  for (int i = 1; i <= 9; ++i) {
    // The row number is captured by value. A reference to the loop variable would dangle once the
    // constructor ends.
    boxes_[i]->OnClick = [this, i] { CheckBoxClick(i); };
    captions_[i]->OnClick = [this, i] { RisClick(i); };
  }
  ComboBox10->OnChange = [this] { ComboBox10Change(); };
  ComboBox9->OnChange = [this] { ComboBox9Change(); };
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
  CheckBoxJolly->OnClick = [this] { CheckBoxJollyClick(); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn16->OnClick = [this] { BitBtn16Click(); };
  OnClose = [this](ui::CloseAction& action) { FormClose(action); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  // The exports to the system windows come with those windows; until then they do nothing.
}

void TForm30::ResetDecadeBars() {
  // Afterwards each bar runs from 0 to 10000. ShowRows can then set new limits in either order
  // without crossing them, as long as its values stay within that span.
  for (int i = 1; i <= 9; ++i) bars_[i]->Position = 0;
  for (int i = 1; i <= 9; ++i) bars_[i]->Min = 0;
  for (int i = 1; i <= 9; ++i) bars_[i]->Max = 10000;
}

void TForm30::ShowRows(const DecadeRows& rows, DecadeCriterion criterion) {
  // Leaving here keeps the previous rows whole. The None case in the switch below is therefore not
  // reached and only completes the list of criteria.
  if (criterion == DecadeCriterion::None) return;
  for (int i = 1; i <= 9; ++i) captions_[i]->Caption = rows[i].name;
  int min = 0;
  int max = 0;
  std::string graphic;
  std::string header;
  switch (criterion) {
    case DecadeCriterion::Delay:  // the bars start at 0, not below the smallest delay
      min = 0;
      // The rows arrive with the largest delay first, so row 1 sets the scale. With a largest
      // delay of 14 the bars run from 0 to 15, and the longest stops one short of full.
      max = rows[1].delay + 1;
      graphic = "GRAFICA RITARDO";
      header = "RITARDO";
      break;
    case DecadeCriterion::Hits:
      // Hits are also sorted downwards, so row 9 holds the smallest. With hits from 120 down to 95
      // the bars run from 94 to 121, which stretches the differences and still leaves the last bar
      // one unit long.
      min = rows[9].hits - 1;
      max = rows[1].hits + 1;
      graphic = "GRAFICA SORTITE";
      header = "SORTITE";
      break;
    case DecadeCriterion::Frequency:
      // Frequency is the one criterion taken in rising order: row 1 is the smallest and row 9 the
      // largest, so the two ends swap places compared with hits.
      min = rows[1].frequency - 1;
      max = rows[9].frequency + 1;
      graphic = "GRAFICA FREQUENZA";
      header = "FREQ.";
      break;
    case DecadeCriterion::None:
      break;
  }
  for (int i = 1; i <= 9; ++i) {
    // The limits in the order that never puts a bar's Min above its Max on the way.
    if (criterion == DecadeCriterion::Hits) {
      bars_[i]->Max = max;
      bars_[i]->Min = min;
    } else {
      bars_[i]->Min = min;
      bars_[i]->Max = max;
    }
    // The position is set after both limits, because it has meaning only against the new range.
    // The same value goes into the label beside the bar.
    bars_[i]->Position = DecadeValue(rows[i], criterion);
    values_[i]->Caption = ui::IntToStr(DecadeValue(rows[i], criterion));
    maxima_[i]->Caption = ui::IntToStr(rows[i].maxDelay);
  }
  SetShadowed(Label10, Label16, graphic);
  SetShadowed(Label12, Label18, header);
}

void TForm30::CheckBoxClick(int i) {
  // Unticking a box changes nothing else: the row stays red and the export captions keep its
  // decade. This return also ends at once any nested call caused by clearing the other boxes
  // below.
  if (!boxes_[i]->Checked()) return;
  for (int other = 1; other <= 9; ++other) {
    if (other != i) boxes_[other]->SetChecked(false);
  }
  // The decade is taken from the row's caption, since the sort order decides which decade stands
  // in row i. Row 3 need not be 20-29.
  const std::string decade = captions_[i]->Caption;
  BitBtn13->Caption = ExportCaption(decade) + " a \"Crea il Tuo Sistema Ridotto\"";
  BitBtn2->Caption = ExportCaption(decade) + " a \"Sistemi in Sestine\"";
  BitBtn3->Caption = ExportCaption(decade) + " a \"MemoranduM\"";
  SetShadowed(Label26, Label27, ExportCaption(decade));
  for (int row = 1; row <= 9; ++row) captions_[row]->Color = row == i ? kSelectedRow : kOtherRow;
}

// This only ticks the box. Clearing the others, the colours and the export captions are the work
// of CheckBoxClick, the box's own handler.
void TForm30::RisClick(int i) { boxes_[i]->SetChecked(true); }

bool TForm30::TagHeld() const { return app_.state.statistics.DecadeStatsHeld; }

void TForm30::ComboBox10Change() {
  // Without the flag the main window is left alone. With it, the new criterion is first copied to
  // the main window's box of the same name, then its button is clicked to compute again.
  if (!TagHeld()) return;
  app_.Form1->ComboBox10->SetText(ComboBox10->Text());
  app_.Form1->BitBtn14->Click();
}

void TForm30::ComboBox9Change() {
  if (!TagHeld()) return;
  app_.Form1->ComboBox9->SetText(ComboBox9->Text());
  app_.Form1->BitBtn14->Click();
}

void TForm30::StepEnd(int by) {
  TForm1& main = *app_.Form1;
  // The text must be a plain number by now. A step of +1 turns 4000 into 4001. No limit is applied
  // here, so the range is left to the main window's computation.
  const long long end = ui::StrToInt(main.ComboBox4->Text());
  main.ComboBox4->SetText(ui::IntToStr(end + by));
  main.BitBtn14->Click();
}

void TForm30::SpeedButton1Click() { StepEnd(+1); }

void TForm30::SpeedButton2Click() {
  if (TagHeld()) StepEnd(-1);
}

void TForm30::CheckBoxJollyClick() {
  // The tick is copied before the click, so the computation started by the button finds the new
  // setting.
  app_.Form1->CheckBoxJolly->SetChecked(CheckBoxJolly->Checked());
  app_.Form1->BitBtn14->Click();
}

void TForm30::BitBtn1Click() { Close(); }

// Closing ends the link with the main window. Until the flag is set again, changes of criterion
// stay local and exports use the "Analisi Decine" wording. The close action is left as it came.
void TForm30::FormClose(ui::CloseAction&) { app_.state.statistics.DecadeStatsHeld = false; }

void TForm30::BitBtn16Click() {
  const std::string site = ReadWebAddresses(app_).MakerSiteUrl;
  const std::string ruler(180, '-');
  // The criterion's name is taken from the column header written by ShowRows, so the printout
  // names what the rows show even if the combo box has been changed since.
  const std::string& criterion = Label12->Caption;
  TForm21& buffer = *app_.Form21;
  // The buffer is a window shared through the app, so lines left from an earlier printout must go
  // before new ones are appended.
  buffer.Clear();
  buffer.Append(ruler);
  buffer.Append("          Le decine che hanno maggiore " + criterion + " di " + app_.Form1->ComboBox9->Text() +
                " - Zandoria by " + site);
  buffer.Append(ruler);
  buffer.Append("");
  for (int i = 1; i <= 9; ++i) {
    // The line is put together from the captions on screen, for example "1= 20-29 - RITARDO= 14 -
    // MAX RIT STORICO= 63". Nothing is computed again for printing.
    buffer.Append(ui::IntToStr(i) + "= " + captions_[i]->Caption + " - " + criterion + "= " + values_[i]->Caption +
                  " - MAX RIT STORICO= " + maxima_[i]->Caption);
  }
  buffer.Append("");
  buffer.Append("");
  buffer.Append("Ritardi e Frequenze delle Decine calcolati con Zandoria - by " + site);
  buffer.Print(Caption);
}

// The sender's name tells whether the main window's computation filled this window.
void TForm30::BitBtn3Click() {
  const char* source = TagHeld() ? "Ritardi e Frequenze Decine " : "Analisi Decine ";
  // The decade is read from the builder button's caption, not from BitBtn3's own. CheckBoxClick
  // rewrites both together, so they name the same decade.
  ExportNumberSetToMemorandum(app_, *Edit1, BitBtn13->Caption, 31, 5, MemoSetKind::Decade, source);
}
