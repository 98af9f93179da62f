// The real services.
#include "qtfront/qt_services.h"

namespace qtfront {

// `httpClient` must not be null, since it is dereferenced here to fill `services`.
QtServices::QtServices(std::unique_ptr<ui::Http> httpClient)
    : http(std::move(httpClient)), services{dialogs, files, clipboard, settings, printer, browser, *http, clock} {}

// Until this runs, the printer's `front_` is null.
void QtServices::Attach(FrontEnd* front) {
  dialogs.Attach(front);
  files.Attach(front);
  printer.Attach(front);
}

}  // namespace qtfront
