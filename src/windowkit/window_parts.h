// What the statistics windows share: shadowed captions and the printing of a window's image.
#pragma once

#include <string>
#include <utility>

#include "ui/ui.h"

class App;

// A caption drawn as two labels with the same text: the coloured one (`shadeName`) first and a
// white copy (`topName`) one pixel right and down on top of it. Code writes both of a pair.
std::pair<ui::Label*, ui::Label*> MakeShadowedCaption(ui::Form& form, ui::Control* parent, const std::string& shadeName,
                                                      const std::string& topName, const std::string& text, int left,
                                                      int top, int width, int fontSize, ui::Color color);

// Writes one text into both labels of a shadowed pair.
inline void SetShadowed(ui::Label* a, ui::Label* b, const std::string& text) {
  a->Caption = text;
  b->Caption = text;
}

// "Stampa Schermata": the window's image on the default printer; a printer failure raises ui::Error.
void PrintWindowImage(App& app, ui::Form& form);
