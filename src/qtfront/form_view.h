// A form as a top-level window: its menu bar above the area that holds its controls; shown, hidden,
// raised and made modal as the model says.
#pragma once

#include <QRect>
#include <QSize>
#include <memory>
#include <string>

#include "qtfront/control_view.h"
#include "ui/form.h"

class QMenuBar;

namespace qtfront {

class FormWindow;
class MenuMirror;

// The area that holds a form's controls: its outer size without the frame, title bar and menu bar
// that the program's platform drew around it (the window manager draws its own frame here).
QSize ClientSizeOf(const ui::Form& form);

class FormView : public ControlView {
 public:
  FormView(FrontEnd& front, ui::Form& form);
  ~FormView() override;

  ui::Form& Form() const { return form_; }
  // Creates the window and the widgets of every control (on first show or first use).
  void EnsureBuilt();
  QWidget* Window() const;
  // Shows or hides the window as the form's Visible says; a shown window gets its controls pushed.
  void Sync();
  // Pushes the controls even while the window is hidden (to print its image).
  void SyncContent();
  // Shown application-modal from the next sync on, until the window hides.
  void SetModal(bool modal);

  // Qt moved the focus to `control` itself (the user, or a focused widget disabled or hidden).
  void FocusMoved(ui::Control& control);

  // What the window reports.
  void UserClose();
  bool UserKey(int key);
  void WindowGeometryChanged();
  void WindowActivated();
  void LayoutWindow();

 protected:
  bool ShownInModel() const override { return true; }
  void SyncPlacement(bool all) override;

 private:
  void SyncWindow();
  void SyncMenu();
  int MenuHeight() const;
  ui::Button* FindButton(bool isDefault) const;

  ui::Form& form_;
  FormWindow* window_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::unique_ptr<MenuMirror> menu_;
  ui::MainMenu* menuModel_ = nullptr;
  bool windowShown_ = false;
  bool placed_ = false;
  bool modal_ = false;
  int serial_ = 0;
  // The control known to have the focus; the form's ActiveControl differs when the program has given
  // the focus to another since, which the next sync passes on.
  ui::Control* active_ = nullptr;
  std::string caption_;
  int flags_ = -1;
  QRect geometry_;  // the model's Left, Top, Width, Height as last pushed or reported
  QSize size_;      // the window's size as last pushed
};

}  // namespace qtfront
