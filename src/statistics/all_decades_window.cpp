// The all-decades results window.
#include "statistics/all_decades_window.h"

#include "app/app.h"
#include "memorandum/memorandum_export.h"
#include "statistics/decade_analysis_window.h"

// Sets up the shared results window with the labels and texts for decades, and adds the export of
// the chosen decade to the memorandum.
TForm18::TForm18(App& app)
    : SetResultsWindow(app, "TForm18", "Form18",
                       {9, "Label43", "Label23", "Label19", "Label20", "di Tutte le Decine", "Decina ",
                        "Esporta i Numeri della Decina ", " in tutte le decine ordinate per ",
                        " in tutte le decine ordinate per "}) {
  Caption = "Ritardi e Frequenze di Tutte le Decine";
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
}

// The decade is named by characters 31 to 35 of the builder button's caption.
void TForm18::BitBtn2Click() {
  // The export text given to the base class has 30 characters with its final blank, so a name
  // placed after it starts at 31; rewording it moves that position.
  ExportNumberSetToMemorandum(app_, *Edit1, BitBtn13->Caption, 31, 5, MemoSetKind::Decade, "Analisi Decine ");
}

SetAnalysisWindow& TForm18::Source() { return *app_.Form5; }
