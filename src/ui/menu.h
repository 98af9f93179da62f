// Main and popup menus and their items.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// A menu item; Click() from code runs its action only while it is enabled. An item with the
// caption "-" is a separator.
class MenuItem {
 public:
  MenuItem(MenuItem* parent, std::string name, std::string caption);
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string Name;
  MenuItem* const Parent;
  std::string Caption;
  bool Enabled = true;
  bool Visible = true;
  bool Checked = false;
  std::string ShortCut;  // shown text, e.g. "Ctrl+S"
  std::function<void()> OnClick;

  void Click();
  void UserClick() { Click(); }
  bool IsSeparator() const { return Caption == "-"; }

  // Adds a sub-item and returns it; the parent owns it.
  MenuItem* Add(std::string name, std::string caption);
  const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }

 private:
  std::vector<std::unique_ptr<MenuItem>> items_;
};

// The menu bar of a form, or a popup menu; its top-level items are the children of `Items`.
class Menu {
 public:
  explicit Menu(std::string name) : Name(name), Items(nullptr, std::move(name), "") {}
  virtual ~Menu() = default;
  const std::string Name;
  MenuItem Items;
  MenuItem* Add(std::string name, std::string caption) { return Items.Add(std::move(name), std::move(caption)); }
};

class MainMenu : public Menu {
 public:
  using Menu::Menu;
};

class PopupMenu : public Menu {
 public:
  using Menu::Menu;
  // Runs just before the menu opens, so its items can be enabled for the moment.
  std::function<void()> OnPopup;
  // The user asked for the menu (a right click): the front end calls this, then shows the items.
  void UserPopup() {
    if (OnPopup) OnPopup();
  }
};

}  // namespace ui
