// The main window's openers: every feature window is shown from here, most with the draw shown
// (DrawHandOver); also the openers of the add, correct and download windows.
#include <type_traits>

#include "app/app.h"
#include "archive/archive_window.h"
#include "groups/cinquine_sestine_window.h"
#include "groups/cooccurrence_window.h"
#include "groups/groups_window.h"
#include "groups/spy_numbers_window.h"
#include "groups/weekly_best_window.h"
#include "mainwindow/add_draw_window.h"
#include "mainwindow/archive_save.h"
#include "mainwindow/correct_draw_window.h"
#include "mainwindow/download_window.h"
#include "mainwindow/draw_entry.h"
#include "mainwindow/main_window.h"
#include "mainwindow/weekdays.h"
#include "memorandum/memorandum_window.h"
#include "methods/astral_method_window.h"
#include "methods/cabalistic_methods_window.h"
#include "methods/ciclometry_window.h"
#include "methods/crossed_results_window.h"
#include "methods/custom_method_window.h"
#include "methods/distance_method_window.h"
#include "methods/fortune_methods_window.h"
#include "methods/genie_method_window.h"
#include "methods/pyramids_window.h"
#include "personal/biorhythm_window.h"
#include "personal/dream_book_window.h"
#include "statistics/block_trends_window.h"
#include "statistics/decade_analysis_window.h"
#include "statistics/even_odd_window.h"
#include "statistics/final_digit_analysis_window.h"
#include "statistics/twelve_number_search.h"
#include "systems/crossword_window.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_systems_window.h"
#include "tickets/ticket_checker_window.h"
#include "windowkit/draw_browser_panel.h"
#include "windowkit/draw_hand_over.h"
#include "windowkit/message_box.h"

namespace {

// Lets the window's range up-down reach the last draw.
void SetUpDownMax(ui::Form& form, int max) { RequireControl<ui::UpDown>(form, "UpDown1").Max = max; }

// Hands the shown draw over and shows the window: into the typed fields of a window with a
// draw-browser panel, else into its same-named controls, which it must have (MissingControl).
template <class Window>
void OpenWithDraw(App& app, Window& target) {
  // The choice is made at compile time, and the branch not taken is discarded, so a Window without
  // DrawBrowserPanel as a base need not have ViewerFields() at all.
  if constexpr (std::is_base_of_v<DrawBrowserPanel, Window>) {
    DrawHandOver(app, target.ViewerFields(), target);
  } else {
    DrawHandOver(app, target);
  }
  // Shown only after the hand-over, so the window comes up with the draw already in its fields.
  target.Show();
}

}  // namespace

// The focus is set last, once OpenWithDraw has shown the window, so that typing starts in Edit9.
void TForm1::BitBtn9Click() {
  OpenWithDraw(app_, *app_.Form4);
  app_.Form4->Edit9->SetFocus();
}

void TForm1::BitBtn10Click() { OpenWithDraw(app_, *app_.Form5); }

void TForm1::BitBtn11Click() { OpenWithDraw(app_, *app_.Form6); }

void TForm1::BitBtn15Click() { app_.Form10->Show(); }

void TForm1::BitBtn16Click() { OpenWithDraw(app_, *app_.Form15); }

// As in BitBtn9Click the focus follows the showing, but here the field is looked up by its name
// "Edit7".
void TForm1::BitBtn17Click() {
  OpenWithDraw(app_, *app_.Form8);
  RequireControl(*app_.Form8, "Edit7").SetFocus();
}

// Does the steps of OpenWithDraw by hand, to set the up-down's limit between the hand-over and the
// showing. DrawCount() is read at each click, so the limit follows an archive that has grown or
// shrunk since the last opening.
void TForm1::BitBtn34Click() {
  DrawHandOver(app_, *app_.Form42);
  SetUpDownMax(*app_.Form42, app_.state.DrawCount());
  app_.Form42->Show();
}

// Same order as BitBtn34Click: hand over, set the limit to the current number of draws, then show.
void TForm1::BitBtn68Click() {
  DrawHandOver(app_, *app_.Form64);
  SetUpDownMax(*app_.Form64, app_.state.DrawCount());
  app_.Form64->Show();
}

// The weekly best numbers are meant for the draw after the one shown.
void TForm1::BitBtn23Click() {
  DrawHandOver(app_, *app_.Form20);
  // The number is widened to long long before 1 is added, so the sum cannot overflow an int. With
  // draw 1500 shown, Label16 reads 1501. It is written after the hand-over, so the hand-over
  // cannot replace it.
  SetNamedText(*app_.Form20, "Label16", ui::IntToStr(static_cast<long long>(ui::StrToInt(tot->Caption)) + 1));
  app_.Form20->Show();
}

void TForm1::BitBtn66Click() { OpenWithDraw(app_, *app_.Form63); }

// The ticket checker always starts from the last draw.
void TForm1::BitBtn24Click() {
  // Must come before the hand-over, which passes on whatever draw is shown. It also moves the main
  // window itself, which stays on the last draw afterwards. With no draws loaded BitBtn4Click does
  // nothing.
  BitBtn4->Click();
  DrawHandOver(app_, *app_.Form22, ViewerFieldSet::WithoutContest);
  app_.Form22->Show();
}

void TForm1::BitBtn22Click() { OpenWithDraw(app_, *app_.Form39); }

void TForm1::BitBtn19Click() { OpenWithDraw(app_, *app_.Form41); }

void TForm1::BitBtn48Click() { OpenWithDraw(app_, *app_.Form45); }

void TForm1::BitBtn30Click() { OpenWithDraw(app_, *app_.Form33); }

void TForm1::BitBtn31Click() { OpenWithDraw(app_, *app_.Form27); }

void TForm1::BitBtn32Click() { OpenWithDraw(app_, *app_.Form35); }

void TForm1::BitBtn60Click() { OpenWithDraw(app_, *app_.Form58); }

void TForm1::BitBtn70Click() { OpenWithDraw(app_, *app_.Form67); }

// The crossing is computed at once, for the draw handed over.
void TForm1::BitBtn50Click() {
  // The hand-over has to be finished before the click below, since the computation works on the
  // draw the window then holds.
  OpenWithDraw(app_, *app_.Form54);
  app_.Form54->BitBtn50->Click();
}

// Passes on only the position of the shown draw in the archive, as text, and none of its numbers.
void TForm1::BitBtn49Click() {
  SetNamedText(*app_.sistem, "Label50", tot->Caption);
  app_.sistem->Show();
}

// Form60 takes the draw's position through its own method, where the two neighbouring openers
// write it straight to a label.
void TForm1::BitBtn63Click() {
  app_.Form60->SetComputedAtDraw(tot->Caption);
  app_.Form60->Show();
}

void TForm1::BitBtn52Click() {
  app_.Form55->Label50->Caption = tot->Caption;
  app_.Form55->Show();
}

// No draw is handed over here; the window is only shown and the focus put in Edit1.
void TForm1::BitBtn64Click() {
  app_.Form61->Show();
  RequireControl(*app_.Form61, "Edit1").SetFocus();
}

void TForm1::BitBtn65Click() { app_.Form62->Show(); }

// Both Memorandum handlers open the same window, Form49.
void TForm1::Memorandum1Click() { app_.Form49->Show(); }

void TForm1::Memorandum2Click() { app_.Form49->Show(); }

void TForm1::BitBtn73Click() { app_.Form17->Show(); }

// The add window opens on the last draw's weekday.
void TForm1::BitBtn12Click() {
  // When the archive cannot be edited, the user gets the message and neither the viewer nor the
  // add window changes.
  if (!ArchiveEditable(app_)) {
    ShowMessage(app_, kNoDrawsToAdd);
    return;
  }
  // Goes to the last draw first, because giornoo, read on the next line, holds the weekday of the
  // draw shown.
  BitBtn4->Click();
  // "martedì" in the viewer selects "Ma". A text that is no weekday name leaves ComboBox1 as it
  // was. The paste window later reads this box to work out the weekday of a pasted draw, so the
  // value matters beyond display.
  if (auto abbrev = WeekdayAbbrevOfName(giornoo->Caption)) app_.Form7->ComboBox1->SetText(*abbrev);
  app_.Form7->Show();
}

// Fills the correct window with the draw shown.
void TForm1::BitBtn26Click() {
  // Same guard as for the add window, but the viewer is not moved afterwards: the draw to correct
  // is the one the user has browsed to.
  if (!ArchiveEditable(app_)) {
    ShowMessage(app_, kNoDrawsToCorrect);
    return;
  }
  TForm16& form = *app_.Form16;
  // The two arrays are paired by index, so their order must stay the same; the last pair carries
  // the Jolly from numer7 to Edit7.
  ui::Edit* const viewer[] = {numer1, numer2, numer3, numer4, numer5, numer6, numer7};
  ui::Edit* const edits[] = {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6, form.Edit7};
  // The texts are copied from the viewer's edit fields, not from the archive, so anything typed
  // over them there is carried across as well.
  for (std::size_t i = 0; i < 7; ++i) edits[i]->SetText(viewer[i]->Text());
  form.Edit8->SetText(concorso->Caption);
  form.Edit9->SetText(annoconcorso->Caption);
  // With an unknown weekday name the combo box keeps its earlier choice.
  if (auto abbrev = WeekdayAbbrevOfName(giornoo->Caption)) form.ComboBox1->SetText(*abbrev);
  // ShowDraw writes day and month without leading zeros, so they are padded before they go into
  // the combo boxes.
  form.ComboBox2->SetText(PadSingleDigit(gg->Caption));
  form.ComboBox3->SetText(PadSingleDigit(mm->Caption));
  form.Label16->Caption = "Modifica Estrazione " + tot->Caption;
  form.Label17->Caption = form.Label16->Caption;
  // The correct window keeps the position of the draw in its own tot, so later browsing in the
  // main window does not change it.
  form.tot->Caption = tot->Caption;
  form.Show();
}

void TForm1::BitBtn28Click() {
  ShowMessage(app_,
              "Clicca il pulsante 'Aggiungi Estrazione' per aggiungere una estrazione manualmente. Se invece vuoi "
              "modificare una estrazione gia' esistente allora POSIZIONATI sull'estrazione che vuoi modificare e premi "
              "il pulsante 'Modifica Estrazione'. Inoltre potrai aggiornare le estrazioni via Internet tramite il "
              "pulsante \"Aggiornamento Rapido\".");
}
