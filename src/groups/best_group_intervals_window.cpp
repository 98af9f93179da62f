// The result window of the best interval of every group.
#include "groups/best_group_intervals_window.h"

#include "app/app.h"
#include "groups/groups_window.h"

TForm47::TForm47(App& app)
    : GroupResultWindow(app, "TForm47", "Form47",
                        {false, &groups::GroupCatalogue(), "I MIGLIORI INTERVALLI TRA TUTTI I GRUPPI", "IN ORDINE DI",
                         "Zandoria: I Migliori Intervalli fra Tutti i Gruppi - "},
                        [&app]() -> GroupStatsWindow& { return *app.Form42; }) {}
