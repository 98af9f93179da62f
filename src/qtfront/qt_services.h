// The real services of a program instance, ready to hand to an App.
#pragma once

#include <memory>

#include "qtfront/desktop_browser.h"
#include "qtfront/print/qt_printer.h"
#include "qtfront/qt_clipboard.h"
#include "qtfront/qt_dialogs.h"
#include "qtfront/qt_file_dialogs.h"
#include "qtfront/qt_settings.h"
#include "qtfront/system_clock.h"

namespace qtfront {

class FrontEnd;

class QtServices {
 public:
  explicit QtServices(std::unique_ptr<ui::Http> http);
  QtServices(const QtServices&) = delete;
  QtServices& operator=(const QtServices&) = delete;

  // The dialogs, file dialogs and printer work on the front end's windows (null: none any more).
  void Attach(FrontEnd* front);

  QtDialogs dialogs;
  QtFileDialogs files;
  QtClipboard clipboard;
  QtSettings settings;
  QtPrinter printer;
  DesktopBrowser browser;
  std::unique_ptr<ui::Http> http;
  SystemClock clock;
  ui::Services services;
};

}  // namespace qtfront
