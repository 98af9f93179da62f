// The clipboard.
#include "qtfront/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "qtfront/qt_style.h"

namespace qtfront {

// Converts between the program's std::string and Qt's clipboard text on each call, keeping no
// copy; needs a live QGuiApplication.
std::string QtClipboard::Text() { return S(QGuiApplication::clipboard()->text()); }

void QtClipboard::SetText(const std::string& text) { QGuiApplication::clipboard()->setText(Q(text)); }

}  // namespace qtfront
