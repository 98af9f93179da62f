// The window that adds a draw to the archive.
#include "mainwindow/add_draw_window.h"

#include "app/app.h"
#include "archive/archive_window.h"
#include "mainwindow/archive_save.h"
#include "mainwindow/paste_window.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"
#include "windowkit/message_box.h"

// Collects one draw in nine edits and three combo boxes, checks it and appends it as a line to the
// archive window's RichEdit1. Adding passes through a fixed series of checks in BitBtn1Click, and
// nothing is stored until the last one succeeds. The user may then queue further draws in memory;
// answering otherwise saves the archive, closes the window and parses the archive again. The menu
// items and the paste button hold no logic of their own for clearing or pasting: they click the
// button that does.
TForm7::TForm7(App& app) : ui::Form(app.ctx, "TForm7", "Form7"), app_(app) {
  Caption = "Zandoria - Aggiungi Estrazione";
  SetBounds(0, 0, 440, 420);
  Position = ui::Position::ScreenCenter;
  FormStyle = ui::FormStyle::StayOnTop;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;

  auto* banner = Make<ui::Label>(this, "LabelBanner", 8, 6, 416, 30);
  banner->Caption = "Aggiungi Estrazione";
  banner->Font.Size = 16;
  banner->Font.Style = ui::fsBold;
  banner->Font.Color = ui::clMaroon;
  banner->AutoSize = false;
  banner->Alignment = ui::Alignment::Center;

  fields_ =
      MakeDrawEntryFields(*this, 40,
                          {"Inserisci i Numeri dell'Ultima Estrazione", "Inserisci il Numero del Concorso e l'Anno",
                           "Inserisci il Giorno e il Mese del Concorso"});
  // The members point at the same controls as fields_. Edits 0 to 6 take the draw's seven numbers,
  // the Jolly included, 7 the contest number and 8 the year; code that loops over fields_.edits
  // relies on this order.
  Edit1 = fields_.edits[0];
  Edit2 = fields_.edits[1];
  Edit3 = fields_.edits[2];
  Edit4 = fields_.edits[3];
  Edit5 = fields_.edits[4];
  Edit6 = fields_.edits[5];
  Edit7 = fields_.edits[6];
  Edit8 = fields_.edits[7];
  Edit9 = fields_.edits[8];
  ComboBox1 = fields_.weekday;
  ComboBox2 = fields_.day;
  ComboBox3 = fields_.month;

  auto* note1 = Make<ui::Label>(this, "LabelNote1", 8, 246, 300, 13);
  note1->Caption = "Scrivi i numeri dell'estrazione da aggiungere";
  auto* note2 = Make<ui::Label>(this, "LabelNote2", 8, 260, 300, 13);
  note2->Caption = "e premi il pulsante 'Aggiungi'.";

  BitBtn1 = kit::MakeBitBtn(*this, this, "BitBtn1", 8, 284, 100, 30, "Aggiungi");
  BitBtn1->Kind = ui::BitBtnKind::Ok;
  BitBtn6 = kit::MakeBitBtn(*this, this, "BitBtn6", 116, 284, 100, 30, "Pulisci", ui::glyph::kClear);
  BitBtn2 = kit::MakeBitBtn(*this, this, "BitBtn2", 224, 284, 100, 30, "Annulla");
  BitBtn2->Kind = ui::BitBtnKind::Cancel;
  BitBtn4 = Make<ui::BitBtn>(this, "BitBtn4", 398, 340, 26, 26);
  BitBtn4->Glyph = ui::glyph::kPaste;
  BitBtn4->Hint = "Incolla l'estrazione copiata negli appunti";
  BitBtn4->ShowHint = true;

  MainMenu1 = MakeMenu<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  File1 = MainMenu1->Add("File1", "File");
  Pulisci1 = File1->Add("Pulisci1", "Pulisci");
  Chiudi1 = File1->Add("Chiudi1", "Chiudi");

  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  BitBtn4->OnClick = [this] { BitBtn4Click(); };
  Pulisci1->OnClick = [this] { Pulisci1Click(); };
  Chiudi1->OnClick = [this] { Chiudi1Click(); };
}

// Each check returns early and leaves the typed values in place, so the user can correct them and
// press the button again.
void TForm7::BitBtn1Click() {
  if (!ArchiveEditable(app_)) {
    ShowMessage(app_, kNoDrawsToAdd);
    return;
  }
  // Answers the index of an empty edit, or a negative value when all are filled. It comes first
  // because the later steps read the texts as numbers.
  if (FirstEmptyEdit(fields_) >= 0) {
    ShowMessage(app_,
                "Una o piu' celle sono vuote, devi scrivere tutti i 7 numeri (compreso il numero Jolly) e il numero e "
                "l'anno del concorso da aggiungere");
    Edit1->SetFocus();
    return;
  }
  // Must come before the year test and CheckDrawEntry, since both look at the texts it may
  // rewrite.
  NormaliseNumbersAndContest(fields_);
  // A two-digit year is completed and shown for checking before the draw is added.
  if (Edit9->Text().size() < 3) {
    // "07" becomes "2007" and the method stops here. The next press finds four characters, skips
    // this branch and goes on to add the draw.
    Edit9->SetText("20" + Edit9->Text());
    ShowMessage(
        app_,
        "Attenzione: l'Anno va inserito scrivendo le 4 cifre che lo compongono! La data che hai inserito verrà "
        "modificata per rispettare i criteri di inserimento. Controlla che l'anno inserito sia giusto e premi di "
        "nuovo il pulsante aggiungi.");
    return;
  }
  // The last gate: up to here the archive's lines are unchanged.
  if (!CheckDrawEntry(app_, fields_)) return;

  ui::Strings& lines = app_.Formestra->RichEdit1->Lines;
  // The line goes into the editor's list in memory only; it reaches the disk with
  // SaveArchiveLines. It is added before the question, so it is already queued whichever answer is
  // given.
  lines.Add(BuildDrawLine(ReadDrawEntry(fields_)));
  if (AskYesNo(app_,
               "Estrazione immessa in memoria, in attesa di essere aggiunta al database. Vuoi aggiungere altre "
               "estrazioni?") == ui::Answer::Yes) {
    // The line waits, unsaved; the year and the date stay for the next draw.
    for (std::size_t i = 0; i < 8; ++i) fields_.edits[i]->SetText("");
    Edit1->SetFocus();
    return;
  }
  // Lines queued by earlier Yes answers are still in the list at this point. If the save fails,
  // only the newest is removed, because its values are still in the fields, while the earlier ones
  // stay queued.
  if (!SaveArchiveLines(app_)) {
    // A retry adds the line again: drop this copy so that the archive never gets it twice.
    lines.Delete(lines.Count() - 1);
    return;
  }
  // Closes only after a successful save; a failed one leaves the window open for another try. The
  // success message also needs ParseArchive to answer true, so a failed parse ends with the window
  // closed and no such message.
  Close();
  if (!app_.Formestra->ParseArchive()) return;
  ShowMessage(app_, "L'aggiornamento del database estrazioni è stato eseguito con successo!");
}

void TForm7::BitBtn2Click() { Close(); }

// Empties all nine edits, the year included, unlike the clearing between queued draws, which keeps
// the year. The weekday, day and month boxes are not touched.
void TForm7::BitBtn6Click() {
  for (ui::Edit* edit : fields_.edits) edit->SetText("");
}

// Pasting is done by the button of Form28, so both windows share one implementation.
void TForm7::BitBtn4Click() { app_.Form28->BitBtn2->Click(); }

// Clicks the button instead of repeating its work, so menu and button cannot drift apart.
void TForm7::Pulisci1Click() { BitBtn6->Click(); }

void TForm7::Chiudi1Click() { Close(); }
