// Message and question boxes of the main window's family, captioned with the program's title.
#pragma once

#include <string>

#include "ui/services.h"

class App;

void ShowMessage(App& app, const std::string& text);
// A Yes/No question; closing the box answers Closed.
ui::Answer AskYesNo(App& app, const std::string& text);
