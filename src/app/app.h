// The program instance: owns every window, in creation order, and the state they share.
#pragma once

#include <filesystem>
#include <memory>

#include "app/shared_state.h"
#include "ui/context.h"

// The windows, in creation order: class, what it is (its header).
class TForm1;      // main window: viewer, navigation, statistics of the 90 numbers, openers (mainwindow/main_window.h)
class TForm2;      // delays of the 90 numbers (statistics/delays_window.h)
class TForm3;      // frequencies of the 90 numbers (statistics/frequencies_window.h)
class TForm4;      // twelve-number search (statistics/twelve_number_search.h)
class TForm5;      // decade analysis (statistics/decade_analysis_window.h)
class TForm6;      // final-digit analysis (statistics/final_digit_analysis_window.h)
class TForm7;      // add a draw (mainwindow/add_draw_window.h)
class TForm10;     // block trend analysis (statistics/block_trends_window.h)
class TForm11;     // block trend results, 1-30 (statistics/block_trend_results_window.h)
class TForm12;     // block trend results, 31-60 (statistics/block_trend_results_window.h)
class TForm13;     // block trend results, 61-90 (statistics/block_trend_results_window.h)
class TForm14;     // block trend results, the user's block (statistics/block_trend_results_window.h)
class TForm15;     // even/odd pattern search (statistics/even_odd_window.h)
class TForm18;     // all decades ranked (statistics/all_decades_window.h)
class TForm19;     // all final digits ranked (statistics/all_final_digits_window.h)
class TForm20;     // best numbers of the week (groups/weekly_best_window.h)
class TForm21;     // hidden print buffer (windowkit/print_buffer_window.h)
class TForm22;     // ticket checker (tickets/ticket_checker_window.h)
class TForm25;     // about box (mainwindow/about_box.h)
class TForm29;     // help (mainwindow/help_window.h)
class TForm32;     // system track record (systems/track_record_window.h)
class TForm33;     // distance method (methods/distance_method_window.h)
class TForm27;     // genie method (methods/genie_method_window.h)
class TForm35;     // astral method (methods/astral_method_window.h)
class TForm36;     // terms of use (mainwindow/terms_window.h)
class TMainForm;   // notepad, and the typed save and open of documents (documents/notepad_window.h)
class TForm39;     // seven cabalistic methods (methods/cabalistic_methods_window.h)
class TForm8;      // co-occurrence frequencies (groups/cooccurrence_window.h)
class TForm41;     // seven fortune methods (methods/fortune_methods_window.h)
class TForm42;     // groups (groups/groups_window.h)
class TForm43;     // group intervals results (groups/group_intervals_window.h)
class TForm45;     // custom method (methods/custom_method_window.h)
class Tsistem;     // reduced-system builder (systems/reduced_system_window.h)
class TForm46;     // system checker (systems/system_checker_window.h)
class TForm47;     // best group intervals results (groups/best_group_intervals_window.h)
class TForm48;     // hint before a selection for export (mainwindow/hint_window.h)
class TForm49;     // memorandum (memorandum/memorandum_window.h)
class TForm50;     // bar chart of the 90 numbers (statistics/bar_chart_window.h)
class TForm51;     // thirty delay bars, shown by nothing (groups/delay_bars_window.h)
class TForm54;     // crossed results (methods/crossed_results_window.h)
class TForm55;     // crossword (systems/crossword_window.h)
class TForm56;     // memorandum's crossword export dialog (memorandum/crossword_export_dialog.h)
class TForm58;     // pyramids (methods/pyramids_window.h)
class TForm60;     // sestine systems (systems/sestine_systems_window.h)
class TForm52;     // memorandum's sestine export dialog (memorandum/sestine_export_dialog.h)
class TForm61;     // dream book (personal/dream_book_window.h)
class TForm62;     // biorhythm (personal/biorhythm_window.h)
class TForm63;     // spy numbers (groups/spy_numbers_window.h)
class TForm64;     // cinquine and sestine (groups/cinquine_sestine_window.h)
class TForm65;     // cinquine and sestine results (groups/cinquine_sestine_results_window.h)
class TForm66;     // best cinquine and sestine results (groups/best_cinquine_sestine_window.h)
class TForm67;     // ciclometry (methods/ciclometry_window.h)
class TForm15b;    // even/odd summary (statistics/even_odd_summary_window.h)
class TForm9;      // hidden crossword scratch list (systems/crossword_scratch_window.h)
class TForm30;     // decade statistics (statistics/decade_statistics_window.h)
class TFormestra;  // hidden archive (archive/archive_window.h)
class TForm16;     // correct a draw (mainwindow/correct_draw_window.h)
class TForm17;     // archive download (mainwindow/download_window.h)
class TForm28;     // hidden clipboard paste (mainwindow/paste_window.h)

class App {
 public:
  // Creates every window, main window first; nothing is shown until Start().
  App(ui::Services& services, std::filesystem::path dataDir);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Shows the main window, which loads the archive and draws the lucky numbers.
  void Start();

  // A file of the data folder ("estrazioni.dat", "cabala.dat", "files/...").
  std::filesystem::path DataFile(const std::filesystem::path& name) const { return dataDir / name; }

  ui::Context ctx;
  const std::filesystem::path dataDir;
  SharedState state;

  std::unique_ptr<TForm1> Form1;
  std::unique_ptr<TForm2> Form2;
  std::unique_ptr<TForm3> Form3;
  std::unique_ptr<TForm4> Form4;
  std::unique_ptr<TForm5> Form5;
  std::unique_ptr<TForm6> Form6;
  std::unique_ptr<TForm7> Form7;
  std::unique_ptr<TForm10> Form10;
  std::unique_ptr<TForm11> Form11;
  std::unique_ptr<TForm12> Form12;
  std::unique_ptr<TForm13> Form13;
  std::unique_ptr<TForm14> Form14;
  std::unique_ptr<TForm15> Form15;
  std::unique_ptr<TForm18> Form18;
  std::unique_ptr<TForm19> Form19;
  std::unique_ptr<TForm20> Form20;
  std::unique_ptr<TForm21> Form21;
  std::unique_ptr<TForm22> Form22;
  std::unique_ptr<TForm25> Form25;
  std::unique_ptr<TForm29> Form29;
  std::unique_ptr<TForm32> Form32;
  std::unique_ptr<TForm33> Form33;
  std::unique_ptr<TForm27> Form27;
  std::unique_ptr<TForm35> Form35;
  std::unique_ptr<TForm36> Form36;
  std::unique_ptr<TMainForm> MainForm;
  std::unique_ptr<TForm39> Form39;
  std::unique_ptr<TForm8> Form8;
  std::unique_ptr<TForm41> Form41;
  std::unique_ptr<TForm42> Form42;
  std::unique_ptr<TForm43> Form43;
  std::unique_ptr<TForm45> Form45;
  std::unique_ptr<Tsistem> sistem;
  std::unique_ptr<TForm46> Form46;
  std::unique_ptr<TForm47> Form47;
  std::unique_ptr<TForm48> Form48;
  std::unique_ptr<TForm49> Form49;
  std::unique_ptr<TForm50> Form50;
  std::unique_ptr<TForm51> Form51;
  std::unique_ptr<TForm54> Form54;
  std::unique_ptr<TForm55> Form55;
  std::unique_ptr<TForm56> Form56;
  std::unique_ptr<TForm58> Form58;
  std::unique_ptr<TForm60> Form60;
  std::unique_ptr<TForm52> Form52;
  std::unique_ptr<TForm61> Form61;
  std::unique_ptr<TForm62> Form62;
  std::unique_ptr<TForm63> Form63;
  std::unique_ptr<TForm64> Form64;
  std::unique_ptr<TForm65> Form65;
  std::unique_ptr<TForm66> Form66;
  std::unique_ptr<TForm67> Form67;
  std::unique_ptr<TForm15b> Form15b;
  std::unique_ptr<TForm9> Form9;
  std::unique_ptr<TForm30> Form30;
  std::unique_ptr<TFormestra> Formestra;
  std::unique_ptr<TForm16> Form16;
  std::unique_ptr<TForm17> Form17;
  std::unique_ptr<TForm28> Form28;
};
