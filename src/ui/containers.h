// Controls that hold others: panel, group box, page control with its tab sheets, scroll box.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

enum class Bevel { None, Lowered, Raised };

class Panel : public Control {
 public:
  Panel(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  Watched<Bevel> BevelOuter{this, Bevel::Raised};
  Watched<Bevel> BevelInner{this, Bevel::None};
  Watched<int> BevelWidth{this, 1};
  Watched<bool> BorderSingle{this, false};
  Watched<ui::Alignment> Alignment{this, ui::Alignment::Center};
};

class GroupBox : public Control {
 public:
  GroupBox(Control* parent, std::string name) : Control(parent, std::move(name)) {}
};

class ScrollBox : public Control {
 public:
  ScrollBox(Control* parent, std::string name) : Control(parent, std::move(name)) {}
};

class PageControl;

class TabSheet : public Control {
 public:
  TabSheet(PageControl* parent, std::string name);
  Watched<bool> TabVisible{this, true};
};

// A page control; its children are its tab sheets, in page order.
class PageControl : public Control {
 public:
  PageControl(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TabSheet* Page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
  TabSheet* ActivePage() const;
  int ActivePageIndex() const { return active_; }
  // Code that changes the page runs no change action.
  void SetActivePage(TabSheet* page);
  void SetActivePageIndex(int index);
  void UserSelectPage(int index);
  std::function<void()> OnChange;

 private:
  friend class TabSheet;
  std::vector<TabSheet*> pages_;
  int active_ = 0;
};

}  // namespace ui
