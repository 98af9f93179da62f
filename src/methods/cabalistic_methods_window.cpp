// The seven cabalistic methods window: its names, captions and texts on the shared frame.
#include "methods/cabalistic_methods_window.h"

#include "methods/cabalistic_methods.h"

namespace {

FixedMethodsFamily CabalisticFamily() {
  FixedMethodsFamily f;
  f.className = "TForm39";
  f.formName = "Form39";
  f.title = "I 7 Metodi Cabalistici";
  for (std::size_t k = 0; k < 7; ++k) f.methodNames[k] = CabalisticMethodName(kCabalisticMethods[k]);
  f.rowCaptions = {"La Grande Croce:   Ritardo Tre:",         "La Piccola Croce:   Ritardo Tre:",
                   "La Grande Freccia: Ritardo Tre:",         "La Piccola Freccia: Ritardo Tre:",
                   "Incognito:                Ritardo Tre:",  "La Palma:                Ritardo Tre:",
                   "Zeta:                       Ritardo Tre:"};
  f.rowLabelNames = {"Label34", "Label44", "Label54", "Label64", "Label74", "Label13", "Label86"};
  f.totalLabelNames = {{{"Label38", "Label40", "Label42", "Label36"},
                        {"Label48", "Label50", "Label52", "Label46"},
                        {"Label58", "Label60", "Label62", "Label56"},
                        {"Label68", "Label70", "Label72", "Label66"},
                        {"Label78", "Label80", "Label82", "Label76"},
                        {"Label30", "Label32", "Label84", "Label16"},
                        {"Label90", "Label92", "Label94", "Label88"}}};
  f.totalCaptions = {"Tot. Tre:", "Tot. Quattro:", "Tot. Cinque:", "Tot. Sei:"};
  f.quattroCaption = "Totale Quatrro:";
  f.backtestButton = "Controlla l'Andamento di Tutti i Metodi Cabalistici";
  f.numbersFooter = "I Numeri dei 7 Metodi Cabalistici di Zandoria - ";
  f.backtestHeading = "                  I 7 Metodi Cabalistici: ";
  f.backtestFooter = "I 7 Metodi Cabalistici di Zandoria - ";
  f.memoSource = "I Metodi Cabalistici: ";
  f.help =
      "Clicca i pulsanti dei metodi per ottenere i numeri per la prossima estrazione. Nota Bene: i numeri verranno "
      "calcolati in base all'estrazione visualizzata al momento del click. Per testare i vari metodi potrai calcolare "
      "i numeri su estrazioni passate e poi vedere i risultati ottenuti semplicemente spostandoti tra le varie "
      "estrazioni successive (verranno colorati i numeri usciti). Tramite il pulsante in basso potrai controllare "
      "l'andamento di tutti i metodi proposti in un arco di tempo da te specificato supponendo di giocare solo la "
      "prima estrazione successiva al pronostico. Ti verranno quindi presentati tutti i dati relativi ai metodi e "
      "avrai la possibilità di stampare i risultati. Una volta calcolati i numeri potrai esportarli nei sistemi o in "
      "Memorandum.";
  f.compute = [](int method, const SevenNumbers& draw) {
    return CabalisticNumbers(kCabalisticMethods[static_cast<std::size_t>(method)], draw);
  };
  f.backtestMethods = CabalisticBacktestMethods;
  return f;
}

}  // namespace

TForm39::TForm39(App& app) : FixedMethodsWindow(app, CabalisticFamily()) {}
