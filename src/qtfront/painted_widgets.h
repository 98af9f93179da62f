// Widgets the front end draws itself: bevelled panels, shapes, pictures, gauges, bar charts, status
// bars, animations and up-down arrows. Each holds a copy of what it shows.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "qtfront/picture_set.h"

#include "ui/containers.h"
#include "ui/displays.h"

class QPainter;
class QTimer;
class QToolButton;

namespace qtfront {

// Draws a 3-D frame `width` pixels wide inside `rect` and shrinks `rect` by it.
void PaintFrame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight, int width);

struct ChartBarData {
  QString label;
  double value = 0;
  QColor color;
};

struct ChartData {
  QString title;
  std::vector<ChartBarData> bars;
  bool autoAxis = true;
  double axisMin = 0;
  double axisMax = 100;
  bool legend = false;
  QColor text = Qt::black;
};

// A bar chart of one series in `rect`: title, value axis with grid lines, the bars, and as many
// bar labels (and value marks) as the width allows.
void PaintBarChart(QPainter& painter, const QRect& rect, const ChartData& chart, const QFont& font);

class PanelWidget : public QWidget {
 public:
  using QWidget::QWidget;
  void SetLook(ui::Bevel outer, ui::Bevel inner, int bevelWidth, bool single, const QString& caption,
               Qt::Alignment alignment);
  // The frame's width on each side: aligned controls go inside it.
  int BorderWidth() const;
  const QString& Caption() const { return caption_; }
  Qt::Alignment CaptionAlignment() const { return alignment_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ui::Bevel outer_ = ui::Bevel::Raised;
  ui::Bevel inner_ = ui::Bevel::None;
  int bevelWidth_ = 1;
  bool single_ = false;
  QString caption_;
  Qt::Alignment alignment_ = Qt::AlignHCenter;
};

class ShapeWidget : public QWidget {
 public:
  using QWidget::QWidget;
  void SetLook(ui::ShapeType kind, const QColor& brush, const QColor& pen, int penWidth);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ui::ShapeType kind_ = ui::ShapeType::Rectangle;
  QColor brush_ = Qt::white;
  QColor pen_ = Qt::black;
  int penWidth_ = 1;
};

// One of the program's pictures, drawn at the widget's size when first painted.
class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(PictureSet& pictures, QWidget* parent = nullptr) : QWidget(parent), pictures_(pictures) {}
  void SetPicture(const std::string& name, const PicturePlacing& placing);
  const std::string& Name() const { return name_; }
  // The picture as the widget shows it (null for a name the set lacks).
  QPixmap Drawn() const { return pictures_.Render(name_, size(), placing_); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PictureSet& pictures_;
  std::string name_;
  PicturePlacing placing_;
  bool warned_ = false;
};

class GaugeWidget : public QWidget {
 public:
  using QWidget::QWidget;
  void SetState(int minValue, int maxValue, int progress, const QColor& fore, const QColor& back, bool showText,
                bool vertical = false);
  int Percent() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int min_ = 0;
  int max_ = 100;
  int progress_ = 0;
  QColor fore_ = Qt::black;
  QColor back_ = Qt::white;
  bool showText_ = true;
  bool vertical_ = false;
};

class ChartWidget : public QWidget {
 public:
  using QWidget::QWidget;
  void SetChart(ChartData chart);
  const ChartData& Chart() const { return chart_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ChartData chart_;
};

class StatusBarWidget : public QWidget {
 public:
  using QWidget::QWidget;
  struct Panel {
    QString text;
    int width = 50;
  };
  void SetPanels(std::vector<Panel> panels, bool simple, const QString& simpleText);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Panel> panels_;
  bool simple_ = false;
  QString simpleText_;
};

// Stands in for an animation clip: a framed strip whose light runs while it is active.
class AnimateWidget : public QWidget {
 public:
  explicit AnimateWidget(QWidget* parent = nullptr);
  void SetActive(bool active);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer* timer_;
  int frame_ = 0;
  bool active_ = false;
};

// Two arrow buttons, up above down; holding one repeats.
class UpDownWidget : public QWidget {
 public:
  explicit UpDownWidget(QWidget* parent = nullptr);
  std::function<void(bool up)> onArrow;
  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace qtfront
