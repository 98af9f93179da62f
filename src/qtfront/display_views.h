// Mirrors of the controls that show things: labels, shapes, pictures, status bars, gauges, progress
// bars, up-down arrows, calendars, animations and bar charts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "qtfront/control_view.h"
#include "ui/displays.h"

class QCalendarWidget;
class QLabel;
class QProgressBar;

namespace qtfront {

class AnimateWidget;
class ChartWidget;
class GaugeWidget;
class PictureWidget;
class ShapeWidget;
class StatusBarWidget;
class UpDownWidget;

// The property of a label's widget that holds the colour of the shadow its text is drawn over.
inline constexpr char kTextShadowProperty[] = "zandoriaTextShadow";

class LabelView : public ControlView {
 public:
  LabelView(FrontEnd& front, ui::Label& label);
  bool Graphic() const override { return true; }

 protected:
  void SyncOwn(bool all) override;
  Fill Background() const override { return label_.Transparent ? Fill::None : Fill::Window; }
  QRect Place(const QRect& designed) const override;
  QString FitText() const override;
  int FitRoom() const override;

 private:
  // A text too close in colour to what it is drawn on gets a shadow that reads on it; the program's
  // colours stay as they are.
  void KeepReadable();

  ui::Label& label_;
  QLabel* qlabel_;
  QColor shadow_;
  ui::Color text_ = 0;  // the colours the readability was last looked at for
  ui::Color back_ = 0;
  std::string caption_;
  ui::Alignment alignment_ = ui::Alignment::LeftJustify;
  bool wordWrap_ = false;
  bool autoSize_ = true;
};

class ShapeView : public ControlView {
 public:
  ShapeView(FrontEnd& front, ui::Shape& shape);
  bool Graphic() const override { return true; }
  bool Backdrop() const override { return true; }

 protected:
  void SyncOwn(bool all) override;
  Fill Background() const override { return Fill::None; }

 private:
  ui::Shape& shape_;
  ShapeWidget* shapeWidget_;
};

// One of the program's own pictures, named by the model (picture_set.h).
class ImageView : public ControlView {
 public:
  ImageView(FrontEnd& front, ui::Image& image);
  bool Graphic() const override { return true; }
  bool Backdrop() const override { return true; }

 protected:
  void SyncOwn(bool all) override;
  Fill Background() const override { return Fill::None; }

 private:
  ui::Image& image_;
  PictureWidget* picture_;
};

class StatusBarView : public ControlView {
 public:
  StatusBarView(FrontEnd& front, ui::StatusBar& bar);

 protected:
  void SyncOwn(bool all) override;

 private:
  ui::StatusBar& bar_;
  StatusBarWidget* statusBar_;
  std::vector<std::pair<std::string, int>> panels_;
  bool simple_ = false;
  std::string simpleText_;
};

class GaugeView : public ControlView {
 public:
  GaugeView(FrontEnd& front, ui::Gauge& gauge);
  bool Graphic() const override { return true; }

 protected:
  void SyncOwn(bool all) override;
  Fill Background() const override { return Fill::None; }

 private:
  ui::Gauge& gauge_;
  GaugeWidget* gaugeWidget_;
};

class ProgressBarView : public ControlView {
 public:
  ProgressBarView(FrontEnd& front, ui::ProgressBar& bar);

 protected:
  void SyncOwn(bool all) override;
  Fill Background() const override { return Fill::None; }

 private:
  ui::ProgressBar& bar_;
  QProgressBar* progress_;
};

class UpDownView : public ControlView {
 public:
  UpDownView(FrontEnd& front, ui::UpDown& upDown);

 protected:
  Fill Background() const override { return Fill::None; }
};

class CalendarView : public ControlView {
 public:
  CalendarView(FrontEnd& front, ui::Calendar& calendar);

 protected:
  void SyncOwn(bool all) override;
  Fill Background() const override { return Fill::None; }

 private:
  ui::Calendar& calendar_;
  QCalendarWidget* qcalendar_;
  int year_ = 0;
  int month_ = 0;
  int day_ = 0;
};

class AnimateView : public ControlView {
 public:
  AnimateView(FrontEnd& front, ui::Animate& animate);

 protected:
  void SyncOwn(bool all) override;
  Fill Background() const override { return Fill::None; }

 private:
  ui::Animate& animate_;
  AnimateWidget* animateWidget_;
};

class ChartView : public ControlView {
 public:
  ChartView(FrontEnd& front, ui::Chart& chart);

 protected:
  void SyncOwn(bool all) override;

 private:
  ui::Chart& chart_;
  ChartWidget* chartWidget_;
  std::string title_;
  std::vector<ui::ChartBar> bars_;
  bool autoAxis_ = true;
  double axisMin_ = 0;
  double axisMax_ = 0;
  bool legend_ = false;
  ui::Color text_ = 0;
};

}  // namespace qtfront
