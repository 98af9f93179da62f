// Handing the shown draw to other windows.
#include "windowkit/draw_hand_over.h"

#include <array>

#include "app/app.h"
#include "mainwindow/main_window.h"

namespace {

constexpr std::array<const char*, 14> kViewerFields{"numer1",  "numer2", "numer3", "numer4",   "numer5",
                                                    "numer6",  "numer7", "tot",    "concorso", "annoconcorso",
                                                    "giornoo", "gg",     "mm",     "aa"};

bool IsContestField(const std::string& name) { return name == "concorso" || name == "annoconcorso"; }

}  // namespace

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
  if (ui::Control* control = form.FindControl(name)) SetControlText(*control, text);
}

void CopyViewerFields(const ui::Form& from, ui::Form& to, ViewerFieldSet set) {
  for (const char* field : kViewerFields) {
    const std::string name = field;
    if (set == ViewerFieldSet::WithoutContest && IsContestField(name)) continue;
    const ui::Control* source = from.FindControl(name);
    ui::Control* target = to.FindControl(name);
    if (source != nullptr && target != nullptr) SetControlText(*target, ControlText(*source));
  }
}

void DrawHandOver(App& app, ui::Form& target, ViewerFieldSet set) { CopyViewerFields(*app.Form1, target, set); }
