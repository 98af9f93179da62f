// Menus.
#include "ui/menu.h"

namespace ui {

// Builds the menu tree, where each item owns its sub-items on the heap, so pointers from Add
// survive adding further siblings.
MenuItem::MenuItem(MenuItem* parent, std::string name, std::string caption)
    : Name(std::move(name)), Parent(parent), Caption(std::move(caption)) {}

void MenuItem::Click() {
  if (Enabled && OnClick) OnClick();
}

MenuItem* MenuItem::Add(std::string name, std::string caption) {
  items_.push_back(std::make_unique<MenuItem>(this, std::move(name), std::move(caption)));
  return items_.back().get();
}

}  // namespace ui
