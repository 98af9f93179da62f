// Forms.
#include "ui/form.h"

namespace ui {

// Runs a window's life: the constructor registers it with the context, Show reveals it, and Close
// hides it once the query and close handlers allow. ShowModal waits in the dialog service, where
// Close merely sets the result that ends the run.
Form::Form(Context& ctx, std::string className, std::string name)
    : Control(ctx, std::move(name)), ClassName(std::move(className)) {
  form_ = this;
  Visible = false;
  ctx.forms.push_back(this);
}

void Form::Show() {
  ++showSerial_;
  if (Visible) return;
  Visible = true;
  if (OnShow) OnShow();
}

bool Form::RunCloseAction() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(canClose);
  if (!canClose) return false;
  CloseAction action = CloseAction::Hide;
  if (OnClose) OnClose(action);
  return action != CloseAction::None;
}

void Form::Close() {
  if (modal_) {
    ModalResult = mrCancel;
    return;
  }
  if (!RunCloseAction()) return;
  Visible = false;
  if (Ctx().mainForm == this) Ctx().Terminate();
}

int Form::ShowModal() {
  ModalResult = mrNone;
  modal_ = true;
  Show();
  // Clears the flag even when the modal run throws; otherwise a later Close would only set
  // ModalResult.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{modal_};
  Ctx().services.dialogs.RunModal(*this);
  // Hiding the form ends the run with no result set, which counts as a cancel.
  if (ModalResult == mrNone) ModalResult = mrCancel;
  modal_ = false;
  RunCloseAction();
  Visible = false;
  return ModalResult;
}

std::vector<Control*> Form::AllControls() const {
  std::vector<Control*> out;
  out.reserve(owned_.size());
  for (const auto& c : owned_) out.push_back(c.get());
  return out;
}

Control* Form::FindControl(const std::string& name) const {
  for (const auto& c : owned_) {
    if (c->Name == name) return c.get();
  }
  return nullptr;
}

}  // namespace ui
