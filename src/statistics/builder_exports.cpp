// The statistics windows' exports to the builder and the sestine window, each through the one
// routine of its target.
#include "statistics/builder_exports.h"

#include <optional>

#include "app/app.h"
#include "mainwindow/main_window.h"
#include "statistics/all_decades_window.h"
#include "statistics/all_final_digits_window.h"
#include "statistics/decade_analysis_window.h"
#include "statistics/decade_statistics_window.h"
#include "statistics/delays_window.h"
#include "statistics/final_digit_analysis_window.h"
#include "statistics/frequencies_window.h"
#include "statistics/number_set_analysis.h"
#include "statistics/twelve_number_search.h"
#include "systems/reduced_system_export.h"
#include "windowkit/draw_range.h"
#include "windowkit/message_box.h"

namespace {

// The range end of a sender's combo box, "Ultima Estrazione" first written there as the draw count.
std::string RangeEnd(App& app, ui::ComboBox& box) {
  // The box itself is rewritten, so after the first call it holds a plain number, and later reads
  // give that same draw even if the draw count has grown since. Other text is returned as it
  // stands, with no check here.
  if (box.Text() == kLastDrawText) box.SetText(ui::IntToStr(app.state.DrawCount()));
  return box.Text();
}

std::string Imported(const std::string& title) { return "Numeri Importati da '" + title + "'"; }

// The numbers of the set named by characters `from`..`from + length - 1` (from 1) of the export
// button's caption, as the program copies them into the scratch edit. A name that is no set is
// refused with a message: nothing is sent.
std::optional<std::vector<std::string>> SetFromCaption(App& app, ui::BitBtn& button, ui::Edit& scratch, int from,
                                                       int length, const std::vector<NumberSet>& sets) {
  const std::string& caption = button.Caption;
  // Caption positions count from 1, so `from` 19 becomes index 18. A caption too short to reach
  // that index gives an empty text, where substr would throw for an index past the end. A `length`
  // that runs over the end is simply clipped.
  const auto at = static_cast<std::size_t>(from - 1);
  scratch.SetText(at < caption.size() ? caption.substr(at, static_cast<std::size_t>(length)) : std::string());
  // The lookup takes the text read back from the edit, and the edit keeps that name after the
  // call, even when no set matches it.
  const NumberSet* set = FindNumberSet(sets, scratch.Text());
  if (set == nullptr) {
    ShowMessage(app, NoSetToExportMessage(sets));
    return std::nullopt;
  }
  std::vector<std::string> numbers;
  for (int n : set->numbers) numbers.push_back(ui::IntToStr(n));
  return numbers;
}

// The ten number labels of a ranked list.
template <class Window>
std::vector<std::string> FirstTen(Window& window) {
  std::vector<std::string> numbers;
  // The captions are read at the moment of the click, so the ten numbers are the top rows of
  // whatever order the window shows then.
  for (int k = 1; k <= 10; ++k) numbers.push_back(window.NumberLabel(k)->Caption);
  return numbers;
}

bool DelaysToBuilder(App& app) {
  TForm2& w = *app.Form2;
  // The draw is passed as a callable, so the combo box is not read while this request is put
  // together. It comes from the main window's ComboBox4, which TForm2::Step keeps equal to the
  // window's own Label113.
  return ExportToReducedSystem(app, {FirstTen(w), "I Ritardi dei 90 Numeri", Imported("I Ritardi dei 90 Numeri"),
                                     [&app] { return app.Form1->ComboBox4->Text(); }});
}

bool FrequenciesToBuilder(App& app) {
  TForm3& w = *app.Form3;
  return ExportToReducedSystem(app, {FirstTen(w), "Le Frequenze dei 90 Numeri", Imported("Le Frequenze dei 90 Numeri"),
                                     [&w] { return w.Label113->Caption; }});
}

bool TwelveToBuilder(App& app) {
  TForm4& w = *app.Form4;
  const std::vector<std::string> numbers = SelectionToBuilderSlots(w.TwelveSelection);
  // RangeEnd sits inside the callable, so "Ultima Estrazione" in ComboBox7 is replaced by a number
  // only when the draw is actually asked for.
  return ExportToReducedSystem(
      app, {numbers, "Ritardi e Frequenze di 12 Numeri", Imported("Ritardi e Frequenze di 12 Numeri"),
            [&app, &w] { return RangeEnd(app, *w.ComboBox7); }});
}

bool DecadeToBuilder(App& app) {
  TForm5& w = *app.Form5;
  // The text "Esporta la Decina " takes 18 characters, so the decade starts at character 19, and a
  // name such as 20-29 is five characters long. Rewording the button caption means changing these
  // two numbers as well.
  const auto numbers = SetFromCaption(app, *w.BitBtn13, *w.Edit1, 19, 5, Decades());
  if (!numbers) return false;
  return ExportToReducedSystem(
      app, {*numbers, "Analisi Decine", Imported("Analisi Decine") + " decina " + w.ComboBox2->Text(),
            [&app, &w] { return RangeEnd(app, *w.ComboBox8); }});
}

bool FinalDigitToBuilder(App& app) {
  TForm6& w = *app.Form6;
  // A final digit is named by a single character, so the length is 1 here against 5 for a decade.
  const auto numbers = SetFromCaption(app, *w.BitBtn13, *w.Edit1, 20, 1, FinalDigits());
  if (!numbers) return false;
  return ExportToReducedSystem(
      app, {*numbers, "Analisi Cadenze", Imported("Analisi Cadenze") + " cadenza " + w.ComboBox2->Text(),
            [&app, &w] { return RangeEnd(app, *w.ComboBox8); }});
}

bool AllDecadesToBuilder(App& app) {
  TForm18& w = *app.Form18;
  TForm5& analysis = *app.Form5;
  const auto numbers = SetFromCaption(app, *w.BitBtn13, *w.Edit1, 31, 5, Decades());
  if (!numbers) return false;
  // The numbers come from this window's button, but the draw comes from the range box of the
  // decade analysis window.
  const bool sent = ExportToReducedSystem(
      app, {*numbers, "Analisi Decine",
            Imported("Analisi Decine") + " maggiore " + w.ComboBox6->Text() + " di " + w.ComboBox4->Text(),
            [&app, &analysis] { return RangeEnd(app, *analysis.ComboBox8); }});
  // The window closes only after a successful export. A refused one leaves it open, so the user
  // can choose again.
  if (sent) w.Close();
  return sent;
}

bool AllFinalDigitsToBuilder(App& app) {
  TForm19& w = *app.Form19;
  TForm6& analysis = *app.Form6;
  const auto numbers = SetFromCaption(app, *w.BitBtn13, *w.Edit1, 32, 1, FinalDigits());
  if (!numbers) return false;
  // As with the decades, the draw is read from the analysis window, here Form6, and not from the
  // window being exported.
  const bool sent = ExportToReducedSystem(
      app, {*numbers, "Analisi Cadenze",
            Imported("Analisi Cadenze") + " maggiore " + w.ComboBox6->Text() + " di " + w.ComboBox4->Text(),
            [&app, &analysis] { return RangeEnd(app, *analysis.ComboBox8); }});
  if (sent) w.Close();
  return sent;
}

bool DecadeStatisticsToBuilder(App& app) {
  TForm30& w = *app.Form30;
  // Read once before anything is sent, so the label and the title below agree. Closing the window
  // at the end clears this flag through FormClose.
  const bool tagged = app.state.statistics.DecadeStatsHeld;
  const std::string label = tagged ? Imported("Ritardi e Frequenze delle Decine")
                                   : Imported("Analisi Decine") + " maggior " + w.ComboBox10->Text() + " di " +
                                         w.ComboBox9->Text() + " fra tutte";
  // ExportCaption puts 30 characters, "Esporta i Numeri della Decina ", before the name, so
  // "20-29" occupies characters 31 to 35.
  const auto numbers = SetFromCaption(app, *w.BitBtn13, *w.Edit1, 31, 5, Decades());
  if (!numbers) return false;
  const bool sent = ExportToReducedSystem(app, {*numbers, tagged ? "Ritardi e Frequenze Decine" : "Analisi Decine",
                                                label, [&w] { return w.Label113->Caption; }});
  if (sent) w.Close();
  return sent;
}

// Connects a window's builder export and its relay to the sestine window.
void Connect(App& app, ui::BitBtn* toBuilder, ui::BitBtn* toSestine, bool (*send)(App&), const char* title,
             std::function<std::string()> sestineDraw) {
  // A button click has no use for the result, so it is dropped. Only the sestine relay passes it
  // on.
  toBuilder->OnClick = [&app, send] { send(app); };
  // A null relay button is allowed and leaves the window with its builder export alone.
  if (toSestine == nullptr) return;
  // The handler outlives this call. It keeps `title` as a bare pointer, so callers must pass a
  // string that lives as long as the button, such as a literal, and `app` must outlive the
  // windows.
  toSestine->OnClick = [&app, send, title, sestineDraw] {
    ExportToSestine(
        app, [&app, send] { return send(app); }, title, sestineDraw);
  };
}

}  // namespace

// The windows must already exist, because their button pointers are read here. The draw callables
// look the windows up again through `app` each time they run.
void ConnectBuilderExports(App& app) {
  Connect(app, app.Form2->BitBtn13, app.Form2->BitBtn8, DelaysToBuilder, "I Ritardi dei 90 Numeri",
          [&app] { return app.Form2->Label113->Caption; });
  Connect(app, app.Form3->BitBtn13, app.Form3->BitBtn8, FrequenciesToBuilder, "Le Frequenze dei 90 Numeri",
          [&app] { return app.Form3->Label113->Caption; });
  Connect(app, app.Form4->BitBtn6, app.Form4->BitBtn7, TwelveToBuilder, "Ritardi e Frequenze di 12 Numeri",
          [&app] { return RangeEnd(app, *app.Form4->ComboBox7); });
  Connect(app, app.Form5->BitBtn13, app.Form5->BitBtn9, DecadeToBuilder, "Analisi Decine",
          [&app] { return RangeEnd(app, *app.Form5->ComboBox8); });
  Connect(app, app.Form6->BitBtn13, app.Form6->BitBtn8, FinalDigitToBuilder, "Analisi Cadenze",
          [&app] { return RangeEnd(app, *app.Form6->ComboBox8); });
  // The relay reads the same Form5 box as AllDecadesToBuilder, so both steps of a sestine export
  // refer to one draw.
  Connect(app, app.Form18->BitBtn13, app.Form18->BitBtn1, AllDecadesToBuilder, "Analisi Decine",
          [&app] { return RangeEnd(app, *app.Form5->ComboBox8); });
  Connect(app, app.Form19->BitBtn13, app.Form19->BitBtn1, AllFinalDigitsToBuilder, "Analisi Cadenze",
          [&app] { return RangeEnd(app, *app.Form6->ComboBox8); });
  Connect(app, app.Form30->BitBtn13, app.Form30->BitBtn2, DecadeStatisticsToBuilder, "Ritardi e Frequenze Decine",
          [&app] { return app.Form30->Label113->Caption; });
}
