// The result window of the ranking of a group's intervals.
#pragma once

#include "groups/group_result_window.h"

class TForm43 : public GroupResultWindow {
 public:
  explicit TForm43(App& app);
};
