// Event dispatch and error reporting.
#include "ui/context.h"

#include <exception>

namespace ui {

void Context::ShowError(const std::string& message) { services.dialogs.Message(message, title, MsgIcon::Error); }

void Context::Dispatch(const std::function<void()>& event) {
  ++depth_;
  try {
    event();
  } catch (const std::exception& e) {
    ShowError(e.what());
  }
  --depth_;
  if (afterEvent) afterEvent();
}

void Context::Notify(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowError(e.what());
  }
}

}  // namespace ui
