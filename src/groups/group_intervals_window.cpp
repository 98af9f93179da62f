// The result window of the ranking of a group's intervals.
#include "groups/group_intervals_window.h"

#include "app/app.h"
#include "groups/groups_window.h"

TForm43::TForm43(App& app)
    : GroupResultWindow(app, "TForm43", "Form43",
                        {true, &groups::GroupCatalogue(), "MOSTRA TUTTI GLI", "INTERVALLI IN ORDINE DI",
                         "Zandoria: Ritardi e Frequenze su Vari Gruppi - "},
                        [&app]() -> GroupStatsWindow& { return *app.Form42; }) {}
