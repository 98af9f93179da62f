// The memorandum's grid dialog.
#include "memorandum/crossword_export_dialog.h"

#include <algorithm>

#include "app/app.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "systems/crossword_window.h"
#include "windowkit/layout.h"
#include "windowkit/message_box.h"
#include "windowkit/window_parts.h"

namespace {

// At most this many selected numbers reach the grid.
constexpr int kGridNumbers = 21;

// The selected numbers the grid of `columns` columns takes: the non-empty cells among the first
// kGridNumbers of the selection, as many as the block has cells.
int NumbersThatFit(const MemoSelectionList& selection, int columns) {
  int fit = 0;
  for (int k = 1; k <= kGridNumbers; ++k) fit += selection.Cell(k) == 0 ? 0 : 1;
  return std::min(fit, columns * columns);
}

// The warning shown before the grid is filled when only `fit` of the `selected` numbers find a
// cell; empty when all of them do.
std::string LeftOutMessage(int selected, int fit) {
  const int left = selected - fit;
  if (left <= 0) return {};
  return "Attenzione: solo " + std::to_string(fit) + " dei " + std::to_string(selected) +
         " numeri selezionati entrano nella griglia scelta; " + std::to_string(left) +
         (left == 1 ? " numero non verrà esportato." : " numeri non verranno esportati.");
}

}  // namespace

int CrosswordSizeForColumns(int columns) { return columns + 2; }

TForm56::TForm56(App& app) : ui::Form(app.ctx, "TForm56", "Form56"), app_(app) {
  Caption = "Brivento - MemoranduM";
  SetBounds(0, 0, 300, 200);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Dialog;
  MinimizeBox = false;
  MaximizeBox = false;
  Image1 = Make<ui::Image>(this, "Image1", 0, 0, 300, 200);
  Image1->Picture = "memorandum_backdrop";
  Image1->Stretch = true;
  Panel1 = Make<ui::Panel>(this, "Panel1", 20, 16, 252, 124);
  Panel1->Color = ui::clOlive;
  Panel1->BevelInner = ui::Bevel::Lowered;
  MakeShadowedCaption(*this, Panel1, "Label1", "Label2", "Scegli il Numero di Colonne", 6, 6, 240, 10, ui::clRed);
  const std::vector<std::string> columns = {"4", "5", "6"};
  MakeShadowedCaption(*this, Panel1, "Label3", "Label4", "Colonne Orizzontali:", 8, 40, 150, 9, ui::clBlue);
  ComboBox2 = kit::MakeCombo(*this, Panel1, "ComboBox2", 170, 38, 56, columns, "6");
  MakeShadowedCaption(*this, Panel1, "Label5", "Label6", "Colonne Verticali:", 8, 76, 150, 9, ui::clBlue);
  ComboBox1 = kit::MakeCombo(*this, Panel1, "ComboBox1", 170, 74, 56, columns, "6");
  BitBtn1 = kit::MakeBitBtn(*this, this, "BitBtn1", 106, 148, 80, 28, "OK");
  BitBtn1->Kind = ui::BitBtnKind::Ok;
  BitBtn1->Default = true;
  ActiveControl = BitBtn1;

  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  ComboBox1->OnChange = [this] { ComboBox1Change(); };
  ComboBox2->OnChange = [this] { ComboBox2Change(); };
}

void TForm56::ComboBox1Change() { ComboBox2->SetText(ComboBox1->Text()); }

void TForm56::ComboBox2Change() { ComboBox1->SetText(ComboBox2->Text()); }

void TForm56::BitBtn1Click() {
  TForm55& crossword = *app_.Form55;
  const std::string text = ComboBox2->Text();
  const int columns = text == "6" ? 6 : text == "5" ? 5 : text == "4" ? 4 : 0;
  if (columns > 0) {
    const MemoSelectionList& selection = app_.state.memo.MemoSelection;
    const std::string leftOut = LeftOutMessage(selection.Count(), NumbersThatFit(selection, columns));
    if (!leftOut.empty()) ShowMessage(app_, leftOut);
  }
  crossword.BitBtn4->Click();
  if (columns > 0) {
    // The grid takes a size of its own, so the block's rows and the pad's full-row hand-over match
    // the cells in use.
    const int size = CrosswordSizeForColumns(columns);
    crossword.ComboBox2->SetText(std::to_string(size));
    crossword.ComboBox1->SetText(std::to_string(size));
    crossword.ApplyShape(size);
    const MemoSelectionList& selection = app_.state.memo.MemoSelection;
    int placed = 0;
    for (int k = 1; k <= kGridNumbers; ++k) {
      const int number = selection.Cell(k);
      if (number == 0 || placed >= columns * columns) continue;
      crossword.Cell(placed / columns + 1, placed % columns + 1)->SetText(std::to_string(number));
      ++placed;
    }
    const int count = app_.state.memo.MemoSelectedCount();
    const int last = std::min({count, kGridNumbers, columns * columns});
    const int row = last <= 0 ? 1 : (last + columns - 1) / columns;
    crossword.RowBox(row)->SetChecked(true);
  }
  crossword.Label50->Caption = app_.Form1->tot->Caption;
  ModalResult = ui::mrOk;
  app_.Form49->Close();
  crossword.Show();
}
