// The crossword window's grid: sizes, number pad and row selection, "Pulisci Tutto", the random grid
// and "Calcola".
#include "app/app.h"
#include "systems/crossword_window.h"
#include "windowkit/message_box.h"

using crossword::CellIndex;
using crossword::IsOuterCell;
using crossword::kSide;

namespace {

// Keeps a kSide by kSide block of cells in step with the chosen size, fills it from the number pad
// or at random, and develops it into lines. The two size boxes are held equal, and the size they
// give goes into shape_, which tells the pad code which cells are inside. A pad click works on the
// ticked row and uses the button's colour as its state: white is free, lime is in the row. Calcola
// works on a copy of the texts and writes to the controls only after its checks have passed.
constexpr const char* kNewCaption = "Cruciverba Zandoria - Sistema Visualizzato: Nuovo Cruciverba";

// Disabled, silver and empty: a cell outside the grid after a size change.
void PutOutside(ui::Edit* cell) {
  cell->Enabled = false;
  cell->Color = ui::clSilver;
  cell->SetText("");
}

// The text is left alone, so a number already in the cell survives a size change that keeps the
// cell inside.
void PutInside(ui::Edit* cell) {
  cell->Enabled = true;
  cell->Color = ui::clWindow;
}

}  // namespace

// Returns a reference into the application's document state, so BitBtn2Click can set the flag by
// assigning to the call.
bool& TForm55::CrosswordDeveloped() { return app_.state.documents.Developed(DocumentKind::Crossword); }

// Opens or closes whole rows from 7 on and records the size in shape_. At 7, row 7 is opened
// across its full width, cell (7,8) included; ApplyColumnCount closes that corner afterwards. An
// unknown size text changes nothing.
void TForm55::ApplyRowCount() {
  const std::optional<int> size = crossword::GridSizeOf(ComboBox2->Text());
  if (!size) return;
  RowBox(7)->Enabled = *size >= 7;
  RowBox(8)->Enabled = *size == 8;
  for (int r = 7; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      if (r <= *size) {
        PutInside(Cell(r, c));
      } else {
        PutOutside(Cell(r, c));
      }
    }
  }
  shape_ = *size;
}

// Runs right after ApplyRowCount: the corner cells end as the column count leaves them.
void TForm55::ApplyColumnCount() {
  const std::optional<int> size = crossword::GridSizeOf(ComboBox1->Text());
  if (!size) return;
  for (int c = 7; c <= kSide; ++c) {
    for (int r = 1; r <= kSide; ++r) {
      // Only cells inside both limits are opened. At 7, cell (8,7) passes the column test but
      // fails the row test, so it stays as ApplyRowCount closed it.
      if (c > *size) {
        PutOutside(Cell(r, c));
      } else if (r <= *size) {
        PutInside(Cell(r, c));
      }
    }
  }
}

// Sets the same enabled state and colours as a size change but never touches the texts, so it can
// run after a document's cells have been written.
void TForm55::ApplyShape(int size) {
  RowBox(7)->Enabled = size >= 7;
  RowBox(8)->Enabled = size == 8;
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      if (!IsOuterCell(r, c)) continue;
      const bool inside = crossword::IsInside(r, c, size);
      Cell(r, c)->Enabled = inside;
      Cell(r, c)->Color = inside ? ui::clWindow : ui::clSilver;
    }
  }
  shape_ = size;
}

void TForm55::SizeChanged() {
  ApplyRowCount();
  ApplyColumnCount();
  // A placeholder "0" left by a development leaves the cells the grid now takes in.
  const std::optional<int> size = crossword::GridSizeOf(ComboBox2->Text());
  // At 6 the two passes above have already emptied rows and columns 7 and 8, so no placeholder can
  // remain. At 7 or 8 a leftover "0" must go, because AddToRow fills only cells whose text is
  // empty.
  if (!size || *size == 6) return;
  for (int r = 1; r <= *size; ++r) {
    for (int c = 1; c <= *size; ++c) {
      if (IsOuterCell(r, c) && Cell(r, c)->Text() == "0") Cell(r, c)->SetText("");
    }
  }
}

void TForm55::ComboBox1Change() {
  // The other box is matched first, since ApplyRowCount reads ComboBox2 and ApplyColumnCount reads
  // ComboBox1; both must see the same size.
  ComboBox2->SetText(ComboBox1->Text());
  SizeChanged();
}

void TForm55::ComboBox2Change() {
  ComboBox1->SetText(ComboBox2->Text());
  SizeChanged();
}

void TForm55::ResetPadButtons() {
  // Zero stands for no number chosen; the mark functions and AddToRow on later rows ignore it.
  PadNumber = 0;
  for (int k = 1; k <= 90; ++k) PadButton(k)->Font.Color = ui::clWhite;
}

void TForm55::FindSelectedRow() {
  for (int r = 1; r <= kSide; ++r) {
    if (RowBox(r)->Checked()) return;
  }
  RowBox(1)->SetChecked(true);
}

void TForm55::MarkPadNumber() {
  if (PadNumber >= 1 && PadNumber <= 90) PadButton(PadNumber)->Font.Color = ui::clLime;
}

void TForm55::UnmarkPadNumber() {
  if (PadNumber >= 1 && PadNumber <= 90) PadButton(PadNumber)->Font.Color = ui::clWhite;
}

// Which cells lie inside the grid, and whether a row has a successor, follow the grid's size: a
// placeholder "0" or a colour never decides it.
void TForm55::AddToRow(int row) {
  // Row 1 is exempt from both tests: PadAddSkip is raised by a full row for its successor, which
  // is row 2 at the earliest.
  if (row >= 2) {
    if (PadAddSkip == 1) {
      PadAddSkip = 0;
      return;
    }
    if (PadNumber == 0) return;
  }
  for (int c = 1; c <= kSide; ++c) {
    ui::Edit* cell = Cell(row, c);
    // The first empty cell from the left takes the number, so a gap left by RemoveFromRow is
    // refilled before later cells.
    if (cell->Text().empty() && crossword::IsInside(row, c, shape_)) {
      cell->SetText(std::to_string(PadNumber));
      return;
    }
  }
  const std::string g = ComboBox2->Text();
  const std::string r = std::to_string(row);
  // A full row hands over to the next one if the grid has it: at size 7, row 3 moves on to row 4,
  // while row 7 only reports that it is full.
  if (row < kSide && row + 1 <= shape_) {
    ShowMessage(app_, g + " Numeri già inseriti in colonna " + r + ", la colonna " + std::to_string(row + 1) +
                          " verrà selezionata.");
    UnmarkPadNumber();
    // PadClick's loop goes on to the row ticked here during the same click. The flag makes that
    // visit return at once, so the number that found no room is not dropped into the next row.
    PadAddSkip = 1;
    RowBox(row + 1)->SetChecked(true);
    return;
  }
  if (row < kSide) {
    ShowMessage(app_, g + " Numeri già inseriti in colonna " + r + ".");
  } else if (shape_ == kSide) {
    // Row 8 can still be ticked after the grid has shrunk; then no message appears and the button
    // just goes back to white.
    ShowMessage(app_, "8 Numeri già inseriti in colonna 8");
  }
  UnmarkPadNumber();
}

void TForm55::RemoveFromRow(int row) {
  const std::string plain = std::to_string(PadNumber);
  for (int c = 1; c <= kSide; ++c) {
    if (Cell(row, c)->Text() == plain) {
      Cell(row, c)->SetText("");
      return;
    }
  }
  // A development rewrites cells in two-digit form, so 5 may stand as "5" or "05". From 10 on both
  // forms are the same and the first search was enough.
  if (PadNumber < 1 || PadNumber > 9) return;
  for (int c = 1; c <= kSide; ++c) {
    if (Cell(row, c)->Text() == "0" + plain) {
      Cell(row, c)->SetText("");
      return;
    }
  }
}

void TForm55::PadClick(int k) {
  FindSelectedRow();
  ui::SpeedButton* button = PadButton(k);
  // Read before the colour is flipped: it decides whether this click adds or removes. The flip
  // comes before AddToRow, which turns the button white again if the row is full.
  const bool free = button->Font.Color == ui::clWhite;
  PadNumber = k;
  button->Font.Color = free ? ui::clLime : ui::clWhite;
  for (int r = 1; r <= kSide; ++r) {
    if (!RowBox(r)->Checked()) continue;
    if (free) {
      AddToRow(r);
    } else {
      RemoveFromRow(r);
    }
  }
}

// Keeps one row ticked at a time and rebuilds the pad from the clicked row's cells, also when the
// row is being unticked.
void TForm55::RowBoxClick(int row) {
  PadNumber = 0;
  if (RowBox(row)->Checked()) {
    for (int r = 1; r <= kSide; ++r) {
      if (r != row) RowBox(r)->SetChecked(false);
    }
    RowLabel(row)->Font.Color = ui::clRed;
  } else {
    RowLabel(row)->Font.Color = ui::clBlue;
  }
  ResetPadButtons();
  for (int c = 1; c <= kSide; ++c) {
    const std::string& text = Cell(row, c)->Text();
    if (text.empty()) continue;
    // A row holding "05", "12" and "0" lights 5 and 12; the placeholder gives 0, which
    // MarkPadNumber's range test passes over. PadNumber ends as the last non-empty cell's value.
    PadNumber = ui::StrToInt(text);
    MarkPadNumber();
  }
}

void TForm55::BitBtn4Click() {
  ComboBox1->SetText("8");
  ComboBox2->SetText("8");
  Memo1->ClearQuietly();
  GridDuplicatesFlag = 'B';
  LineDuplicatesFlag = 'B';
  for (ui::Edit* cell : cells_) cell->Color = ui::clWindow;
  for (int r = 1; r <= kSide; ++r) RowBox(r)->SetChecked(false);
  // Follows the unticking because a RowBoxClick would light buttons from cells that still hold
  // their numbers at this point.
  ResetPadButtons();
  for (ui::Edit* cell : cells_) cell->SetText("");
  // Reopens outer cells closed by a smaller size and brings shape_ back in line with the "8" put
  // in both boxes.
  ApplyShape(kSide);
  for (ui::Label* total : {spesa, colonne, numeri, spesai, riduzione, Label5, Label58, schede}) total->Caption = "0";
  Label46->Caption = "Sistema: Nuovo Cruciverba";
  Caption = kNewCaption;
}

void TForm55::BitBtn1Click() {
  Memo1->ClearQuietly();
  GridDuplicatesFlag = 'B';
  LineDuplicatesFlag = 'B';
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      ui::Edit* cell = Cell(r, c);
      // Wipes the red and yellow of an earlier development. Core cells go to the window colour; an
      // outer cell follows its enabled state.
      cell->Color = !IsOuterCell(r, c) || cell->Enabled ? ui::clWindow : ui::clSilver;
    }
  }
  for (int r = 1; r <= kSide; ++r) RowBox(r)->SetChecked(false);
  ResetPadButtons();
  for (ui::Edit* cell : cells_) cell->SetText("");
  ui::Clock& clock = app_.ctx.services.clock;
  clock.Randomize();
  // A full set of kCells numbers is drawn whatever the size; at 7 only the 49 inside the grid are
  // written.
  const std::array<int, crossword::kCells> numbers =
      crossword::RandomGrid([&clock](int range) { return clock.Random(range); });
  // A size text the grid has no shape for writes the core alone.
  const int size = crossword::GridSizeOf(ComboBox2->Text()).value_or(crossword::kCoreSide);
  for (int r = 1; r <= size; ++r) {
    for (int c = 1; c <= size; ++c) {
      Cell(r, c)->SetText(std::to_string(numbers[static_cast<std::size_t>(CellIndex(r, c))]));
    }
  }
}

// Writes each total twice, to the top line and to the black panel, so the pairs must change
// together. The cost shown is the number of sestine, one unit each.
void TForm55::ShowTotals(const crossword::SizeTotals& totals) {
  Label58->Caption = std::to_string(totals.lines);
  DevelopedSestine = totals.sestine;
  DevelopedCells = totals.cells;
  colonne->Caption = std::to_string(DevelopedSestine);
  numeri->Caption = std::to_string(DevelopedCells);
  riduzione->Caption = std::to_string(DevelopedSestine);
  Label5->Caption = std::to_string(DevelopedCells);
  spesai->Caption = std::to_string(DevelopedSestine);
  spesa->Caption = spesai->Caption;
  schede->Caption = Label58->Caption;
}

void TForm55::BitBtn2Click() {
  // The grid is developed at the size it is laid out for; a size text the grid has no shape for
  // develops nothing.
  const std::optional<int> size = crossword::GridSizeOf(ComboBox1->Text());
  if (!size || ComboBox2->Text() != ComboBox1->Text()) {
    ShowMessage(app_, "Attenzione: il cruciverba si sviluppa solo con 6, 7 o 8 colonne orizzontali e verticali.");
    return;
  }
  // The totals change only with a development, so they always describe the lines in the list.
  const crossword::SizeTotals totals = crossword::TotalsFor(*size);
  crossword::Cells texts = CellTexts();
  // Counted on the texts as they stand, before empty outer cells are given their placeholder
  // below.
  FilledCellCount = crossword::CountFilledCells(texts);
  if (FilledCellCount < totals.cells) {
    ShowMessage(app_, "Numeri insufficienti per elaborare il sistema di " + ComboBox2->Text() +
                          " colonne orizzontali x " + ComboBox1->Text() +
                          " colonne verticali, completare le colonne mancanti prima di proseguire.");
    return;
  }
  for (std::string& text : texts) text = crossword::TwoDigitCell(text);
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      std::string& text = texts[static_cast<std::size_t>(CellIndex(r, c))];
      // PrepareExport relies on this: "0" in cell (1,7) tells it the list was developed at size 6.
      // Empty core cells get no placeholder.
      if (IsOuterCell(r, c) && text.empty()) text = "0";
    }
  }
  // Read before anything changes: a cell that holds no number leaves the window as it was.
  const crossword::RepeatMarks marks = crossword::FindGridDuplicates(texts, *size);
  const std::vector<std::string> lines = crossword::DevelopLines(texts, *size);

  ShowTotals(totals);
  Memo1->ClearQuietly();
  // 'A' means repeated numbers were found, 'B' that none were.
  GridDuplicatesFlag = marks.any ? 'A' : 'B';
  LineDuplicatesFlag = 'B';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    cells_[i]->SetText(texts[i]);
    switch (marks.marks[i]) {
      case crossword::Mark::Red:
        cells_[i]->Color = ui::clRed;
        break;
      case crossword::Mark::Yellow:
        cells_[i]->Color = ui::clYellow;
        break;
      case crossword::Mark::None:
        cells_[i]->Color = ui::clWindow;
        break;
    }
  }
  Memo1->Lines.Assign(lines);
  // Only a warning: the lines are already in the list and the crossword still counts as developed.
  if (GridDuplicatesFlag == 'A') {
    ShowMessage(app_,
                "Attenzione ci sono due o più numeri uguali in una o più colonne del sistema, modifica i numeri "
                "doppi. Le colonne in cui compaiono numeri doppi sono state evidenziate in rosso e i doppioni in "
                "giallo.");
  }
  CrosswordDeveloped() = true;
}
