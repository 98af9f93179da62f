// The cabalistic and fortune methods windows' handlers: the method buttons, the draw panel's check, the
// back-test, the prints and the exports.
#include "methods/fixed_methods_window.h"

#include "app/app.h"
#include "memorandum/memorandum_export.h"
#include "methods/hit_check.h"
#include "methods/method_window_backtest.h"
#include "systems/reduced_system_export.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"

namespace {

// Handles the actions of a window that turns the shown draw into ten numbers by one of seven
// methods, checks them against other draws, tests the methods over a range, and prints or exports
// the results. A method click stores the draw it used and writes the numbers into the best labels;
// the check, the numbers print and the exports read them back from there, so those captions are
// the working data. Stepping through the draws leads to AfterStep, which checks any draw except
// the stored one. The back-test fills its own table, and its print is likewise assembled from the
// labels.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

}  // namespace

// Fills only the parts both families word alike. The caller still has to supply the method names,
// the row and total captions, and the compute and backtestMethods pointers, which start as null
// and are called by MethodClick and BitBtn12Click.
FixedMethodsFamily SevenMethodsFamily(const std::string& className, const std::string& formName,
                                      const std::string& words, const std::array<std::string, 7>& cinqueLabelNames) {
  FixedMethodsFamily f;
  f.className = className;
  f.formName = formName;
  f.title = "I 7 Metodi " + words;
  f.rowLabelNames = {"Label34", "Label44", "Label54", "Label64", "Label74", "Label13", "Label86"};
  f.totalLabelNames = {{{"Label38", "Label40", "", "Label36"},
                        {"Label48", "Label50", "", "Label46"},
                        {"Label58", "Label60", "", "Label56"},
                        {"Label68", "Label70", "", "Label66"},
                        {"Label78", "Label80", "", "Label76"},
                        {"Label30", "Label32", "", "Label16"},
                        {"Label90", "Label92", "", "Label88"}}};
  // Fills the third place left empty in each row above, the Cinque column; these label names
  // follow no common pattern and come from the caller.
  for (std::size_t row = 0; row < 7; ++row) f.totalLabelNames[row][2] = cinqueLabelNames[row];
  f.backtestButton = "Controlla l'Andamento di Tutti i Metodi " + words;
  f.numbersFooter = "I Numeri dei 7 Metodi " + words + " di Zandoria - ";
  f.backtestHeading = Blanks(18) + "I 7 Metodi " + words + ": ";
  f.backtestFooter = "I 7 Metodi " + words + " di Zandoria - ";
  f.memoSource = "I Metodi " + words + ": ";
  f.help =
      "Clicca i pulsanti dei metodi per ottenere i numeri per la prossima estrazione. Nota Bene: i numeri verranno "
      "calcolati in base all'estrazione visualizzata al momento del click. Per testare i vari metodi potrai calcolare "
      "i numeri su estrazioni passate e poi vedere i risultati ottenuti semplicemente spostandoti tra le varie "
      "estrazioni successive (verranno colorati i numeri usciti). Tramite il pulsante in basso potrai controllare "
      "l'andamento di tutti i metodi proposti in un arco di tempo da te specificato supponendo di giocare solo la "
      "prima estrazione successiva al pronostico. Ti verranno quindi presentati tutti i dati relativi ai metodi e "
      "avrai la possibilità di stampare i risultati. Una volta calcolati i numeri potrai ";
  return f;
}

// Takes the draw shown at the moment of the click as the input of the method and replaces the ten
// numbers. Colours left by an earlier check are reset, since they belong to the old numbers.
void FixedMethodsWindow::MethodClick(int method) {
  NumbersComputed = 1;
  // Remembered so that AfterStep can tell the draw the numbers came from apart from the draws to
  // check them against.
  ComputedAtDraw = Wrap16(ui::StrToInt(tot->Caption));
  for (ui::BitBtn* b : {BitBtn13, BitBtn14, BitBtn15}) b->Enabled = true;
  for (ui::Label* label : best) label->Font.Color = ui::clBlue;
  ResetHitColours();
  Label3->Caption = family_.methodNames[static_cast<std::size_t>(method)];
  // Set again after the caption changes so that the navy bar keeps the full width it was built
  // with; Label11 is treated the same way.
  Label3->Width = 319;
  SpeedButton2->Hint = "Stampa i Numeri del " + Label3->Caption;
  Label11->Caption = "Calcolato alla estrazione numero " + ui::IntToStr(ComputedAtDraw);
  Label11->Width = 319;

  SevenNumbers draw{};
  const auto boxes = ViewerNumbers();
  // All seven boxes go into the calculation, the Jolly included, whereas CheckHits reads only the
  // first six.
  for (std::size_t i = 0; i < 7; ++i) draw[i] = ui::StrToInt(boxes[i]->Text());
  const std::array<int, 10> numbers = family_.compute(method, draw);
  for (std::size_t k = 0; k < 10; ++k) best[k]->Caption = ui::IntToStr(numbers[k]);
}

void FixedMethodsWindow::FormShow() {
  ShowNextDraw();
  Label3->Width = 319;
  Label11->Width = 319;
}

// 1LL makes the addition in long long, so adding one cannot overflow an int.
void FixedMethodsWindow::ShowNextDraw() { Label2->Caption = ui::IntToStr(ui::StrToInt(tot->Caption) + 1LL); }

void FixedMethodsWindow::AfterStep() {
  ShowNextDraw();
  for (ui::Label* label : best) label->Font.Color = ui::clBlue;
  ResetHitColours();
  // The draw that produced the numbers is not a test of them. With numbers computed at draw 500,
  // stepping to 501 runs the check, while coming back to 500 only restores the neutral colours.
  if (ui::StrToInt(tot->Caption) != ComputedAtDraw) CheckHits();
}

void FixedMethodsWindow::ResetHitColours() {
  for (ui::Edit* box : ViewerNumbers()) box->Color = ui::clWindow;
}

// Compares the ten captions with the six main numbers of the shown draw. It resets the colours
// itself, so it does not depend on the caller having done so.
void FixedMethodsWindow::CheckHits() {
  for (ui::Label* label : best) label->Font.Color = ui::clBlue;
  ResetHitColours();
  std::array<int, 10> proposal{};
  for (std::size_t k = 0; k < 10; ++k) proposal[k] = ui::StrToInt(best[k]->Caption);
  // The Jolly takes no part in these windows' check.
  SevenNumbers draw{};
  const auto boxes = ViewerNumbers();
  // Stops before the seventh box; that place in draw stays 0 from the initialisation.
  for (std::size_t i = 0; i < 6; ++i) draw[i] = ui::StrToInt(boxes[i]->Text());
  const HitCheck check = CheckProposal(proposal, draw, false);
  // Colours appear from three hits upwards. With two hits the labels and boxes stay neutral, but
  // the totals below are still written.
  if (check.hits >= 3) {
    for (std::size_t k = 0; k < 10; ++k) {
      if (check.hit[k]) best[k]->Font.Color = ui::clRed;
    }
    for (std::size_t i = 0; i < 6; ++i) {
      for (ui::Label* label : best) {
        // The comparison is between texts, so a box turns yellow only when it writes the number
        // exactly as the caption does.
        if (boxes[i]->Text() == label->Caption) boxes[i]->Color = ui::clYellow;
      }
    }
  }
  // Written on each check, whatever the number of hits, so totals of the previously checked draw
  // are replaced. The label named totaleambi shows the sei.
  totaleambi->Caption = ui::IntToStr(check.classes.sei);
  totaleterni->Caption = ui::IntToStr(check.classes.terni);
  totalequaterne->Caption = ui::IntToStr(check.classes.quaterne);
  totalecinquine->Caption = ui::IntToStr(check.classes.cinquine);
}

// Runs the seven methods over the chosen range, copies their delays and totals into the table and
// then makes the print available.
void FixedMethodsWindow::BitBtn12Click() {
  const std::vector<ProposalMethod> methods = family_.backtestMethods();
  const auto run = RunWindowBacktest(
      app_, {ComboBox2, ComboBox3, ProgressBar1, Animate1, true, methods, false, family_.refusesTestlessRange});
  // Without a result the handler stops here, so the table, BacktestTrends and the print button
  // keep their earlier state.
  if (!run) return;
  BacktestTrends = run->result.trends;
  // The callback presses the last method button, which leads to MethodClick(6) and so replaces the
  // ten numbers and the stored draw.
  EndBacktestOnLastDraw(app_, *this, run->range, [this] { MethodButtons().back()->Click(); });
  // Bounded by the seven rows of labels and by the trends returned; a row without a trend keeps
  // its captions.
  for (std::size_t k = 0; k < 7 && k < BacktestTrends.size(); ++k) {
    const MethodTrend& t = BacktestTrends[k];
    rit[k]->Caption = ui::IntToStr(t.delay);
    amb[k]->Caption = ui::IntToStr(t.totals.sei);
    ter[k]->Caption = ui::IntToStr(t.totals.terni);
    qua[k]->Caption = ui::IntToStr(t.totals.quaterne);
    cin[k]->Caption = ui::IntToStr(t.totals.cinquine);
  }
  SpeedButton3->Visible = true;
  // This caption also becomes part of the heading in BacktestReport, so the printed range is the
  // one written here.
  Label14->Caption =
      "Andamento dei Metodi dall'Estrazione N. " + ComboBox2->Text() + " all'Estrazione N. " + ComboBox3->Text();
  // SpeedButton3Click tests this flag before printing, so a finished back-test has to set it as
  // well.
  NumbersComputed = 1;
}

std::vector<std::string> FixedMethodsWindow::NumbersReport() const {
  std::string numbers;
  // The blank goes in front of each number but the first, which is recognised by the text still
  // being empty.
  for (const ui::Label* label : best) numbers += (numbers.empty() ? "" : " ") + label->Caption;
  return {report::Ruler(report::kRulerWide),
          Blanks(14) + Label3->Caption + Blanks(3) + Label11->Caption,
          report::Ruler(report::kRulerWide),
          "",
          numbers,
          "",
          "",
          "",
          "",
          report::Footer(app_, family_.numbersFooter)};
}

// Built from the labels rather than from BacktestTrends, so the paper shows the same captions and
// values as the window.
std::vector<std::string> FixedMethodsWindow::BacktestReport() const {
  std::vector<std::string> lines = {report::Ruler(report::kRulerWide), family_.backtestHeading + Label14->Caption,
                                    report::Ruler(report::kRulerWide), ""};
  for (std::size_t k = 0; k < 7; ++k) {
    // Must stay in the column order of totalCaption, or the values would be printed behind the
    // wrong captions.
    const ui::Label* values[] = {ter[k], qua[k], cin[k], amb[k]};
    std::string row = rowCaption[k]->Caption + " " + rit[k]->Caption;
    for (std::size_t j = 0; j < 4; ++j) row += Blanks(4) + totalCaption[k][j]->Caption + " " + values[j]->Caption;
    lines.push_back(row);
    lines.emplace_back();
  }
  lines.insert(lines.end(), 2, "");
  lines.push_back(report::Footer(app_, family_.backtestFooter));
  return lines;
}

void FixedMethodsWindow::SpeedButton2Click() {
  if (NumbersComputed != 1) {
    ShowMessage(app_,
                "Attenzione: Per stampare devi prima calcolare dei numeri tramite uno dei metodi a disposizione.");
    return;
  }
  report::Print(app_, NumbersReport());
}

void FixedMethodsWindow::SpeedButton3Click() {
  if (NumbersComputed != 1) {
    ShowMessage(app_,
                "Attenzione: Per stampare devi prima calcolare l'andamento dei metodi tramite l'apposito pulsante.");
    return;
  }
  report::Print(app_, BacktestReport());
}

void FixedMethodsWindow::BitBtn7Click() { ShowMessage(app_, family_.help); }

// Turns the neutral \"0\" into an empty text but keeps its place, so the result has ten entries in
// label order.
std::vector<std::string> FixedMethodsWindow::BestTexts() const {
  std::vector<std::string> texts;
  for (const ui::Label* label : best) texts.push_back(label->Caption == "0" ? std::string() : label->Caption);
  return texts;
}

// The draw number is passed as a function and is read when the export asks for it. The returned
// result matters to BitBtn14Click, which hands this method on as a step of its own export.
bool FixedMethodsWindow::ExportToBuilder() {
  return ExportToReducedSystem(app_, {BestTexts(), family_.title, "Numeri Importati da '" + family_.title + "'",
                                      [this] { return ui::IntToStr(ComputedAtDraw); }});
}

void FixedMethodsWindow::BitBtn13Click() { ExportToBuilder(); }

void FixedMethodsWindow::BitBtn14Click() {
  // The sestine export receives the builder export as a callable and decides itself when to run
  // it.
  ExportToSestine(
      app_, [this] { return ExportToBuilder(); }, family_.title, [this] { return ui::IntToStr(ComputedAtDraw); });
}

void FixedMethodsWindow::BitBtn15Click() {
  std::vector<int> numbers;
  // The neutral caption is passed on as 0, so the list keeps ten places; MemoNumberTexts then
  // turns the numbers into the texts to export.
  for (const ui::Label* label : best) numbers.push_back(label->Caption == "0" ? 0 : ui::StrToInt(label->Caption));
  // The source joins the family's text with the name of the method last clicked, which Label3
  // holds.
  ExportToMemorandum(app_, MemoNumberTexts(numbers), family_.memoSource + Label3->Caption);
}
