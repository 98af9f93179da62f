// Display controls.
#include "ui/displays.h"

#include "ui/convert.h"
#include "ui/edits.h"

namespace ui {

void UpDown::UserArrow(UpDownButton button) {
  if (!Enabled) return;
  int next = Position + (button == UpDownButton::Up ? Increment : -Increment);
  if (next > Max) next = Wrap ? Min : Max;
  if (next < Min) next = Wrap ? Max : Min;
  Position = next;
  if (Associate != nullptr) Associate->SetText(IntToStr(Position));
  if (OnArrow) OnArrow(button);
}

void Calendar::UserSelect(int year, int month, int day) {
  Year = year;
  Month = month;
  Day = day;
  if (OnChange) OnChange();
}

void Timer::Tick() {
  if (Enabled && OnTimer) OnTimer();
}

}  // namespace ui
