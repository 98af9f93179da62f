// A menu of the model (a form's menu bar or a popup menu) as Qt actions, kept in step with its items.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "ui/menu.h"

class QAction;
class QWidget;

namespace qtfront {

class FrontEnd;

class MenuMirror {
 public:
  // Fills `container` (a QMenuBar or a QMenu) with the items under `root`.
  MenuMirror(FrontEnd& front, ui::MenuItem& root, QWidget* container);
  // Brings captions, enabled, checked and visible states up to date; a level whose items were
  // added to is built again.
  void Sync();

 private:
  struct Node {
    ui::MenuItem* item = nullptr;
    QAction* action = nullptr;
    QWidget* submenu = nullptr;
    std::size_t builtCount = 0;
    std::vector<Node> children;
    std::string caption;
    std::string shortCut;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    bool separator = false;
  };

  void Build(Node& node, QWidget* container);
  void SyncNode(Node& node, QWidget* container);
  void Push(Node& node, bool all);

  FrontEnd& front_;
  Node root_;
  QWidget* container_;
};

}  // namespace qtfront
