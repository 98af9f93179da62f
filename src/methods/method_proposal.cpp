// The result labels, wheel, reports, hit colours and memorandum export of the astral, genie and distance windows.
#include "methods/method_proposal.h"

#include <vector>

#include "app/app.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_export.h"
#include "methods/astral_method.h"
#include "statistics/delays_window.h"
#include "ui/glyphs.h"
#include "windowkit/click_recompute.h"
#include "windowkit/draw_browser_panel.h"
#include "windowkit/draw_range.h"
#include "windowkit/layout.h"
#include "windowkit/report.h"
#include "windowkit/window_parts.h"

// Carries a method window's ten numbers from their labels to the wheel, the reports, the hit
// colours and the memorandum. The label captions are the store of those numbers: Texts, the report
// parts, MarkHits and the export read them back, so the captions must be filled first. The order
// best then rit fixes each number's place in the wheel and in the export. The delayed numbers are
// obtained by borrowing the main window's range boxes for one silent recompute. BuildProposal and
// BuildWheel must run before the report parts, which dereference the labels and the memo.
std::array<std::string, 10> ProposalLabels::Texts() const {
  std::array<std::string, 10> texts;
  for (std::size_t i = 0; i < 7; ++i) texts[i] = best[i]->Caption;
  for (std::size_t i = 0; i < 3; ++i) texts[7 + i] = rit[i]->Caption;
  return texts;
}

// Const although the colours change, because the struct holds only pointers to the labels.
void ProposalLabels::Neutral() const {
  for (ui::Label* l : best) l->Font.Color = ui::clBlue;
  for (ui::Label* l : rit) l->Font.Color = ui::clBlue;
}

namespace {

ui::Label* MakeNumberLabel(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top) {
  // The caption "xx" is what ProposalLabels::Empty looks for in best1, so the two must change
  // together.
  ui::Label* label = kit::MakeFixedLabel(form, parent, name, left, top, 34, 24, "xx",
                                         kit::MakeFont(14, ui::fsBold, ui::clBlue), ui::Alignment::Center);
  label->Color = ui::clWhite;
  label->ParentColor = false;
  return label;
}

// Puts the main window's range boxes back to the whole archive.
class MainRangeReset {
 public:
  explicit MainRangeReset(TForm1& main) : main_(main) {}
  // Runs on an exception as well. It writes the fixed whole-archive texts, so a narrower range set
  // in the boxes beforehand is not brought back.
  ~MainRangeReset() {
    main_.ComboBox3->SetText(kFirstDrawText);
    main_.ComboBox4->SetText(kLastDrawText);
  }
  // A copy would reset the boxes a second time, at the end of its own life.
  MainRangeReset(const MainRangeReset&) = delete;
  MainRangeReset& operator=(const MainRangeReset&) = delete;

 private:
  TForm1& main_;
};

// The separator goes before a caption once the text is no longer empty: "5", "12" and "40" give "5
// - 12 - 40".
std::string Joined(std::span<ui::Label* const> labels) {
  std::string text;
  for (const ui::Label* l : labels) text += (text.empty() ? "" : " - ") + l->Caption;
  return text;
}

}  // namespace

void FetchTopDelays(App& app, const std::string& from, const std::string& to, const ProposalLabels& labels) {
  TForm1& main = *app.Form1;
  // Declared before the boxes are written, so that they are put back on every way out, and only
  // after the delays have been read.
  const MainRangeReset reset(main);
  main.ComboBox3->SetText(from);
  main.ComboBox4->SetText(to);
  // The recompute works on the range boxes, so both must be set before it; the delays window's
  // labels are read only afterwards.
  ClickRecompute(app.state, *main.BitBtn5, true);
  // NumberLabel counts from 1, so places 1 to 3 fill rit[0] to rit[2].
  for (std::size_t i = 0; i < 3; ++i) labels.rit[i]->Caption = app.Form2->NumberLabel(static_cast<int>(i) + 1)->Caption;
}

ProposalLabels MakeProposalLabels(ui::Form& form, ui::Control* parent, int left, int top, int step, int perRow,
                                  int ritLeft, int ritTop) {
  ProposalLabels labels;
  for (int i = 0; i < 7; ++i) {
    // With perRow 4, i = 5 falls in column 1 of the second row, at left + step and top + 30.
    // perRow must be at least 1, since it divides.
    labels.best[static_cast<std::size_t>(i)] = MakeNumberLabel(form, parent, "best" + std::to_string(i + 1),
                                                               left + (i % perRow) * step, top + (i / perRow) * 30);
  }
  for (int i = 0; i < 3; ++i) {
    labels.rit[static_cast<std::size_t>(i)] =
        MakeNumberLabel(form, parent, "rit" + std::to_string(i + 1), ritLeft + i * step, ritTop);
  }
  return labels;
}

bool WriteTenNumberWheel(ui::Memo& memo, const std::array<std::string, 10>& texts) {
  memo.Lines.Assign(TenNumberWheelLines(texts));
  // The wheel is written even when a number repeats; the answer leaves it to the caller what to do
  // about it.
  return HasRepeatedNumber(texts);
}

ui::Memo* MakeWheelArea(ui::Form& form, ui::Control* parent, int left, int top, int memoWidth, int height) {
  auto* panel = form.Make<ui::Panel>(parent, "Panel1", left, top, memoWidth, height);
  panel->BevelOuter = ui::Bevel::Lowered;
  // Two pixels stay free on each side, so the memo does not cover the panel's lowered bevel.
  auto* memo = form.Make<ui::Memo>(panel, "Memo1", 2, 2, memoWidth - 4, height - 4);
  memo->Alignment = ui::Alignment::Center;
  memo->ReadOnly = true;
  memo->WordWrap = false;
  memo->Color = ui::clWhite;
  auto* sistema = form.Make<ui::Panel>(parent, "Panel4", left + memoWidth + 6, top, 110, height);
  sistema->Color = ui::clSkyBlue;
  const char* captions[4] = {"SISTEMA:", "10 Numeri in", "10 Sestine", "Ridotto"};
  // A height of 128 gives a gap of 30, so the captions stand at 4, 34, 64 and 94.
  const int gap = (height - 8) / 4;
  for (int i = 0; i < 4; ++i) {
    // Each caption uses up two label names, from Label60 and Label61 for the first to Label66 and
    // Label67 for the last.
    MakeShadowedCaption(form, sistema, "Label" + std::to_string(60 + 2 * i), "Label" + std::to_string(61 + 2 * i),
                        captions[i], 4, 4 + i * gap, 102, 10, ui::clNavy);
  }
  return memo;
}

void ResetHitColours(const std::array<ui::Edit*, 7>& boxes) {
  for (ui::Edit* box : boxes) box->Color = ui::clWindow;
}

// Colours are only added here, never cleared: without Neutral and ResetHitColours beforehand, the
// marks of an earlier draw would remain.
void MarkHits(std::span<ui::Label* const> labels, const std::array<ui::Edit*, 7>& boxes) {
  std::array<int, 7> drawn{};
  // The boxes are all converted before any colour changes, so a box without a number leaves
  // everything as it was. A label without a number stops the check later, when labels before it
  // may already be red.
  for (std::size_t i = 0; i < 7; ++i) drawn[i] = ui::StrToInt(boxes[i]->Text());
  for (ui::Label* label : labels) {
    const int n = ui::StrToInt(label->Caption);
    for (int d : drawn) {
      if (d == n) label->Font.Color = ui::clRed;
    }
  }
  for (ui::Edit* box : boxes) {
    for (const ui::Label* label : labels) {
      // Texts are compared here, not numbers: a box reading "07" turns a label "7" red but does
      // not itself turn yellow.
      if (box->Text() == label->Caption) box->Color = ui::clYellow;
    }
  }
}

void ExportProposalToMemorandum(App& app, const ProposalLabels& labels, bool duplicate,
                                const std::string& duplicateNotice, const std::string& source, ui::Control& button) {
  std::vector<std::string> numbers;
  for (const ui::Label* l : labels.best) numbers.push_back(l->Caption);
  MemoExportMessages messages;
  if (duplicate) {
    messages.notice = duplicateNotice;
    messages.success =
        "Numeri Esportati con Successo! (I ritardatari sono stati esclusi a causa di uno o più numeri doppi) Clicca "
        "nel Menù Principale --> Sistemi --> Memorandum per consultarli.";
  } else {
    for (const ui::Label* l : labels.rit) numbers.push_back(l->Caption);
  }
  // The button goes off only after a complete export, so an incomplete one can be tried again and
  // a finished one is not sent twice by a second click.
  if (ExportToMemorandum(app, numbers, source, messages).complete) button.Enabled = false;
}

void ProposalWindowParts::BuildProposal(ui::Form& form, ui::Control* parent, int left, int top, int step, int perRow,
                                        int ritLeft, int ritTop) {
  proposal_ = MakeProposalLabels(form, parent, left, top, step, perRow, ritLeft, ritTop);
  // The named members point to the same labels as proposal_, so a caption set through one is seen
  // through the other. They are null until this has run.
  best1 = proposal_.best[0];
  best2 = proposal_.best[1];
  best3 = proposal_.best[2];
  best4 = proposal_.best[3];
  best5 = proposal_.best[4];
  best6 = proposal_.best[5];
  best7 = proposal_.best[6];
  rit1 = proposal_.rit[0];
  rit2 = proposal_.rit[1];
  rit3 = proposal_.rit[2];
}

void ProposalWindowParts::BuildWheel(ui::Form& form, int left, int top, int memoWidth, int height, int printLeft,
                                     int printTop, int printWidth, std::function<void()> onPrint) {
  Memo1 = MakeWheelArea(form, &form, left, top, memoWidth, height);
  BitBtn18 = kit::MakeBitBtn(form, &form, "BitBtn18", printLeft, printTop, printWidth, 28, "Stampa Sistema",
                             ui::glyph::kPrint);
  BitBtn18->OnClick = std::move(onPrint);
}

std::string ProposalWindowParts::BestText(int count) const {
  // count must lie between 0 and 7, the bounds that `first` requires of the seven labels.
  return Joined(std::span<ui::Label* const>(proposal_.best).first(static_cast<std::size_t>(count)));
}

std::string ProposalWindowParts::RitText() const { return Joined(proposal_.rit); }

std::vector<std::string> ProposalWindowParts::ProposalReportHead(App& app, const DrawBrowserPanel& panel,
                                                                 const std::string& title, const std::string& from,
                                                                 const std::string& to) const {
  // The draw is read from the panel's captions when the report is made, so the panel must still
  // show the draw the numbers were computed at.
  return {report::Ruler(report::kRulerWide),
          report::Footer(app, title),
          report::Ruler(report::kRulerWide),
          "",
          "I numeri sono stati calcolati all'estrazione numero " + panel.tot->Caption + " del " + panel.gg->Caption +
              " " + panel.mm->Caption + " " + panel.aa->Caption + " ",
          "Estrazione di Partenza: " + from,
          "Estrazione di Arrivo: " + to};
}

void ProposalWindowParts::AppendSystemReport(App& app, std::vector<std::string>& lines,
                                             const std::string& footer) const {
  lines.push_back("I migliori sette: " + BestText(7));
  lines.push_back("I tre ritardatari: " + RitText());
  lines.insert(lines.end(), 2, "");
  lines.push_back("Il Sistema Ridotto:");
  // The wheel is copied from the memo as it stands, not computed again, so the print agrees with
  // the screen.
  for (const std::string& line : Memo1->Lines.Lines()) lines.push_back(line);
  lines.insert(lines.end(), 3, "");
  lines.push_back(report::Footer(app, footer));
}

ui::Label* MakeDelayedCaption(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top) {
  return kit::MakeLabel(form, parent, name, left, top,
                        "Attualmente  i numeri piu' ritardatari sono:", kit::MakeFont(9, ui::fsBold, ui::clNavy));
}

ui::SpeedButton* MakePrintNumbersButton(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top,
                                        int height) {
  // No click handler is set here; the window that asks for the button attaches its own.
  auto* button = form.Make<ui::SpeedButton>(parent, name, left, top, 28, height);
  button->Glyph = ui::glyph::kPrint;
  kit::SetHint(*button, "Stampa i numeri del metodo");
  return button;
}

ui::BitBtn* MakeMemorandumButton(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top,
                                 int width) {
  ui::BitBtn* button = kit::MakeBitBtn(form, parent, name, left, top, width, 28, "Esporta in MemoranduM");
  // Until a computation the labels still read "xx" and there is nothing to export. The window has
  // to enable the button itself once its numbers are there.
  button->Enabled = false;
  return button;
}
