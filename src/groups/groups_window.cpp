// The group statistics window.
#include "groups/groups_window.h"

#include "app/app.h"
#include "groups/best_group_intervals_window.h"
#include "groups/group_intervals_window.h"

namespace {

// Fills in what sets this group statistics window apart from others of its base class: the group
// catalogue, the Italian texts and the two result windows it can open. The constructor below hands
// the finished Kind to GroupStatsWindow and adds nothing else, so changes to this window's wording
// or links belong here.
GroupStatsWindow::Kind GroupsKind(App& app) {
  GroupStatsWindow::Kind k;
  k.catalogue = &groups::GroupCatalogue();
  k.caption = "Zandoria - Ritardi e Frequenze su Vari Gruppi";
  k.title = "Ritardi e Frequenze su vari gruppi";
  k.memoTitle = "Ritardi e Frequenze su Vari Gruppi";
  k.builderText = "Ritardi e Frequenze su vari gruppi: ";
  k.help =
      "Scegli il Gruppo e l'intervallo da analizzare, imposta da che estrazione a che estrazione eseguire il calcolo e "
      "clicca \"Cerca\". Ti verranno mostrati i dati statistici riguardanti l'intervallo selezionato divisi per Tre, "
      "Quattro etc. e tramite le finestre bianche a lato delle statistiche potrai visualizzare le estrazioni in cui è "
      "uscito Tre, Quattro etc. Sulla sinistra diventerà disponibile il pulsante per stampare i risultati ottenuti. "
      "Inoltre, tramite la sezione verde in basso, potrai vedere tutti gli intervalli del gruppo prescelto ordinati "
      "per ritardo o sortita di Tre o Quattro, dovrai semplicemente impostare i parametri di ricerca (ritardo/sortite "
      "Tre/Quattro) e cliccare il pulsante \"Vai\". Tramite il pulsante \"Il Migliore\", invece, potrai trovare il "
      "migliore intervallo tra tutti gli intervalli di tutti i gruppi disponibili. Potrai anche esportare un intero "
      "intervallo ai sistemi o a Memorandum.";
  k.reportFooter = "Zandoria: Ritardi e Frequenze su Vari Gruppi - ";
  k.firstIntervalCaption = "1 - 10";
  k.bigNumbers = "I 10 Numeri: ";
  k.smallNumbers = "I 9 Numeri: ";
  k.showsMainOnClose = true;
  // Both lambdas look the form up when they are called, not here, so this function can run before
  // Form43 and Form47 are created. They hold the App by reference and dereference the form pointer
  // unchecked: the App must outlive the Kind and the form must exist by the first call.
  k.rankingWindow = [&app]() -> GroupResultWindow& { return *app.Form43; };
  k.bestWindow = [&app]() -> GroupResultWindow& { return *app.Form47; };
  return k;
}

}  // namespace

TForm42::TForm42(App& app) : GroupStatsWindow(app, "TForm42", "Form42", GroupsKind(app)) {}
