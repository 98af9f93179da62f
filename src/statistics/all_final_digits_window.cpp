// The all-final-digits results window.
#include "statistics/all_final_digits_window.h"

#include "app/app.h"
#include "memorandum/memorandum_export.h"
#include "statistics/final_digit_analysis_window.h"

// Sets up the shared results window with the labels and texts for final digits, and adds the
// export of the chosen digit to the memorandum.
TForm19::TForm19(App& app)
    : SetResultsWindow(app, "TForm19", "Form19",
                       {10, "Label66", "Label67", "Label61", "Label62", "Controlla le Schede del Tuo Sistema",
                        "Cadenza ", "Esporta i Numeri della Cadenza ", " di tutte le cadenze ordinate per ",
                        " in tutte le cadenze ordinate per "}) {
  Caption = "Ritardi e Frequenze di Tutte le Cadenze";
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
}

// The digit is character 32 of the builder button's caption.
void TForm19::BitBtn2Click() {
  // The export text given to the base class has 31 characters with its final blank, so a digit
  // placed after it is character 32; rewording it moves that position.
  ExportNumberSetToMemorandum(app_, *Edit1, BitBtn13->Caption, 32, 1, MemoSetKind::FinalDigit, "Analisi Cadenze");
}

SetAnalysisWindow& TForm19::Source() { return *app_.Form6; }
