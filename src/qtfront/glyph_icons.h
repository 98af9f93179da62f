// Icons for the pictures the program names on its buttons: the desktop's icon theme first, Qt's
// standard icons where the theme has none.
#pragma once

#include <QIcon>
#include <string>

namespace qtfront {

// The icon of a button picture ("printer", "previous", "paste", "help"...); null for a name it doesn't know.
QIcon GlyphIcon(const std::string& glyph);

// Lets the icon lookup fall back on an icon theme installed here when the desktop names none.
void ChooseIconTheme();

}  // namespace qtfront
