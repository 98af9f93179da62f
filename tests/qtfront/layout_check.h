// The layout check: what in a shown window a user could not read — a text cut by its control or by
// a container, a text covered by another control drawn above it, a text too close in colour to
// what lies behind it or drawn over a part of a picture it can't be read on.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace qttest {

// Colours closer than this contrast ratio (1 same colour, 21 black on white) can't be read.
inline constexpr double kLeastContrast = 2.0;

// One line per problem, naming the control by its widget's object name; empty when all reads well.
std::vector<std::string> LayoutProblems(QWidget* content);

// A strip of the client area wider than this below or beside every control is room the window was
// not laid out with (a title bar and frame are about 27 pixels, with a menu bar 46).
inline constexpr int kLargestEmptyStrip = 40;

// Whether the client area fits the controls: none of them cut by the window's edge, and no empty
// strip wider than kLargestEmptyStrip below or to the right of the last of them.
std::vector<std::string> ClientAreaProblems(QWidget* content);

// The colour most pixels of `area` show, counting only those `where` accepts (all when it is empty).
QColor MostCommonColour(const QImage& image, const QRect& area, const std::function<bool(int, int)>& where = {});

}  // namespace qttest
