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
  bool Transparent = false;
  bool AutoSize = true;
  bool WordWrap = false;
  ui::Alignment Alignment = ui::Alignment::LeftJustify;
};

enum class ShapeType { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };

class Shape : public Control {
 public:
  Shape(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  ShapeType Kind = ShapeType::Rectangle;
  ui::Color BrushColor = clWhite;
  ui::Color PenColor = clBlack;
  int PenWidth = 1;
};

// A picture; `Picture` names one of the program's bundled images.
class Image : public Control {
 public:
  Image(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  std::string Picture;
  bool Stretch = false;
  bool Transparent = false;
  bool Center = false;
};

struct StatusPanel {
  std::string Text;
  int Width = 50;
};

class StatusBar : public Control {
 public:
  StatusBar(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  std::vector<StatusPanel> Panels;
  bool SimplePanel = false;
  std::string SimpleText;
};

enum class GaugeKind { HorizontalBar, VerticalBar };

// The sample gauge: a bar filled from MinValue to Progress, left to right or upwards.
class Gauge : public Control {
 public:
  Gauge(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  GaugeKind Kind = GaugeKind::HorizontalBar;
  int MinValue = 0;
  int MaxValue = 100;
  int Progress = 0;
  ui::Color ForeColor = clBlack;
  ui::Color BackColor = clWhite;
  bool ShowText = true;
};

enum class ProgressOrientation { Horizontal, Vertical };

class ProgressBar : public Control {
 public:
  ProgressBar(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  ProgressOrientation Orientation = ProgressOrientation::Horizontal;  // Vertical fills upwards
  bool Smooth = false;                                                // one continuous bar instead of blocks
  int Min = 0;
  int Max = 100;
  int Position = 0;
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
  int Year = 2000;
  int Month = 1;
  int Day = 1;
  std::function<void()> OnChange;
  void UserSelect(int year, int month, int day);
};

class Animate : public Control {
 public:
  Animate(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  bool Active = false;
  std::string Clip;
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
  std::string Title;
  std::vector<ChartBar> Bars;
  bool AutoAxis = true;  // the value axis follows the data, else AxisMin..AxisMax
  double AxisMin = 0;
  double AxisMax = 100;
  bool ShowLegend = false;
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
