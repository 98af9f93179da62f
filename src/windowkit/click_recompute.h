// How windows obtain the statistics of the 90 numbers: by clicking the main window's buttons.
#pragma once

#include "app/shared_state.h"
#include "ui/buttons.h"

// Holds SilentCompute at 1 for its lifetime and gives it back the value it had, on every exit:
// an open bar chart, which keeps the flag at 1, stays silent after another window's silent run.
class SilentComputeGuard {
 public:
  explicit SilentComputeGuard(SharedState& state) : flag_(state.SilentCompute), previous_(flag_) { flag_ = 1; }
  ~SilentComputeGuard() { flag_ = previous_; }
  SilentComputeGuard(const SilentComputeGuard&) = delete;
  SilentComputeGuard& operator=(const SilentComputeGuard&) = delete;

 private:
  int& flag_;
  int previous_;
};

// Sets a keep flag (DelaysKeepSaved, FreqKeepSaved) to 1 for its lifetime and to 0 on every exit,
// so a step whose computation fails does not keep the next computation from saving its range.
class KeepSavedGuard {
 public:
  explicit KeepSavedGuard(int& flag) : flag_(flag) { flag_ = 1; }
  ~KeepSavedGuard() { flag_ = 0; }
  KeepSavedGuard(const KeepSavedGuard&) = delete;
  KeepSavedGuard& operator=(const KeepSavedGuard&) = delete;

 private:
  int& flag_;
};

// Clicks one of the main window's statistics buttons (BitBtn5 delays, BitBtn8 frequencies,
// BitBtn14 decades) after the caller has written the main window's range boxes; with `silent`
// the result window is filled without being shown. The click has finished when this returns, so
// the caller reads the result window's rows at once (Form2/Form3 NumberLabel(k)).
inline void ClickRecompute(SharedState& state, ui::Button& button, bool silent) {
  if (!silent) {
    button.Click();
    return;
  }
  const SilentComputeGuard guard(state);
  button.Click();
}
