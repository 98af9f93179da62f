// What the tests of whole windows through their real widgets share: an App with the Qt front end,
// user input sent to the widgets of its controls, and the archives the tests run on.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "qt_test_support.h"
#include "qtfront/front_end.h"
#include "support/app_fixture.h"
#include "ui/ui.h"

namespace qttest {

// `Base` is an App fixture (testsupport::AppFixture or one derived from it that loads an archive of
// its own). The helpers bring the widgets up to date before they act and after, as the event loop
// would between two user actions.
template <class Base = testsupport::AppFixture>
class AppFrontFixture : public Base {
 protected:
  AppFrontFixture() : front(std::make_unique<qtfront::FrontEnd>(this->app->ctx)) {
    // An App the test ends must not leave the test's own event loops.
    front->onTerminated = [] {};
  }

  // The archive the program ships, loaded as at start-up.
  void UseBundledArchive() {
    std::filesystem::copy_file(std::filesystem::path(ZANDORIA_SOURCE_DIR) / "data" / "estrazioni.dat",
                               this->dir.path() / "estrazioni.dat", std::filesystem::copy_options::overwrite_existing);
    this->app->Start();
  }
  // Thirty made-up draws put straight into the draw table, the App not started.
  void UseSmallArchive() {
    for (int d = 1; d <= 30; ++d) {
      Draw draw;
      for (int i = 0; i < 6; ++i) draw.N[static_cast<std::size_t>(i)] = (d * 7 + i * 13) % 90 + 1;
      this->app->state.table.draws.push_back(draw);
    }
  }

  // The widget of a control, as a `T` (null if it has none or it is not one).
  template <class T = QWidget>
  T* W(ui::Control& control) {
    return qobject_cast<T*>(front->WidgetOf(control));
  }
  template <class T = QWidget>
  T* W(ui::Control* control) {
    return W<T>(*control);
  }

  // A click on the control's widget: a button is clicked, any other widget gets the mouse.
  void Press(ui::Control& control) {
    front->Sync();
    QWidget* widget = W(control);
    ASSERT_NE(widget, nullptr) << control.Name;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->click();
    } else {
      Click(widget);
    }
    front->Sync();
  }
  void Press(ui::Control* control) { Press(*control); }

  // Types `text` over the whole text of an edit or of an editable combo box.
  void TypeInto(ui::Control& control, const QString& text) {
    front->Sync();
    auto* line = W<QLineEdit>(control);
    if (line == nullptr) {
      auto* combo = W<QComboBox>(control);
      ASSERT_NE(combo, nullptr) << control.Name;
      line = combo->lineEdit();
    }
    ASSERT_NE(line, nullptr) << control.Name;
    line->setFocus();
    line->selectAll();
    Type(line, text);
  }
  void TypeInto(ui::Control* control, const QString& text) { TypeInto(*control, text); }

  // The user's choice of item `index` of a combo box's list.
  void Choose(ui::ComboBox& control, int index) {
    front->Sync();
    auto* combo = W<QComboBox>(control);
    ASSERT_NE(combo, nullptr) << control.Name;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
  void Choose(ui::ComboBox* control, int index) { Choose(*control, index); }

  // The text a label's widget shows.
  std::string Shown(ui::Control& control) {
    front->Sync();
    auto* label = W<QLabel>(control);
    if (label == nullptr) {
      ADD_FAILURE() << control.Name << " shows no label";
      return "<no label>";
    }
    return label->text().toStdString();
  }
  std::string Shown(ui::Control* control) { return Shown(*control); }

  // Triggers the item `caption` of the form's menu bar (the first menu holding one).
  void TriggerMenu(ui::Form& form, const QString& caption) {
    front->Sync();
    auto* bar = front->WindowOf(form)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr) << form.ClassName;
    for (QAction* top : bar->actions()) {
      if (top->menu() == nullptr) continue;
      for (QAction* action : top->menu()->actions()) {
        if (action->text() == caption) {
          action->trigger();
          return;
        }
      }
    }
    FAIL() << caption.toStdString();
  }

  std::unique_ptr<qtfront::FrontEnd> front;
};

}  // namespace qttest
