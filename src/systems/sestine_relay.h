// The sestine window's side of the builder's hand-over and of the relay: what the builder hands on
// and the sender that the relay names there afterwards.
#pragma once

#include <string>

#include "systems/reduced_system.h"

class App;

// The builder's numbers, its draw number and the key "Crea il Tuo Sistema Ridotto" go to the sestine
// window, which is shown; answers false when the user keeps the sestine window's unsaved system.
bool HandOverToSestine(App& app, const reduced::SlotTexts& numbers, const std::string& drawNumber);

// After a relay: the sestine window names the relaying window (`title`) and its draw number.
void NameSestineSender(App& app, const std::string& title, const std::string& drawNumber);
