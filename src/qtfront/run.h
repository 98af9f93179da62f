// Starts the program with its Qt front end (no Qt in this header: main() includes it).
#pragma once

namespace qtfront {

// Names the application and sets its look and window rules (a QApplication must exist).
void ConfigureApplication();

// Runs Zandoria until its main window closes; answers the process's exit code.
int RunZandoria(int argc, char** argv);

}  // namespace qtfront
