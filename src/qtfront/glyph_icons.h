// Icons for the pictures the program names on its buttons (ui/glyphs.h) and for the standard kinds of
// bitmap button: always the program's own drawings, never the desktop's icon theme, so a button looks
// the same on every desktop.
#pragma once

#include <QIcon>
#include <QStyle>
#include <string>

#include "ui/buttons.h"

namespace qtfront {

// The icon of a button picture ("print", "previous", "delete"...); null for a name it doesn't know.
QIcon GlyphIcon(const std::string& glyph);

// The picture of a standard kind of bitmap button (a check for "Ok", a question mark for "Help"...);
// null for a custom one.
QIcon KindGlyphIcon(ui::BitBtnKind kind);

// The icon of a message or question box (information, warning, error, question); null for any other
// standard picture of the style.
QIcon MessageBoxIcon(QStyle::StandardPixmap pixmap);

// Whether `name` is one of the button pictures (a picture control may show one, as the tip icons do).
bool IsGlyphName(const std::string& name);

}  // namespace qtfront
