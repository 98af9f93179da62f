// What a window asks of the window manager for its title bar: which buttons it shows.
#pragma once

#include <array>
#include <cstdint>

class QWidget;

namespace ui {
class Form;
}

namespace qtfront {

// The window's entry for the window managers' common hints property (_MOTIF_WM_HINTS): flags,
// functions, decorations, input mode, status.
using TitleBarHints = std::array<std::uint32_t, 5>;

// A window without close box: a title and a frame, and of the functions only moving it (and
// resizing it, when it can be resized), so that the window manager draws no close, minimise or
// maximise button. Toolkits leave every function on when a window asks for no button, and many
// window managers then draw them all.
TitleBarHints HintsWithoutCloseBox(const ui::Form& form);

// Writes the hints of a form without close box on its native window, when the program runs on X11;
// on any other platform, and for a form with a close box, the toolkit's own hints stay.
void AskForTitleButtons(QWidget& window, const ui::Form& form);

}  // namespace qtfront
