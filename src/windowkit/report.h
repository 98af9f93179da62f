// What every printed report shares: rulers, the footer with the maker's site, and the print
// through the print buffer.
#pragma once

#include <string>
#include <vector>

class App;

namespace report {

// Ruler lengths: most windows; the ticket checker, the crossword and the reduced-system builder;
// the shown draw; the crossed results.
inline constexpr int kRulerWide = 180;
inline constexpr int kRulerSystems = 166;
inline constexpr int kRulerShownDraw = 142;
inline constexpr int kRulerCrossed = 133;

// A line of `width` hyphens.
std::string Ruler(int width);

// The footer line: `text` followed by the maker's web-site address, e.g.
// Footer("~ Zandoria ~ by ", url).
std::string Footer(const std::string& text, const std::string& siteUrl);
// The same with the address from the settings.
std::string Footer(App& app, const std::string& text);

// Clears the print buffer, appends `lines` and prints them as one job on the default printer.
// A printer failure raises ui::Error (shown by the dispatcher); the buffer keeps the lines.
void Print(App& app, const std::vector<std::string>& lines);

}  // namespace report
