// Event dispatch and error reporting.
#include "ui/context.h"

#include <exception>

#include "ui/convert.h"

namespace ui {

namespace {

// The whole text of an error: the program's own errors may carry a NUL byte from a field.
std::string ErrorText(const std::exception& e) {
  if (const auto* own = dynamic_cast<const Error*>(&e)) return own->Text();
  return e.what();
}

}  // namespace

void Context::Report(const std::exception& e) {
  if (onForeignError && dynamic_cast<const Error*>(&e) == nullptr) onForeignError(e);
  ShowError(ErrorText(e));
}

void Context::ShowError(const std::string& message) { services.dialogs.Message(message, title, MsgIcon::Error); }

void Context::Dispatch(const std::function<void()>& event) {
  // Only a front end reads the time: headless runs keep the clock for the windows' own readings.
  if (onRepaint) lastUpdate_ = services.clock.Now();
  ++depth_;
  try {
    event();
  } catch (const std::exception& e) {
    Report(e);
  }
  --depth_;
  if (afterEvent) afterEvent();
}

void Context::Repaint() {
  if (!onRepaint) return;
  const auto now = services.clock.Now();
  // A clock set back starts the interval again rather than holding every update off.
  if (now < lastUpdate_) lastUpdate_ = now;
  if (now - lastUpdate_ < kRepaintInterval) return;
  lastUpdate_ = now;
  onRepaint();
}

void Context::Notify(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    Report(e);
  }
}

}  // namespace ui
