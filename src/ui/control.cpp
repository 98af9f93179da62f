// The base control.
#include "ui/control.h"

#include "ui/context.h"
#include "ui/form.h"

namespace ui {

Control::Control(Control* parent, std::string name)
    : Name(std::move(name)), Parent(parent), ctx_(parent->ctx_), form_(parent->form_) {
  parent->children_.push_back(this);
  MarkChanged();
}

Control::Control(Context& ctx, std::string name) : Name(std::move(name)), Parent(nullptr), ctx_(&ctx) {}

void Control::SetBounds(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

void MarkChanged(Control* control) {
  if (control != nullptr) control->MarkChanged();
}

void Control::MarkChanged() {
  changed_ = true;
  // A container whose mark is set has its own containers marked too (marks are cleared from the
  // form down), so the walk stops at the first one.
  for (Control* c = Parent; c != nullptr && !c->innerChanged_; c = c->Parent) c->innerChanged_ = true;
}

void Control::SetFocus() {
  if (form_ != nullptr) form_->ActiveControl = this;
}

void Control::UserClick() {
  if (OnClick) OnClick();
}

void Control::UserDblClick() {
  if (OnDblClick) OnDblClick();
}

void Control::UserEnter() {
  if (OnEnter) OnEnter();
}

void Control::UserExit() {
  if (OnExit) OnExit();
}

void Control::UserKeyDown(int key) {
  if (OnKeyDown) OnKeyDown(key);
}

Form& Control::OwnerForm() { return *form_; }

void Control::NotifyChange(const std::function<void()>& handler) {
  if (handler) ctx_->Notify(handler);
}

}  // namespace ui
