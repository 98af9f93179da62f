// The export routine into the sestine window, and its side of the builder's hand-over and of the
// relay: what arrives there and the sender that the relay names afterwards.
#pragma once

#include <string>
#include <vector>

#include "systems/reduced_system.h"

class App;

// ExportToSestine's last step for a window that sends its numbers straight to the sestine window:
// asks before an unsaved developed system there is lost (false, nothing changed, on No), clears the
// window, writes `numbers` into e1, e2, ... as they stand, names the sender `title` (its back link)
// and `drawNumber`, shows the window and chooses "10 numeri in 10 sestine", whose check marks the
// missing numbers or, with ten numbers and "AutoElabora" ticked, develops them.
bool ExportNumbersToSestine(App& app, const std::vector<std::string>& numbers, const std::string& title,
                            const std::string& drawNumber);

// The builder's numbers, its draw number and the key "Crea il Tuo Sistema Ridotto" go to the sestine
// window, which is shown; answers false when the user keeps the sestine window's unsaved system.
bool HandOverToSestine(App& app, const reduced::SlotTexts& numbers, const std::string& drawNumber);

// After a relay: the sestine window names the relaying window (`title`) and its draw number.
void NameSestineSender(App& app, const std::string& title, const std::string& drawNumber);
