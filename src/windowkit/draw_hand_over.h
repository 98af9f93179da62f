// Handing the draw shown on the main window to another window (and back): the viewer fields
// numer1..numer7, tot, concorso, annoconcorso, giornoo, gg, mm, aa, copied by name.
#pragma once

#include <string>

#include "ui/ui.h"

class App;

enum class ViewerFieldSet {
  All,             // the fourteen fields
  WithoutContest,  // the twelve without concorso and annoconcorso (the checkers)
};

// An edit's text or any other control's caption.
std::string ControlText(const ui::Control& control);
// Writes an edit's text (its change action runs as for any write) or any other control's caption.
void SetControlText(ui::Control& control, const std::string& text);
// Writes the text into the control of that name of `form`; a form without it is left alone.
void SetNamedText(ui::Form& form, const std::string& name, const std::string& text);

// Copies the viewer fields of `from` into the same-named controls of `to`, in the fields' order;
// a field that either window lacks is skipped.
void CopyViewerFields(const ui::Form& from, ui::Form& to, ViewerFieldSet set);

// Copies the main window's viewer fields into `target` (DrawHandOver).
void DrawHandOver(App& app, ui::Form& target, ViewerFieldSet set = ViewerFieldSet::All);
