// The program's start: application, data folder, services, windows, event loop.
#include "qtfront/run.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <filesystem>
#include <memory>

#include "app/app.h"
#include "app/data_folder.h"
#include "qtfront/front_end.h"
#include "qtfront/picture_set.h"
#include "qtfront/qt_dialogs.h"
#include "qtfront/qt_services.h"
#include "qtfront/qt_style.h"
#include "qtfront/readable_style.h"
#ifdef ZANDORIA_HAVE_CURL_HTTP
#include "net/curl_http.h"
#else
#include "qtfront/unavailable_http.h"
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qtfront {

namespace {

std::unique_ptr<ui::Http> MakeHttp() {
#ifdef ZANDORIA_HAVE_CURL_HTTP
  return std::make_unique<net::CurlHttp>();
#else
  return std::make_unique<UnavailableHttp>();
#endif
}

}  // namespace

void ConfigureApplication() {
#ifdef __GLIBC__
  // Qt's PDF output, which every print goes through, takes two 16 MB buffers to compress each page and
  // frees them once the page is written. Left to itself, glibc hands that memory back to the system
  // after every page and faults it in afresh for the next: a print of 100,000 lines took a tenth longer
  // with ten times the page faults, for some 1.5 MB less at its peak. Blocks up to 32 MB come from the
  // heap, and up to 64 MB freed is kept for reuse.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
  // Only the name: a display name would be appended to every window's caption.
  QApplication::setApplicationName(QStringLiteral("Zandoria"));
  // One look everywhere: the windows are laid out to the pixel, and Fusion keeps its controls compact.
  QApplication::setStyle(new ReadableStyle);
  // Windows hide and show as the program says; only the end of the main window ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  // Every window shows the program's logo, unless it has an icon of its own.
  QApplication::setWindowIcon(ProgramIcon());
  SpeakItalian();
}

bool SpeakItalian() {
  const QLocale italian(QLocale::Italian, QLocale::Italy);
  QLocale::setDefault(italian);
  // Owned by the application, so Qt's dialogs keep their texts for the whole run.
  auto* translator = new QTranslator(qApp);
  if (translator->load(italian, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator)) {
    return true;
  }
  delete translator;
  return false;
}

int RunZandoria(int argc, char** argv) {
  QApplication application(argc, argv);
  ConfigureApplication();

  const std::filesystem::path dataDir = DefaultDataFolder();
  // One copy of the program per data folder: two would race each other's saves.
  const DataFolderStart folder = StartOnDataFolder(dataDir);
  if (!folder.error.empty()) {
    // The text names the folder, which may hold any character and be of any length.
    MessageBox box(folder.refused ? QMessageBox::Warning : QMessageBox::Critical, QStringLiteral("Zandoria"),
                   Q(folder.error));
    box.exec();
    return 1;
  }

  QtServices services(MakeHttp());
  App app(services.services, dataDir);
  FrontEnd front(app.ctx);
  services.Attach(&front);
  struct Detach {
    QtServices& services;
    ~Detach() { services.Attach(nullptr); }
  } detach{services};

  app.Start();
  if (app.ctx.Terminated()) return 0;
  return QApplication::exec();
}

}  // namespace qtfront
