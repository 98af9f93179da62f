// Title bar buttons on X11.
#include "qtfront/title_buttons.h"

#include <QGuiApplication>
#include <QWidget>

#include "ui/form.h"

#ifdef ZANDORIA_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace qtfront {

namespace {

// Turns a form's border style and box flags into a five-word hints array and writes it as a
// property on the form's X11 window. HintsWithoutCloseBox only computes the words;
// AskForTitleButtons decides whether they apply and sends them. Without xcb support compiled in,
// or on another platform, nothing is sent.
constexpr std::uint32_t kHintFunctions = 1U << 0;
constexpr std::uint32_t kHintDecorations = 1U << 1;
constexpr std::uint32_t kFunctionResize = 1U << 1;
constexpr std::uint32_t kFunctionMove = 1U << 2;
constexpr std::uint32_t kFunctionMinimize = 1U << 3;
constexpr std::uint32_t kFunctionMaximize = 1U << 4;
constexpr std::uint32_t kDecorBorder = 1U << 1;
constexpr std::uint32_t kDecorResizeHandle = 1U << 2;
constexpr std::uint32_t kDecorTitle = 1U << 3;
constexpr std::uint32_t kDecorMinimize = 1U << 5;
constexpr std::uint32_t kDecorMaximize = 1U << 6;

}  // namespace

// Maximising needs a sizeable border, minimising a sizeable or single one. A sizeable form with
// both boxes gives functions 2+4+8+16 = 30 and decorations 2+4+8+32+64 = 110; a single one with
// both gives 12 and 42.
TitleBarHints HintsWithoutCloseBox(const ui::Form& form) {
  const bool sizeable = form.BorderStyle == ui::BorderStyle::Sizeable;
  const bool buttons = sizeable || form.BorderStyle == ui::BorderStyle::Single;
  std::uint32_t functions = kFunctionMove;
  std::uint32_t decorations = kDecorBorder | kDecorTitle;
  if (sizeable) {
    functions |= kFunctionResize;
    decorations |= kDecorResizeHandle;
  }
  if (buttons && form.MinimizeBox) {
    functions |= kFunctionMinimize;
    decorations |= kDecorMinimize;
  }
  if (sizeable && form.MaximizeBox) {
    functions |= kFunctionMaximize;
    decorations |= kDecorMaximize;
  }
  // The first word marks which of the next two count: 1 + 2 = 3, both.
  return {kHintFunctions | kHintDecorations, functions, decorations, 0, 0};
}

void AskForTitleButtons([[maybe_unused]] QWidget& window, const ui::Form& form) {
  if (form.CloseBox || form.BorderStyle == ui::BorderStyle::None) return;
#ifdef ZANDORIA_HAVE_XCB
  // The offscreen platform answers as X11 too, without a connection.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  constexpr char kName[] = "_MOTIF_WM_HINTS";
  // Waits for the server's reply. The length leaves out the terminating null, and the 0 lets the
  // server create the atom if it has none yet.
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
  if (atom == nullptr) return;
  const TitleBarHints hints = HintsWithoutCloseBox(form);
  // The atom serves as both property and type; 32 is the bits per element, so the length counts
  // words, not bytes.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom->atom,
                      atom->atom, 32, static_cast<std::uint32_t>(hints.size()), hints.data());
  // An xcb reply belongs to the caller and is released with free.
  std::free(atom);
  // Requests wait in xcb's buffer until a flush.
  xcb_flush(connection);
#endif
}

}  // namespace qtfront
