// The printed report of the draw shown on the main window.
#pragma once

class App;

// Prints the shown draw through the print buffer.
void PrintShownDraw(App& app);
