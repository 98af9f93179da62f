// Button pictures from the icon theme, or the program's own drawings.
#include "qtfront/glyph_icons.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>
#include <array>

#include "ui/glyphs.h"

// Resources of a static library are registered by hand, outside any namespace.
static void RegisterGlyphResources() { Q_INIT_RESOURCE(glyphs); }

namespace qtfront {

namespace {

struct ThemeNames {
  const char* glyph;
  std::array<const char*, 2> names;  // freedesktop icon names, the first found wins
};

// Pictures without a standard name ("random") come from the program's own set only.
constexpr std::array<ThemeNames, 18> kThemeNames = {{
    {ui::glyph::kPrint, {"document-print", nullptr}},
    {ui::glyph::kDelete, {"edit-delete", nullptr}},
    {ui::glyph::kOpen, {"document-open", nullptr}},
    {ui::glyph::kSave, {"document-save", nullptr}},
    {ui::glyph::kClear, {"edit-clear", nullptr}},
    {ui::glyph::kPrevious, {"go-previous", nullptr}},
    {ui::glyph::kNext, {"go-next", nullptr}},
    {ui::glyph::kFirst, {"go-first", nullptr}},
    {ui::glyph::kLast, {"go-last", nullptr}},
    {ui::glyph::kHelp, {"help-browser", "help-contents"}},
    {ui::glyph::kTip, {"dialog-information", nullptr}},
    {ui::glyph::kCalculate, {"accessories-calculator", nullptr}},
    {ui::glyph::kPaste, {"edit-paste", nullptr}},
    {ui::glyph::kRefresh, {"view-refresh", nullptr}},
    {ui::glyph::kDownload, {"go-down", nullptr}},
    {ui::glyph::kExit, {"application-exit", nullptr}},
    {ui::glyph::kFont, {"preferences-desktop-font", nullptr}},
    {ui::glyph::kFind, {"edit-find", nullptr}},
}};

QIcon ThemeIcon(const std::string& glyph) {
  for (const ThemeNames& entry : kThemeNames) {
    if (glyph != entry.glyph) continue;
    for (const char* name : entry.names) {
      if (name == nullptr) continue;
      const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
      if (!icon.isNull()) return icon;
    }
  }
  return {};
}

}  // namespace

bool IsGlyphName(const std::string& name) {
  return std::find(ui::glyph::kAll.begin(), ui::glyph::kAll.end(), name) != ui::glyph::kAll.end();
}

QIcon OwnGlyphIcon(const std::string& glyph) {
  static const bool registered = (RegisterGlyphResources(), true);
  (void)registered;
  if (!IsGlyphName(glyph)) return {};
  QSvgRenderer renderer(QStringLiteral(":/glyphs/%1.svg").arg(QString::fromStdString(glyph)));
  if (!renderer.isValid()) return {};
  // Drawn at the sizes buttons and tip icons ask for, so no size is scaled from a bitmap.
  QIcon icon;
  for (const int size : {16, 20, 22, 24, 32, 48}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

QIcon GlyphIcon(const std::string& glyph) {
  const QIcon themed = ThemeIcon(glyph);
  return themed.isNull() ? OwnGlyphIcon(glyph) : themed;
}

void ChooseIconTheme() {
  // Without a desktop that names its theme, an installed theme with bitmaps stands in.
  for (const char* theme : {"Tango", "Adwaita"}) {
    bool found = false;
    for (const QString& path : QIcon::themeSearchPaths()) {
      if (QDir(path + QLatin1Char('/') + QLatin1String(theme)).exists()) found = true;
    }
    if (!found) continue;
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) {
      QIcon::setThemeName(QString::fromLatin1(theme));
    } else {
      QIcon::setFallbackThemeName(QString::fromLatin1(theme));
    }
    return;
  }
}

}  // namespace qtfront
