// The exports of the single-number statistics windows to the reduced-system builder and, through it,
// to the sestine window.
#pragma once

class App;

// Connects the builder and sestine export buttons of the delays, frequencies, twelve-number,
// decade, final-digit, all-decades, all-final-digits and decade statistics windows.
void ConnectBuilderExports(App& app);
