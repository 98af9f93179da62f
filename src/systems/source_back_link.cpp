// Sender keys to windows.
#include "systems/source_back_link.h"

#include "app/app.h"
#include "groups/cinquine_sestine_window.h"
#include "groups/cooccurrence_window.h"
#include "groups/groups_window.h"
#include "groups/spy_numbers_window.h"
#include "groups/weekly_best_window.h"
#include "memorandum/memorandum_window.h"
#include "methods/cabalistic_methods_window.h"
#include "methods/custom_method_window.h"
#include "methods/fortune_methods_window.h"
#include "methods/pyramids_window.h"
#include "statistics/decade_analysis_window.h"
#include "statistics/decade_statistics_window.h"
#include "statistics/delays_window.h"
#include "statistics/final_digit_analysis_window.h"
#include "statistics/frequencies_window.h"
#include "statistics/twelve_number_search.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_systems_window.h"

// Turns a window title into a sender key and a key back into its window. Both directions build the
// key here, so the quotes are part of the match: MemoranduM between double quotes finds Form49,
// the bare word finds nothing.
std::string SenderKey(const std::string& title) { return "\"" + title + "\""; }

ui::Form* SourceWindow(App& app, const std::string& key, BackLinkOwner owner) {
  // Built anew on each call, so it reads the window pointers as they stand now. The app keeps
  // ownership; callers must not delete the result.
  const struct {
    const char* title;
    ui::Form* window;
  } table[] = {
      {"I Ritardi dei 90 Numeri", app.Form2.get()},
      {"Le Frequenze dei 90 Numeri", app.Form3.get()},
      {"Ritardi e Frequenze di 12 Numeri", app.Form4.get()},
      {"Analisi Decine", app.Form5.get()},
      {"Analisi Cadenze", app.Form6.get()},
      {"Ritardi e Frequenze Decine", app.Form30.get()},
      {"Frequenze su Più Numeri", app.Form8.get()},
      {"Ritardi e Frequenze su vari gruppi", app.Form42.get()},
      {"Ritardi e Frequenze su Cinquine e Sestine", app.Form64.get()},
      {"I Migliori della Settimana", app.Form20.get()},
      {"Numeri Spia", app.Form63.get()},
      {"I 7 Metodi Cabalistici", app.Form39.get()},
      {"I 7 Metodi della Fortuna", app.Form41.get()},
      {"Crea il Tuo Metodo Personalizzato", app.Form45.get()},
      {"Piramidazioni", app.Form58.get()},
      {"MemoranduM", app.Form49.get()},
      {"Sistemi in Sestine", owner == BackLinkOwner::Builder ? app.Form60.get() : nullptr},
      {"Crea il Tuo Sistema Ridotto", owner == BackLinkOwner::Sestine ? app.sistem.get() : nullptr},
  };
  for (const auto& row : table) {
    // The null test skips windows that do not exist and the row closed to this owner: for Builder,
    // "Crea il Tuo Sistema Ridotto" holds nullptr, so its key falls through to the final return.
    // An empty key matches no row, as each built key has at least its two quotes.
    if (row.window != nullptr && key == SenderKey(row.title)) return row.window;
  }
  return nullptr;
}
