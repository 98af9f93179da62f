// The cinquine and sestine window: delays and frequencies of fifteen groups of predefined cinquine and sestine.
#pragma once

#include "groups/group_stats_window.h"

class TForm64 : public GroupStatsWindow {
 public:
  explicit TForm64(App& app);
};
