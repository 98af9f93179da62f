// Handing the draw shown on the main window to another window (and back): the viewer fields
// numer1..numer7, tot, concorso, annoconcorso, giornoo, gg, mm, aa.
#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "ui/ui.h"

class App;

enum class ViewerFieldSet {
  All,             // the fourteen fields
  WithoutContest,  // the twelve without concorso and annoconcorso (the checkers)
};

// A control that a window looked up by name is not there: a fault of the program, never of the user.
class MissingControl : public std::logic_error {
 public:
  MissingControl(const ui::Form& form, const std::string& name);
};

// The names of the fourteen viewer fields, in their order.
inline constexpr std::array<const char*, 14> kViewerFieldNames{
    "numer1", "numer2",   "numer3",       "numer4",  "numer5", "numer6", "numer7",
    "tot",    "concorso", "annoconcorso", "giornoo", "gg",     "mm",     "aa"};

// The controls a window shows a draw in, in the order of kViewerFieldNames (edits or labels).
struct ShownDrawFields {
  std::array<ui::Control*, 14> controls{};
};

// An edit's text or any other control's caption.
std::string ControlText(const ui::Control& control);
// Writes an edit's text (its change action runs as for any write) or any other control's caption.
void SetControlText(ui::Control& control, const std::string& text);

// The control of that name of `form`, of type T; MissingControl when there is none (or of another type).
template <class T = ui::Control>
T& RequireControl(const ui::Form& form, const std::string& name) {
  auto* control = dynamic_cast<T*>(form.FindControl(name));
  if (control == nullptr) throw MissingControl(form, name);
  return *control;
}
// Writes the text into the control of that name of `form`; MissingControl when there is none.
void SetNamedText(ui::Form& form, const std::string& name, const std::string& text);

// The viewer fields of `form` found by their names; every field of `set` must be there
// (MissingControl), the contest fields are left empty for WithoutContest.
ShownDrawFields NamedViewerFields(const ui::Form& form, ViewerFieldSet set);

// Copies the fields of `set` from `from` into `to`, in the fields' order; a field of the set that
// either side lacks is MissingControl of `toForm` before anything is written.
void CopyViewerFields(const ShownDrawFields& from, const ShownDrawFields& to, ViewerFieldSet set,
                      const ui::Form& toForm);
// The same, the fields of both windows found by their names.
void CopyViewerFields(const ui::Form& from, ui::Form& to, ViewerFieldSet set);

// Copies the main window's viewer fields into a window's typed fields (DrawHandOver).
void DrawHandOver(App& app, const ShownDrawFields& target, const ui::Form& targetForm,
                  ViewerFieldSet set = ViewerFieldSet::All);
// The same into the same-named controls of `target`, which must have every field of the set.
void DrawHandOver(App& app, ui::Form& target, ViewerFieldSet set = ViewerFieldSet::All);
