// Event filters as functions.
#include "qtfront/event_hook.h"

namespace qtfront {

// Turns a function into an event filter; the watched object owns the hook, and answering true
// stops the event there.
EventHook::EventHook(QObject* watched, std::function<bool(QEvent*)> handle)
    : QObject(watched), handle_(std::move(handle)) {
  watched->installEventFilter(this);
}

bool EventHook::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && handle_(event)) return true;
  return QObject::eventFilter(watched, event);
}

}  // namespace qtfront
