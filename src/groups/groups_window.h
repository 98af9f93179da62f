// The group statistics window: delays and frequencies of the intervals of eleven predefined groups.
#pragma once

#include "groups/group_stats_window.h"

class TForm42 : public GroupStatsWindow {
 public:
  explicit TForm42(App& app);
};
