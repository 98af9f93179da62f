// Fusion with flat buttons that keep their caption readable.
#include "qtfront/readable_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include "qtfront/glyph_icons.h"

namespace qtfront {

namespace {

// A flat button is transparent: it may lie on a shape or picture of another colour than its parent's.
// Pressed, it is shaded over whatever lies beneath, away from its caption's colour, so the caption
// reads at least as well as on the button at rest.
QColor PressedShade(const QColor& caption) {
  return caption.lightnessF() >= 0.5 ? QColor(0, 0, 0, 60) : QColor(255, 255, 255, 90);
}

void DrawEdge(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight) {
  painter.setPen(topLeft);
  painter.drawLine(rect.topLeft(), rect.topRight());
  painter.drawLine(rect.topLeft(), rect.bottomLeft());
  painter.setPen(bottomRight);
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  painter.drawLine(rect.topRight(), rect.bottomRight());
}

}  // namespace

ReadableStyle::ReadableStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ReadableStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  if (element != PE_PanelButtonTool || !(option->state & State_AutoRaise)) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const QColor caption = option->palette.color(QPalette::ButtonText);
  const QRect rect = option->rect.adjusted(0, 0, -1, -1);
  const QColor light(255, 255, 255, 170);
  const QColor dark(0, 0, 0, 140);
  painter->save();
  if (option->state & (State_Sunken | State_On)) {
    painter->fillRect(option->rect, PressedShade(caption));
    DrawEdge(*painter, rect, dark, light);
  } else if ((option->state & State_MouseOver) && (option->state & State_Enabled)) {
    DrawEdge(*painter, rect, light, dark);
  }
  painter->restore();
}

QIcon ReadableStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                  const QWidget* widget) const {
  QIcon own = MessageBoxIcon(standardIcon);
  return own.isNull() ? QProxyStyle::standardIcon(standardIcon, option, widget) : own;
}

}  // namespace qtfront
