// The seven fortune methods window: its names, captions and texts on the shared frame.
#include "methods/fortune_methods_window.h"

#include "methods/fortune_methods.h"

namespace {

FixedMethodsFamily FortuneFamily() {
  FixedMethodsFamily f;
  f.className = "TForm41";
  f.formName = "Form41";
  f.title = "I 7 Metodi della Fortuna";
  for (std::size_t k = 0; k < 7; ++k) f.methodNames[k] = FortuneMethodName(kFortuneMethods[k]);
  const auto row = [](const std::string& name, int blanks) {
    return name + std::string(static_cast<std::size_t>(blanks), ' ') + "Ritardo Tre:";
  };
  f.rowCaptions = {row("Il Quadrato:", 15), row("L'Aquilone:", 16), row("Elle:", 27),         row("Y:", 30),
                   row("I Cavalli:", 20),   row("Il Rombo:", 18),   row("Il Rettangolo:", 12)};
  f.rowLabelNames = {"Label34", "Label44", "Label54", "Label64", "Label74", "Label13", "Label86"};
  f.totalLabelNames = {{{"Label38", "Label40", "Label12", "Label36"},
                        {"Label48", "Label50", "Label18", "Label46"},
                        {"Label58", "Label60", "Label20", "Label56"},
                        {"Label68", "Label70", "Label23", "Label66"},
                        {"Label78", "Label80", "Label25", "Label76"},
                        {"Label30", "Label32", "Label27", "Label16"},
                        {"Label90", "Label92", "Label29", "Label88"}}};
  f.totalCaptions = {"Tot.Tre:", "Tot.Quattro:", "Tot.Cinque:", "Tot. Sei:"};
  f.quattroCaption = "Totale Quattro:";
  f.backtestButton = "Controlla l'Andamento di Tutti i Metodi della Fortuna";
  f.numbersFooter = "I Numeri dei 7 Metodi della Fortuna di Zandoria - ";
  f.backtestHeading = "                  I 7 Metodi della Fortuna: ";
  f.backtestFooter = "I 7 Metodi della Fortuna di Zandoria - ";
  f.memoSource = "I Metodi della Fortuna: ";
  f.help =
      "Clicca i pulsanti dei metodi per ottenere i numeri per la prossima estrazione. Nota Bene: i numeri verranno "
      "calcolati in base all'estrazione visualizzata al momento del click. Per testare i vari metodi potrai calcolare "
      "i numeri su estrazioni passate e poi vedere i risultati ottenuti semplicemente spostandoti tra le varie "
      "estrazioni successive (verranno colorati i numeri usciti). Tramite il pulsante in basso potrai controllare "
      "l'andamento di tutti i metodi proposti in un arco di tempo da te specificato supponendo di giocare solo la "
      "prima estrazione successiva al pronostico. Ti verranno quindi presentati tutti i dati relativi ai metodi e "
      "avrai la possibilità di stampare i risultati. Una volta calcolati i numeri potrai anche esportarli in "
      "Memorandum e ai Sistemi.";
  f.compute = [](int method, const SevenNumbers& draw) {
    return FortuneNumbers(kFortuneMethods[static_cast<std::size_t>(method)], draw);
  };
  f.backtestMethods = FortuneBacktestMethods;
  return f;
}

}  // namespace

TForm41::TForm41(App& app) : FixedMethodsWindow(app, FortuneFamily()) {}
