// The crossword window "Cruciverba": a square grid of 6, 7 or 8 numbers a side filled from a number
// pad, developed into lines and sestine, saved as *.CRU, printed and handed to the checkers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "systems/crossword.h"
#include "ui/ui.h"

class App;

class TForm55 : public ui::Form {
 public:
  explicit TForm55(App& app);

  // Cell (row, column), rows and columns 1..8: a1..a8, c1..c8, ..., i1..i8.
  ui::Edit* Cell(int row, int column) const {
    return cells_[static_cast<std::size_t>(crossword::CellIndex(row, column))];
  }
  // The row box a1d..a8d of row r and its number label Label12..Label17, Label53, Label54.
  ui::CheckBox* RowBox(int row) const { return rowBoxes_[static_cast<std::size_t>(row - 1)]; }
  ui::Label* RowLabel(int row) const { return rowLabels_[static_cast<std::size_t>(row - 1)]; }
  // The pad button b1..b90 of number k.
  ui::SpeedButton* PadButton(int k) const { return pad_[static_cast<std::size_t>(k)]; }
  crossword::Cells CellTexts() const;
  // The grid in use: the size the cells were last laid out for (6, 7 or 8).
  int GridShape() const { return shape_; }

  ui::Panel *Panel1, *Panel2, *Panel3, *Panel4, *Panel5, *Panel7, *Panel8, *Panel9, *Panel10;
  ui::ComboBox* ComboBox2;  // "Colonne Orizzontali:", the rows in use
  ui::ComboBox* ComboBox1;  // "Colonne Verticali:", the columns in use
  ui::Memo* Memo1;          // the developed lines, one CrosswordLine each
  // The totals of the last development: top line and statistics panel.
  ui::Label *spesa, *schede, *colonne, *numeri;
  ui::Label *spesai, *Label58, *riduzione, *Label5;
  ui::Label* Label50;             // the draw the numbers were computed at
  ui::Label* Label46;             // "Sistema: ..."
  ui::Edit *Edit11, *Edit17;      // hidden scratch of the export to the system checker
  ui::BitBtn* BitBtn2;            // "Calcola"
  ui::BitBtn* BitBtn1;            // random grid
  ui::BitBtn* BitBtn4;            // "Pulisci Tutto"
  ui::BitBtn* BitBtn9;            // "in Controllo Vincite Sistema"
  ui::BitBtn* BitBtn11;           // "in Controllo Vincite Schede"
  ui::BitBtn* BitBtn8;            // "Apri Sistemi Salvati"
  ui::BitBtn* BitBtn6;            // "Salva il Tuo Sistema"
  ui::SpeedButton* SpeedButton3;  // "Stampa il Tuo Sistema"
  ui::BitBtn* BitBtn7;            // help
  ui::Image *Image1, *Image2, *Image3;

  ui::MainMenu* MainMenu1;
  ui::MenuItem *File1, *Salva1, *SalvaConNome1, *Apri1, *Stampa1, *GeneraNumeriRandom1, *Pulisci1, *Chiudi1;
  ui::MenuItem *Vai1, *VaiaCreailTuoSistemaRidotto1, *VaiaCruciverba1, *ApriMemoranduM1;
  ui::MenuItem *Esporta1, *EsportaSchedeinControlloVinciteSistema1, *EsportainControlloVinciteSchede1;

  // The pad's number and the one-press mark of a full row's hand-over.
  int PadNumber = 0;
  int PadAddSkip = 0;
  // The last development's size totals and the repeat flags ('A' a repeat, 'B' none).
  int FilledCellCount = 0;
  int DevelopedSestine = 0;
  int DevelopedCells = 0;
  char GridDuplicatesFlag = 0;
  char LineDuplicatesFlag = 0;
  // CrosswordDeveloped: the next "Salva il Tuo Sistema" asks for a file name while it is set.
  bool& CrosswordDeveloped();

  // The grid's routines.
  void ApplyRowCount();
  void ApplyColumnCount();
  // Lays the cells out for `size` (6, 7 or 8) without touching a text: the grid a document or the
  // memorandum's grid dialog writes.
  void ApplyShape(int size);
  void ResetPadButtons();
  void FindSelectedRow();
  void MarkPadNumber();
  void UnmarkPadNumber();
  void AddToRow(int row);
  void RemoveFromRow(int row);

  void PadClick(int k);
  void RowBoxClick(int row);
  void ComboBox1Change();
  void ComboBox2Change();
  void BitBtn2Click();
  void BitBtn1Click();
  void BitBtn4Click();
  void BitBtn9Click();
  void BitBtn11Click();
  void BitBtn6Click();
  void SalvaConNome1Click();
  void BitBtn8Click();
  void SpeedButton3Click();
  void BitBtn7Click();
  void Memo1Change();

 private:
  void BuildMenu();
  void BuildGrid();
  void BuildPad();
  void BuildPanels();
  void WireCommands();
  void RegisterDocumentOwner();
  void SetSaveControls(bool enabled);
  void SizeChanged();
  void ShowTotals(const crossword::SizeTotals& totals);
  void SaveThrough(bool askName);
  // The sestine the checkers receive: the six-number lines themselves, or every sestina of the
  // longer lines (kept in the scratch window for the system checker's paging). Empty, with the
  // message shown, when nothing was developed.
  struct Export {
    bool developed = false;
    bool expanded = false;
    std::vector<std::string> sestine;
    int computedAt = 0;  // the draw the numbers were computed at
  };
  Export PrepareExport(const char* emptyMessage);
  void GoTo(ui::Form& window);

  App& app_;
  std::array<ui::Edit*, crossword::kCells> cells_{};
  std::array<ui::CheckBox*, crossword::kSide> rowBoxes_{};
  std::array<ui::Label*, crossword::kSide> rowLabels_{};
  std::array<ui::SpeedButton*, 91> pad_{};
  int shape_ = crossword::kSide;
};
