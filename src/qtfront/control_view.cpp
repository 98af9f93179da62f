// The common part of every control's mirror.
#include "qtfront/control_view.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

#include "qtfront/event_hook.h"
#include "qtfront/front_end.h"
#include "qtfront/menu_mirror.h"
#include "qtfront/qt_style.h"
#include "qtfront/text_clusters.h"
#include "qtfront/view_factory.h"
#include "ui/displays.h"
#include "ui/menu.h"

namespace qtfront {

ControlView::ControlView(FrontEnd& front, ui::Control& control) : front_(front), control_(control) {
  front_.Register(control_, this);
}

ControlView::~ControlView() = default;

void ControlView::SetWidget(QWidget* widget) {
  widget_ = widget;
  front_.RegisterWidget(widget_, this);
  widget_->setObjectName(Q(control_.Name));
  QObject::connect(widget_, &QWidget::customContextMenuRequested, widget_, [this](const QPoint&) {
    ui::PopupMenu* popup = control_.PopupMenu;
    if (popup == nullptr || front_.Pushing()) return;
    // The menu's own action may enable or hide items first; the menu then shows them as they are.
    if (!front_.UserEvent([popup] { popup->UserPopup(); })) return;
    QMenu menu(widget_);
    MenuMirror mirror(front_, popup->Items, &menu);
    menu.exec(QCursor::pos());
  });
}

bool ControlView::UserAction(const std::function<void()>& action) {
  control_.MarkChanged();
  return front_.UserEvent(action);
}

void ControlView::RelayClicks(QWidget* target) {
  // A double click is a click and then a double click; the release that ends it is no click.
  auto swallowRelease = std::make_shared<bool>(false);
  new EventHook(target, [this, target, swallowRelease](QEvent* event) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        if (*swallowRelease) {
          *swallowRelease = false;
        } else if (target->rect().contains(mouse->position().toPoint())) {
          front_.UserEvent([this] { control_.UserClick(); });
        }
        return true;
      }
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        *swallowRelease = true;
        front_.UserEvent([this] { control_.UserDblClick(); });
        return true;
      default:
        return false;
    }
  });
}

void ControlView::RelayDoubleClicks(QWidget* target) {
  new EventHook(target, [this](QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      front_.UserEvent([this] { control_.UserDblClick(); });
    }
    return false;
  });
}

void ControlView::RelayInputClicks(QWidget* target) {
  auto afterDouble = std::make_shared<bool>(false);
  new EventHook(target, [this, target, afterDouble](QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick) {
      return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
      case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) *afterDouble = false;
        break;
      case QEvent::MouseButtonRelease:
        // The release that ends a double click is no click of its own.
        if (mouse->button() != Qt::LeftButton || *afterDouble) break;
        if (target->rect().contains(mouse->position().toPoint())) front_.UserEvent([this] { control_.UserClick(); });
        break;
      case QEvent::MouseButtonDblClick:
        if (mouse->button() != Qt::LeftButton) break;
        *afterDouble = true;
        front_.UserEvent([this] { control_.UserDblClick(); });
        break;
      default:
        break;
    }
    return false;
  });
}

namespace {

QRect DesignedRect(const ui::Control& control) {
  return QRect(control.Left, control.Top, control.Width, control.Height);
}

}  // namespace

void ControlView::Adopt(ControlView& child) {
  QWidget* widget = child.Widget();
  if (widget == nullptr || ChildHost() == nullptr) return;
  widget->setParent(ChildHost());
  if (!child.Graphic()) {
    if (lowestWindowed_ == nullptr) lowestWindowed_ = widget;
    return;
  }
  // Drawn controls stay beneath the windowed ones, in creation order; backdrops beneath them all, and a
  // backdrop beneath the backdrops that lie on it.
  if (!child.Backdrop()) {
    if (lowestWindowed_ != nullptr) widget->stackUnder(lowestWindowed_);
    if (lowestDrawn_ == nullptr) lowestDrawn_ = widget;
    return;
  }
  const QRect area = DesignedRect(child.Model());
  auto above = std::find_if(backdrops_.begin(), backdrops_.end(),
                            [&](ControlView* other) { return area.contains(DesignedRect(other->Model())); });
  if (above != backdrops_.end()) {
    widget->stackUnder((*above)->Widget());
  } else if (lowestDrawn_ != nullptr) {
    widget->stackUnder(lowestDrawn_);
  } else if (lowestWindowed_ != nullptr) {
    widget->stackUnder(lowestWindowed_);
  }
  backdrops_.insert(above, &child);
}

void ControlView::BuildChildren() {
  const auto& kids = control_.Children();
  const std::size_t built = children_.size();
  for (std::size_t i = built; i < kids.size(); ++i) {
    auto view = MakeView(front_, *kids[i]);
    Adopt(*view);
    children_.push_back(std::move(view));
  }
  for (std::size_t i = built; i < children_.size(); ++i) children_[i]->BuildChildren();
}

ui::Color ControlView::EffectiveColor() const {
  const ui::Control* control = &control_;
  while (control->ParentColor && control->Parent != nullptr) control = control->Parent;
  return control->Color;
}

ui::Color ControlView::ColourBeneath() const {
  const ui::Control* parent = control_.Parent;
  if (parent == nullptr) return ui::clBtnFace;
  // A shape that covers the control is drawn beneath it (the sestine window's olive pages).
  const QRect area = DesignedRect(control_);
  for (const ui::Control* sibling : parent->Children()) {
    const auto* shape = dynamic_cast<const ui::Shape*>(sibling);
    if (shape == nullptr || !shape->Visible) continue;
    if (shape->Align == ui::Align::Client || DesignedRect(*shape).contains(area)) return shape->BrushColor;
  }
  while (parent->ParentColor && parent->Parent != nullptr) parent = parent->Parent;
  return parent->Color;
}

ui::Color ControlView::BehindText() const { return Background() != Fill::None ? BackgroundColor() : ColourBeneath(); }

void ControlView::ApplyPalette(ui::Color background, ui::Color text) {
  const QPalette defaults = QApplication::palette();
  QPalette palette = defaults;
  const QColor back = ToQColor(background);
  const QColor fore = ToQColor(text);
  const QColor behind = ToQColor(BehindText());
  const Fill fill = Background();
  // A disabled control keeps its colours, faded: its text towards what lies behind it, and the face
  // of a check mark into it, so that it looks unavailable on any colour the window gives it.
  const QColor disabledText = DisabledTextColor(fore, behind);
  // Every role is set, so nothing leaks in from the parent's palette.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool disabled = group == QPalette::Disabled;
    palette.setColor(group, QPalette::Window, fill == Fill::Window ? back : defaults.color(group, QPalette::Window));
    QColor base = fill == Fill::Base ? back : defaults.color(QPalette::Active, QPalette::Base);
    if (disabled && fill != Fill::Base) base = DisabledMarkColor(base, behind);
    palette.setColor(group, QPalette::Base, base);
    palette.setColor(group, QPalette::Button, fill == Fill::Button ? back : defaults.color(group, QPalette::Button));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(group, role, disabled ? disabledText : fore);
    }
  }
  widget_->setPalette(palette);
  // Buttons fill with their button role; a check box or radio button of its own colour fills with it.
  if (fill == Fill::Window) widget_->setBackgroundRole(QPalette::Window);
  widget_->setAutoFillBackground(fill == Fill::Window);
}

void ControlView::SyncCommon(bool all) {
  if (all || pushed_.enabled != control_.Enabled) {
    pushed_.enabled = control_.Enabled;
    widget_->setEnabled(control_.Enabled);
  }
  const std::string tip = ToolTip();
  if (all || pushed_.tip != tip) {
    pushed_.tip = tip;
    widget_->setToolTip(PlainToolTip(Q(tip)));
  }
  if (all || pushed_.cursor != control_.Cursor) {
    pushed_.cursor = control_.Cursor;
    if (control_.Cursor == ui::Cursor::Default) {
      widget_->unsetCursor();
    } else {
      widget_->setCursor(ToCursorShape(control_.Cursor));
    }
  }
  if (all || !(pushed_.font == control_.Font)) {
    pushed_.font = control_.Font;
    widget_->setFont(ToQFont(control_.Font));
    SizeChanged();
  }
  const ui::Color background = BackgroundColor();
  if (all || pushed_.background != background || pushed_.text != control_.Font.Color) {
    pushed_.background = background;
    pushed_.text = control_.Font.Color;
    ApplyPalette(background, control_.Font.Color);
  }
  const bool popup = control_.PopupMenu != nullptr;
  if (all || pushed_.popup != popup) {
    pushed_.popup = popup;
    widget_->setContextMenuPolicy(popup ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
  }
}

void ControlView::SyncOwn(bool) {}

void ControlView::SyncPlacement(bool all) {
  if (control_.Align == ui::Align::None) {
    const QRect design(control_.Left, control_.Top, std::max(0, control_.Width.Value()),
                       std::max(0, control_.Height.Value()));
    if (all || sizeDirty_ || design != pushed_.design) {
      pushed_.design = design;
      widget_->setGeometry(Place(design));
      // A label that sizes itself takes the size of its text in the fitted font.
      if (FitFont()) widget_->setGeometry(Place(design));
    }
  } else if (sizeDirty_) {
    FitFont();
  }
  sizeDirty_ = false;
  if (all || !pushed_.visible) {
    pushed_.visible = true;
    widget_->setVisible(true);
  }
}

void ControlView::SyncTree(bool all) {
  if (widget_ == nullptr) return;
  const bool own = all || fresh_ || control_.Changed();
  if (!own && !control_.InnerChanged()) return;
  if (!ShownInModel()) {
    if (fresh_ || pushed_.visible) {
      pushed_.visible = false;
      widget_->setVisible(false);
    }
    return;
  }
  const bool first = fresh_;
  fresh_ = false;
  control_.ClearChanged();
  BuildChildren();
  if (own) {
    SyncCommon(first);
    SyncOwn(first);
  }
  // A changed control's colours, font and visibility reach everything inside it; a backdrop's reach the
  // controls that lie on it.
  bool whole = own;
  for (std::size_t i = 0; !whole && i < children_.size(); ++i) {
    whole = children_[i]->Backdrop() && children_[i]->Model().Changed();
  }
  bool aligned = false;
  for (auto& child : children_) {
    child->SyncTree(whole);
    aligned = aligned || child->Model().Align != ui::Align::None;
  }
  if (aligned) {
    if (!hasAligned_ && ChildHost() != nullptr) {
      hasAligned_ = true;
      new EventHook(ChildHost(), [this](QEvent* event) {
        if (event->type() == QEvent::Resize) LayoutAligned();
        return false;
      });
    }
    LayoutAligned();
  }
  SyncPlacement(first);
}

void ControlView::LayoutAligned() {
  QWidget* host = ChildHost();
  if (host == nullptr) return;
  QRect free = AlignArea();
  const auto place = [](QWidget* widget, const QRect& rect) {
    if (widget->geometry() != rect) widget->setGeometry(rect);
  };
  for (ui::Align side : {ui::Align::Top, ui::Align::Bottom, ui::Align::Left, ui::Align::Right, ui::Align::Client}) {
    for (auto& child : children_) {
      const ui::Control& c = child->Model();
      if (c.Align != side || !c.Visible || child->Widget() == nullptr) continue;
      switch (side) {
        case ui::Align::Top:
          place(child->Widget(), QRect(free.left(), free.top(), free.width(), c.Height));
          free.setTop(free.top() + c.Height);
          break;
        case ui::Align::Bottom:
          place(child->Widget(), QRect(free.left(), free.bottom() + 1 - c.Height, free.width(), c.Height));
          free.setBottom(free.bottom() - c.Height);
          break;
        case ui::Align::Left:
          place(child->Widget(), QRect(free.left(), free.top(), c.Width, free.height()));
          free.setLeft(free.left() + c.Width);
          break;
        case ui::Align::Right:
          place(child->Widget(), QRect(free.right() + 1 - c.Width, free.top(), c.Width, free.height()));
          free.setRight(free.right() - c.Width);
          break;
        case ui::Align::Client:
          place(child->Widget(), free);
          break;
        case ui::Align::None:
          break;
      }
    }
  }
}

int ControlView::FitRoom() const { return widget_->width() - FitOverhead(); }

namespace {

// Not every stretch has a face of its own: a caption is condensed in steps, as far as it still reads.
constexpr int kNarrowestStretch = 60;
constexpr int kStretchStep = 2;
constexpr int kSmallestPointSize = 6;

// The first characters of `text` that are already wider than `room` in `font`, or the whole text when no
// shorter part is: the fit measures no more of a long text than could show. The part tried first holds
// as many units as the room has pixels (no character that shows is narrower than a pixel), then four
// times as many, and so on; it ends between two characters as ICU finds them.
QString WiderPart(const QString& text, const QFont& font, int room) {
  constexpr qsizetype kLeastTried = 16;
  const QFontMetrics metrics(font);
  for (qsizetype limit = std::max<qsizetype>(room, kLeastTried); limit < text.size(); limit *= 4) {
    const qsizetype cut = CharacterStartsUpTo(text, limit).back();
    if (cut == 0) continue;  // one character as long as that
    QString part = text.left(cut);
    if (metrics.horizontalAdvance(part) > room) return part;
  }
  return text;
}

// Whether `text` in `font` is wider than `room`, measuring no more of it than could show.
bool WiderThan(const QString& text, const QFont& font, int room) {
  return QFontMetrics(font).horizontalAdvance(WiderPart(text, font, room)) > room;
}

}  // namespace

QFont ControlView::FittedFont(const QString& text, QFont font, int available, const QString& must) {
  if (text.isEmpty() || available <= 0) return font;
  const int base = font.stretch() > 0 ? font.stretch() : int{QFont::Unstretched};
  QFont narrowest = font;
  narrowest.setStretch(kNarrowestStretch);
  // A part of a long text wider than the room even at the narrowest stretch decides it: no stretch fits.
  const QString measured = WiderPart(text, narrowest, available);
  if (measured.size() < text.size()) {
    font = narrowest;
  } else {
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    if (needed > available) {
      for (int stretch = std::max(kNarrowestStretch, base * available / needed);; stretch -= kStretchStep) {
        font.setStretch(std::max(kNarrowestStretch, stretch));
        if (stretch <= kNarrowestStretch || QFontMetrics(font).horizontalAdvance(text) <= available) break;
      }
    }
  }
  while (!must.isEmpty() && font.pointSize() > kSmallestPointSize && WiderThan(must, font, available)) {
    font.setPointSize(font.pointSize() - 1);
  }
  return font;
}

bool ControlView::FitFont() {
  const QString text = FitText();
  const QFont base = ToQFont(control_.Font);
  const int available = text.isEmpty() ? 0 : FitRoom();
  const QString must = text.isEmpty() || available <= 0 ? QString() : MustShowText();
  // The same text in the same font and room fits as it did: a long text is measured once per change.
  if (!fitted_.valid || fitted_.text != text || fitted_.base != base || fitted_.room != available ||
      fitted_.must != must) {
    fitted_ = {true, text, base, available, must, FittedFont(text, base, available, must)};
  }
  if (widget_->font() == fitted_.font) return false;
  widget_->setFont(fitted_.font);
  return true;
}

QRect ControlView::AlignArea() const { return ChildHost()->rect(); }

}  // namespace qtfront
