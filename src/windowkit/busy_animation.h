// The find-file animation that statistics windows run beside a computation.
#pragma once

#include "ui/ui.h"

// Shows and starts the animation for as long as the guard lives, so it stops however the computation ends.
class BusyAnimation {
 public:
  explicit BusyAnimation(ui::Animate& animation) : a_(animation) {
    a_.Visible = true;
    a_.Active = true;
  }
  ~BusyAnimation() {
    a_.Active = false;
    a_.Visible = false;
  }
  BusyAnimation(const BusyAnimation&) = delete;
  BusyAnimation& operator=(const BusyAnimation&) = delete;

 private:
  ui::Animate& a_;
};
