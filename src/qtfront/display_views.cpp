// Labels, shapes, pictures, status bars, gauges, progress bars, up-downs, calendars, animations, charts.
#include "qtfront/display_views.h"

#include <QCalendarWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <limits>

#include "qtfront/front_end.h"
#include "qtfront/painted_widgets.h"
#include "qtfront/qt_style.h"
#include "ui/context.h"
#include "ui/form.h"

namespace qtfront {

namespace {

// A label that draws its text over a shadow one pixel right and down, when it has one.
class ShadowedLabel : public QLabel {
 protected:
  // The shadow colour comes from the dynamic property that KeepReadable sets. An unset or invalid
  // one means no shadow. The shadow is painted before QLabel draws the caption, so the text lands
  // on top of it.
  void paintEvent(QPaintEvent* event) override {
    const QColor shadow = property(kTextShadowProperty).value<QColor>();
    if (shadow.isValid() && !text().isEmpty()) {
      QPainter painter(this);
      // Only this copy takes the shadow colour; the widget's own palette must stay as it is, since
      // QLabel draws the real text from it.
      QPalette palette = this->palette();
      palette.setColor(QPalette::WindowText, shadow);
      // The label's own alignment and wrapping go along, so the shadow breaks its lines as the
      // text does.
      const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
      style()->drawItemText(&painter, contentsRect().translated(1, 1), flags, palette, isEnabled(), text(),
                            QPalette::WindowText);
    }
    QLabel::paintEvent(event);
  }
};

}  // namespace

LabelView::LabelView(FrontEnd& front, ui::Label& label)
    : ControlView(front, label), label_(label), qlabel_(new ShadowedLabel) {
  // This comes before RelayClicks(), which hooks the widget stored here.
  SetWidget(qlabel_);
  // Without this QLabel would guess the format, and a caption that looks like markup would lose
  // its tags.
  qlabel_->setTextFormat(Qt::PlainText);
  RelayClicks();
}

// Each change that can alter the text's extent calls SizeChanged(), so that SyncPlacement, later
// in the same sync, fits the font and places the label again. A change of colour alone only leads
// to KeepReadable().
void LabelView::SyncOwn(bool all) {
  bool readable = all;
  if (all || caption_ != label_.Caption) {
    readable = true;
    caption_ = label_.Caption;
    qlabel_->setText(WithoutMnemonics(Q(caption_)));
    SizeChanged();
  }
  if (all || alignment_ != label_.Alignment) {
    alignment_ = label_.Alignment;
    qlabel_->setAlignment(ToHorizontalAlignment(alignment_) | Qt::AlignTop);
    SizeChanged();
  }
  if (all || wordWrap_ != label_.WordWrap || autoSize_ != label_.AutoSize) {
    wordWrap_ = label_.WordWrap;
    autoSize_ = label_.AutoSize;
    qlabel_->setWordWrap(wordWrap_);
    SizeChanged();
  }
  // The readability of the text is looked at again only when the text or its colours change.
  const ui::Color text = label_.Font.Color;
  // EffectiveColor() walks up through parents whose colour is inherited, so a recoloured panel is
  // noticed here although the label's own fields are the same.
  const ui::Color back = EffectiveColor();
  if (readable || text != text_ || back != back_) {
    text_ = text;
    back_ = back;
    KeepReadable();
  }
}

// Gives text that stands out too little from its background a black or white shadow, whichever
// contrasts more with that background, black on a tie. Pale text on white would get black. Where
// the contrast suffices, the colour stays invalid, which paintEvent reads as no shadow.
void LabelView::KeepReadable() {
  const QColor text = ToQColor(label_.Font.Color);
  const QColor back = ToQColor(EffectiveColor());
  QColor shadow;
  if (ContrastRatio(text, back) < kLeastReadableContrast) {
    shadow = ContrastRatio(Qt::black, back) >= ContrastRatio(Qt::white, back) ? QColor(Qt::black) : QColor(Qt::white);
  }
  if (shadow == shadow_) return;
  shadow_ = shadow;
  qlabel_->setProperty(kTextShadowProperty, shadow);
  // A dynamic property does not repaint a QLabel by itself.
  qlabel_->update();
}

// An empty result, from a wrapping label or an empty caption, makes FitFont fall back to the
// model's font unchanged.
QString LabelView::FitText() const {
  // One that wraps has its own lines; of the others the widest line is fitted.
  if (label_.WordWrap) return {};
  // Measured in the model's font, not the widget's, which an earlier fit may have condensed
  // already.
  const QFontMetrics metrics(ToQFont(label_.Font));
  QString widest;
  for (const QString& line : WithoutMnemonics(Q(label_.Caption)).split(QLatin1Char('\n'))) {
    if (metrics.horizontalAdvance(line) > metrics.horizontalAdvance(widest)) widest = line;
  }
  return widest;
}

int LabelView::FitRoom() const {
  // A label that sizes itself grows to its text; any label's text ends where its parent stops showing
  // it, at the inner edge of a panel's frame and bevels (the substitute fonts are wider than the
  // program's, and the text must not run under them).
  const int own = label_.AutoSize ? std::numeric_limits<int>::max() : Widget()->width();
  const QWidget* parent = Widget()->parentWidget();
  // For a label that sizes itself `own` is only a neutral upper limit for std::min. Where no
  // parent edge limits it, the answer is zero, which FittedFont takes as nothing to fit.
  const int unbounded = label_.AutoSize ? 0 : own;
  if (parent == nullptr || label_.Align != ui::Align::None) return unbounded;
  // A parent is placed after its children: until then its designed size stands for its own.
  QRect area = parent->testAttribute(Qt::WA_Resized) ? parent->rect() : QRect();
  // On a form that has no size yet the designed size is not used, and the label counts as
  // unbounded.
  if (area.isEmpty() && label_.Parent != nullptr && dynamic_cast<const ui::Form*>(label_.Parent) == nullptr) {
    area = QRect(0, 0, label_.Parent->Width, label_.Parent->Height);
  }
  if (area.isEmpty()) return unbounded;
  if (const auto* panel = dynamic_cast<const PanelWidget*>(parent)) {
    const int border = panel->BorderWidth();
    area.adjust(border, border, -border, -border);
  }
  const int left = label_.Left;
  const int right = label_.Left + label_.Width;
  // A centred label that sizes itself is measured like a left-aligned one, because Place() keeps
  // its left edge; the two must agree on which edge stays put.
  switch (label_.AutoSize ? (label_.Alignment == ui::Alignment::RightJustify ? ui::Alignment::RightJustify
                                                                             : ui::Alignment::LeftJustify)
                          : label_.Alignment) {
    case ui::Alignment::LeftJustify:
      // QRect::right() is the last pixel inside, hence the 1. In an area from 0 to 199, a label 80
      // wide at Left 150 has 199 + 1 - 150 = 50 pixels. One that starts past the edge gets zero or
      // less, and its font is left alone.
      return std::min(own, area.right() + 1 - left);
    case ui::Alignment::RightJustify:
      return std::min(own, right - area.left());
    case ui::Alignment::Center: {
      const int centre = (left + right) / 2;
      // Centred text grows both ways, so the nearer edge counts twice. For the same label the
      // centre is 190, with 190 pixels to the left and 10 to the right, which leaves 20.
      return std::min(own, 2 * std::min(centre - area.left(), area.right() + 1 - centre));
    }
  }
  return own;
}

// SyncPlacement calls this a second time when FitFont changed the font, since the sizes asked of
// the label here depend on the font it has at that moment.
QRect LabelView::Place(const QRect& designed) const {
  if (!label_.AutoSize) return designed;
  // A label that sizes itself takes the height of its lines (wrapped at its width) or the size of its
  // text; one aligned to the right keeps its right edge, the others their left edge.
  if (label_.WordWrap) {
    // The height only grows: a label designed taller than its wrapped lines keeps its designed
    // height.
    return QRect(designed.topLeft(),
                 QSize(designed.width(), std::max(designed.height(), qlabel_->heightForWidth(designed.width()))));
  }
  const QSize size = qlabel_->sizeHint();
  // With a designed left of 100 and width of 50, a right-aligned text 70 wide starts at 80, so its
  // right edge stays at 150.
  const int left = label_.Alignment == ui::Alignment::RightJustify ? designed.left() + designed.width() - size.width()
                                                                   : designed.left();
  return QRect(QPoint(left, designed.top()), size);
}

ShapeView::ShapeView(FrontEnd& front, ui::Shape& shape)
    : ControlView(front, shape), shape_(shape), shapeWidget_(new ShapeWidget) {
  SetWidget(shapeWidget_);
  RelayClicks();
}

// No copy is kept to compare with: the whole look is handed over whenever SyncTree reaches this
// control.
void ShapeView::SyncOwn(bool) {
  shapeWidget_->SetLook(shape_.Kind, ToQColor(shape_.BrushColor), ToQColor(shape_.PenColor), shape_.PenWidth);
}

ImageView::ImageView(FrontEnd& front, ui::Image& image)
    : ControlView(front, image), image_(image), picture_(new PictureWidget(front.Pictures())) {
  SetWidget(picture_);
  RelayClicks();
}

void ImageView::SyncOwn(bool) {
  // The drawings have no background colour of their own: what they leave empty is transparent
  // whatever `Transparent` says.
  picture_->SetPicture(image_.Picture, PicturePlacing{image_.Stretch, image_.Center});
}

StatusBarView::StatusBarView(FrontEnd& front, ui::StatusBar& bar)
    : ControlView(front, bar), bar_(bar), statusBar_(new StatusBarWidget) {
  SetWidget(statusBar_);
  RelayClicks();
}

// The panels are compared as the model's own strings and widths, and the bar is rebuilt as a whole
// when one differs.
void StatusBarView::SyncOwn(bool all) {
  bool same =
      !all && simple_ == bar_.SimplePanel && simpleText_ == bar_.SimpleText && panels_.size() == bar_.Panels.size();
  const std::vector<ui::StatusPanel>& shown = bar_.Panels.Items();
  // The sizes were compared first, so `shown` has an item for each index used here.
  for (std::size_t i = 0; same && i < panels_.size(); ++i) {
    same = panels_[i].first == shown[i].Text && panels_[i].second == shown[i].Width;
  }
  if (same) return;
  simple_ = bar_.SimplePanel;
  simpleText_ = bar_.SimpleText;
  panels_.clear();
  std::vector<StatusBarWidget::Panel> panels;
  for (const ui::StatusPanel& panel : bar_.Panels) {
    panels_.emplace_back(panel.Text, panel.Width);
    panels.push_back({Q(panel.Text), panel.Width});
  }
  statusBar_->SetPanels(std::move(panels), simple_, Q(simpleText_));
}

GaugeView::GaugeView(FrontEnd& front, ui::Gauge& gauge)
    : ControlView(front, gauge), gauge_(gauge), gaugeWidget_(new GaugeWidget) {
  SetWidget(gaugeWidget_);
  RelayClicks();
}

void GaugeView::SyncOwn(bool) {
  gaugeWidget_->SetState(gauge_.MinValue, gauge_.MaxValue, gauge_.Progress, ToQColor(gauge_.ForeColor),
                         ToQColor(gauge_.BackColor), gauge_.ShowText, gauge_.Kind == ui::GaugeKind::VerticalBar);
}

ProgressBarView::ProgressBarView(FrontEnd& front, ui::ProgressBar& bar)
    : ControlView(front, bar), bar_(bar), progress_(new QProgressBar) {
  SetWidget(progress_);
  // Qt would otherwise write the percentage on the bar.
  progress_->setTextVisible(false);
  RelayClicks();
}

// Compares with what the widget itself reports, so no copies of the model's values are needed.
void ProgressBarView::SyncOwn(bool all) {
  const Qt::Orientation orientation =
      bar_.Orientation == ui::ProgressOrientation::Vertical ? Qt::Vertical : Qt::Horizontal;
  if (all || progress_->orientation() != orientation) progress_->setOrientation(orientation);
  // A range of no width shows a still, empty bar: Qt would animate a busy indicator instead.
  const bool empty = bar_.Max <= bar_.Min;
  const int minimum = empty ? 0 : bar_.Min;
  const int maximum = empty ? 1 : bar_.Max;
  // std::clamp needs Min not above Max, which `empty` rules out. A Position of 150 in a range of 0
  // to 100 shows as 100.
  const int value = empty ? 0 : std::clamp(bar_.Position, bar_.Min, bar_.Max);
  // The range goes first, because QProgressBar ignores a value outside its current range: going
  // from 0 to 10 up to 0 to 100, a value of 50 would be lost.
  if (all || progress_->minimum() != minimum || progress_->maximum() != maximum) progress_->setRange(minimum, maximum);
  if (all || progress_->value() != value) progress_->setValue(value);
}

UpDownView::UpDownView(FrontEnd& front, ui::UpDown& upDown) : ControlView(front, upDown) {
  auto* widget = new UpDownWidget;
  SetWidget(widget);
  widget->onArrow = [this, &upDown](bool up) {
    // An arrow reported while the front end writes to its widgets is not the user's, and must not
    // go back into the model.
    if (front_.Pushing()) return;
    UserAction([&upDown, up] { upDown.UserArrow(up ? ui::UpDownButton::Up : ui::UpDownButton::Down); });
  };
}

CalendarView::CalendarView(FrontEnd& front, ui::Calendar& calendar)
    : ControlView(front, calendar), calendar_(calendar), qcalendar_(new QCalendarWidget) {
  SetWidget(qcalendar_);
  qcalendar_->setGridVisible(true);
  qcalendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // The designed size holds, however small: the calendar's own layout may not widen it.
  if (qcalendar_->layout() != nullptr) qcalendar_->layout()->setSizeConstraint(QLayout::SetNoConstraint);
  qcalendar_->setMinimumSize(0, 0);
  QObject::connect(qcalendar_, &QCalendarWidget::selectionChanged, qcalendar_, [this] {
    if (front_.Pushing()) return;
    const QDate date = qcalendar_->selectedDate();
    // The date the user sees is noted before the model hears of it. If the model refuses or alters
    // it, the next SyncOwn finds a difference and writes the model's date back; if it accepts,
    // nothing is written.
    year_ = date.year();
    month_ = date.month();
    day_ = date.day();
    UserAction([this, date] { calendar_.UserSelect(date.year(), date.month(), date.day()); });
  });
}

void CalendarView::SyncOwn(bool all) {
  if (!all && year_ == calendar_.Year && month_ == calendar_.Month && day_ == calendar_.Day) return;
  year_ = calendar_.Year;
  month_ = calendar_.Month;
  day_ = calendar_.Day;
  const QDate date(year_, month_, day_);
  // A date such as 30 February leaves the calendar on its former day. The fields already hold it,
  // so it is not tried again until the model's date changes or everything is pushed.
  if (!date.isValid()) return;
  // Otherwise setSelectedDate would emit selectionChanged and call the handler connected in the
  // constructor.
  const QSignalBlocker block(qcalendar_);
  qcalendar_->setSelectedDate(date);
  qcalendar_->setCurrentPage(year_, month_);
}

AnimateView::AnimateView(FrontEnd& front, ui::Animate& animate)
    : ControlView(front, animate), animate_(animate), animateWidget_(new AnimateWidget) {
  SetWidget(animateWidget_);
  RelayClicks();
}

void AnimateView::SyncOwn(bool) { animateWidget_->SetActive(animate_.Active); }

ChartView::ChartView(FrontEnd& front, ui::Chart& chart)
    : ControlView(front, chart), chart_(chart), chartWidget_(new ChartWidget) {
  SetWidget(chartWidget_);
  RelayClicks();
}

void ChartView::SyncOwn(bool all) {
  // The font's colour is compared too, because the chart gets its text colour inside ChartData.
  bool same = !all && title_ == chart_.Title && autoAxis_ == chart_.AutoAxis && axisMin_ == chart_.AxisMin &&
              axisMax_ == chart_.AxisMax && legend_ == chart_.ShowLegend && text_ == chart_.Font.Color &&
              bars_.size() == chart_.Bars.size();
  for (std::size_t i = 0; same && i < bars_.size(); ++i) {
    const ui::ChartBar& a = bars_[i];
    const ui::ChartBar& b = chart_.Bars.Items()[i];
    same = a.label == b.label && a.value == b.value && a.color == b.color;
  }
  if (same) return;
  title_ = chart_.Title;
  // A full copy, so that later edits of the model's bars show up as differences in the loop above.
  bars_ = chart_.Bars.Items();
  autoAxis_ = chart_.AutoAxis;
  axisMin_ = chart_.AxisMin;
  axisMax_ = chart_.AxisMax;
  legend_ = chart_.ShowLegend;
  text_ = chart_.Font.Color;
  ChartData data;
  data.title = Q(title_);
  data.autoAxis = autoAxis_;
  data.axisMin = axisMin_;
  data.axisMax = axisMax_;
  data.legend = legend_;
  data.text = ToQColor(text_);
  data.bars.reserve(bars_.size());
  for (const ui::ChartBar& bar : bars_) data.bars.push_back({Q(bar.label), bar.value, ToQColor(bar.color)});
  chartWidget_->SetChart(std::move(data));
}

}  // namespace qtfront
