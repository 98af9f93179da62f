// The layout check: what in a shown window a user could not read — a text cut by its control or by
// a container, a text covered by another control drawn above it, a text too close in colour to
// what lies behind it or drawn over a part of a picture it can't be read on.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace qttest {

// Colours closer than this contrast ratio (1 same colour, 21 black on white) can't be read.
inline constexpr double kLeastContrast = 2.0;

// One line per problem, naming the control by its widget's object name; empty when all reads well.
std::vector<std::string> LayoutProblems(QWidget* content);

}  // namespace qttest
