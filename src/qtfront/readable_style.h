// The look of the program's controls: Qt's Fusion, with flat buttons drawn as the program's
// platform draws them, so that no state of a button hides its caption.
#pragma once

#include <QProxyStyle>

namespace qtfront {

class ReadableStyle : public QProxyStyle {
 public:
  ReadableStyle();

  // A flat button shows what it lies on in every state: under the mouse it gets a raised edge,
  // pressed or held down a sunken edge over a shade that takes what lies beneath away from its
  // caption's colour, instead of the light face Fusion fills it with.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

  // The icons of message and question boxes are the program's own drawings, as its button pictures
  // are, not the desktop theme's.
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace qtfront
