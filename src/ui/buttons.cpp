// Buttons and check boxes.
#include "ui/buttons.h"

#include "ui/form.h"

namespace ui {

// Handles clicks and the down or checked state of buttons, check boxes and radio buttons. User
// input enters through UserClick, which tests Enabled before it reaches Click or SetChecked. A
// modal result is stored in the owner form before OnClick runs, so the handler can still replace
// it.
void Button::Click() {
  if (ModalResult != mrNone) OwnerForm().ModalResult = ModalResult;
  if (OnClick) OnClick();
}

void Button::UserClick() {
  if (Enabled && Visible) Click();
}

void SpeedButton::SetDown(bool down) {
  if (down == down_) return;
  // A grouped button is released only by pressing another one, unless AllowAllUp is set.
  if (!down && GroupIndex != 0 && !AllowAllUp) return;
  down_ = down;
  MarkChanged();
  if (down_ && GroupIndex != 0 && Parent != nullptr) {
    for (Control* sibling : Parent->Children()) {
      auto* other = dynamic_cast<SpeedButton*>(sibling);
      if (other != nullptr && other != this && other->GroupIndex == GroupIndex && other->down_) {
        // Written directly, since SetDown(false) would be refused by the group rule above.
        other->down_ = false;
        other->MarkChanged();
      }
    }
  }
}

void SpeedButton::Click() {
  if (GroupIndex != 0) {
    if (!down_) {
      SetDown(true);
    } else if (AllowAllUp) {
      SetDown(false);
    }
  }
  Button::Click();
}

void CheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  MarkChanged();
  if (OnClick) OnClick();
}

void CheckBox::UserClick() {
  if (Enabled) SetChecked(!checked_);
}

void RadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  MarkChanged();
  if (checked && Parent != nullptr) {
    for (Control* sibling : Parent->Children()) {
      auto* other = dynamic_cast<RadioButton*>(sibling);
      if (other != nullptr && other != this && other->checked_) {
        other->checked_ = false;
        other->MarkChanged();
      }
    }
  }
  // Runs after the siblings are cleared, so the handler sees one choice; the siblings' own OnClick
  // does not run.
  if (checked && OnClick) OnClick();
}

void RadioButton::UserClick() {
  if (Enabled) SetChecked(true);
}

}  // namespace ui
