// The even/odd summary window.
#include "statistics/even_odd_summary_window.h"

#include <utility>

#include "app/app.h"
#include "statistics/even_odd_window.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"
#include "windowkit/report.h"

namespace {

// One label and value of a row, in the order the key lays them out.
struct RowPiece {
  // Each label carries its own separator and blanks, so the pieces of a row can be written one
  // after another with nothing between them. It points at a string literal and needs no owner.
  const char* label;
  int value;
};

// Puts the value that was ranked on first; the others follow in the fixed order delay, hits,
// frequency, next expected. A new key needs a case here as well as in TitlePrefix and
// SortPatternSummary.
std::vector<RowPiece> RowPieces(const PatternSummaryRow& r, SummaryKey key) {
  switch (key) {
    case SummaryKey::Ritardo:
      return {{" - Ritardo: ", r.delay},
              {" - Sortite: ", r.hits},
              {" - Frequenza: ", r.frequency},
              {" - Prossima Sortita in: ", r.nextExpected}};
    case SummaryKey::Sortite:
      return {{" - Sortite: ", r.hits},
              {" - Ritardo: ", r.delay},
              {" - Frequenza: ", r.frequency},
              {" - Prossima Sortita in: ", r.nextExpected}};
    case SummaryKey::Frequenza:
      return {{" - Frequenza: ", r.frequency},
              {" - Ritardo: ", r.delay},
              {" - Sortite: ", r.hits},
              {" - Prossima Sortita in: ", r.nextExpected}};
    case SummaryKey::SortitaPrevista:
      // With this value in front, its unit has to be part of the label that follows it.
      return {{" - Prossima Sortita in: ", r.nextExpected},
              {" Estrazioni - Ritardo: ", r.delay},
              {" - Sortite: ", r.hits},
              {" - Frequenza: ", r.frequency}};
  }
  // Reached only by a value outside the enumerators; the row then shows just its position and
  // name.
  return {};
}

// The key's text is appended directly to this prefix, so the closing blank is needed. The leading
// blanks are the title's only indentation and differ with the key.
const char* TitlePrefix(SummaryKey key) {
  switch (key) {
    case SummaryKey::Ritardo:
    case SummaryKey::Sortite:
      return "      Statistiche Finali ordinate per: ";
    case SummaryKey::Frequenza:
      return "    Statistiche Finali ordinate per: ";
    case SummaryKey::SortitaPrevista:
      return " Statistiche Finali ordinate x: ";
  }
  return "";
}

}  // namespace

TForm15b::TForm15b(App& app) : ui::Form(app.ctx, "TForm15b", "Form15b"), app_(app) {
  Caption = "TForm15b";
  SetBounds(0, 0, 660, 440);
  Position = ui::Position::ScreenCenter;

  Memo1 = Make<ui::RichEdit>(this, "Memo1", 1, 0, 648, 321);
  Memo1->ScrollBars = true;
  Panel6 = Make<ui::Panel>(this, "Panel6", 145, 332, 336, 65);
  Panel6->Color = ui::clGreen;
  Panel6->BevelInner = ui::Bevel::Lowered;
  // The heading is drawn twice for a shadow effect: blue on maroon here, then a transparent white
  // copy one pixel to the right and one up. Both must keep the same caption.
  Label35 = Make<ui::Label>(Panel6, "Label35", 13, 25, 0, 16);
  Label35->Font = {"System", 12, ui::clBlue, ui::fsBold};
  Label35->Color = ui::clMaroon;
  Label35->ParentColor = false;
  Label69 = Make<ui::Label>(Panel6, "Label69", 14, 24, 0, 16);
  Label69->Font = {"System", 12, ui::clWhite, ui::fsBold};
  Label69->Transparent = true;
  for (ui::Label* l : {Label35, Label69}) l->Caption = "ORDINA I RISULTATI PER  ";
  ComboBox10 = Make<ui::ComboBox>(Panel6, "ComboBox10", 199, 22, 114, 21);
  // These texts are parsed, not just displayed: each must match ParseSummaryKey exactly, and the
  // same list stands in TForm15.
  ComboBox10->Items.Assign({"Ritardo", "Sortite", "Frequenza", "Sortita Prevista"});
  ComboBox10->SetText("Ritardo");
  // Nothing in this class moves this bar; TForm15::BitBtn6Click drives it together with its own.
  ProgressBar1 = Make<ui::ProgressBar>(Panel6, "ProgressBar1", 14, 52, 308, 8);
  BitBtn6 = kit::MakeBitBtn(*this, this, "BitBtn6", 508, 335, 118, 27, "Stampa", ui::glyph::kPrint);
  BitBtn1 = Make<ui::BitBtn>(this, "BitBtn1", 508, 367, 118, 27);
  BitBtn1->Kind = ui::BitBtnKind::Abort;
  BitBtn1->Caption = "Chiudi";

  // The handlers are attached last, so setting the initial "Ritardo" above cannot start a ranking
  // while the window is still being built.
  ComboBox10->OnChange = [this] { ComboBox10Change(); };
  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

// Expects rows already sorted by `key`, which here only chooses the layout and the title prefix. A
// row reads, for example, "1   Solo Pari - Ritardo: 40 - Sortite: 2 - Frequenza: 50 - Prossima
// Sortita in: 10 Estrazioni".
void TForm15b::ShowSummary(const std::vector<PatternSummaryRow>& rows, SummaryKey key, const std::string& keyText,
                           int from, int to) {
  const ui::Font title{"Arial Rounded MT Bold", 20, ui::clGreen, ui::fsBold};
  auto font = [](ui::Color color, bool bold) { return ui::Font{"MS Sans Serif", 10, color, bold ? ui::fsBold : 0u}; };
  Memo1->Lines.Clear();
  Memo1->AppendRun("\n\n\n", Memo1->Font);
  Memo1->AppendRun(TitlePrefix(key) + keyText, title);
  Memo1->AppendRun("\n\n", title);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Memo1->AppendRun("     " + ui::IntToStr(static_cast<long long>(i) + 1), font(ui::clBlack, true));
    Memo1->AppendRun("   ", font(ui::clBlack, false));
    Memo1->AppendRun(rows[i].name, font(ui::clBlue, true));
    for (const RowPiece& piece : RowPieces(rows[i], key)) {
      Memo1->AppendRun(piece.label, font(ui::clBlack, false));
      Memo1->AppendRun(ui::IntToStr(piece.value), font(ui::clRed, true));
    }
    // In this layout the next expected hit comes last, so its unit is added after the loop over
    // the pieces.
    if (key == SummaryKey::Ritardo) Memo1->AppendRun(" Estrazioni", font(ui::clBlack, false));
    Memo1->AppendRun("\n", font(ui::clBlack, false));
  }
  rangeFrom_ = ui::IntToStr(from);
  rangeTo_ = ui::IntToStr(to);
  Show();
}

// Does not re-sort the rows on show: it hands the key to the search window and runs the whole
// ranking there, which comes back through ShowSummary. The range is read again from that window's
// boxes, so a range changed meanwhile takes effect.
void TForm15b::ComboBox10Change() {
  const std::string keyText = ComboBox10->Text();
  if (!ParseSummaryKey(keyText)) return;
  // The key has to be in place before the click, because the search window's handler reads it from
  // this box.
  app_.Form15->ComboBox10->SetText(keyText);
  app_.Form15->BitBtn6Click();
}

// The range line names the range the ranking was computed over, not what the search window's
// boxes may have been changed to since.
void TForm15b::BitBtn6Click() {
  TForm15& search = *app_.Form15;
  // An empty string means that ShowSummary has not run yet; only then do the search window's boxes
  // supply the range.
  const std::string from = rangeFrom_.empty() ? search.ComboBox1->Text() : rangeFrom_;
  const std::string to = rangeTo_.empty() ? search.ComboBox4->Text() : rangeTo_;
  const std::string ruler = report::Ruler(report::kRulerWide);
  std::vector<std::string> lines = {ruler, std::string(28, ' ') + search.Caption,
                                    ruler, "Dall'Estrazione Numero: " + from + " All'Estrazione Numero: " + to,
                                    "",    ""};
  // The ranking is printed from the memo's text, so the paper follows the layout built in
  // ShowSummary.
  for (const std::string& line : Memo1->Lines.Lines()) lines.push_back(line);
  lines.insert(lines.end(), 3, "");
  lines.push_back(report::Footer(app_, "Zandoria: Ritardi e Frequenze su Pari e Dispari - "));
  report::Print(app_, lines);
}

void TForm15b::BitBtn1Click() { Close(); }
