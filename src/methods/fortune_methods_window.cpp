// The seven fortune methods window: its names, captions and texts on the shared frame.
#include "methods/fortune_methods_window.h"

#include "methods/fortune_methods.h"

namespace {

// Fills the record from which the shared window builds itself; TForm41 adds no behaviour of its
// own. The names, the row captions and the index given to compute all follow the order of
// kFortuneMethods, so a reordering must change them together.
FixedMethodsFamily FortuneFamily() {
  FixedMethodsFamily f =
      SevenMethodsFamily("TForm41", "Form41", "della Fortuna",
                         {"Label12", "Label18", "Label20", "Label23", "Label25", "Label27", "Label29"});
  for (std::size_t k = 0; k < 7; ++k) f.methodNames[k] = FortuneMethodName(kFortuneMethods[k]);
  // Shorter names get more blanks, so that the delay caption starts at about the same place in
  // each row.
  const auto row = [](const std::string& name, int blanks) {
    return name + std::string(static_cast<std::size_t>(blanks), ' ') + "Ritardo Tre:";
  };
  f.rowCaptions = {row("Il Quadrato:", 15), row("L'Aquilone:", 16), row("Elle:", 27),         row("Y:", 30),
                   row("I Cavalli:", 20),   row("Il Rombo:", 18),   row("Il Rettangolo:", 12)};
  f.totalCaptions = {"Tot.Tre:", "Tot.Quattro:", "Tot.Cinque:", "Tot. Sei:"};
  f.quattroCaption = "Totale Quattro:";
  // Appends to the text SevenMethodsFamily has already put there; a plain assignment would lose
  // it.
  f.help += "anche esportarli in Memorandum e ai Sistemi.";
  f.compute = [](int method, const SevenNumbers& draw) {
    return FortuneNumbers(kFortuneMethods[static_cast<std::size_t>(method)], draw);
  };
  f.backtestMethods = FortuneBacktestMethods;
  return f;
}

}  // namespace

TForm41::TForm41(App& app) : FixedMethodsWindow(app, FortuneFamily()) {}
