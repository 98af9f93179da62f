// Draws for the main window's tests: archive lines in the program's format, a small parser of them,
// and loading them into an App as a successful start-up would.
#pragma once

#include <string>
#include <vector>

#include "app/app.h"
#include "archive/draw_table.h"

namespace mwtest {

// The 43-character archive line of a draw.
std::string LineOf(const Draw& draw);

// `count` well-formed lines, oldest first, all different.
std::vector<std::string> SampleArchive(int count);

// Reads the fixed columns of each line into a draw (lines as the program writes them).
DrawTable ParseLines(const std::vector<std::string>& lines);

// Puts the lines into the archive window and their draws into the table, then shows the last
// draw on the main window, as a successful load does.
void LoadArchive(App& app, const std::vector<std::string>& lines);

}  // namespace mwtest
