// Handing the shown draw to other windows.
#include "windowkit/draw_hand_over.h"

#include "app/app.h"
#include "mainwindow/main_window.h"

namespace {

// Moves a shown draw between windows as text, pairing fourteen controls by their index in
// kViewerFieldNames. Windows that hold typed pointers pass them directly, while others have their
// controls looked up by name first; both ways end in the same copy. Indexes 8 and 9 are the
// contest fields, so reordering the names means changing this test too.
bool IsContestField(std::size_t i) { return i == 8 || i == 9; }

bool InSet(std::size_t i, ViewerFieldSet set) { return set == ViewerFieldSet::All || !IsContestField(i); }

}  // namespace

MissingControl::MissingControl(const ui::Form& form, const std::string& name)
    : std::logic_error("La finestra " + form.Name + " non ha il controllo " + name) {}

std::string ControlText(const ui::Control& control) {
  if (const auto* edit = dynamic_cast<const ui::Edit*>(&control)) return edit->Text();
  return control.Caption;
}

void SetControlText(ui::Control& control, const std::string& text) {
  if (auto* edit = dynamic_cast<ui::Edit*>(&control)) {
    edit->SetText(text);
  } else {
    control.Caption = text;
  }
}

void SetNamedText(ui::Form& form, const std::string& name, const std::string& text) {
  SetControlText(RequireControl(form, name), text);
}

ShownDrawFields NamedViewerFields(const ui::Form& form, ViewerFieldSet set) {
  // Starts with all pointers null, so fields outside the set stay null.
  ShownDrawFields fields;
  for (std::size_t i = 0; i < kViewerFieldNames.size(); ++i) {
    if (InSet(i, set)) fields.controls[i] = &RequireControl(form, kViewerFieldNames[i]);
  }
  return fields;
}

void CopyViewerFields(const ShownDrawFields& from, const ShownDrawFields& to, ViewerFieldSet set,
                      const ui::Form& toForm) {
  // A full pass of checks before the first write, so a missing field cannot leave the target
  // showing a mix of two draws.
  for (std::size_t i = 0; i < kViewerFieldNames.size(); ++i) {
    if (InSet(i, set) && (from.controls[i] == nullptr || to.controls[i] == nullptr)) {
      throw MissingControl(toForm, kViewerFieldNames[i]);
    }
  }
  // Writing an edit can run its change action, at which point the later fields still hold the
  // previous draw.
  for (std::size_t i = 0; i < kViewerFieldNames.size(); ++i) {
    if (InSet(i, set)) SetControlText(*to.controls[i], ControlText(*from.controls[i]));
  }
}

void CopyViewerFields(const ui::Form& from, ui::Form& to, ViewerFieldSet set) {
  // Both lookups finish before copying starts, and each reports a missing control under its own
  // form's name.
  CopyViewerFields(NamedViewerFields(from, set), NamedViewerFields(to, set), set, to);
}

void DrawHandOver(App& app, const ShownDrawFields& target, const ui::Form& targetForm, ViewerFieldSet set) {
  CopyViewerFields(app.Form1->ViewerFields(), target, set, targetForm);
}

void DrawHandOver(App& app, ui::Form& target, ViewerFieldSet set) {
  DrawHandOver(app, NamedViewerFields(target, set), target, set);
}
