// Starts the program with its Qt front end (no Qt in this header: main() includes it).
#pragma once

namespace qtfront {

// Names the application and sets its look, window rules and language (a QApplication must exist).
void ConfigureApplication();

// Qt's own texts (file and font dialogs, standard buttons, the edits' context menus) in Italian, and
// Italian dates and numbers; false when Qt's Italian translations are not installed.
bool SpeakItalian();

// Runs Zandoria until its main window closes; answers the process's exit code.
int RunZandoria(int argc, char** argv);

}  // namespace qtfront
