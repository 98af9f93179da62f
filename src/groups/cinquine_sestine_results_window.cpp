// The result window of the ranking of a group's cinquine or sestine.
#include "groups/cinquine_sestine_results_window.h"

#include "app/app.h"
#include "groups/cinquine_sestine_window.h"

TForm65::TForm65(App& app)
    : GroupResultWindow(app, "TForm65", "Form65",
                        {true, &groups::CinqSestCatalogue(), "MOSTRA TUTTI GLI INTERVALLI", "IN ORDINE DI",
                         "Zandoria: Ritardi e Frequenze su Cinquine e Sestine - "},
                        [&app]() -> GroupStatsWindow& { return *app.Form64; }) {}
