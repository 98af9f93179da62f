// Containers.
#include "ui/containers.h"

namespace ui {

// Registers each tab sheet with its page control on construction, so creation order is page order.
// Page changes then move the index `active_`, and only UserSelectPage runs OnChange.
TabSheet::TabSheet(PageControl* parent, std::string name) : Control(parent, std::move(name)) {
  parent->pages_.push_back(this);
}

TabSheet* PageControl::ActivePage() const {
  return pages_.empty() ? nullptr : pages_[static_cast<std::size_t>(active_)];
}

void PageControl::SetActivePage(TabSheet* page) {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    // A page that belongs to another control, or null, matches nothing and leaves the active page
    // as it is.
    if (pages_[i] == page && active_ != static_cast<int>(i)) {
      active_ = static_cast<int>(i);
      MarkChanged();
    }
  }
}

void PageControl::SetActivePageIndex(int index) {
  if (index >= 0 && index < PageCount() && index != active_) {
    active_ = index;
    MarkChanged();
  }
}

void PageControl::UserSelectPage(int index) {
  if (index < 0 || index >= PageCount() || index == active_) return;
  active_ = index;
  MarkChanged();
  if (OnChange) OnChange();
}

}  // namespace ui
