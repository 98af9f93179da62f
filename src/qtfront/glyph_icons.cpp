// Button pictures from the icon theme.
#include "qtfront/glyph_icons.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <array>

namespace qtfront {

namespace {

enum class Drawn { None, Printer, Paste };

struct GlyphLook {
  const char* glyph;
  std::array<const char*, 2> themeNames;  // freedesktop icon names, the first found wins
  QStyle::StandardPixmap standard;
  Drawn drawn;  // where Qt has no standard icon of the function
};

constexpr std::array<GlyphLook, 13> kLooks = {{
    {"printer", {"document-print", "printer"}, QStyle::SP_CustomBase, Drawn::Printer},
    {"previous", {"go-previous", nullptr}, QStyle::SP_ArrowLeft, Drawn::None},
    {"arrow_left", {"go-previous", nullptr}, QStyle::SP_ArrowLeft, Drawn::None},
    {"next", {"go-next", nullptr}, QStyle::SP_ArrowRight, Drawn::None},
    {"arrow_right", {"go-next", nullptr}, QStyle::SP_ArrowRight, Drawn::None},
    {"arrow_first", {"go-first", nullptr}, QStyle::SP_MediaSkipBackward, Drawn::None},
    {"arrow_last", {"go-last", nullptr}, QStyle::SP_MediaSkipForward, Drawn::None},
    {"paste", {"edit-paste", nullptr}, QStyle::SP_CustomBase, Drawn::Paste},
    {"help", {"help-browser", "help-contents"}, QStyle::SP_DialogHelpButton, Drawn::None},
    {"refresh", {"view-refresh", nullptr}, QStyle::SP_BrowserReload, Drawn::None},
    {"clear", {"edit-clear", nullptr}, QStyle::SP_LineEditClearButton, Drawn::None},
    {"download", {"go-down", "document-save"}, QStyle::SP_ArrowDown, Drawn::None},
    {"calcola", {"accessories-calculator", nullptr}, QStyle::SP_MediaPlay, Drawn::None},
}};

QIcon DrawnIcon(Drawn drawn) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QColor(60, 60, 60));
  if (drawn == Drawn::Printer) {
    painter.setBrush(Qt::white);
    painter.drawRect(4, 1, 7, 5);  // paper in
    painter.setBrush(QColor(170, 170, 170));
    painter.drawRect(1, 6, 13, 6);  // body
    painter.setBrush(Qt::white);
    painter.drawRect(4, 10, 7, 5);  // paper out
  } else {
    painter.setBrush(QColor(196, 160, 0));
    painter.drawRect(2, 2, 10, 13);  // clipboard
    painter.setBrush(Qt::white);
    painter.drawRect(6, 6, 8, 9);  // sheet
    painter.setBrush(QColor(120, 120, 120));
    painter.drawRect(5, 1, 4, 2);  // clip
  }
  return QIcon(pixmap);
}

}  // namespace

QIcon GlyphIcon(const std::string& glyph) {
  for (const GlyphLook& look : kLooks) {
    if (glyph != look.glyph) continue;
    for (const char* name : look.themeNames) {
      if (name == nullptr) continue;
      const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
      if (!icon.isNull()) return icon;
    }
    if (look.drawn != Drawn::None) return DrawnIcon(look.drawn);
    return QApplication::style()->standardIcon(look.standard);
  }
  return {};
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
