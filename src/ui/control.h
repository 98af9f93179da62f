// The base of every control and form: position, size, texts, colours, font, cursor, hint and children.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/color.h"
#include "ui/font.h"
#include "ui/watched.h"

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

// A control's font: reads and writes like ui::Font, and tells the control when code changes it.
class ControlFont {
 public:
  explicit ControlFont(Control* owner)
      : Name(owner, Font().Name), Size(owner, Font().Size), Color(owner, Font().Color), Style(owner, Font().Style) {}
  ControlFont(const ControlFont&) = delete;
  ControlFont& operator=(const ControlFont& other) { return *this = static_cast<ui::Font>(other); }
  ControlFont& operator=(const ui::Font& font) {
    Name = font.Name;
    Size = font.Size;
    Color = font.Color;
    Style = font.Style;
    return *this;
  }
  operator ui::Font() const { return ui::Font{Name, Size, Color, Style}; }

  Watched<std::string> Name;
  Watched<int> Size;
  Watched<ui::Color> Color;
  Watched<unsigned> Style;

  bool Bold() const { return (Style & fsBold) != 0; }
  friend bool operator==(const ControlFont& a, const ui::Font& b) { return static_cast<ui::Font>(a) == b; }
};

class Control {
 public:
  Control(Control* parent, std::string name);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string Name;
  Control* const Parent;

  // What the front end shows is watched: writing a new value marks the control changed.
  Watched<int> Left{this, 0};
  Watched<int> Top{this, 0};
  Watched<int> Width{this, 0};
  Watched<int> Height{this, 0};
  Watched<bool> Visible{this, true};
  Watched<bool> Enabled{this, true};
  Watched<std::string> Caption{this};  // labels, buttons, panels, group boxes, check boxes, forms
  Watched<ui::Color> Color{this, clBtnFace};
  Watched<bool> ParentColor{this, false};
  ControlFont Font{this};
  Watched<std::string> Hint{this};
  Watched<bool> ShowHint{this, false};
  Watched<ui::Cursor> Cursor{this, ui::Cursor::Default};
  Watched<ui::Align> Align{this, ui::Align::None};
  int Tag = 0;
  Watched<ui::PopupMenu*> PopupMenu{this, nullptr};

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

  // Changes the front end has not yet shown: this control's own state, and something inside it.
  // A new control counts as changed; every write that changes what it shows marks it, and its
  // containers learn that something inside them changed.
  void MarkChanged();
  bool Changed() const { return changed_; }
  bool InnerChanged() const { return innerChanged_; }
  // The front end has brought the control up to date (not what lies inside it).
  void ClearChanged() {
    changed_ = false;
    innerChanged_ = false;
  }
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
  bool changed_ = true;
  bool innerChanged_ = true;
};

}  // namespace ui
