// Chooses the mirror for a control by its kind.
#pragma once

#include <memory>

#include "qtfront/control_view.h"

namespace qtfront {

// The view of `control`; a kind the front end does not know shows as a plain area that holds its
// children, and a timer gets a view without a widget (the front end runs its clock).
std::unique_ptr<ControlView> MakeView(FrontEnd& front, ui::Control& control);

}  // namespace qtfront
