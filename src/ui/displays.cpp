// Display controls.
#include "ui/displays.h"

#include "ui/convert.h"
#include "ui/edits.h"

namespace ui {

void UpDown::UserArrow(UpDownButton button) {
  if (!Enabled) return;
  // In 64 bits: the position may have been typed at the ends of the whole numbers.
  const long long next = static_cast<long long>(Position) + (button == UpDownButton::Up ? Increment : -Increment);
  if (next > Max) {
    Position = Wrap ? Min : Max;
  } else if (next < Min) {
    Position = Wrap ? Max : Min;
  } else {
    Position = static_cast<int>(next);
  }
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
