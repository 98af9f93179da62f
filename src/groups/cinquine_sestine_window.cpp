// The cinquine and sestine window.
#include "groups/cinquine_sestine_window.h"

#include "app/app.h"
#include "groups/best_cinquine_sestine_window.h"
#include "groups/cinquine_sestine_results_window.h"

namespace {

// Fills the Kind record that sets up the general GroupStatsWindow for the cinquine and sestine
// catalogue: its texts, its behaviour switches and the way to its two result windows. TForm64 adds
// no behaviour of its own; it passes this record to the base constructor. From there the base
// window reaches Form65 for the ranking and Form66 for the best interval through the callbacks
// stored here.
GroupStatsWindow::Kind CinqSestKind(App& app) {
  GroupStatsWindow::Kind k;
  k.catalogue = &groups::CinqSestCatalogue();
  k.caption = "Zandoria - Ritardi e Frequenze su Cinquine e Sestine";
  k.title = "Ritardi e Frequenze su Cinquine e Sestine";
  k.memoTitle = "Ritardi e Frequenze su Cinquine e Sestine";
  k.help =
      "Scegli il Gruppo di Cinquine o Sestine e l'intervallo da analizzare, imposta da che estrazione a che estrazione "
      "eseguire il calcolo e clicca \"Cerca\". Ti verranno mostrati i dati statistici riguardanti l'intervallo "
      "selezionato divisi per Tre, Quattro etc. e tramite le finestre bianche a lato delle statistiche potrai "
      "visualizzare le estrazioni in cui è uscito Tre, Quattro etc. Sulla sinistra diventerà disponibile il pulsante "
      "per stampare i risultati ottenuti. Inoltre, tramite la sezione verde in basso, potrai vedere tutti gli "
      "intervalli del gruppo prescelto ordinati per ritardo o sortita di Tre o Quattro, dovrai semplicemente "
      "impostare i parametri di ricerca (ritardo/sortite tre/quattro) e cliccare il pulsante \"Vai\". Tramite il "
      "pulsante \"Il Migliore\", invece, potrai trovare il migliore intervallo tra tutti gli intervalli di tutti i "
      "gruppi disponibili. Potrai anche esportare un intero intervallo a Memorandum o ai Sistemi.";
  k.reportFooter = "Ritardi e Frequenze su Cinquine e Sestine by ";
  k.firstIntervalCaption = "1 - 2";
  k.bigNumbers = "Sestina: ";
  k.smallNumbers = "Cinquina: ";
  k.rankingQuestion = true;
  k.bestAsksAbove = std::chrono::seconds{30};
  k.rankingBarsToCount = true;
  k.sestineDirect = true;
  k.closesAfterExport = true;
  k.keySelectorRefreshes = false;
  // The lambdas hold app by reference and dereference Form65 and Form66 when called, not now, so
  // this record can be built before either window exists. Both must exist by the time a callback
  // runs, and app must outlive the callbacks.
  k.rankingWindow = [&app]() -> GroupResultWindow& { return *app.Form65; };
  k.bestWindow = [&app]() -> GroupResultWindow& { return *app.Form66; };
  return k;
}

}  // namespace

TForm64::TForm64(App& app) : GroupStatsWindow(app, "TForm64", "Form64", CinqSestKind(app)) {}
