// Icons for the pictures the program names on its buttons (ui/glyphs.h) and for the standard kinds of
// bitmap button: always the program's own drawings, never the desktop's icon theme, so a button looks
// the same on every desktop.
#pragma once

#include <QIcon>
#include <string>

#include "ui/buttons.h"

namespace qtfront {

// The icon of a button picture ("print", "previous", "delete"...); null for a name it doesn't know.
QIcon GlyphIcon(const std::string& glyph);

// The picture of a standard kind of bitmap button (a check for "Ok", a question mark for "Help"...);
// null for a custom one.
QIcon KindGlyphIcon(ui::BitBtnKind kind);

// Whether `name` is one of the button pictures (a picture control may show one, as the tip icons do).
bool IsGlyphName(const std::string& name);

}  // namespace qtfront
