// Menus as Qt actions.
#include "qtfront/menu_mirror.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QSignalBlocker>

#include "qtfront/front_end.h"
#include "qtfront/qt_style.h"

namespace qtfront {

MenuMirror::MenuMirror(FrontEnd& front, ui::MenuItem& root, QWidget* container) : front_(front), container_(container) {
  root_.item = &root;
  Build(root_, container_);
}

void MenuMirror::Build(Node& node, QWidget* container) {
  // Actions go with deleteLater: a level may be rebuilt while one of its actions is still
  // delivering the click that changed the menu.
  for (Node& child : node.children) {
    container->removeAction(child.action);
    if (child.submenu != nullptr) {
      child.submenu->deleteLater();
    } else {
      child.action->deleteLater();
    }
  }
  node.children.clear();
  const auto& items = node.item->Items();
  node.builtCount = items.size();
  node.children.resize(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    Node& child = node.children[i];
    child.item = items[i].get();
    if (!child.item->Items().empty()) {
      auto* menu = new QMenu(container);
      child.submenu = menu;
      child.action = menu->menuAction();
      ui::MenuItem* item = child.item;
      // An item with sub-items runs its click action as its menu opens.
      QObject::connect(menu, &QMenu::aboutToShow, menu, [this, item] {
        if (front_.Pushing() || !item->OnClick) return;
        front_.UserEvent([item] { item->UserClick(); });
      });
      Build(child, menu);
    } else {
      child.action = new QAction(container);
      ui::MenuItem* item = child.item;
      QObject::connect(child.action, &QAction::triggered, child.action, [this, item] {
        if (front_.Pushing()) return;
        front_.UserEvent([item] { item->UserClick(); });
      });
    }
    container->addAction(child.action);
    Push(child, true);
  }
}

void MenuMirror::Push(Node& node, bool all) {
  ui::MenuItem& item = *node.item;
  QAction& action = *node.action;
  const QSignalBlocker block(&action);
  if (all || node.separator != item.IsSeparator()) {
    node.separator = item.IsSeparator();
    action.setSeparator(node.separator);
  }
  if (all || node.caption != item.Caption) {
    node.caption = item.Caption;
    if (!node.separator) action.setText(Q(item.Caption));
  }
  if (all || node.shortCut != item.ShortCut) {
    node.shortCut = item.ShortCut;
    action.setShortcut(QKeySequence(Q(item.ShortCut)));
  }
  if (all || node.enabled != item.Enabled) {
    node.enabled = item.Enabled;
    action.setEnabled(item.Enabled);
  }
  if (all || node.visible != item.Visible) {
    node.visible = item.Visible;
    action.setVisible(item.Visible);
  }
  // Only a ticked item shows a tick box; a click on it is the model's to decide, so the tick is
  // compared with what the action shows.
  if (all || node.checked != item.Checked || action.isChecked() != item.Checked) {
    node.checked = item.Checked;
    action.setCheckable(item.Checked);
    action.setChecked(item.Checked);
  }
}

void MenuMirror::SyncNode(Node& node, QWidget* container) {
  for (Node& child : node.children) {
    const bool wantsMenu = !child.item->Items().empty();
    if (wantsMenu != (child.submenu != nullptr)) {
      Build(node, container);  // an item gained or lost its sub-items: build this level again
      return;
    }
  }
  if (node.builtCount != node.item->Items().size()) {
    Build(node, container);
    return;
  }
  for (Node& child : node.children) {
    Push(child, false);
    if (child.submenu != nullptr) SyncNode(child, child.submenu);
  }
}

void MenuMirror::Sync() { SyncNode(root_, container_); }

}  // namespace qtfront
