// The main window's draw viewer: showing a draw, the four navigation buttons, the search and the
// moves by a number of draws.
#include "app/app.h"
#include "mainwindow/draw_navigation.h"
#include "mainwindow/main_window.h"
#include "mainwindow/shown_draw_print.h"
#include "mainwindow/weekdays.h"
#include "windowkit/message_box.h"

// Copies the draw at ShownDraw from the table into the viewer's fields. The navigation buttons,
// the search and MoveBy work out a target and pass it to GoTo, which stores the position and calls
// this method. Other windows receive the texts written here, so they follow the viewer.
void TForm1::ShowDraw() {
  const SharedState& s = app_.state;
  // ShownDraw is 1-based and is 0 with an empty table; outside 1 to DrawCount() the fields keep
  // their previous texts.
  if (s.main.ShownDraw < 1 || s.main.ShownDraw > s.DrawCount()) return;
  const Draw& d = s.table.At(s.main.ShownDraw);
  ui::Edit* const numbers[] = {numer1, numer2, numer3, numer4, numer5, numer6};
  for (std::size_t i = 0; i < 6; ++i) numbers[i]->SetText(ui::IntToStr(d.N[i]));
  numer7->SetText(ui::IntToStr(d.Jolly));
  tot->Caption = ui::IntToStr(s.main.ShownDraw);
  concorso->Caption = ui::IntToStr(d.ContestNo);
  annoconcorso->Caption = ui::IntToStr(d.ContestYear);
  // An unknown weekday code keeps the name shown before.
  if (auto name = WeekdayName(d.WeekdayCode)) giornoo->Caption = *name;
  gg->Caption = ui::IntToStr(d.Day);
  mm->Caption = ui::IntToStr(d.Month);
  aa->Caption = ui::IntToStr(d.Year);
}

bool TForm1::HasDraws() const { return app_.state.DrawCount() > 0; }

// Sets both positions together so that browsing continues from the draw shown, and does so before
// ShowDraw, which reads ShownDraw. The number is not checked here: callers must pass one from 1 to
// DrawCount().
void TForm1::GoTo(int d) {
  app_.state.main.DrawPos = d;
  app_.state.main.ShownDraw = d;
  ShowDraw();
}

// With no draws loaded the navigation moves nothing and says nothing.
void TForm1::BitBtn1Click() {
  if (!HasDraws()) return;
  // At draw 1 the target would be 0, so nothing moves, and the message appears unless SilentBrowse
  // is set.
  if (app_.state.main.DrawPos - 1 >= 1) {
    GoTo(app_.state.main.DrawPos - 1);
  } else if (!app_.state.main.SilentBrowse) {
    ShowMessage(app_, "Nessuna estrazione precedente");
  }
}

void TForm1::BitBtn2Click() {
  if (!HasDraws()) return;
  if (app_.state.main.DrawPos + 1 <= app_.state.DrawCount()) {
    GoTo(app_.state.main.DrawPos + 1);
  } else if (!app_.state.main.SilentBrowse) {
    ShowMessage(app_, "Nessuna estrazione successiva");
  }
}

void TForm1::BitBtn3Click() {
  if (HasDraws()) GoTo(1);
}

void TForm1::BitBtn4Click() {
  if (HasDraws()) GoTo(app_.state.DrawCount());
}

// Searches as the text changes: typing 125 goes to draws 1, 12 and 125 in turn. A number past the
// end gives the message and then the last draw; zero or a negative number gives only the message.
void TForm1::Edit7Change() {
  const std::string& text = Edit7->Text();
  if (!text.empty() && HasDraws()) {
    const int n = ui::StrToInt(text);
    const int count = app_.state.DrawCount();
    if (n >= 1 && n <= count) {
      GoTo(n);
    } else if (n > count) {
      ShowMessage(app_, "Estrazione non esistente");
      GoTo(count);
    } else {
      ShowMessage(app_, "Estrazione non esistente");
    }
  }
  // Runs for an empty text too, which hides the button that repeats the search.
  SpeedButton3->Visible = !Edit7->Text().empty();
}

// Writes "1" and then the kept text, so that the search runs again even for an unchanged text.
void TForm1::SpeedButton3Click() {
  // Has to be a copy, because the next line overwrites the text of Edit7.
  const std::string refreshText = Edit7->Text();
  Edit7->SetText("1");
  Edit7->SetText(refreshText);
}

// Moves by the number in Edit8, counted from the position in tot. An empty Edit8 brings a question
// and the focus instead of a move.
void TForm1::MoveBy(bool forward) {
  if (!HasDraws()) return;
  if (Edit8->Text().empty()) {
    ShowMessage(app_, forward ? "Di quante estrazioni vuoi spostarti avanti? Scrivi il numero nell'apposita casella"
                              : "Di quante estrazioni vuoi spostarti indietro? Scrivi il numero nell'apposita casella");
    Edit8->SetFocus();
    return;
  }
  const int start = ui::StrToInt(tot->Caption);
  const int step = ui::StrToInt(Edit8->Text());
  const StepTarget target = StepFrom(start, step, app_.state.DrawCount(), forward);
  // The message does not end the move: StepFrom also supplies a draw to go to when the step leads
  // outside the archive.
  if (target.outside) ShowMessage(app_, "Questa estrazione non esiste");
  GoTo(target.draw);
}

void TForm1::BitBtn6Click() { MoveBy(false); }

void TForm1::BitBtn7Click() { MoveBy(true); }

void TForm1::BitBtn27Click() {
  ShowMessage(app_,
              "Scrivi un numero di estrazione nella finestra 'Cerca Estrazione N:' e ti verra' mostrata l'estrazione "
              "da te richiesta. Scrivi un tot di estrazioni nella finestra 'Spostati di' e clicca il pulsante "
              "'Indietro' per spostarti di Tot estrazioni indietro oppure il pulsante 'Avanti' per spostarti in "
              "avanti. ");
}

void TForm1::SpeedButton1Click() { PrintShownDraw(app_); }
