// The result window of the best interval of every group.
#pragma once

#include "groups/group_result_window.h"

class TForm47 : public GroupResultWindow {
 public:
  explicit TForm47(App& app);
};
