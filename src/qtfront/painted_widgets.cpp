// Widgets drawn by the front end.
#include "qtfront/painted_widgets.h"

#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace qtfront {

namespace {

// The classic 3-D edge colours, the same on every background colour.
const QColor kBevelLight(255, 255, 255);
const QColor kBevelShadow(128, 128, 128);

// Rounds range / maxTicks up to 1, 2, 5 or 10 times a power of ten, so the range never needs more
// than maxTicks steps. For a range of 100 and 8 ticks the rough step is 12.5, its magnitude 10 and
// its normal 1.25, which gives 20. An empty range or no ticks gives 1, which also keeps log10 away
// from zero.
double NiceStep(double range, int maxTicks) {
  if (range <= 0 || maxTicks < 1) return 1;
  const double rough = range / maxTicks;
  const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
  const double normal = rough / magnitude;
  const double step = normal <= 1 ? 1 : normal <= 2 ? 2 : normal <= 5 ? 5 : 10;
  return step * magnitude;
}

// Whole numbers print in full, since the 'g' format with six digits would turn 1234567 into
// 1.23457e+06. The size test comes first so that the cast to long long stays in range.
QString ValueText(double value) {
  if (std::abs(value) < 1e15 && value == std::floor(value)) return QString::number(static_cast<long long>(value));
  return QString::number(value, 'g', 6);
}

}  // namespace

// Draws one ring per pixel of width, from the outside in, and leaves `rect` as the space within,
// so callers can nest frames by calling again. It stops early once a side is down to one pixel: a
// 5x5 rect takes two rings whatever the width. The bottom and right lines come second and so own
// the corners they share with the top and left ones.
void PaintFrame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight, int width) {
  for (int i = 0; i < width && rect.width() > 1 && rect.height() > 1; ++i) {
    painter.setPen(topLeft);
    painter.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
    painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
    painter.setPen(bottomRight);
    painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    rect.adjust(1, 1, -1, -1);
  }
}

// Works inwards: title, then legend, then axis labels each take their share of `area`, and the
// plot gets what is left. The steps must keep this order, because each one measures what the one
// before it left over. The painter's state is saved here and has to be restored on every way out.
void PaintBarChart(QPainter& painter, const QRect& rect, const ChartData& chart, const QFont& font) {
  painter.save();
  painter.setFont(font);
  const QFontMetrics metrics(font);
  QRect area = rect.adjusted(6, 4, -8, -4);

  if (!chart.title.isEmpty()) {
    QFont titleFont = font;
    titleFont.setBold(true);
    const QFontMetrics titleMetrics(titleFont);
    painter.setFont(titleFont);
    painter.setPen(chart.text);
    painter.drawText(QRect(area.left(), area.top(), area.width(), titleMetrics.height()), Qt::AlignCenter,
                     titleMetrics.elidedText(chart.title, Qt::ElideRight, area.width()));
    area.setTop(area.top() + titleMetrics.height() + 4);
    painter.setFont(font);
  }

  if (chart.legend && !chart.bars.empty()) {
    int legendWidth = 0;
    for (const ChartBarData& bar : chart.bars) {
      legendWidth =
          std::max(legendWidth, metrics.horizontalAdvance(bar.label + QStringLiteral("  ") + ValueText(bar.value)));
    }
    // The 24 pixels hold the colour square and margins: the text starts 18 in and ends 4 before
    // the right edge.
    legendWidth += 24;
    // A legend wider than a third of the area is left out altogether, so that the bars keep their
    // room.
    if (legendWidth <= area.width() / 3) {
      const int row = metrics.height() + 2;
      // Bars that find no row in the height are left out of the legend but are still drawn in the
      // plot.
      const int rows = std::min<int>(static_cast<int>(chart.bars.size()), (area.height() - 8) / row);
      const QRect box(area.right() - legendWidth, area.top(), legendWidth, rows * row + 8);
      painter.setPen(QColor(160, 160, 160));
      painter.setBrush(Qt::white);
      painter.drawRect(box.adjusted(0, 0, -1, -1));
      for (int i = 0; i < rows; ++i) {
        const ChartBarData& bar = chart.bars[static_cast<std::size_t>(i)];
        const int y = box.top() + 4 + i * row;
        painter.fillRect(QRect(box.left() + 5, y + (row - 8) / 2, 8, 8), bar.color);
        painter.setPen(chart.text);
        painter.drawText(QRect(box.left() + 18, y, legendWidth - 22, row), Qt::AlignLeft | Qt::AlignVCenter,
                         bar.label + QStringLiteral("  ") + ValueText(bar.value));
      }
      // Without this the white brush would stay set, and the outline drawn round each bar later
      // would fill the bar with white.
      painter.setBrush(Qt::NoBrush);
      area.setRight(box.left() - 6);
    }
  }

  double low = chart.axisMin;
  double high = chart.axisMax;
  // An automatic axis starts from zero and stretches to the bars, so zero is always on it: values
  // 5 and 12 give 0 to 12, values -3 and 4 give -3 to 4.
  if (chart.autoAxis) {
    low = 0;
    high = 0;
    for (const ChartBarData& bar : chart.bars) {
      low = std::min(low, bar.value);
      high = std::max(high, bar.value);
    }
  }
  // Keeps the range above zero for the division in yOf and the bounds in order for std::clamp.
  // With no bars, or all of them zero, the axis runs from 0 to 1.
  if (!(high > low)) high = low + 1;
  const int labelHeight = metrics.height() + 2;
  const int plotHeight = area.height() - labelHeight - metrics.height() / 2;
  // Allows one step for every two text heights, so the axis labels don't run into each other, but
  // asks for at least two.
  const double step = NiceStep(high - low, std::max(2, plotHeight / (metrics.height() * 2)));
  if (chart.autoAxis) {
    // Widens the axis outwards to whole steps: a high of 37 with a step of 10 becomes 40. The
    // small tolerance stops a rounding error such as 3.0000000000000004 steps from adding a whole
    // extra step.
    high = std::ceil(high / step - 1e-9) * step;
    low = std::floor(low / step + 1e-9) * step;
  }
  // Measured after the rounding above, since the rounded ends are the labels that get drawn.
  const int axisWidth =
      std::max(metrics.horizontalAdvance(ValueText(low)), metrics.horizontalAdvance(ValueText(high))) + 8;
  // Half a text height is left free at the top because the highest label is centred on its grid
  // line.
  const QRect plot(area.left() + axisWidth, area.top() + metrics.height() / 2, area.width() - axisWidth, plotHeight);
  if (plot.width() < 4 || plot.height() < 4) {
    painter.restore();
    return;
  }
  // Maps a value to a pixel row, with y growing downwards: `low` lands on the plot's bottom.
  // Values beyond a fixed axis are clamped, so their bars stop at its edge.
  const auto yOf = [&](double value) {
    const double clamped = std::clamp(value, low, high);
    return static_cast<int>(std::lround(plot.bottom() - (clamped - low) / (high - low) * plot.height()));
  };

  // The extra half step makes sure the last line is drawn even if the repeated additions end
  // slightly above `high`.
  for (double value = low; value <= high + step / 2; value += step) {
    const int y = yOf(value);
    painter.setPen(QPen(QColor(205, 205, 205), 1, Qt::DotLine));
    painter.drawLine(plot.left(), y, plot.right(), y);
    painter.setPen(chart.text);
    painter.drawText(QRect(area.left(), y - metrics.height() / 2, axisWidth - 5, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, ValueText(value));
  }

  const int count = static_cast<int>(chart.bars.size());
  if (count > 0) {
    const double slot = static_cast<double>(plot.width()) / count;
    // When a fixed axis doesn't include zero, the clamp in yOf puts the base on the nearer edge of
    // the plot.
    const int base = yOf(0);
    int widestLabel = 0;
    int widestValue = 0;
    for (const ChartBarData& bar : chart.bars) {
      widestLabel = std::max(widestLabel, metrics.horizontalAdvance(bar.label));
      widestValue = std::max(widestValue, metrics.horizontalAdvance(ValueText(bar.value)));
    }
    // Labels are thinned out evenly by the widest one: at 40 pixels wide in slots of 20, 46 / 20
    // rounds up to 3 and every third bar is labelled.
    const int labelEvery = std::max(1, static_cast<int>(std::ceil((widestLabel + 6) / slot)));
    // Value marks are all or nothing: if the widest doesn't fit in a slot, no bar gets one.
    const bool marks = widestValue + 2 <= slot && plot.top() - area.top() >= 0;
    for (int i = 0; i < count; ++i) {
      const ChartBarData& bar = chart.bars[static_cast<std::size_t>(i)];
      // Both edges are rounded from the exact position, not summed from a rounded width, so
      // neighbours share an edge and no error builds up: three bars in 100 pixels meet at 33 and
      // 67 and end at 100.
      const int x0 = plot.left() + static_cast<int>(std::lround(i * slot));
      const int x1 = plot.left() + static_cast<int>(std::lround((i + 1) * slot));
      // About 15% of the slot is left free on each side: a slot of 33 pixels has gaps of 5 and a
      // bar of 23. Slots under 4 pixels have no gap, as it would use up the bar.
      const int gap = (x1 - x0) >= 4 ? std::max(1, static_cast<int>(std::lround((x1 - x0) * 0.15))) : 0;
      // Taking the smaller and larger row lets a negative bar hang down from the base while a
      // positive one rises from it.
      const int top = std::min(base, yOf(bar.value));
      const int bottom = std::max(base, yOf(bar.value));
      const QRect barRect(x0 + gap, top, std::max(1, x1 - x0 - 2 * gap), std::max(0, bottom - top));
      if (barRect.height() > 0) {
        painter.fillRect(barRect, bar.color);
        // On a narrower bar the outline would cover most of the fill colour.
        if (barRect.width() >= 5) {
          painter.setPen(bar.color.darker(150));
          painter.drawRect(barRect.adjusted(0, 0, -1, -1));
        }
      }
      painter.setPen(chart.text);
      if (i % labelEvery == 0) {
        const int centre = (x0 + x1) / 2;
        painter.drawText(QRect(centre - widestLabel, plot.bottom() + 2, 2 * widestLabel, labelHeight),
                         Qt::AlignHCenter | Qt::AlignTop, bar.label);
      }
      if (marks && barRect.height() > 0) {
        painter.drawText(QRect(x0, top - metrics.height() - 1, x1 - x0, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignBottom, ValueText(bar.value));
      }
    }
  }
  // The axes come last so that bars and grid lines don't cover them. The horizontal one lies at
  // zero, or at the nearer edge if zero is off the axis.
  painter.setPen(chart.text);
  painter.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
  painter.drawLine(plot.left(), yOf(std::clamp(0.0, low, high)), plot.right(), yOf(std::clamp(0.0, low, high)));
  painter.restore();
}

// Returns early when nothing changed, so repeated calls with the same look cost no repaint.
void PanelWidget::SetLook(ui::Bevel outer, ui::Bevel inner, int bevelWidth, bool single, const QString& caption,
                          Qt::Alignment alignment) {
  if (outer == outer_ && inner == inner_ && bevelWidth == bevelWidth_ && single == single_ && caption == caption_ &&
      alignment == alignment_) {
    return;
  }
  outer_ = outer;
  inner_ = inner;
  bevelWidth_ = bevelWidth;
  single_ = single;
  caption_ = caption;
  alignment_ = alignment;
  update();
}

// Must add up to the frames paintEvent draws: a single border with both bevels at width 2 takes 1
// + 2 + 2 = 5 pixels on each side.
int PanelWidget::BorderWidth() const {
  return (single_ ? 1 : 0) + (outer_ != ui::Bevel::None ? bevelWidth_ : 0) +
         (inner_ != ui::Bevel::None ? bevelWidth_ : 0);
}

void PanelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect rect = this->rect();
  if (single_) PaintFrame3D(painter, rect, QColor(0, 0, 0), QColor(0, 0, 0), 1);
  // Each frame shrinks `rect`, so the inner bevel lies within the outer one and the caption gets
  // the space left. Lowered is Raised with its two colours swapped.
  for (ui::Bevel bevel : {outer_, inner_}) {
    if (bevel == ui::Bevel::Raised) PaintFrame3D(painter, rect, kBevelLight, kBevelShadow, bevelWidth_);
    if (bevel == ui::Bevel::Lowered) PaintFrame3D(painter, rect, kBevelShadow, kBevelLight, bevelWidth_);
  }
  if (!caption_.isEmpty()) {
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(rect.adjusted(2, 0, -2, 0), static_cast<int>(alignment_ | Qt::AlignVCenter), caption_);
  }
}

void ShapeWidget::SetLook(ui::ShapeType kind, const QColor& brush, const QColor& pen, int penWidth) {
  if (kind == kind_ && brush == brush_ && pen == pen_ && penWidth == penWidth_) return;
  kind_ = kind;
  brush_ = brush;
  pen_ = pen;
  penWidth_ = penWidth;
  update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRectF rect = this->rect();
  const bool square =
      kind_ == ui::ShapeType::Square || kind_ == ui::ShapeType::RoundSquare || kind_ == ui::ShapeType::Circle;
  // The square kinds use the shorter side and stay centred, then are drawn just like their
  // free-sided counterparts.
  if (square) {
    const double side = std::min(rect.width(), rect.height());
    rect = QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
  }
  // A pen straddles the outline it follows, so the shape is pulled in by half the pen's width to
  // keep the whole stroke inside the widget.
  const double half = penWidth_ / 2.0;
  rect.adjust(half, half, -half, -half);
  painter.setBrush(brush_);
  // A QPen of width 0 still draws a one-pixel line, so no border needs NoPen.
  painter.setPen(penWidth_ > 0 ? QPen(pen_, penWidth_) : QPen(Qt::NoPen));
  switch (kind_) {
    case ui::ShapeType::Rectangle:
    case ui::ShapeType::Square:
      painter.drawRect(rect);
      break;
    case ui::ShapeType::RoundRect:
    case ui::ShapeType::RoundSquare: {
      painter.setRenderHint(QPainter::Antialiasing);
      const double radius = std::min(rect.width(), rect.height()) / 4;
      painter.drawRoundedRect(rect, radius, radius);
      break;
    }
    case ui::ShapeType::Ellipse:
    case ui::ShapeType::Circle:
      painter.setRenderHint(QPainter::Antialiasing);
      painter.drawEllipse(rect);
      break;
  }
}

void PictureWidget::SetPicture(const std::string& name, const PicturePlacing& placing) {
  // Two placings count as equal when neither orders before the other.
  if (name == name_ && !(placing < placing_) && !(placing_ < placing)) return;
  name_ = name;
  placing_ = placing;
  // A new name or placing may warn again; otherwise paintEvent warns once, not at every repaint.
  warned_ = false;
  update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
  if (name_.empty()) return;
  const QPixmap pixmap = pictures_.Render(name_, size(), placing_, devicePixelRatioF());
  if (pixmap.isNull()) {
    // A name the set lacks is a fault of the program: the tests walk every image for it.
    if (!warned_ && !HasPicture(name_)) qWarning("Zandoria: no picture named \"%s\"", name_.c_str());
    warned_ = true;
    return;
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, pixmap);
}

void GaugeWidget::SetState(int minValue, int maxValue, int progress, const QColor& fore, const QColor& back,
                           bool showText, bool vertical) {
  if (minValue == min_ && maxValue == max_ && progress == progress_ && fore == fore_ && back == back_ &&
      showText == showText_ && vertical == vertical_) {
    return;
  }
  vertical_ = vertical;
  min_ = minValue;
  max_ = maxValue;
  progress_ = progress;
  fore_ = fore;
  back_ = back;
  showText_ = showText;
  update();
}

// Rounds down, so 2 of 3 is 66 and 100 appears only when progress reaches the maximum. Progress
// outside the range is clamped, and an empty or reversed range gives 0 before it can reach the
// clamp or the division. The long long arithmetic keeps wide ranges from overflowing.
int GaugeWidget::Percent() const {
  if (max_ <= min_) return 0;
  const long long done = std::clamp(progress_, min_, max_) - static_cast<long long>(min_);
  return static_cast<int>(done * 100 / (static_cast<long long>(max_) - min_));
}

void GaugeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect rect = this->rect();
  PaintFrame3D(painter, rect, kBevelShadow, kBevelLight, 1);
  painter.fillRect(rect, back_);
  const int filled = (vertical_ ? rect.height() : rect.width()) * Percent() / 100;
  // A vertical bar grows from the foot.
  const QRect bar = vertical_ ? QRect(rect.left(), rect.bottom() + 1 - filled, rect.width(), filled)
                              : QRect(rect.left(), rect.top(), filled, rect.height());
  painter.fillRect(bar, fore_);
  if (!showText_) return;
  // The percentage reads in the bar's colour over the empty part and in the background's over the bar.
  const QString text = QString::number(Percent()) + QLatin1Char('%');
  painter.setFont(font());
  // The text is drawn twice in the same place under complementary clips, so a digit on the bar's
  // edge changes colour partway. With an empty bar, right() is left() - 1, and the first clip
  // covers the full width.
  painter.setClipRect(vertical_ ? QRect(rect.left(), rect.top(), rect.width(), rect.height() - filled)
                                : QRect(bar.right() + 1, rect.top(), rect.width() - filled, rect.height()));
  painter.setPen(fore_);
  painter.drawText(rect, Qt::AlignCenter, text);
  painter.setClipRect(bar);
  painter.setPen(back_);
  painter.drawText(rect, Qt::AlignCenter, text);
}

// Makes no comparison with the chart it holds, so every call schedules a repaint.
void ChartWidget::SetChart(ChartData chart) {
  chart_ = std::move(chart);
  update();
}

void ChartWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect rect = this->rect();
  PaintFrame3D(painter, rect, kBevelLight, kBevelShadow, 1);
  PaintBarChart(painter, rect, chart_, font());
}

void StatusBarWidget::SetPanels(std::vector<Panel> panels, bool simple, const QString& simpleText) {
  panels_ = std::move(panels);
  simple_ = simple;
  simpleText_ = simpleText;
  update();
}

void StatusBarWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor text = palette().color(QPalette::WindowText);
  const auto drawPanel = [&](QRect cell, const QString& caption) {
    PaintFrame3D(painter, cell, kBevelShadow, kBevelLight, 1);
    painter.setPen(text);
    painter.drawText(cell.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(caption, Qt::ElideRight, std::max(0, cell.width() - 5)));
  };
  const QRect all = rect().adjusted(0, 2, 0, 0);
  // Simple mode, or having no panels, draws one cell across the full width; without simple mode it
  // stays blank.
  if (simple_ || panels_.empty()) {
    drawPanel(all, simple_ ? simpleText_ : QString());
    return;
  }
  int x = 0;
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    const bool last = i + 1 == panels_.size();
    // The last panel ignores its own width and takes what remains: in a bar of 300 with panels of
    // 100, 50 and 50 it gets 150.
    const int width = last ? std::max(0, all.width() - x) : panels_[i].width;
    // Each cell is drawn 2 pixels short while x moves on by the full width, which leaves the gap
    // between panels.
    drawPanel(QRect(x, all.top(), width - 2, all.height()), panels_[i].text);
    x += width;
  }
}

// The timer belongs to the widget and stays stopped until SetActive(true). At 120 ms a frame, the
// light passes all five dots in 600 ms.
AnimateWidget::AnimateWidget(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
  timer_->setInterval(120);
  QObject::connect(timer_, &QTimer::timeout, this, [this] {
    ++frame_;
    update();
  });
}

// The frame count isn't reset, so the light resumes where it stopped. The update at the end is
// needed when stopping, since no further tick would repaint the lit dot.
void AnimateWidget::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (active_) {
    timer_->start();
  } else {
    timer_->stop();
  }
  update();
}

void AnimateWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
  const int dots = 5;
  // A dot takes at most half the height and half of its fifth of the width, so neighbours never
  // touch.
  const double diameter = std::min(area.height() * 0.5, area.width() / (dots * 2.0));
  for (int i = 0; i < dots; ++i) {
    const bool lit = active_ && (frame_ % dots) == i;
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit ? QColor(0x2f, 0x6f, 0xc6) : QColor(0xb8, 0xc4, 0xd6));
    const double cx = area.left() + area.width() * (i + 0.5) / dots;
    painter.drawEllipse(QPointF(cx, area.center().y()), diameter / 2, diameter / 2);
  }
}

// The handlers look at `onArrow` at each click, so it may be set or replaced after construction.
// Auto-repeat sends further clicks while a button is held, and NoFocus leaves the keyboard focus
// where it was.
UpDownWidget::UpDownWidget(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* button : {up_, down_}) {
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
  }
  QObject::connect(up_, &QToolButton::clicked, this, [this] {
    if (onArrow) onArrow(true);
  });
  QObject::connect(down_, &QToolButton::clicked, this, [this] {
    if (onArrow) onArrow(false);
  });
}

void UpDownWidget::resizeEvent(QResizeEvent*) {
  // With an odd height the lower button takes the spare pixel: 21 splits into 10 and 11.
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace qtfront
