// A window: owns its controls and menus, shows and closes with the program's event rules.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/buttons.h"
#include "ui/context.h"
#include "ui/control.h"
#include "ui/menu.h"

namespace ui {

enum class Position { Designed, ScreenCenter, DesktopCenter, MainFormCenter };
enum class FormStyle { Normal, StayOnTop };
enum class BorderStyle { Sizeable, Single, Dialog, ToolWindow, None };
enum class CloseAction { None, Hide, Free, Minimize };

class Form : public Control {
 public:
  // `className` is the program's class name of the window ("TForm4").
  Form(Context& ctx, std::string className, std::string name);

  const std::string ClassName;
  ui::Position Position = ui::Position::Designed;
  ui::FormStyle FormStyle = ui::FormStyle::Normal;
  ui::BorderStyle BorderStyle = ui::BorderStyle::Sizeable;
  bool CloseBox = true;
  bool MinimizeBox = true;
  bool MaximizeBox = true;
  MainMenu* Menu = nullptr;
  Control* ActiveControl = nullptr;  // the control with the keyboard focus
  int ModalResult = mrNone;

  // Visible (inherited) is written only through Show, Hide, Close and ShowModal.
  bool Modal() const { return modal_; }
  // Shows the form; its show action runs only when it was hidden.
  void Show();
  void Hide() { Visible = false; }
  // Hides the form and runs its close action, also when it was already hidden. A modal form
  // ends its modal run instead (the close action runs when the run ends). Closing the main form
  // ends the program.
  void Close();
  // Shows the form modally through the dialog service and answers its modal result.
  int ShowModal();
  void UserClose() { Close(); }
  // Counts Show() calls, so the front end can bring a shown form to the front.
  int ShowSerial() const { return showSerial_; }

  std::function<void()> OnShow;
  std::function<void(CloseAction&)> OnClose;
  std::function<void(bool&)> OnCloseQuery;
  // Set by a window whose handler runs long work that closing the window stops (a download): the
  // front end calls it when the user closes the window while a handler runs, instead of the close.
  std::function<void()> OnCloseWhileBusy;

  // Creates a control owned by this form, under `parent`, at the given place.
  template <class T, class P>
  T* Make(P* parent, std::string name, int left, int top, int width, int height) {
    auto control = std::make_unique<T>(parent, std::move(name));
    T* raw = control.get();
    raw->SetBounds(left, top, width, height);
    owned_.push_back(std::move(control));
    return raw;
  }
  template <class T>
  T* MakeMenu(std::string name) {
    auto menu = std::make_unique<T>(std::move(name));
    T* raw = menu.get();
    menus_.push_back(std::move(menu));
    return raw;
  }
  const std::vector<std::unique_ptr<ui::Menu>>& Menus() const { return menus_; }
  // Every control of the form in creation order.
  std::vector<Control*> AllControls() const;
  Control* FindControl(const std::string& name) const;

 private:
  bool RunCloseAction();
  bool modal_ = false;
  int showSerial_ = 0;
  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<std::unique_ptr<ui::Menu>> menus_;
};

}  // namespace ui
