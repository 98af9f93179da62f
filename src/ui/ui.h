// Everything a window needs of the widget model, in one include.
#pragma once

#include "ui/buttons.h"
#include "ui/color.h"
#include "ui/containers.h"
#include "ui/context.h"
#include "ui/control.h"
#include "ui/convert.h"
#include "ui/displays.h"
#include "ui/edits.h"
#include "ui/font.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/services.h"
#include "ui/strings.h"
