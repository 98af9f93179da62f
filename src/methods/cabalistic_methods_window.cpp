// The seven cabalistic methods window: its names, captions and texts on the shared frame.
#include "methods/cabalistic_methods_window.h"

#include "methods/cabalistic_methods.h"

namespace {

FixedMethodsFamily CabalisticFamily() {
  FixedMethodsFamily f =
      SevenMethodsFamily("TForm39", "Form39", "Cabalistici",
                         {"Label42", "Label52", "Label62", "Label72", "Label82", "Label84", "Label94"});
  // Names and compute both go through kCabalisticMethods, so method k has the same meaning in
  // both. The row captions below are literals and have to be kept in that order by hand.
  for (std::size_t k = 0; k < 7; ++k) f.methodNames[k] = CabalisticMethodName(kCabalisticMethods[k]);
  f.rowCaptions = {"La Grande Croce:   Ritardo Tre:",         "La Piccola Croce:   Ritardo Tre:",
                   "La Grande Freccia: Ritardo Tre:",         "La Piccola Freccia: Ritardo Tre:",
                   "Incognito:                Ritardo Tre:",  "La Palma:                Ritardo Tre:",
                   "Zeta:                       Ritardo Tre:"};
  f.totalCaptions = {"Tot. Tre:", "Tot. Quattro:", "Tot. Cinque:", "Tot. Sei:"};
  f.quattroCaption = "Totale Quatrro:";
  // Appended, so the text that SevenMethodsFamily put there stays in front.
  f.help += "esportarli nei sistemi o in Memorandum.";
  // `method` is a position from 0 to 6 in kCabalisticMethods; 2 gives the Grande Freccia.
  f.compute = [](int method, const SevenNumbers& draw) {
    return CabalisticNumbers(kCabalisticMethods[static_cast<std::size_t>(method)], draw);
  };
  f.backtestMethods = CabalisticBacktestMethods;
  f.refusesTestlessRange = true;
  return f;
}

}  // namespace

TForm39::TForm39(App& app) : FixedMethodsWindow(app, CabalisticFamily()) {}
