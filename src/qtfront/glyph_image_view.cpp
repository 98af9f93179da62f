// Picture controls that show a button picture.
#include "qtfront/glyph_image_view.h"

#include <QIcon>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "qtfront/glyph_icons.h"

namespace qtfront {

// Shows one named button picture in a picture control: GlyphImageView looks up the icon for the
// model's picture name and hands it to GlyphWidget, which paints it in the largest centred square
// that fits.
class GlyphWidget : public QWidget {
 public:
  void SetIcon(const QIcon& icon) {
    icon_ = icon;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int side = std::min(width(), height());
    icon_.paint(&painter, QRect((width() - side) / 2, (height() - side) / 2, side, side));
  }

 private:
  QIcon icon_;
};

GlyphImageView::GlyphImageView(FrontEnd& front, ui::Image& image)
    : ControlView(front, image), image_(image), glyph_(new GlyphWidget) {
  SetWidget(glyph_);
  RelayClicks();
}

void GlyphImageView::SyncOwn(bool all) {
  // `shown_` remembers the last name, so the icon is rendered again only when the name differs or
  // `all` forces it.
  if (!all && shown_ == image_.Picture) return;
  shown_ = image_.Picture;
  glyph_->SetIcon(GlyphIcon(shown_));
}

}  // namespace qtfront
