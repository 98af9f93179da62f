// How windows obtain the statistics of the 90 numbers: by clicking the main window's buttons.
#pragma once

#include "app/shared_state.h"
#include "ui/buttons.h"

// Holds SilentCompute set for its lifetime and gives it back the value it had, on every exit:
// an open bar chart, which keeps the flag at 1, stays silent after another window's silent run.
class SilentComputeGuard {
 public:
  explicit SilentComputeGuard(SharedState& state) : flag_(state.main.SilentCompute), previous_(flag_) { flag_ = true; }
  ~SilentComputeGuard() { flag_ = previous_; }
  SilentComputeGuard(const SilentComputeGuard&) = delete;
  SilentComputeGuard& operator=(const SilentComputeGuard&) = delete;

 private:
  bool& flag_;
  bool previous_;
};

// Sets a keep flag (DelaysKeepSaved, FreqKeepSaved) for its lifetime and clears it on every exit,
// so a step whose computation fails does not keep the next computation from saving its range.
class KeepSavedGuard {
 public:
  explicit KeepSavedGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~KeepSavedGuard() { flag_ = false; }
  KeepSavedGuard(const KeepSavedGuard&) = delete;
  KeepSavedGuard& operator=(const KeepSavedGuard&) = delete;

 private:
  bool& flag_;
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
