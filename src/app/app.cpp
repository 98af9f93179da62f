// Window creation in the program's fixed order.
#include "app/app.h"

#include "archive/archive_window.h"
#include "documents/notepad_window.h"
#include "groups/best_cinquine_sestine_window.h"
#include "groups/best_group_intervals_window.h"
#include "groups/cinquine_sestine_results_window.h"
#include "groups/cinquine_sestine_window.h"
#include "groups/cooccurrence_window.h"
#include "groups/delay_bars_window.h"
#include "groups/group_intervals_window.h"
#include "groups/groups_window.h"
#include "groups/spy_numbers_window.h"
#include "groups/weekly_best_window.h"
#include "mainwindow/about_box.h"
#include "mainwindow/add_draw_window.h"
#include "mainwindow/correct_draw_window.h"
#include "mainwindow/download_window.h"
#include "mainwindow/help_window.h"
#include "mainwindow/hint_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/paste_window.h"
#include "mainwindow/terms_window.h"
#include "memorandum/crossword_export_dialog.h"
#include "memorandum/memorandum_window.h"
#include "memorandum/sestine_export_dialog.h"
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
#include "statistics/all_decades_window.h"
#include "statistics/all_final_digits_window.h"
#include "statistics/bar_chart_window.h"
#include "statistics/block_trend_results_window.h"
#include "statistics/block_trends_window.h"
#include "statistics/builder_exports.h"
#include "statistics/decade_analysis_window.h"
#include "statistics/decade_statistics_window.h"
#include "statistics/delays_window.h"
#include "statistics/even_odd_summary_window.h"
#include "statistics/even_odd_window.h"
#include "statistics/final_digit_analysis_window.h"
#include "statistics/frequencies_window.h"
#include "statistics/twelve_number_search.h"
#include "systems/crossword_scratch_window.h"
#include "systems/crossword_window.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_systems_window.h"
#include "systems/system_checker_window.h"
#include "systems/track_record_window.h"
#include "tickets/ticket_checker_window.h"
#include "windowkit/print_buffer_window.h"

// Builds every window once and keeps it for the life of the App, then names the main window and
// connects the builder exports. Each window receives the App itself, so ctx, dataDir and state,
// declared ahead of the windows, are ready before the first one is made. While the constructor
// runs, the pointers of windows further down are still null, so a window's constructor can rely
// only on those above it. Destruction runs the other way, from Form28 back to Form1, and the
// shared members go last.
App::App(ui::Services& services, std::filesystem::path dataDirectory)
    : ctx(services), dataDir(std::move(dataDirectory)) {
  // At this point every other window pointer is null; code in this constructor that needs another
  // window has to wait for a later event.
  Form1 = std::make_unique<TForm1>(*this);
  Form2 = std::make_unique<TForm2>(*this);
  Form3 = std::make_unique<TForm3>(*this);
  Form4 = std::make_unique<TForm4>(*this);
  Form5 = std::make_unique<TForm5>(*this);
  Form6 = std::make_unique<TForm6>(*this);
  Form7 = std::make_unique<TForm7>(*this);
  Form10 = std::make_unique<TForm10>(*this);
  Form11 = std::make_unique<TForm11>(*this);
  Form12 = std::make_unique<TForm12>(*this);
  Form13 = std::make_unique<TForm13>(*this);
  Form14 = std::make_unique<TForm14>(*this);
  Form15 = std::make_unique<TForm15>(*this);
  Form18 = std::make_unique<TForm18>(*this);
  Form19 = std::make_unique<TForm19>(*this);
  Form20 = std::make_unique<TForm20>(*this);
  Form21 = std::make_unique<TForm21>(*this);
  Form22 = std::make_unique<TForm22>(*this);
  Form25 = std::make_unique<TForm25>(*this);
  Form29 = std::make_unique<TForm29>(*this);
  Form32 = std::make_unique<TForm32>(*this);
  Form33 = std::make_unique<TForm33>(*this);
  // The numbers in the names don't give the order: Form27 comes after Form33 here, and Form8 after
  // Form39. A window moved here needs the same move in the header, since members are destroyed in
  // reverse order of declaration.
  Form27 = std::make_unique<TForm27>(*this);
  Form35 = std::make_unique<TForm35>(*this);
  Form36 = std::make_unique<TForm36>(*this);
  // The notepad, in spite of its name; the context's main form is Form1, set at the end.
  MainForm = std::make_unique<TMainForm>(*this);
  Form39 = std::make_unique<TForm39>(*this);
  Form8 = std::make_unique<TForm8>(*this);
  Form41 = std::make_unique<TForm41>(*this);
  Form42 = std::make_unique<TForm42>(*this);
  Form43 = std::make_unique<TForm43>(*this);
  Form45 = std::make_unique<TForm45>(*this);
  sistem = std::make_unique<Tsistem>(*this);
  Form46 = std::make_unique<TForm46>(*this);
  Form47 = std::make_unique<TForm47>(*this);
  Form48 = std::make_unique<TForm48>(*this);
  Form49 = std::make_unique<TForm49>(*this);
  Form50 = std::make_unique<TForm50>(*this);
  Form51 = std::make_unique<TForm51>(*this);
  Form54 = std::make_unique<TForm54>(*this);
  Form55 = std::make_unique<TForm55>(*this);
  Form56 = std::make_unique<TForm56>(*this);
  Form58 = std::make_unique<TForm58>(*this);
  Form60 = std::make_unique<TForm60>(*this);
  Form52 = std::make_unique<TForm52>(*this);
  Form61 = std::make_unique<TForm61>(*this);
  Form62 = std::make_unique<TForm62>(*this);
  Form63 = std::make_unique<TForm63>(*this);
  Form64 = std::make_unique<TForm64>(*this);
  Form65 = std::make_unique<TForm65>(*this);
  Form66 = std::make_unique<TForm66>(*this);
  Form67 = std::make_unique<TForm67>(*this);
  Form15b = std::make_unique<TForm15b>(*this);
  Form9 = std::make_unique<TForm9>(*this);
  Form30 = std::make_unique<TForm30>(*this);
  // Created near the end, so the windows above can't reach the archive window while they are being
  // built, only once events run.
  Formestra = std::make_unique<TFormestra>(*this);
  Form16 = std::make_unique<TForm16>(*this);
  Form17 = std::make_unique<TForm17>(*this);
  Form28 = std::make_unique<TForm28>(*this);
  // A plain pointer that owns nothing; Form1 stays with its unique_ptr. Code that closes all other
  // forms, such as the fuzzers' Reset(), compares against it to spare the main window.
  ctx.mainForm = Form1.get();
  // The statistics windows send to the builder, which is created after most of them.
  ConnectBuilderExports(*this);
}

// Defined here because deleting through a unique_ptr needs the complete window classes, and the
// header only declares them.
App::~App() = default;

void App::Start() {
  // Shown through the dispatcher, like a user's event, so errors while loading take the same route
  // as later ones. A caller can set the context's error handler between construction and this
  // call.
  ctx.Dispatch([this] { Form1->Show(); });
}
