// The final-digit analysis window.
#include "statistics/final_digit_analysis_window.h"

#include "app/app.h"
#include "memorandum/memorandum_export.h"
#include "statistics/all_final_digits_window.h"

// Adapts SetAnalysisWindow to final digits. The constructor hands the base the ten digit sets with
// their Italian texts, then adds the two export buttons' own wiring. The base reaches the rest
// through the overrides HelpText and Results.
TForm6::TForm6(App& app)
    : SetAnalysisWindow(app, "TForm6", "Form6",
                        {&FinalDigits(), "Nella cadenza", "Calcola la Cadenza ", "Calcola Tutte le Cadenze",
                         "di tutte le cadenze", "e ordina per", "nella cadenza", "___", "Esporta la Cadenza ",
                         "Stampa i Risultati per la Cadenza", " nella Cadenza ", "Zandoria: Analisi Cadenze - "}) {
  Caption = "Zandoria - Analisi Cadenze";
  BitBtn8 = BuildExports("BitBtn8");
  BitBtn10->OnClick = [this] { BitBtn10Click(); };
}

// The digit is character 20 of the builder button's caption.
void TForm6::BitBtn10Click() {
  // The prefix "Calcola la Cadenza " given to the base is 19 characters long, so a digit placed
  // after it is character 20, counted from 1.
  if (ExportNumberSetToMemorandum(app_, *Edit1, BitBtn13->Caption, 20, 1, MemoSetKind::FinalDigit, "Analisi Cadenze ")
          .complete) {
    // Only a complete export disables the button; after any other outcome it can be pressed again.
    BitBtn10->Enabled = false;
  }
}

// Built at each call, so the text names the digit now chosen in ComboBox2.
std::string TForm6::HelpText() const {
  return "Indica l'estrazione di partenza e quella di arrivo e clicca \"Calcola tutte le cadenze\" per vedere "
         "l'andamento di tutte le cadenze. Ti verra' mostrata una finestra con i ritardi, le frequenze, e l'uscita "
         "media di tutte le cadenze, e verranno ordinati per ritardo, frequenza o uscita media a seconda di ciò che "
         "selezionerai nell'apposita finestrella. Potrai poi muoverti tra le varie estrazioni e i grafici si "
         "aggiorneranno con i nuovi risultati. Se invece cliccherai il pulsante \"Calcola la cadenza " +
         ComboBox2->Text() +
         "\" ti verranno mostrati  i risultati per quella cadenza nello spazio sottostante. Potrai quindi esportare la "
         "cadenza ai sistemi o a MemoranduM, oltre che stampare i risultati ottenuti.";
}

SetResultsWindow& TForm6::Results() { return *app_.Form19; }
