// The result window of the ranking of a group's cinquine or sestine.
#pragma once

#include "groups/group_result_window.h"

class TForm65 : public GroupResultWindow {
 public:
  explicit TForm65(App& app);
};
