// The all-decades results window.
#include "statistics/all_decades_window.h"

#include "app/app.h"
#include "statistics/decade_analysis_window.h"

TForm18::TForm18(App& app)
    : SetResultsWindow(app, "TForm18", "Form18",
                       {9, "Label43", "Label23", "Label19", "Label20", "di Tutte le Decine", "Decina ",
                        "Esporta i Numeri della Decina ", " in tutte le decine ordinate per ",
                        " in tutte le decine ordinate per "}) {
  Caption = "Ritardi e Frequenze di Tutte le Decine";
}

SetAnalysisWindow& TForm18::Source() { return *app_.Form5; }
