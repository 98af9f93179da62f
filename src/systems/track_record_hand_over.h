// TrackRecordHandOver: the sestine window's "Controlla Andamento" hands its developed system to the
// track-record window.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

class App;

// What the hand-over reads of the sestine window.
struct TrackRecordSystem {
  std::vector<std::string> rows;        // the lines of its row memo
  std::array<std::string, 32> numbers;  // the texts of e1..e32
  std::array<bool, 32> enabled{};       // whether e1..e32 are enabled (the system takes them)
  std::string systemLabel;              // the caption of `quale`: "Sistema Selezionato: " and the title
  std::string title;                    // SelectedSystemTitle
  // SelectedSystemRows: the rows of the chosen system, read at each run of "Calcola".
  std::function<int()> selectedSystemRows;
};

// With no rows: the message "Attenzione, prima devi 'Elaborare' il sistema prescelto", nothing else,
// and false. Otherwise the track-record window takes the shown draw, the rows, the numbers the system
// takes (e1..e8 always; "07" shown as "7"; the boxes it does not take emptied and disabled), the
// title and caption, and comes to the front with the results of its previous run; true.
bool TrackRecordHandOver(App& app, const TrackRecordSystem& system);
