// Mirrors of the controls that hold others: panels, group boxes, scroll boxes, page controls with
// their tab sheets, and a plain area for any other kind.
#pragma once

#include <string>

#include "qtfront/control_view.h"
#include "ui/containers.h"

class QGroupBox;
class QScrollArea;
class QTabWidget;

namespace qtfront {

class PanelWidget;

class PanelView : public ControlView {
 public:
  PanelView(FrontEnd& front, ui::Panel& panel);

 protected:
  void SyncOwn(bool all) override;
  QRect AlignArea() const override;

 private:
  ui::Panel& panel_;
  PanelWidget* panelWidget_;
};

class GroupBoxView : public ControlView {
 public:
  GroupBoxView(FrontEnd& front, ui::GroupBox& box);

 protected:
  void SyncOwn(bool all) override;

 private:
  ui::GroupBox& box_;
  QGroupBox* groupBox_;
  std::string caption_;
};

// The children lie on an inner area as large as they need; the box scrolls over it.
class ScrollBoxView : public ControlView {
 public:
  ScrollBoxView(FrontEnd& front, ui::ScrollBox& box);
  QWidget* ChildHost() const override { return inner_; }

 protected:
  void SyncPlacement(bool all) override;

 private:
  QScrollArea* scrollArea_;
  QWidget* inner_;
};

class PageControlView : public ControlView {
 public:
  PageControlView(FrontEnd& front, ui::PageControl& pages);

 protected:
  void SyncOwn(bool all) override;
  void Adopt(ControlView& child) override;
  Fill Background() const override { return Fill::None; }

 private:
  ui::PageControl& pages_;
  QTabWidget* tabs_;
};

// A page of a page control: its tab widget places it and shows it when it is the active page.
class TabSheetView : public ControlView {
 public:
  TabSheetView(FrontEnd& front, ui::TabSheet& sheet, QTabWidget* tabs);

 protected:
  void SyncOwn(bool all) override;
  void SyncPlacement(bool all) override;
  bool ShownInModel() const override { return true; }

 private:
  ui::TabSheet& sheet_;
  QTabWidget* tabs_;
  std::string caption_;
  bool tabVisible_ = true;
};

// Any control the front end has no special widget for: an area in its colour holding its children.
class PlainView : public ControlView {
 public:
  PlainView(FrontEnd& front, ui::Control& control);
};

// A control that shows nothing (a timer).
class NullView : public ControlView {
 public:
  using ControlView::ControlView;
};

}  // namespace qtfront
