// The layout check over the widgets the front end built for a window.
#include "layout_check.h"

#include <QAbstractScrollArea>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>

#include "qtfront/display_views.h"
#include "qtfront/painted_widgets.h"
#include "qtfront/qt_style.h"

namespace qttest {

namespace {

// A text as a control shows it: where it is drawn (in the window's coordinates), the room it needs
// and the room it has.
struct Piece {
  QWidget* widget = nullptr;
  QString text;
  QRect rect;
  int needWidth = 0;
  int roomWidth = 0;
  int needHeight = 0;
  int roomHeight = 0;
  QColor color;
};

bool IsControl(const QWidget* widget) {
  const QString name = widget->objectName();
  return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

QString Name(const QWidget* widget) { return widget->objectName(); }

int InkHeight(const QFontMetrics& metrics) { return metrics.ascent() + metrics.descent(); }

QRect Aligned(const QRect& room, int width, int height, Qt::Alignment alignment) {
  int x = room.left();
  if (alignment & Qt::AlignRight) x = room.right() + 1 - width;
  if (alignment & Qt::AlignHCenter) x = room.left() + (room.width() - width) / 2;
  int y = room.top();
  if (alignment & Qt::AlignBottom) y = room.bottom() + 1 - height;
  if (alignment & Qt::AlignVCenter) y = room.top() + (room.height() - height) / 2;
  return QRect(x, y, width, height);
}

// The texts the widget draws, in its own coordinates.
std::vector<Piece> PiecesOf(QWidget* widget) {
  std::vector<Piece> out;
  const QFontMetrics metrics(widget->font());
  const QStyle* style = widget->style();
  const QPalette palette = widget->palette();
  const auto single = [&](QString text, const QRect& room, Qt::Alignment alignment, QPalette::ColorRole role) {
    if (text.trimmed().isEmpty()) return;
    if (!(alignment & (Qt::AlignRight | Qt::AlignHCenter))) {
      while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    }
    Piece piece;
    piece.widget = widget;
    piece.text = text;
    piece.needWidth = metrics.horizontalAdvance(text);
    piece.needHeight = InkHeight(metrics);
    piece.roomWidth = room.width();
    piece.roomHeight = room.height();
    piece.rect =
        Aligned(room, std::min(piece.needWidth, std::max(room.width(), piece.needWidth)), piece.needHeight, alignment) &
        QRect(QPoint(-10000, -10000), QSize(20000, 20000));
    piece.color = palette.color(QPalette::Active, role);
    out.push_back(piece);
  };
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    const QString text = label->text();
    if (text.trimmed().isEmpty()) return out;
    const QRect room = label->contentsRect();
    Piece piece;
    piece.widget = widget;
    piece.text = text;
    piece.color = palette.color(QPalette::Active, QPalette::WindowText);
    if (label->wordWrap()) {
      piece.needWidth = 0;
      piece.roomWidth = room.width();
      piece.needHeight = label->heightForWidth(room.width());
      piece.roomHeight = room.height();
      piece.rect = QRect(room.topLeft(), QSize(room.width(), std::min(room.height(), piece.needHeight)));
    } else {
      const QStringList lines = text.split(QLatin1Char('\n'));
      for (QString line : lines) {
        // Blanks at the end of a left-aligned text draw nothing.
        if (!(label->alignment() & (Qt::AlignRight | Qt::AlignHCenter))) {
          while (line.endsWith(QLatin1Char(' '))) line.chop(1);
        }
        piece.needWidth = std::max(piece.needWidth, metrics.horizontalAdvance(line));
      }
      piece.needHeight = InkHeight(metrics) + static_cast<int>(lines.size() - 1) * metrics.lineSpacing();
      piece.roomWidth = room.width();
      piece.roomHeight = room.height();
      piece.rect = Aligned(room, piece.needWidth, piece.needHeight, label->alignment());
    }
    out.push_back(piece);
  } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
    const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin) + style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    QRect room = push->rect().adjusted(margin + icon, 2, -margin, -2);
    single(qtfront::WithoutMnemonics(push->text()), room, Qt::AlignCenter, QPalette::ButtonText);
  } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
    if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly) {
      single(qtfront::WithoutMnemonics(tool->text()), tool->rect().adjusted(3, 2, -3, -2), Qt::AlignCenter,
             QPalette::ButtonText);
    }
  } else if (qobject_cast<QCheckBox*>(widget) != nullptr || qobject_cast<QRadioButton*>(widget) != nullptr) {
    const bool check = qobject_cast<QCheckBox*>(widget) != nullptr;
    const int indicator =
        check ? style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing)
              : style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                    style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    const QString text = qtfront::WithoutMnemonics(static_cast<QAbstractButton*>(widget)->text());
    single(text, widget->rect().adjusted(indicator, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, QPalette::WindowText);
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    if (qobject_cast<QComboBox*>(edit->parentWidget()) != nullptr) return out;
    const int frame = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QRect room = edit->rect().adjusted(frame + 2, frame, -frame - 2, -frame);
    // An edit shows the start of a long text and the user scrolls through the rest; its first
    // characters must show, of a number its whole part and four decimals.
    single(edit->echoMode() == QLineEdit::Normal ? qtfront::LeastShownPart(edit->displayText()) : QString(), room,
           edit->alignment() | Qt::AlignVCenter, QPalette::Text);
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.rect = combo->rect();
    QRect room = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The text of an editable box sits in its line edit, within that edit's margins and beside its caret.
    if (combo->isEditable() && combo->lineEdit() != nullptr) room = combo->lineEdit()->geometry();
    room.adjust(2, 0, -3, 0);
    single(combo->currentText(), room, Qt::AlignLeft | Qt::AlignVCenter, QPalette::Text);
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    single(group->title(), group->rect().adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignTop, QPalette::WindowText);
  } else if (auto* panel = dynamic_cast<qtfront::PanelWidget*>(widget)) {
    const int border = panel->BorderWidth() + 2;
    single(panel->Caption(), panel->rect().adjusted(border, 0, -border, 0),
           panel->CaptionAlignment() | Qt::AlignVCenter, QPalette::WindowText);
  } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
    const QRect room = list->viewport()->rect().adjusted(2, 0, -2, 0);
    for (int i = 0; i < list->count(); ++i) {
      const QString text = list->item(i)->text();
      if (metrics.horizontalAdvance(text) <= room.width()) continue;
      Piece piece;
      piece.widget = widget;
      piece.text = text;
      piece.needWidth = metrics.horizontalAdvance(text);
      piece.roomWidth = room.width();
      piece.needHeight = piece.roomHeight = 0;
      piece.color = palette.color(QPalette::Active, QPalette::Text);
      out.push_back(piece);  // no rect: only its width is judged
      break;
    }
  }
  return out;
}

bool Opaque(const QWidget* widget) {
  if (widget->autoFillBackground()) return true;
  if (auto* tool = qobject_cast<const QToolButton*>(widget)) return !tool->autoRaise();
  return qobject_cast<const QLineEdit*>(widget) != nullptr || qobject_cast<const QComboBox*>(widget) != nullptr ||
         qobject_cast<const QPushButton*>(widget) != nullptr ||
         qobject_cast<const QAbstractScrollArea*>(widget) != nullptr ||
         qobject_cast<const QProgressBar*>(widget) != nullptr || qobject_cast<const QTabWidget*>(widget) != nullptr ||
         qobject_cast<const QCalendarWidget*>(widget) != nullptr ||
         dynamic_cast<const qtfront::ShapeWidget*>(widget) != nullptr ||
         dynamic_cast<const qtfront::PictureWidget*>(widget) != nullptr ||
         dynamic_cast<const qtfront::GaugeWidget*>(widget) != nullptr ||
         dynamic_cast<const qtfront::ChartWidget*>(widget) != nullptr ||
         dynamic_cast<const qtfront::StatusBarWidget*>(widget) != nullptr ||
         dynamic_cast<const qtfront::UpDownWidget*>(widget) != nullptr;
}

// Whether `upper` is drawn over `lower` where they meet.
bool Above(const QWidget* upper, const QWidget* lower) {
  if (lower->isAncestorOf(upper)) return true;
  if (upper->isAncestorOf(lower)) return false;
  // The two ancestors that are siblings: the later child is drawn later.
  for (const QWidget* a = upper; a != nullptr; a = a->parentWidget()) {
    const QWidget* parent = a->parentWidget();
    if (parent == nullptr || !parent->isAncestorOf(lower)) continue;
    const QWidget* b = lower;
    while (b->parentWidget() != parent) b = b->parentWidget();
    const QObjectList& kids = parent->children();
    return kids.indexOf(const_cast<QWidget*>(a)) > kids.indexOf(const_cast<QWidget*>(b));
  }
  return false;
}

void Collect(QWidget* widget, QWidget* content, std::vector<QWidget*>& out) {
  for (QObject* child : widget->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w == nullptr || w->isWindow() || !w->isVisibleTo(content) || w->width() <= 0 || w->height() <= 0) continue;
    if (IsControl(w)) out.push_back(w);
    Collect(w, content, out);
  }
}

// The part of a container where its children's texts show whole: inside a panel's frame and bevels,
// whose lines run through a text that reaches them, inside a frame's border; a plain widget shows
// all of its area.
QRect ShownArea(const QWidget* container) {
  if (const auto* panel = dynamic_cast<const qtfront::PanelWidget*>(container)) {
    const int border = panel->BorderWidth();
    return panel->rect().adjusted(border, border, -border, -border);
  }
  if (const auto* frame = qobject_cast<const QFrame*>(container)) return frame->contentsRect();
  return container->rect();
}

QRect InContent(const QWidget* widget, const QRect& rect, QWidget* content) {
  return QRect(widget->mapTo(content, rect.topLeft()), rect.size());
}

}  // namespace

std::vector<std::string> LayoutProblems(QWidget* content) {
  std::vector<std::string> problems;
  const auto report = [&](const QWidget* widget, const QString& what) {
    problems.push_back((Name(widget) + QStringLiteral(": ") + what).toStdString());
  };
  std::vector<QWidget*> widgets;
  Collect(content, content, widgets);
  const QImage image = content->grab().toImage();

  // A control wholly under an opaque one drawn above it is hidden, not covered: a picture or panel
  // laid over a part of the window hides it until the user uncovers it.
  const auto hidden = [&](const QWidget* widget) {
    const QRect own = InContent(widget, widget->rect(), content);
    for (const QWidget* other : widgets) {
      if (other != widget && Opaque(other) && Above(other, widget) &&
          InContent(other, other->rect(), content).contains(own)) {
        return true;
      }
    }
    return false;
  };
  std::vector<Piece> pieces;
  for (QWidget* widget : widgets) {
    if (hidden(widget)) continue;
    for (Piece& piece : PiecesOf(widget)) {
      if (piece.rect.isValid()) piece.rect = InContent(widget, piece.rect, content);
      pieces.push_back(piece);
    }
  }

  for (const Piece& piece : pieces) {
    const QString quoted = QStringLiteral("\"") + piece.text + QStringLiteral("\"");
    if (piece.needWidth > piece.roomWidth + 1) {
      report(piece.widget,
             quoted + QStringLiteral(" cut: needs %1 px, has %2").arg(piece.needWidth).arg(piece.roomWidth));
      continue;
    }
    if (piece.needHeight > piece.roomHeight + 2) {
      report(piece.widget,
             quoted + QStringLiteral(" cut: needs %1 px high, has %2").arg(piece.needHeight).arg(piece.roomHeight));
      continue;
    }
    if (!piece.rect.isValid()) continue;
    // Cut by a container (its frame and bevels hide what runs under them), or by the window's edge.
    bool cut = false;
    for (QWidget* parent = piece.widget->parentWidget(); parent != nullptr && !cut; parent = parent->parentWidget()) {
      // A pixel of slack where nothing is drawn over the edge; none under a frame or bevel.
      const QRect area = ShownArea(parent);
      const int slack = area == parent->rect() ? 1 : 0;
      const QRect shown = InContent(parent, area, content).adjusted(-slack, -slack, slack, slack);
      if (!shown.contains(piece.rect)) {
        report(piece.widget,
               quoted + QStringLiteral(" cut by ") + (IsControl(parent) ? Name(parent) : QStringLiteral("the window")));
        cut = true;
      }
      if (parent == content) break;
    }
    if (cut) continue;
    // Covered by a control drawn above it.
    for (QWidget* other : widgets) {
      if (other == piece.widget || !Above(other, piece.widget)) continue;
      if (piece.widget->isAncestorOf(other) && !IsControl(other)) continue;
      std::vector<QRect> painted;
      if (Opaque(other)) {
        painted.push_back(InContent(other, other->rect(), content));
      } else {
        for (const Piece& mine : pieces) {
          if (mine.widget == other && mine.text != piece.text && mine.rect.isValid()) painted.push_back(mine.rect);
        }
      }
      bool covered = false;
      for (const QRect& area : painted) {
        const QRect overlap = area & piece.rect;
        if (overlap.width() >= 2 && overlap.height() >= 2) covered = true;
      }
      if (covered) {
        report(piece.widget, quoted + QStringLiteral(" covered by ") + Name(other));
        break;
      }
    }
    // Readable on what lies behind it; a shadowed pair reads by the better of its two colours.
    if (!piece.widget->isEnabled()) continue;
    const QColor behind = MostCommonColour(image, piece.rect);
    double contrast = qtfront::ContrastRatio(piece.color, behind);
    // The other colours the text is drawn in: its shadowed twin's, and a shadow the front end gives a
    // text too close to its background.
    std::vector<QColor> readers;
    for (const Piece& twin : pieces) {
      if (twin.widget == piece.widget || twin.text != piece.text || !twin.rect.isValid()) continue;
      const QPoint shift = twin.rect.topLeft() - piece.rect.topLeft();
      if (std::abs(shift.x()) <= 2 && std::abs(shift.y()) <= 2) readers.push_back(twin.color);
    }
    if (const QColor shadow = piece.widget->property(qtfront::kTextShadowProperty).value<QColor>(); shadow.isValid()) {
      readers.push_back(shadow);
    }
    for (const QColor& reader : readers) contrast = std::max(contrast, qtfront::ContrastRatio(reader, behind));
    if (contrast < kLeastContrast) {
      report(piece.widget, quoted + QStringLiteral(" unreadable: %1 on %2").arg(piece.color.name(), behind.name()));
      continue;
    }
    // A text drawn over a picture must read on every part of the picture beneath it, not only on its
    // main colour: a busy or many-coloured part under a text hides it.
    if (Opaque(piece.widget)) continue;
    for (QWidget* other : widgets) {
      auto* picture = dynamic_cast<qtfront::PictureWidget*>(other);
      if (picture == nullptr || !Above(piece.widget, other)) continue;
      const QRect under = piece.rect & InContent(other, other->rect(), content);
      if (under.width() < 2 || under.height() < 2) continue;
      const QImage drawn = picture->Drawn().toImage();
      const QPoint origin = InContent(other, other->rect(), content).topLeft();
      int hidden = 0;
      for (int y = under.top(); y <= under.bottom(); ++y) {
        for (int x = under.left(); x <= under.right(); ++x) {
          const QRgb pixel = drawn.pixel(x - origin.x(), y - origin.y());
          if (qAlpha(pixel) < 128) continue;  // the picture leaves the background showing here
          const QColor colour = QColor::fromRgb(pixel);
          double best = qtfront::ContrastRatio(piece.color, colour);
          for (const QColor& reader : readers) best = std::max(best, qtfront::ContrastRatio(reader, colour));
          if (best < kLeastContrast) ++hidden;
        }
      }
      if (hidden * 10 > under.width() * under.height()) {
        report(piece.widget, quoted + QStringLiteral(" hard to read on the picture \"%1\" beneath it")
                                          .arg(QString::fromStdString(picture->Name())));
        break;
      }
    }
  }
  return problems;
}

std::vector<std::string> ClientAreaProblems(QWidget* content) {
  std::vector<std::string> problems;
  QRect used;
  const QRect area = content->rect();
  for (QObject* child : content->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget == nullptr || widget->isWindow() || !IsControl(widget) || !widget->isVisibleTo(content)) continue;
    const QRect rect = widget->geometry();
    if (rect.isEmpty()) continue;
    // A background shape or picture may reach the window's edge, and so fills no room of its own; a
    // caption that is cut is found with the texts.
    if (dynamic_cast<const qtfront::ShapeWidget*>(widget) != nullptr ||
        dynamic_cast<const qtfront::PictureWidget*>(widget) != nullptr) {
      continue;
    }
    used |= rect;
    if (qobject_cast<const QLabel*>(widget) == nullptr && !area.adjusted(-2, -2, 2, 2).contains(rect)) {
      problems.push_back((Name(widget) + QStringLiteral(" cut by the window's edge: it reaches %1, %2 in %3 x %4")
                                             .arg(rect.right() + 1)
                                             .arg(rect.bottom() + 1)
                                             .arg(area.width())
                                             .arg(area.height()))
                             .toStdString());
    }
  }
  if (used.isEmpty()) return problems;
  const int below = area.bottom() - used.bottom();
  const int beside = area.right() - used.right();
  if (below > kLargestEmptyStrip) {
    problems.push_back(QStringLiteral("an empty strip of %1 px below the last control").arg(below).toStdString());
  }
  if (beside > kLargestEmptyStrip) {
    problems.push_back(QStringLiteral("an empty strip of %1 px right of the last control").arg(beside).toStdString());
  }
  return problems;
}

QColor MostCommonColour(const QImage& image, const QRect& area, const std::function<bool(int, int)>& where) {
  QHash<QRgb, int> counts;
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (!where || where(x, y)) ++counts[image.pixel(x, y) & 0xFFFFFF];
    }
  }
  QRgb best = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      best = it.key();
    }
  }
  return QColor::fromRgb(best);
}

}  // namespace qttest
