// The memorandum window's controls, menu and event wiring.
#include <string>
#include <tuple>

#include "app/app.h"
#include "memorandum/memorandum_window.h"
#include "ui/glyphs.h"
#include "windowkit/window_parts.h"

namespace {

// The 'Elimina' button of each slot; the names do not follow the slots'.
std::string EliminaName(int k) {
  // From slot 22 on the number is shifted by two, because SpeedButton22 and SpeedButton23 are the
  // clear-all and random buttons: slot 22 gets SpeedButton24 and slot 32 gets SpeedButton34.
  if (k == 1) return "SpeedButton3";
  if (k == 2) return "SpeedButton1";
  if (k == 3) return "SpeedButton2";
  if (k <= 21) return "SpeedButton" + std::to_string(k);
  return "SpeedButton" + std::to_string(k + 2);
}

constexpr const char* kTipHint = "TIP: Passa con il mouse sopra ogni numero per sapere da dove proviene";

}  // namespace

// Creates the controls and stores them in the members the handlers work through. No slot may be
// given a text in here: SlotChange reaches the other slots, BitBtn3 and Salva1, which are made
// further down. Several colours and captions set here are also state that the handlers read back,
// as noted at each.
void TForm49::BuildLayout() {
  Caption = std::string("Memorandum - Zandoria: ") + kNewMemorandum;
  SetBounds(0, 0, 648, 450);
  Position = ui::Position::ScreenCenter;
  FormStyle = ui::FormStyle::StayOnTop;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;
  Color = ui::clNavy;

  Image1 = Make<ui::Image>(this, "Image1", 8, 6, 120, 44);
  Image1->Picture = "memorandum_banner";
  Image1->Stretch = true;
  MakeShadowedCaption(*this, this, "LabelTitolo", "LabelTitoloTop", "MemoranduM", 136, 8, 360, 20, ui::clRed);
  MakeShadowedCaption(*this, this, "LabelImportati", "LabelImportatiTop", "I NUMERI IMPORTATI", 16, 56, 600, 10,
                      ui::clRed);
  Image2 = Make<ui::Image>(this, "Image2", 592, 52, 28, 28);
  Image2->Picture = ui::glyph::kTip;
  Image2->Hint = kTipHint;
  Image2->ShowHint = true;
  Image2->Cursor = ui::Cursor::HandPoint;
  // Stays hidden while the memorandum is empty; MemoUpdateTipIcon shows it once a slot has text.
  Image2->Visible = false;

  for (int k = 1; k <= kMemoSlots; ++k) {
    // Eight slots a row, four rows: slot 10 is in column 1 of row 1 counting from 0, so left is 16
    // + 76 = 92 and top is 86 + 32 = 118.
    const int left = 16 + ((k - 1) % 8) * 76;
    const int top = 86 + ((k - 1) / 8) * 32;
    ui::SpeedButton* elimina = Make<ui::SpeedButton>(this, EliminaName(k), left, top, 22, 24);
    elimina->Flat = true;
    elimina->Glyph = ui::glyph::kDelete;
    elimina->Hint = "Elimina";
    elimina->ShowHint = true;
    ui::Edit* slot = Make<ui::Edit>(this, "Edit" + std::to_string(k), left + 24, top, 44, 24);
    // Outside selection mode a slot has this colour, and MemoToggleSlotSelection ignores clicks on
    // it.
    slot->Color = ui::clWindow;
    slot->Font.Size = 10;
    slot->Font.Style = ui::fsBold;
    slot->Font.Color = ui::clBlack;
    slot->Alignment = ui::Alignment::Center;
    // The hint itself is filled by SlotChange with the name of the sender.
    slot->ShowHint = true;
    // k is captured by value, since the handler runs long after the loop variable is gone.
    slot->OnChange = [this, k] { SlotChange(k); };
    slot->OnClick = [this, k] { SlotClick(k); };
    elimina->OnClick = [this, k] { EliminaClick(k); };
    // Stored at index k itself, unlike MemoSlotTexts, where slot k is at k - 1.
    slots_[static_cast<std::size_t>(k)] = slot;
    elimina_[static_cast<std::size_t>(k)] = elimina;
  }

  SpeedButton22 = Make<ui::SpeedButton>(this, "SpeedButton22", 16, 222, 150, 28);
  SpeedButton22->Caption = "Cancella Tutti";
  SpeedButton22->Hint = "Elimina Tutti i Numeri Presenti";
  SpeedButton23 = Make<ui::SpeedButton>(this, "SpeedButton23", 172, 222, 170, 28);
  SpeedButton23->Caption = "Numeri Casuali";
  SpeedButton23->Hint = "Genera Numeri Casuali";
  for (ui::SpeedButton* b : {SpeedButton22, SpeedButton23}) {
    b->ShowHint = true;
    b->Font.Style = ui::fsBold;
  }
  BitBtn13 = Make<ui::SpeedButton>(this, "BitBtn13", 440, 222, 180, 28);
  BitBtn13->Caption = "Seleziona i Numeri";
  // This blue is the "mode off" state: SelectionMode() compares against it, so another starting
  // colour would open the window in selection mode.
  BitBtn13->Font.Color = ui::clBlue;
  BitBtn13->Font.Style = ui::fsBold;

  auto* exportPanel = Make<ui::Panel>(this, "Panel1", 8, 262, 384, 180);
  exportPanel->Color = ui::clTeal;
  exportPanel->BevelInner = ui::Bevel::Lowered;
  MakeShadowedCaption(*this, exportPanel, "LabelEsporta", "LabelEsportaTop", "Esporta i Numeri", 0, 4, 384, 10,
                      ui::clRed);
  BitBtn1 = Make<ui::BitBtn>(exportPanel, "BitBtn1", 10, 30, 196, 26);
  // Must equal kSelectAll letter for letter. BitBtn1Click compares the caption, and with any other
  // text the first click would count as a deselection.
  BitBtn1->Caption = "Seleziona Tutti i Numeri";
  BitBtn1->Font.Color = ui::clBlue;
  // Enabled only while selection mode is on; BitBtn13Click and SelectionModeOff switch it.
  BitBtn1->Enabled = false;
  // Both labels of the shadowed caption are kept, because ShowSelectedCount has to rewrite the two
  // together or the old number would show through.
  std::tie(Label7, Label46) = MakeShadowedCaption(*this, exportPanel, "Label7", "Label46", "Numeri Selezionati: 0", 210,
                                                  35, 168, 8, ui::clNavy);
  // Each row holds the address of a member pointer, so the loop below can store the new button in
  // that member.
  const struct {
    ui::BitBtn** button;
    const char* name;
    const char* caption;
    int top;
  } exports[] = {
      {&BitBtn6, "BitBtn6", "Esporta a Crea Tuo Sistema", 66},
      {&BitBtn2, "BitBtn2", "Esporta a Cruciverba", 100},
      {&BitBtn4, "BitBtn4", "Esporta a Sistemi in Sestine", 134},
  };
  for (const auto& e : exports) {
    *e.button = Make<ui::BitBtn>(exportPanel, e.name, 10, e.top, 364, 28);
    (*e.button)->Caption = e.caption;
    (*e.button)->Enabled = false;
    // A modal memorandum ends once the export has run.
    (*e.button)->ModalResult = ui::mrIgnore;
  }

  auto* documentPanel = Make<ui::Panel>(this, "Panel2", 398, 262, 242, 180);
  documentPanel->Color = ui::clTeal;
  documentPanel->BevelInner = ui::Bevel::Lowered;
  MakeShadowedCaption(*this, documentPanel, "LabelGestione", "LabelGestioneTop", "Gestione MemoranduM", 0, 4, 242, 10,
                      ui::clRed);
  BitBtn8 = Make<ui::BitBtn>(documentPanel, "BitBtn8", 10, 34, 222, 28);
  BitBtn8->Caption = "Apri Numeri Salvati";
  BitBtn3 = Make<ui::BitBtn>(documentPanel, "BitBtn3", 10, 70, 222, 28);
  BitBtn3->Caption = "Salva Numeri";
  // There is nothing to save yet; MemoCountSlots enables this button and Salva1 once a slot is
  // filled.
  BitBtn3->Enabled = false;
  // As with the export buttons, a non-zero result ends a modal showing of the window after the
  // click.
  BitBtn3->ModalResult = ui::mrAll;
  Label6 = Make<ui::Label>(documentPanel, "Label6", 10, 116, 222, 40);
  Label6->Caption = kNewMemorandum;
  // The label later shows a document's name; with a fixed size and word wrap a long one breaks
  // into lines inside the panel.
  Label6->AutoSize = false;
  Label6->WordWrap = true;
  Label6->Alignment = ui::Alignment::Center;
  Label6->Font.Color = ui::clWhite;
  Label6->Font.Size = 10;
  Label6->Font.Style = ui::fsBold;

  MainMenu1 = MakeMenu<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  File1 = MainMenu1->Add("File1", "File");
  Salva1 = File1->Add("Salva1", "Salva");
  // Switched together with BitBtn3 by SetSaveControls, so the menu item and the button start out
  // alike.
  Salva1->Enabled = false;
  SalvaConNome1 = File1->Add("SalvaConNome1", "SalvaConNome");
  Apri1 = File1->Add("Apri1", "Apri");
  // A menu item with the caption "-" is drawn as a separator line.
  File1->Add("N1", "-");
  GeneraNumeriRandom1 = File1->Add("GeneraNumeriRandom1", "Genera Numeri Random");
  File1->Add("N2", "-");
  Pulisci1 = File1->Add("Pulisci1", "Pulisci");
  File1->Add("N3", "-");
  Chiudi1 = File1->Add("Chiudi1", "Chiudi");

  Image2->OnClick = [this] { Image2Click(); };
  SpeedButton22->OnClick = [this] { SpeedButton22Click(); };
  SpeedButton23->OnClick = [this] { SpeedButton23Click(); };
  BitBtn13->OnClick = [this] { BitBtn13Click(); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn4->OnClick = [this] { BitBtn4Click(); };
  BitBtn8->OnClick = [this] { BitBtn8Click(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  Salva1->OnClick = [this] { Salva1Click(); };
  SalvaConNome1->OnClick = [this] { SalvaConNome1Click(); };
  Apri1->OnClick = [this] { Apri1Click(); };
  GeneraNumeriRandom1->OnClick = [this] { GeneraNumeriRandom1Click(); };
  Pulisci1->OnClick = [this] { Pulisci1Click(); };
  Chiudi1->OnClick = [this] { Chiudi1Click(); };
  OnShow = [this] { FormShow(); };
  // FormClose leaves the action as it comes, so closing keeps the form's default effect.
  OnClose = [this](ui::CloseAction& action) { FormClose(action); };
}
