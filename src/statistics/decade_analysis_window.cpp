// The decade analysis window.
#include "statistics/decade_analysis_window.h"

#include "app/app.h"
#include "memorandum/memorandum_export.h"
#include "statistics/all_decades_window.h"

// The base constructor receives the decade table and the wording. It must also create printPanel_,
// Label34 and Label35, because the body below reads their positions and captions.
TForm5::TForm5(App& app)
    : SetAnalysisWindow(app, "TForm5", "Form5",
                        {&Decades(), "Nella decina", "Calcola la decina ", "Calcola Tutte le Decine", "tra le decine",
                         "e ordina i risultati per", "nella decina ", "_______", "Esporta la Decina ",
                         "Stampa i Risultati per la Decina", " nella Decina ", "Zandoria: Analisi Decine - "}) {
  Caption = "Zandoria - Analisi Decine";
  BitBtn9 = BuildExports("BitBtn9");
  // The copies lie one pixel right of and below the originals, with the same width and text. With
  // all four labels transparent, both layers stay visible as a shadowed caption.
  Label36 = Make<ui::Label>(printPanel_, "Label36", Label34->Left + 1, Label34->Top + 1, Label34->Width, 13);
  Label37 = Make<ui::Label>(printPanel_, "Label37", Label35->Left + 1, Label35->Top + 1, Label35->Width, 13);
  Label36->Caption = Label34->Caption;
  Label37->Caption = Label35->Caption;
  for (ui::Label* l : {Label34, Label35, Label36, Label37}) {
    l->Font.Color = ui::clSilver;
    l->Transparent = true;
  }
  // The pair is added only after both labels exist, since the list takes the pointer values as
  // they are now.
  printCaptions_.emplace_back(Label36, Label37);
  BitBtn10->OnClick = [this] { BitBtn10Click(); };
}

// The decade is named by characters 19 to 23 of the builder button's caption.
void TForm5::BitBtn10Click() {
  // The button is disabled only when the export reports itself complete. After an incomplete one
  // it stays enabled, so the user can try again.
  if (ExportNumberSetToMemorandum(app_, *Edit1, BitBtn13->Caption, 19, 5, MemoSetKind::Decade, "Analisi Decine ")
          .complete) {
    BitBtn10->Enabled = false;
  }
}

std::string TForm5::HelpText() const {
  // The text is built afresh on each call because it quotes the decade currently shown in
  // ComboBox2.
  return "Indica l'estrazione di partenza e quella di arrivo e clicca \"Calcola tutte le decine\" per vedere "
         "l'andamento di tutte le decine. Ti verra' mostrata una finestra con i ritardi, le frequenze, e l'uscita "
         "media di tutte le decine e verranno ordinati per ritardo, frequenza o uscita media a seconda di ciò che "
         "selezionerai nell'apposita finestrella. Potrai poi spostarti tra le varie estrazioni e i grafici si "
         "aggiorneranno automaticamente. Potrai inoltre calcolare la migliore decina tra tutte le decine cliccando il "
         "pulsante \"Calcola i Migliori\", ti verranno mostrate  le 10 migliori decine, organizzate a seconda dei "
         "parametri scelti (ritardo, sortita etc.), in una nuova finestra. Se invece cliccherai il pulsante "
         "\"Calcola la decina " +
         ComboBox2->Text() +
         "\" ti verranno mostrati  i risultati di quella decina nello spazio sottostante. Potrai quindi esportare la "
         "decina calcolata ai sistemi o a MemoranduM, oltre che stampare i risultati ottenuti.";
}

// Form18 is looked up at the time of the call, so it may be created after this window but must
// exist before results are asked for.
SetResultsWindow& TForm5::Results() { return *app_.Form18; }
