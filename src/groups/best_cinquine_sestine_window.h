// The result window of the best cinquina or sestina of every group.
#pragma once

#include "groups/group_result_window.h"

class TForm66 : public GroupResultWindow {
 public:
  explicit TForm66(App& app);
};
