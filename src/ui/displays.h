// Controls that show things: label, shape, image, status bar, gauge, progress bar, up-down,
// calendar, animation, bar chart, and the timer.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class Edit;

class Label : public Control {
 public:
  Label(Control* parent, std::string name) : Control(parent, std::move(name)) { ParentColor = true; }
  Watched<bool> Transparent{this, false};
  Watched<bool> AutoSize{this, true};
  Watched<bool> WordWrap{this, false};
  Watched<ui::Alignment> Alignment{this, ui::Alignment::LeftJustify};
};

enum class ShapeType { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };

class Shape : public Control {
 public:
  Shape(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  Watched<ShapeType> Kind{this, ShapeType::Rectangle};
  Watched<ui::Color> BrushColor{this, clWhite};
  Watched<ui::Color> PenColor{this, clBlack};
  Watched<int> PenWidth{this, 1};
};

// A picture; `Picture` names one of the program's bundled images.
class Image : public Control {
 public:
  Image(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  Watched<std::string> Picture{this};
  Watched<bool> Stretch{this, false};
  Watched<bool> Transparent{this, false};
  Watched<bool> Center{this, false};
};

struct StatusPanel {
  std::string Text;
  int Width = 50;
};

class StatusBar : public Control {
 public:
  StatusBar(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  WatchedList<StatusPanel> Panels{this};
  Watched<bool> SimplePanel{this, false};
  Watched<std::string> SimpleText{this};
};

enum class GaugeKind { HorizontalBar, VerticalBar };

// The sample gauge: a bar filled from MinValue to Progress, left to right or upwards.
class Gauge : public Control {
 public:
  Gauge(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  Watched<GaugeKind> Kind{this, GaugeKind::HorizontalBar};
  Watched<int> MinValue{this, 0};
  Watched<int> MaxValue{this, 100};
  Watched<int> Progress{this, 0};
  Watched<ui::Color> ForeColor{this, clBlack};
  Watched<ui::Color> BackColor{this, clWhite};
  Watched<bool> ShowText{this, true};
};

enum class ProgressOrientation { Horizontal, Vertical };

class ProgressBar : public Control {
 public:
  ProgressBar(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  Watched<ProgressOrientation> Orientation{this, ProgressOrientation::Horizontal};  // Vertical fills upwards
  Watched<bool> Smooth{this, false};  // one continuous bar instead of blocks
  Watched<int> Min{this, 0};
  Watched<int> Max{this, 100};
  Watched<int> Position{this, 0};
  int Step = 10;
  void StepIt() { Position = Position + Step > Max ? Max : Position + Step; }
};

enum class UpDownButton { Up, Down };

// Arrows beside an edit: a user's click moves Position within Min..Max, writes it into the
// associated edit, then runs the click action with the arrow pressed.
class UpDown : public Control {
 public:
  UpDown(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  int Min = 0;
  int Max = 100;
  int Position = 0;
  int Increment = 1;
  bool Wrap = false;
  Edit* Associate = nullptr;
  std::function<void(UpDownButton)> OnArrow;
  void UserArrow(UpDownButton button);
};

class Calendar : public Control {
 public:
  Calendar(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  Watched<int> Year{this, 2000};
  Watched<int> Month{this, 1};
  Watched<int> Day{this, 1};
  std::function<void()> OnChange;
  void UserSelect(int year, int month, int day);
};

class Animate : public Control {
 public:
  Animate(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  Watched<bool> Active{this, false};
  Watched<std::string> Clip{this};
};

struct ChartBar {
  std::string label;
  double value = 0;
  ui::Color color = clRed;
};

// A bar chart with one series.
class Chart : public Control {
 public:
  Chart(Control* parent, std::string name) : Control(parent, std::move(name)) { Color = clWhite; }
  Watched<std::string> Title{this};
  WatchedList<ChartBar> Bars{this};
  Watched<bool> AutoAxis{this, true};  // the value axis follows the data, else AxisMin..AxisMax
  Watched<double> AxisMin{this, 0};
  Watched<double> AxisMax{this, 100};
  Watched<bool> ShowLegend{this, false};
};

// A timer of the user-interface thread: it never interrupts a running handler.
class Timer : public Control {
 public:
  Timer(Control* parent, std::string name) : Control(parent, std::move(name)) { Visible = false; }
  int Interval = 1000;
  std::function<void()> OnTimer;
  // One tick (the front end's timer or a test, inside Context::Dispatch); nothing while disabled.
  void Tick();
};

}  // namespace ui
