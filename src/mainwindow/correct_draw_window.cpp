// The window that corrects a draw of the archive.
#include "mainwindow/correct_draw_window.h"

#include "app/app.h"
#include "archive/archive_window.h"
#include "mainwindow/archive_save.h"
#include "mainwindow/main_window.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"
#include "windowkit/message_box.h"

// Lets the user overwrite one line of the archive with the values typed into the shared draw entry
// fields. The caption of tot holds the draw's number and ties the fields on show to the line that
// is replaced. A press on Modifica normalises and checks the entry, swaps the line in memory,
// saves it and parses the archive again, in that order. Indietro and Avanti keep no position of
// their own: they press buttons of Form1 and leave the choice of draw to it.
TForm16::TForm16(App& app) : ui::Form(app.ctx, "TForm16", "Form16"), app_(app) {
  Caption = "Zandoria - Modifica Estrazione";
  SetBounds(0, 0, 440, 350);
  Position = ui::Position::ScreenCenter;
  FormStyle = ui::FormStyle::StayOnTop;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;

  auto* shown = Make<ui::Label>(this, "LabelShownDraw", 8, 8, 160, 13);
  shown->Caption = "Estrazione Visualizzata N°";
  tot = Make<ui::Label>(this, "tot", 168, 8, 60, 13);
  tot->Font.Style = ui::fsBold;
  // A shadowed banner: the maroon text first, its white copy one pixel right and down on top.
  Label16 = Make<ui::Label>(this, "Label16", 8, 26, 416, 30);
  Label17 = Make<ui::Label>(this, "Label17", 9, 27, 416, 30);
  for (ui::Label* label : {Label16, Label17}) {
    label->Caption = "Modifica Estrazione";
    label->Font.Size = 16;
    label->Font.Style = ui::fsBold;
    label->AutoSize = false;
    label->Alignment = ui::Alignment::Center;
    label->Transparent = true;
  }
  Label16->Font.Color = ui::clMaroon;
  Label17->Font.Color = ui::clWhite;

  // The members below are the same controls as those in fields_, so a text set through one is seen
  // through the other.
  fields_ = MakeDrawEntryFields(
      *this, 60, {"I Numeri dell'Estrazione", "Il Numero del Concorso e l'Anno", "Il Giorno e il Mese del Concorso"});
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

  BitBtn3 = kit::MakeBitBtn(*this, this, "BitBtn3", 8, 268, 100, 30, "Indietro", ui::glyph::kPrevious);
  BitBtn5 = kit::MakeBitBtn(*this, this, "BitBtn5", 112, 268, 100, 30, "Avanti", ui::glyph::kNext);
  BitBtn1 = kit::MakeBitBtn(*this, this, "BitBtn1", 216, 268, 100, 30, "Modifica");
  BitBtn1->Kind = ui::BitBtnKind::Ok;
  BitBtn2 = kit::MakeBitBtn(*this, this, "BitBtn2", 320, 268, 100, 30, "Annulla");
  BitBtn2->Kind = ui::BitBtnKind::Cancel;

  MainMenu1 = MakeMenu<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  File1 = MainMenu1->Add("File1", "File");
  Chiudi1 = File1->Add("Chiudi1", "Chiudi");

  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  BitBtn5->OnClick = [this] { BitBtn5Click(); };
  Chiudi1->OnClick = [this] { Chiudi1Click(); };
}

void TForm16::BitBtn1Click() {
  if (!ArchiveEditable(app_)) {
    ShowMessage(app_, kNoDrawsToCorrect);
    return;
  }
  const int empty = FirstEmptyEdit(fields_);
  if (empty >= 0) {
    ShowMessage(app_, "Una o piu' celle sono vuote, risolvi il problema prima di continuare");
    fields_.edits[static_cast<std::size_t>(empty)]->SetFocus();
    return;
  }
  if (AskYesNo(app_, "Attenzione: stai per modificare l'Estrazione N° " + tot->Caption + ", vuoi continuare?") ==
      ui::Answer::No) {
    return;
  }
  // Must come before CheckDrawEntry: a "7" left as typed would fail its two-digit test. A contest
  // number that does not convert leaves the handler here by an exception, before any line has
  // changed.
  NormaliseNumbersAndContest(fields_);
  Edit9->SetText(PadSingleDigit(Edit9->Text()));
  if (!CheckDrawEntry(app_, fields_)) return;

  ui::Strings& lines = app_.Formestra->RichEdit1->Lines;
  // tot counts draws from 1 and Lines from 0, so draw 1 is lines[0]. The range test keeps the
  // accesses below within the lines.
  const int line = ui::StrToInt(tot->Caption);
  if (line < 1 || line > lines.Count()) {
    ShowMessage(app_, "Attenzione: l'Estrazione N° " + tot->Caption + " non si trova nell'archivio delle estrazioni.");
    return;
  }
  const std::string before = lines[line - 1];
  lines.Put(line - 1, BuildDrawLine(ReadDrawEntry(fields_)));
  if (!SaveArchiveLines(app_)) {
    // Nothing was saved: the lines stay as the file holds them.
    lines.Put(line - 1, before);
    return;
  }
  // The new line is already on disk here; a failed parse only leaves out the success message and
  // keeps the window open.
  if (!app_.Formestra->ParseArchive()) return;
  // The parse has put the viewer on the last draw, which a Yes opens for correcting.
  if (AskYesNo(app_, "L'Estrazione N° " + tot->Caption +
                         " è stata modificata con successo. Vuoi modificare altre estrazioni?") != ui::Answer::No) {
    app_.Form1->BitBtn26->Click();
  } else {
    Close();
  }
}

void TForm16::BitBtn2Click() { Close(); }

void TForm16::BitBtn3Click() {
  // BitBtn26 opens the draw the viewer stands on, so the viewer has to move first.
  app_.Form1->BitBtn1->Click();
  app_.Form1->BitBtn26->Click();
}

void TForm16::BitBtn5Click() {
  app_.Form1->BitBtn2->Click();
  app_.Form1->BitBtn26->Click();
}

void TForm16::Chiudi1Click() { Close(); }
