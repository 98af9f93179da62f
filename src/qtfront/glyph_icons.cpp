// Button pictures: the program's own drawings, compiled in, whatever icon theme the desktop has.
#include "qtfront/glyph_icons.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>

#include "ui/glyphs.h"

// Resources of a static library are registered by hand, outside any namespace.
static void RegisterGlyphResources() { Q_INIT_RESOURCE(glyphs); }

namespace qtfront {

namespace {

// The drawing `:/glyphs/<file>.svg`, rendered at every size buttons and tip icons ask for, so no size
// is scaled from a bitmap; null when there is no such drawing.
QIcon Drawing(const char* file) {
  static const bool registered = (RegisterGlyphResources(), true);
  (void)registered;
  QSvgRenderer renderer(QStringLiteral(":/glyphs/%1.svg").arg(QString::fromLatin1(file)));
  if (!renderer.isValid()) return {};
  QIcon icon;
  for (const int size : {16, 20, 22, 24, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

// The drawing of each standard kind; a kind that means what a named picture means shares its drawing.
const char* KindFile(ui::BitBtnKind kind) {
  switch (kind) {
    case ui::BitBtnKind::Ok:
    case ui::BitBtnKind::Yes:
      return "ok";
    case ui::BitBtnKind::Cancel:
      return "cancel";
    case ui::BitBtnKind::Help:
      return ui::glyph::kHelp;
    case ui::BitBtnKind::No:
      return "no";
    case ui::BitBtnKind::Close:
      return ui::glyph::kExit;
    case ui::BitBtnKind::Abort:
      return "abort";
    case ui::BitBtnKind::Retry:
      return "retry";
    case ui::BitBtnKind::Ignore:
      return "ignore";
    case ui::BitBtnKind::All:
      return "all";
    case ui::BitBtnKind::Custom:
      break;
  }
  return nullptr;
}

}  // namespace

bool IsGlyphName(const std::string& name) {
  return std::find(ui::glyph::kAll.begin(), ui::glyph::kAll.end(), name) != ui::glyph::kAll.end();
}

QIcon GlyphIcon(const std::string& glyph) { return IsGlyphName(glyph) ? Drawing(glyph.c_str()) : QIcon(); }

QIcon KindGlyphIcon(ui::BitBtnKind kind) {
  const char* file = KindFile(kind);
  return file == nullptr ? QIcon() : Drawing(file);
}

QIcon MessageBoxIcon(QStyle::StandardPixmap pixmap) {
  switch (pixmap) {
    case QStyle::SP_MessageBoxInformation:
      return Drawing("information");
    case QStyle::SP_MessageBoxWarning:
      return Drawing("warning");
    case QStyle::SP_MessageBoxCritical:
      return Drawing("cancel");
    case QStyle::SP_MessageBoxQuestion:
      return Drawing(ui::glyph::kHelp);
    default:
      return {};
  }
}

}  // namespace qtfront
