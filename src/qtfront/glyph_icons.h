// Icons for the pictures the program names on its buttons (ui/glyphs.h): the desktop's icon theme
// first, the program's own drawings where the theme has none.
#pragma once

#include <QIcon>
#include <string>

namespace qtfront {

// The icon of a button picture ("print", "previous", "delete"...); null for a name it doesn't know.
QIcon GlyphIcon(const std::string& glyph);

// The program's own drawing of a button picture, whatever the theme; null when none was drawn.
QIcon OwnGlyphIcon(const std::string& glyph);

// Whether `name` is one of the button pictures (a picture control may show one, as the tip icons do).
bool IsGlyphName(const std::string& name);

// Lets the icon lookup fall back on an icon theme installed here when the desktop names none.
void ChooseIconTheme();

}  // namespace qtfront
