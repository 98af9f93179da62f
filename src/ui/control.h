// The base of every control and form: position, size, texts, colours, font, cursor, hint and children.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/color.h"
#include "ui/font.h"

namespace ui {

class Context;
class Form;
class PopupMenu;

// Virtual key codes of the keys the windows test for.
inline constexpr int KeyBack = 8, KeyTab = 9, KeyReturn = 13, KeyEscape = 27, KeySpace = 32, KeyLeft = 37, KeyUp = 38,
                     KeyRight = 39, KeyDown = 40, KeyDelete = 46;

enum class Cursor { Default, Arrow, HandPoint, HourGlass, IBeam, Cross, No };

enum class Alignment { LeftJustify, RightJustify, Center };

enum class Align { None, Top, Bottom, Left, Right, Client };

class Control {
 public:
  Control(Control* parent, std::string name);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string Name;
  Control* const Parent;

  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;
  bool Enabled = true;
  std::string Caption;  // labels, buttons, panels, group boxes, check boxes, forms
  ui::Color Color = clBtnFace;
  bool ParentColor = false;
  ui::Font Font;
  std::string Hint;
  bool ShowHint = false;
  ui::Cursor Cursor = ui::Cursor::Default;
  ui::Align Align = ui::Align::None;
  int Tag = 0;
  ui::PopupMenu* PopupMenu = nullptr;

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  // The keyboard focus moved into or out of the control, by the user's click or key within its form.
  std::function<void()> OnEnter;
  std::function<void()> OnExit;
  // A key pressed while the control has the focus, as its virtual key code (see Key*); the control
  // handles the key itself afterwards, whatever the action did.
  std::function<void(int key)> OnKeyDown;

  void SetBounds(int left, int top, int width, int height);
  // Gives this control the keyboard focus within its form (the form's ActiveControl).
  void SetFocus();

  // A user's click on the control (front end or test, inside Context::Dispatch).
  virtual void UserClick();
  void UserDblClick();
  void UserEnter();
  void UserExit();
  void UserKeyDown(int key);

  const std::vector<Control*>& Children() const { return children_; }
  Form& OwnerForm();
  Context& Ctx() { return *ctx_; }

 protected:
  // Runs a change action for a write from code: errors are reported and the writer goes on.
  void NotifyChange(const std::function<void()>& handler);

 private:
  friend class Form;
  explicit Control(Context& ctx, std::string name);  // forms only
  Context* ctx_;
  Form* form_ = nullptr;
  std::vector<Control*> children_;
};

}  // namespace ui
