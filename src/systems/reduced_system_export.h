// The one export routine to the reduced-system builder and the one relay through it to the sestine
// window; every sending window calls these.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

class App;

// What a window sends to the builder.
struct ReducedExport {
  // Texts by slot position (index 0 is slot 1); an empty text leaves its slot empty. More than ten
  // numbers are refused with a message.
  std::vector<std::string> numbers;
  std::string title;  // the sender's title: the back link's key, between double quotes
  std::string label;  // the builder's sender label: "Numeri Importati da '...'" and any words after it
  // The builder's draw number, read only when the builder is to be shown (not within a relay); it
  // may write the number back into the sender's range box.
  std::function<std::string()> drawNumber;
};

// The slot texts of a selection of cells (0: an empty cell) sent to the builder: cell k goes to slot
// k; while at most ten numbers are selected, the number of a cell beyond the tenth takes the first
// free slot, so none is left out and ten slots are sent; with more, every cell is sent and the
// builder refuses them.
std::vector<std::string> SelectionToBuilderSlots(std::span<const int> selection);

// Clears the builder and writes the numbers, each marked on its grid, the sender label, the count of
// numbers written, the sender key and, unless a relay is running, the draw number; then shows the
// builder. Asks before it discards a developed system not yet saved. Answers false when the export
// was refused (too many numbers, or No to the question): then nothing at all has changed.
bool ExportToReducedSystem(App& app, const ReducedExport& what);

// Asks before a window other than the builder discards a developed system not yet saved there;
// answers true when there is none or the user said Yes.
bool ConfirmDiscardReducedSystem(App& app);

// The relay to the sestine window: `exportToBuilder` runs the sender's own export to the builder while
// the relay flag is set; the builder then hands its numbers on and is emptied. The sender's key and
// draw number then name it in the sestine window. Answers false when the builder refused the numbers.
bool ExportToSestine(App& app, const std::function<bool()>& exportToBuilder, const std::string& title,
                     const std::function<std::string()>& drawNumber);
