// The browser.
#include "qtfront/desktop_browser.h"

#include <QDesktopServices>
#include <QUrl>

#include "qtfront/qt_style.h"

namespace qtfront {

// An address without a scheme gets one from fromUserInput; openUrl's result is dropped.
void DesktopBrowser::Open(const std::string& url) { QDesktopServices::openUrl(QUrl::fromUserInput(Q(url))); }

}  // namespace qtfront
