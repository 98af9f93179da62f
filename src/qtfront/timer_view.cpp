// Timers.
#include "qtfront/timer_view.h"

#include "qtfront/front_end.h"

namespace qtfront {

// Ticks a model timer from a Qt clock, through the front end's user events; Sync starts and stops
// that clock to follow the model.
TimerView::TimerView(FrontEnd& front, ui::Timer& timer) : front_(front), timer_(timer) {
  QObject::connect(&clock_, &QTimer::timeout, &clock_, [this] { front_.UserEvent([this] { timer_.Tick(); }); });
}

void TimerView::Sync() {
  const bool wanted = timer_.Enabled && timer_.Interval > 0 && static_cast<bool>(timer_.OnTimer);
  // QTimer::start on a running clock begins its wait afresh, so frequent syncs with an unchanged
  // interval must not reach it.
  if (wanted && (!running_ || interval_ != timer_.Interval)) {
    interval_ = timer_.Interval;
    running_ = true;
    clock_.start(interval_);
  } else if (!wanted && running_) {
    running_ = false;
    clock_.stop();
  }
}

}  // namespace qtfront
