// What the statistics windows share: shadowed captions and the printing of a window's image.
#include "windowkit/window_parts.h"

#include "app/app.h"

// Builds paired caption labels and prints a form's image, raising the printer's error text as
// ui::Error.
std::pair<ui::Label*, ui::Label*> MakeShadowedCaption(ui::Form& form, ui::Control* parent, const std::string& shadeName,
                                                      const std::string& topName, const std::string& text, int left,
                                                      int top, int width, int fontSize, ui::Color color) {
  // The height is twice the font size, so size 12 gives labels 24 high.
  ui::Label* labels[2] = {form.Make<ui::Label>(parent, shadeName, left, top, width, fontSize * 2),
                          form.Make<ui::Label>(parent, topName, left + 1, top + 1, width, fontSize * 2)};
  for (ui::Label* label : labels) {
    label->Caption = text;
    // A fixed size keeps the given width, within which both texts are centred alike.
    label->AutoSize = false;
    label->Alignment = ui::Alignment::Center;
    // The white label's box covers nearly all of the coloured one, which an opaque background
    // would hide.
    label->Transparent = true;
    label->Font.Size = fontSize;
    label->Font.Style = ui::fsBold;
  }
  labels[0]->Font.Color = color;
  labels[1]->Font.Color = ui::clWhite;
  return {labels[0], labels[1]};
}

void PrintWindowImage(App& app, ui::Form& form) {
  const std::string error = app.ctx.services.printer.PrintForm(form);
  if (!error.empty()) throw ui::Error(error);
}
