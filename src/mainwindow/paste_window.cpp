// The hidden clipboard paste window.
#include "mainwindow/paste_window.h"

#include "app/app.h"
#include "mainwindow/add_draw_window.h"
#include "mainwindow/draw_entry.h"
#include "mainwindow/weekdays.h"
#include "windowkit/layout.h"
#include "windowkit/message_box.h"

TForm28::TForm28(App& app) : ui::Form(app.ctx, "TForm28", "Form28"), app_(app) {
  Caption = "TForm28";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
  Memo1 = Make<ui::Memo>(this, "Memo1", 8, 8, 184, 200);
  Edit1 = Make<ui::Edit>(this, "Edit1", 200, 8, 184, 21);
  Edit2 = Make<ui::Edit>(this, "Edit2", 200, 36, 184, 21);
  Memo2 = Make<ui::Memo>(this, "Memo2", 200, 64, 184, 144);
  BitBtn2 = kit::MakeBitBtn(*this, this, "BitBtn2", 8, 216, 140, 27, "Carica Estrazione");
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
}

// The first line of the clipboard holds, as groups of digits: contest, day, month, year, the
// six numbers and the Jolly, in any wording around them.
void TForm28::BitBtn2Click() {
  Memo1->Lines.Clear();
  Memo2->Lines.Clear();
  Edit1->SetText("");
  Edit2->SetText("");
  Memo1->SetText(app_.ctx.services.clipboard.Text());
  if (Memo1->Lines.Count() > 0) Edit1->SetText(Memo1->Lines[0]);
  const std::vector<std::string> tokens = DigitTokens(Edit1->Text());
  for (const std::string& token : tokens) {
    Edit2->SetText(token);
    Memo2->Lines.Add(token);
  }
  Edit2->SetText("");
  if (tokens.size() != 11) {
    ShowMessage(app_,
                "In questo pannello puoi inserire manualmente una o più estrazioni. Dopo aver compilato tutti i campi "
                "clicca il pulsante \"Aggiungi\".");
    return;
  }
  // A draw no draw can be is refused here, before the add window is filled with it.
  const std::array<std::string, 7> pasted{tokens[4], tokens[5], tokens[6], tokens[7], tokens[8], tokens[9], tokens[10]};
  if (const auto problem = FindImpossiblePaste(pasted, tokens[1], tokens[2], tokens[3])) {
    ShowMessage(app_, problem->message);
    return;
  }
  TForm7& add = *app_.Form7;
  add.Edit8->SetText(tokens[0]);
  add.ComboBox2->SetText(tokens[1]);
  add.ComboBox3->SetText(tokens[2]);
  add.Edit9->SetText(tokens[3]);
  ui::Edit* const numbers[] = {add.Edit1, add.Edit2, add.Edit3, add.Edit4, add.Edit5, add.Edit6, add.Edit7};
  for (std::size_t i = 0; i < 7; ++i) numbers[i]->SetText(tokens[4 + i]);
  // The pasted draw is the one after the weekday shown (the last draw's, or the previous paste's).
  add.ComboBox1->SetText(NextDrawWeekday(add.ComboBox1->Text()));
  add.Show();
}
