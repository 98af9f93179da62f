// A QTimer for each timer of the model, started and stopped as its state says at every sync.
#pragma once

#include <QTimer>

#include "ui/displays.h"

namespace qtfront {

class FrontEnd;

class TimerView {
 public:
  TimerView(FrontEnd& front, ui::Timer& timer);
  void Sync();
  bool Running() const { return running_; }

 private:
  FrontEnd& front_;
  ui::Timer& timer_;
  QTimer clock_;
  bool running_ = false;
  int interval_ = 0;
};

}  // namespace qtfront
