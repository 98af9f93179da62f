// The dream book window's controls, placed as the program draws them.
#include <string>

#include "personal/dream_book_window.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"

namespace {

// Builds the dream book window from fixed pixel positions: three stacked panels on the left for
// the word, the dream's numbers and the saved numbers, with the results and their buttons on the
// right. Small helpers give the panels the same title, tip, number grid and warning, taking widths
// from the panel passed in. BuildLayout stores the controls in the form's members, so it has to
// run before other code uses them. Controls that start hidden or disabled are left so here.
constexpr const char* kDreamHint = "Clicca per salvare il numero ";

// The 40 pixels held back keep the title clear of the corner icon: on a 336 wide panel it ends at
// 304, and the tip begins at 308.
ui::Label* PanelTitle(ui::Form& form, ui::Control* panel, const std::string& name, const std::string& text) {
  return kit::MakeFixedLabel(form, panel, name, 8, 5, panel->Width - 40, kit::CaptionHeight(10), text,
                             kit::MakeFont(10, ui::fsBold, ui::clNavy));
}

ui::Image* TipImage(ui::Form& form, ui::Control* panel, const std::string& name, const std::string& hint) {
  auto* tip = kit::MakeLink(form, panel, name, panel->Width - 28, 3, 22, 22, ui::glyph::kTip, hint);
  tip->Visible = false;
  return tip;
}

// One of the 64 number labels: bold red on yellow, centred, hidden while empty.
ui::Label* NumberLabel(ui::Form& form, ui::Control* panel, const std::string& name, int k) {
  // k counts from 1 and fills rows of eight. k = 10 gives row 1, column 1, so the label sits at
  // 49, 53. The last column ends at 317 and the fourth row at 124, inside the 336 by 152 panels.
  const int row = (k - 1) / 8;
  const int col = (k - 1) % 8;
  auto* label = kit::MakeFixedLabel(form, panel, name, 10 + col * 39, 28 + row * 25, 34, 21, "",
                                    kit::MakeFont(10, ui::fsBold, ui::clRed), ui::Alignment::Center);
  // Detaches the label from its panel's colour so that the yellow background holds.
  label->ParentColor = false;
  label->Color = ui::clYellow;
  label->ShowHint = true;
  label->Visible = false;
  return label;
}

// The top at 130 lies just under the number grid, whose last row ends at 124; a fifth row of
// numbers would run into it.
ui::Label* Warning(ui::Form& form, ui::Control* panel, const std::string& name, const std::string& text) {
  auto* warning = kit::MakeFixedLabel(form, panel, name, 10, 130, panel->Width - 20, kit::CaptionHeight(), text,
                                      kit::MakeFont(8, 0, ui::clRed));
  warning->Visible = false;
  return warning;
}

}  // namespace

void TForm61::BuildLayout() {
  // The left column is stacked by hand: the panels end at 126, 284 and 442, each next one starting
  // 6 pixels lower, and the export button follows at 450. A change of one height means moving
  // everything below it.
  auto* wordPanel = Make<ui::Panel>(this, "Panel1", 8, 8, 336, 118);
  PanelTitle(*this, wordPanel, "Label1", "Scrivi Cosa Hai Sognato");
  kit::MakeLabel(*this, wordPanel, "Label2", 10, 28, "Hai Sognato di.... o  Hai Sognato un/il...");
  SpeedButton1 = kit::MakeHelpButton(*this, wordPanel, "SpeedButton1", wordPanel->Width - 30, 3);
  Edit1 = Make<ui::Edit>(wordPanel, "Edit1", 10, 48, 196, 26);
  Edit1->Font.Size = 11;
  BitBtn1 = kit::MakeBitBtn(*this, wordPanel, "BitBtn1", 214, 46, 112, 30, "Cerca Numeri", ui::glyph::kFind);
  ProgressBar1 = Make<ui::ProgressBar>(wordPanel, "ProgressBar1", 10, 86, 316, 16);
  ProgressBar1->Max = 16000;
  ProgressBar1->Smooth = true;

  auto* dreamPanel = Make<ui::Panel>(this, "Panel2", 8, 132, 336, 152);
  PanelTitle(*this, dreamPanel, "Label4", "I Numeri del Sogno");
  Image80 = TipImage(*this, dreamPanel, "Image80",
                     "TIP: Clicca con il mouse sui numeri del sogno per inserirli tra i numeri salvati.");
  for (int k = 1; k <= 32; ++k) {
    ui::Label* label = NumberLabel(*this, dreamPanel, "p" + std::to_string(k), k);
    label->Hint = kDreamHint;
    // k is captured by value because the click comes long after the loop variable is gone. The
    // handler receives the 1-based number, while the array is 0-based: label "p5" is p_[4] and
    // calls pClick(5).
    label->OnClick = [this, k] { pClick(k); };
    p_[static_cast<std::size_t>(k - 1)] = label;
  }
  Label41 = Warning(*this, dreamPanel, "Label41", "* Ci sono troppi numeri, non posso visualizzarli tutti");

  auto* savedPanel = Make<ui::Panel>(this, "Panel3", 8, 290, 336, 152);
  PanelTitle(*this, savedPanel, "Label5", "I Numeri Salvati");
  Image81 = TipImage(*this, savedPanel, "Image81", "TIP: Clicca con il mouse sui numeri salvati per rimuoverli.");
  for (int k = 1; k <= 32; ++k) {
    ui::Label* label = NumberLabel(*this, savedPanel, "s" + std::to_string(k), k);
    // Same numbering as the dream labels, but the click goes to sClick and no hint text is set
    // here.
    label->OnClick = [this, k] { sClick(k); };
    s_[static_cast<std::size_t>(k - 1)] = label;
  }
  Label3 = Warning(*this, savedPanel, "Label3", "* Impossibile salvare il numero, libera degli spazi.");

  // Its parent is the form, not the saved panel, so the coordinates are the window's own.
  esporta = kit::MakeBitBtn(*this, this, "esporta", 8, 450, 336, 30, "Esporta i Numeri Salvati a \"MemoranduM\"");
  esporta->Enabled = false;

  // The right column spans 352 to 792. The search row and the three buttons below add up to that
  // same right edge, so a new width has to be carried through to them.
  RichEdit1 = Make<ui::RichEdit>(this, "RichEdit1", 352, 8, 440, 396);
  RichEdit1->ReadOnly = true;
  RichEdit1->ScrollBars = true;
  RichEdit1->WordWrap = true;
  // Plain text is turned off so that parts of the results can carry their own formatting.
  RichEdit1->PlainText = false;
  RichEdit1->Font.Name = "Arial";
  RichEdit1->Font.Size = 10;
  RichEdit1->Font.Color = ui::clBlack;

  Edit2 = Make<ui::Edit>(this, "Edit2", 352, 414, 220, 26);
  Edit2->Font.Size = 10;
  // Starts disabled, as do the search, print and clear buttons; nothing in this function enables
  // them, so that is left to the form's other code.
  Edit2->Enabled = false;
  BitBtn4 = kit::MakeBitBtn(*this, this, "BitBtn4", 580, 412, 212, 30, "Cerca Parola Chiave", ui::glyph::kFind);
  kit::SetHint(*BitBtn4, "Cerca tra i risultati");
  BitBtn4->Enabled = false;

  BitBtn5 = kit::MakeBitBtn(*this, this, "BitBtn5", 352, 450, 142, 30, "Stampa Risultati", ui::glyph::kPrint);
  BitBtn5->Enabled = false;
  BitBtn3 = kit::MakeBitBtn(*this, this, "BitBtn3", 502, 450, 142, 30, "Pulisci Tutto");
  BitBtn3->Enabled = false;
  BitBtn2 = kit::MakeBitBtn(*this, this, "BitBtn2", 652, 450, 140, 30, "Chiudi");
  BitBtn2->Kind = ui::BitBtnKind::Close;

  // These four controls hold text without being seen: they have no size and are also made
  // invisible below.
  parolatua = Make<ui::Edit>(this, "parolatua", 0, 0, 0, 0);
  parola = Make<ui::Edit>(this, "parola", 0, 0, 0, 0);
  frase = Make<ui::Edit>(this, "frase", 0, 0, 0, 0);
  Memo1 = Make<ui::Memo>(this, "Memo1", 0, 0, 0, 0);
  // The casts give the list a single element type; edits and a memo mixed in braces would not let
  // the compiler deduce one.
  for (ui::Control* hidden : {static_cast<ui::Control*>(parolatua), static_cast<ui::Control*>(parola),
                              static_cast<ui::Control*>(frase), static_cast<ui::Control*>(Memo1)}) {
    hidden->Visible = false;
  }
}
