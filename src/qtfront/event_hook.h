// An event filter that hands a widget's events to a function (clicks on passive controls, resizes).
#pragma once

#include <QObject>
#include <functional>

class QEvent;

namespace qtfront {

class EventHook : public QObject {
 public:
  // `handle` answers true to stop the event there.
  EventHook(QObject* watched, std::function<bool(QEvent*)> handle);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool(QEvent*)> handle_;
};

}  // namespace qtfront
