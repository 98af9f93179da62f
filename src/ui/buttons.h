// Buttons and check boxes.
#pragma once

#include <string>

#include "ui/control.h"

namespace ui {

enum : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrAll = 8
};

// A push button. Click() from code runs its click action even while it is disabled or hidden,
// as the program's windows rely on; a button with a modal result also ends its modal form.
class Button : public Control {
 public:
  Button(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  virtual void Click();
  void UserClick() override;

  int ModalResult = mrNone;
  Watched<bool> Default{this, false};
  bool Cancel = false;
};

enum class BitBtnKind { Custom, Ok, Cancel, Help, Yes, No, Close, Abort, Retry, Ignore, All };

class BitBtn : public Button {
 public:
  using Button::Button;
  Watched<BitBtnKind> Kind{this, BitBtnKind::Custom};
  Watched<std::string> Glyph{this};  // name of the picture shown beside the caption
};

// A flat button that can stay down within a group (GroupIndex > 0).
class SpeedButton : public Button {
 public:
  using Button::Button;
  void Click() override;
  void SetDown(bool down);
  bool Down() const { return down_; }

  int GroupIndex = 0;
  bool AllowAllUp = false;
  Watched<bool> Flat{this, false};
  Watched<std::string> Glyph{this};

 private:
  bool down_ = false;
};

// A check box: setting its state from code runs its click action when the state changes and
// nothing when it already has that state; disabling keeps the tick.
class CheckBox : public Control {
 public:
  CheckBox(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  void UserClick() override;

 private:
  bool checked_ = false;
};

// A radio button: checking it unchecks the other radio buttons of the same parent.
class RadioButton : public Control {
 public:
  RadioButton(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  void UserClick() override;

 private:
  bool checked_ = false;
};

}  // namespace ui
