// The custom method window's handlers: choosing positions, the computation, the reset, the draw panel's
// check and the back-test.
#include "methods/custom_method_window.h"

#include "app/app.h"
#include "methods/hit_check.h"
#include "methods/method_window_backtest.h"
#include "windowkit/message_box.h"

namespace {

// Turns clicks on the shown draw into a method, computes its numbers and checks them. NumberClick
// collects codes in PositionCodes and names in scegli; button1Click reads signs, codes and draw
// boxes, calls ComputeCustom and writes the results into the labels. The captions of best then
// serve as the stored proposal, which CheckHits parses back when AfterStep reports another draw.
// Computation and back-test both require Complete().
constexpr const char* kIncomplete =
    "Attenzione: prima di eseguire il calcolo devi selezionare tutte le posizioni necessarie cliccando con il mouse "
    "sui numeri delle estrazioni";

}  // namespace

void TForm45::NumberClick(int code) {
  if (PositionCount >= 16) {
    ShowMessage(app_,
                "Attenzione: hai già selezionato tutte le posizioni da utilizzare, clicca 'Ricomincia' se vuoi "
                "ripartire");
    return;
  }
  // The count goes up first because AddPosition stores at PositionCount - 1. A first click on the
  // Jolly gives count 1, PositionCodes[0] = 7 and its name in scegli[0].
  ++PositionCount;
  AddPosition(code);
  UpdateSaveControls();
  ResetHitColours();
}

void TForm45::AddPosition(int code) {
  if (PositionCount >= 1 && PositionCount <= 16) PositionCodes[static_cast<std::size_t>(PositionCount - 1)] = code;
  // The first free label has the same index as the stored code, because both fill from the front
  // and are reset or loaded together.
  for (ui::Label* label : scegli) {
    if (label->Caption == "xx") {
      label->Caption = PositionName(code);
      return;
    }
  }
}

// Complete() looks only at the last label, which is enough since the labels fill in order.
void TForm45::UpdateSaveControls() {
  BitBtn6->Enabled = Complete();
  Edit2->Enabled = Complete();
}

void TForm45::HighlightPositionBoxes() {
  for (ui::Edit* box : ViewerNumbers()) box->Color = ui::clAqua;
}

void TForm45::ResetHitColours() {
  for (ui::Edit* box : ViewerNumbers()) box->Color = ui::clWindow;
}

void TForm45::SignChange() {
  // An incomplete method leaves the controls alone; a complete one opens saving again after an
  // earlier save closed it.
  if (!Complete()) return;
  BitBtn6->Enabled = true;
  Edit2->Enabled = true;
}

CustomMethod TForm45::ShownMethod() const {
  CustomMethod method;
  const auto boxes = SignBoxes();
  for (std::size_t i = 0; i < 12; ++i) method.signs[i] = boxes[i]->Text();
  method.PositionCodes = PositionCodes;
  return method;
}

void TForm45::button1Click() {
  if (!Complete()) {
    ShowMessage(app_, kIncomplete);
    HighlightPositionBoxes();
    return;
  }
  // Remembered so that AfterStep does not check the numbers against the very draw they were
  // computed from.
  ComputedAtDraw = Wrap16(ui::StrToInt(tot->Caption));
  for (ui::Label* label : best) label->Font.Color = ui::clBlue;
  ResetHitColours();
  // Only the boxes of chosen positions are read.
  SevenNumbers draw{};
  const auto boxes = ViewerNumbers();
  for (int code : PositionCodes) {
    // A position that was not chosen stays 0 in draw and its text is never parsed, so it cannot
    // stop the computation.
    if (code >= kFirstPositionCode && code <= kLastPositionCode) {
      const auto i = static_cast<std::size_t>(code - 1);
      draw[i] = ui::StrToInt(boxes[i]->Text());
    }
  }
  Label11->Caption = "Calcolato alla estrazione numero " + ui::IntToStr(ComputedAtDraw);
  const CustomNumbers numbers = ComputeCustom(ShownMethod(), draw);
  ui::Label* const computed[] = {Label12, Label13, Label16, Label30};
  ui::Label* const rivolti[] = {Label17, Label18, Label19, Label20};
  // For g = 1, a result of 12 with rivolto 21 fills best[1] and best[5], which keeps the order of
  // the four numbers followed by their rivolti.
  for (std::size_t g = 0; g < 4; ++g) {
    computed[g]->Caption = ui::IntToStr(numbers.q[g]);
    rivolti[g]->Caption = ui::IntToStr(numbers.rivolti[g]);
    best[g]->Caption = computed[g]->Caption;
    best[g + 4]->Caption = rivolti[g]->Caption;
  }
  for (ui::BitBtn* b : {BitBtn9, BitBtn13, BitBtn14}) b->Enabled = true;
}

void TForm45::BitBtn5Click() {
  if (AskYesNo(app_, "Attenzione: stai per azzerare tutto. Vuoi Continuare?") != ui::Answer::Yes) return;
  // The old codes stay in PositionCodes, but with the labels back at "xx" Complete() is false, and
  // sixteen new clicks overwrite them all.
  PositionCount = 0;
  for (ui::Label* label : scegli) label->Caption = "xx";
  for (ui::Label* label :
       {Label12, Label13, Label16, Label30, Label17, Label18, Label19, Label20, totaleambi, totaleterni, totalequaterne,
        totalecinquine, totalecinquinepiu, rit1, amb1, ter1, qua1, cin1, cinpiu1}) {
    label->Caption = "0";
  }
  for (ui::Label* label : best) {
    label->Caption = "0";
    label->Font.Color = ui::clBlue;
  }
  Label3->Caption = "Metodo Personalizzato";
  Label11->Caption = "Calcolato";
  for (ui::ComboBox* box : SignBoxes()) box->SetText("+");
  ResetHitColours();
  // The list type is spelled out because buttons and edit have different pointer types, from which
  // no common type would be deduced.
  for (ui::Control* c : std::initializer_list<ui::Control*>{BitBtn6, Edit2, BitBtn9, BitBtn13, BitBtn14}) {
    c->Enabled = false;
  }
}

void TForm45::FormShow() { ShowNextDraw(); }

// Adding 1LL makes the sum a long long, so the largest int does not overflow.
void TForm45::ShowNextDraw() { Label2->Caption = ui::IntToStr(ui::StrToInt(tot->Caption) + 1LL); }

void TForm45::AfterStep() {
  ShowNextDraw();
  for (ui::Label* label : best) label->Font.Color = ui::clBlue;
  ResetHitColours();
  if (ui::StrToInt(tot->Caption) != ComputedAtDraw) CheckHits();
}

void TForm45::CheckHits() {
  for (ui::Label* label : best) label->Font.Color = ui::clBlue;
  ResetHitColours();
  std::array<int, 8> proposal{};
  for (std::size_t i = 0; i < 8; ++i) proposal[i] = ui::StrToInt(best[i]->Caption);
  SevenNumbers draw{};
  const auto boxes = ViewerNumbers();
  for (std::size_t i = 0; i < 7; ++i) draw[i] = ui::StrToInt(boxes[i]->Text());
  const HitCheck check = CheckProposal(proposal, draw, true);
  for (std::size_t i = 0; i < 8; ++i) {
    if (check.hit[i]) best[i]->Font.Color = ui::clRed;
  }
  // jollyProposal counts from 1, with 0 for none: 3 colours best[2]. It comes after the red loop
  // so that fuchsia wins.
  if (check.jollyProposal != 0) best[static_cast<std::size_t>(check.jollyProposal - 1)]->Font.Color = ui::clFuchsia;
  for (std::size_t i = 0; i < 7; ++i) {
    for (const ui::Label* label : best) {
      // Texts are compared, not values, so a box and a label match only when written alike. The
      // first six boxes turn yellow, the Jolly's fuchsia.
      if (boxes[i]->Text() == label->Caption) boxes[i]->Color = i < 6 ? ui::clYellow : ui::clFuchsia;
    }
  }
  totaleambi->Caption = ui::IntToStr(check.classes.sei);
  totaleterni->Caption = ui::IntToStr(check.classes.terni);
  totalequaterne->Caption = ui::IntToStr(check.classes.quaterne);
  totalecinquine->Caption = ui::IntToStr(check.classes.cinquine);
  totalecinquinepiu->Caption = ui::IntToStr(check.classes.cinquePiu);
}

void TForm45::BitBtn12Click() {
  if (!Complete()) {
    ShowMessage(app_, kIncomplete);
    HighlightPositionBoxes();
    return;
  }
  const ProposalMethod methods[] = {CustomBacktestMethod(ShownMethod())};
  // This back-test asks nothing, however long its range.
  const auto run = RunWindowBacktest(app_, {ComboBox15, ComboBox16, ProgressBar1, Animate1, false, methods, true});
  // Without a run the labels keep the results of the previous back-test.
  if (!run) return;
  // The callback presses button1, so the shown numbers are recomputed by the same path as a user's
  // click.
  EndBacktestOnLastDraw(app_, *this, run->range, [this] { button1->Click(); });
  // One method was passed in, so the first trend is its own.
  const MethodTrend& trend = run->result.trends.front();
  rit1->Caption = ui::IntToStr(trend.delay);
  amb1->Caption = ui::IntToStr(trend.totals.sei);
  ter1->Caption = ui::IntToStr(trend.totals.terni);
  qua1->Caption = ui::IntToStr(trend.totals.quaterne);
  cin1->Caption = ui::IntToStr(trend.totals.cinquine);
  cinpiu1->Caption = ui::IntToStr(trend.totals.cinquePiu);
}
