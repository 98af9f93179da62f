// The result window of the best cinquina or sestina of every group.
#include "groups/best_cinquine_sestine_window.h"

#include "app/app.h"
#include "groups/cinquine_sestine_window.h"

TForm66::TForm66(App& app)
    : GroupResultWindow(app, "TForm66", "Form66",
                        {false, &groups::CinqSestCatalogue(), "I MIGLIORI INTERVALLI TRA TUTTI I GRUPPI",
                         "IN ORDINE DI", "Zandoria: I Migliori Intervalli fra Tutti i Gruppi di Cinquine e Sestine - "},
                        [&app]() -> GroupStatsWindow& { return *app.Form64; }) {}
