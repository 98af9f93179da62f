// The about box.
#include "mainwindow/about_box.h"

#include "app/app.h"
#include "app/web_addresses.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"

namespace {

// The box's texts are white on navy unless told otherwise.
ui::Label* AddText(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top,
                   const std::string& text, int size = 8, unsigned style = 0, ui::Color color = ui::clWhite) {
  // Size and style come before the colour, so a caller that wants another colour has to spell out
  // both, even at their defaults.
  return kit::MakeLabel(form, parent, name, left, top, text, kit::MakeFont(size, style, color));
}

}  // namespace

// Creates the fixed texts without keeping their pointers; only the address label is kept, because
// FormShow fills it later. The handlers are bound last, once their controls exist.
TForm25::TForm25(App& app) : ui::Form(app.ctx, "TForm25", "Form25"), app_(app) {
  Caption = "Informazioni su Zandoria";
  SetBounds(0, 0, 420, 368);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Dialog;
  Color = ui::clNavy;

  Image6 = kit::MakeLink(*this, this, "Image6", 12, 12, 64, 64, "logo_zandoria_small", "");
  AddText(*this, this, "LabelName", 88, 14, "Zandoria 1.0", 16, ui::fsBold, ui::clYellow);
  AddText(*this, this, "LabelMaker", 88, 46, "realizzato da Brivento");
  AddText(*this, this, "LabelYear", 88, 62, "Pubblicato nel 2007");

  AddText(*this, this, "LabelRequirements", 12, 92, "Requisiti necessari:", 8, ui::fsBold);
  // What this build needs where it runs.
  AddText(*this, this, "LabelSystem", 12, 108, "- Linux con un desktop grafico (X11 o Wayland)");
  AddText(*this, this, "LabelLibraries", 12, 122, "- Librerie Qt 6");
  AddText(*this, this, "LabelRam", 12, 136, "- Ram 256 Mb minimo");

  AddText(*this, this, "LabelTerms1", 12, 160, "Zandoria è un programma gratuito: puoi distribuirlo");
  AddText(*this, this, "LabelTerms2", 12, 174, "liberamente purché senza modifiche e senza scopo di lucro.");

  Panel4 = Make<ui::Panel>(this, "Panel4", 12, 198, 388, 64);
  Panel4->Color = ui::clWhite;
  // The hand cursor shows that the panel is clickable: it opens the maker's site.
  Panel4->Cursor = ui::Cursor::HandPoint;
  Image21 = Make<ui::Image>(Panel4, "Image21", 6, 6, 52, 52);
  Image21->Picture = "logo_zandoria_small";
  Image21->Stretch = true;
  // Black is passed explicitly because AddText's default white would be invisible on this white
  // panel.
  AddText(*this, Panel4, "LabelDisclaimer1", 66, 16, "L'autore declina ogni responsabilità diretta ", 8, 0,
          ui::clBlack);
  AddText(*this, Panel4, "LabelDisclaimer2", 66, 32, "e indiretta derivante dall'uso del presente programma", 8, 0,
          ui::clBlack);

  // Created empty; the address is read each time the box is shown.
  Label2 = AddText(*this, this, "Label2", 12, 274, "", 9, ui::fsBold | ui::fsUnderline, ui::clAqua);
  Label2->Cursor = ui::Cursor::HandPoint;
  BitBtn2 = kit::MakeBitBtn(*this, this, "BitBtn2", 12, 304, 388, 30, "Vai alla Pagina Download del Sito Ufficiale",
                            ui::glyph::kDownload);

  OnShow = [this] { FormShow(); };
  Image6->OnClick = [this] { Image6Click(); };
  Panel4->OnClick = [this] { Panel4Click(); };
  Label2->OnClick = [this] { Label2Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
}

// Reads the address at every showing, so a changed one appears the next time the box opens. The
// width is then measured from the new caption and font size, as the label was created with no
// text.
void TForm25::FormShow() {
  Label2->Caption = ReadWebAddresses(app_).MakerSiteUrl;
  Label2->Width = kit::CaptionWidth(Label2->Caption, Label2->Font.Size);
}

// The logo, the disclaimer panel and the address label all lead to the same site.
void TForm25::Image6Click() { OpenMakerSite(app_); }

void TForm25::Panel4Click() { OpenMakerSite(app_); }

void TForm25::Label2Click() { OpenMakerSite(app_); }

// The address is read again at the click, independently of what FormShow put in the label.
void TForm25::BitBtn2Click() { app_.ctx.services.browser.Open(ReadWebAddresses(app_).MakerDownloadPage); }
