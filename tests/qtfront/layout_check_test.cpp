// Every window of the program, with typical content on the bundled archive, reads at a glance: no
// text cut or covered, every text readable on its background, and a client area that fits its
// controls. A window without a row below is
// checked as it opens; a new window adds one row that gives it its typical content.
#include "layout_check.h"

#include <QFile>
#include <QLabel>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/app.h"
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
#include "mainwindow/main_window.h"
#include "memorandum/crossword_export_dialog.h"
#include "memorandum/memorandum_window.h"
#include "memorandum/sestine_export_dialog.h"
#include "methods/astral_method_window.h"
#include "methods/cabalistic_methods_window.h"
#include "methods/ciclometry.h"
#include "methods/ciclometry_window.h"
#include "methods/crossed_results_window.h"
#include "methods/custom_method_window.h"
#include "methods/distance_method_window.h"
#include "methods/fortune_methods_window.h"
#include "methods/genie_method_window.h"
#include "methods/pyramids_window.h"
#include "personal/biorhythm_window.h"
#include "personal/dream_book_window.h"
#include "qt_test_support.h"
#include "qtfront/display_views.h"
#include "qtfront/front_end.h"
#include "statistics/block_trends_window.h"
#include "statistics/decade_analysis_window.h"
#include "statistics/even_odd_window.h"
#include "statistics/final_digit_analysis_window.h"
#include "statistics/frequencies_window.h"
#include "statistics/twelve_number_search.h"
#include "support/app_fixture.h"
#include "systems/crossword_window.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_systems_window.h"
#include "systems/system_checker_window.h"
#include "systems/track_record_hand_over.h"
#include "systems/track_record_window.h"
#include "tickets/ticket_checker_window.h"
#include "tickets/ticket_hand_over.h"
#include "windowkit/layout.h"

namespace {

// Runs `action` as the user's event.
void User(App& app, const std::function<void()>& action) { app.ctx.Dispatch(action); }

// The typical content of a window, given as the user gets it: through the main window's buttons and
// the window's own, on the bundled archive (the main window is started and shows the last draw).
// A method window with numbers computed, a later draw checked and the back-test of the last draws run.
void FillFixedMethods(App& app, FixedMethodsWindow& w, ui::BitBtn& opener) {
  // Shared by the TForm39 and TForm41 rows, which differ in the window and the main window button
  // they pass in. The order counts: 2700 is typed before button1 computes on it, and 2800, a
  // hundred draws later, before BitBtn12 checks the numbers; BitBtn4 then runs the back-test. The
  // archive has to reach draw 2800 for these entries to name real draws.
  User(app, [&] { opener.Click(); });
  User(app, [&] { w.Edit3->UserType("2700"); });
  User(app, [&] { w.button1->Click(); });
  User(app, [&] { w.ComboBox2->UserType("2800"); });
  User(app, [&] { w.BitBtn12->Click(); });
  User(app, [&] { w.BitBtn4->Click(); });
}

// The table that ties a form's ClassName to the steps that fill it. It is built at the first call
// and kept for the whole run, so references into it stay valid. A key must match the ClassName
// exactly: with a mistyped key LayoutCheck finds no row and checks the window as it opens, while
// LayoutCheckAsOpened, whose parameters are these keys, reports "no such window". The rows are
// independent of one another, because each test runs one of them on its own App.
const std::map<std::string, std::function<void(App&)>>& Contents() {
  static const std::map<std::string, std::function<void(App&)>> contents = {
      {"TForm2", [](App& app) { User(app, [&] { app.Form1->BitBtn5->Click(); }); }},
      {"TForm3",
       [](App& app) {
         // The frequencies of the whole archive, and the widest a range of a 10,000-draw archive gives:
         // seven hits in a thousand draws.
         User(app, [&] { app.Form1->BitBtn8->Click(); });
         // 1000 / 7 = 142.857142857143 to fifteen significant digits, with the comma as decimal
         // sign. The text is put straight into the box, since the bundled archive need not produce
         // so long a value itself.
         User(app, [&] { app.Form3->FrequencyEdit(90)->SetText("142,857142857143"); });
       }},
      {"TForm30", [](App& app) { User(app, [&] { app.Form1->BitBtn14->Click(); }); }},
      {"TForm4",
       [](App& app) {
         User(app, [&] { app.Form1->BitBtn9->Click(); });
         // Paired by position with the boxes below: numbers[0] goes into Edit9, numbers[11] into
         // Edit20. The twelve values are all different and lie between 1 and 90.
         const char* numbers[] = {"5", "17", "33", "48", "62", "90", "71", "12", "24", "36", "45", "88"};
         ui::Edit* edits[] = {app.Form4->Edit9,  app.Form4->Edit10, app.Form4->Edit11, app.Form4->Edit12,
                              app.Form4->Edit13, app.Form4->Edit14, app.Form4->Edit15, app.Form4->Edit16,
                              app.Form4->Edit17, app.Form4->Edit18, app.Form4->Edit19, app.Form4->Edit20};
         // The action takes i by reference, which relies on Dispatch having run it before User
         // returns; a queued action would read a later i. The other loops here rely on the same.
         for (int i = 0; i < 12; ++i) User(app, [&] { edits[i]->UserType(numbers[i]); });
         User(app, [&] { app.Form4->button1->Click(); });
       }},
      {"TForm8",
       [](App& app) {
         User(app, [&] { app.Form1->BitBtn17->Click(); });
         User(app, [&] { app.Form8->Edit7->UserType("7"); });
         User(app, [&] { app.Form8->Edit8->UserType("45"); });
         User(app, [&] { app.Form8->BitBtn5->Click(); });
         User(app, [&] { app.Form8->BitBtn13->Click(); });
         User(app, [&] { app.Form8->ris[0]->UserClick(); });
       }},
      {"TForm42",
       [](App& app) {
         User(app, [&] { app.Form1->BitBtn34->Click(); });
         User(app, [&] { app.Form42->ComboBox12->UserSelect(1); });
         User(app, [&] { app.Form42->button1->Click(); });
       }},
      {"TForm43",
       [](App& app) {
         // This window is reached through Form42, so that one is opened first and its own button
         // leads on. The TForm47, TForm65 and TForm66 rows take the same kind of detour through a
         // parent window.
         User(app, [&] { app.Form1->BitBtn34->Click(); });
         User(app, [&] { app.Form42->BitBtn6->Click(); });
       }},
      {"TForm47",
       [](App& app) {
         User(app, [&] { app.Form1->BitBtn34->Click(); });
         User(app, [&] { app.Form42->ComboBox6->SetText("1000"); });
         User(app, [&] { app.Form42->BitBtn8->Click(); });
       }},
      {"TForm51", [](App& app) { User(app, [&] { app.Form51->Bars[0]->Position = 60; }); }},
      {"TForm64",
       [](App& app) {
         User(app, [&] { app.Form1->BitBtn68->Click(); });
         User(app, [&] { app.Form64->ComboBox12->UserSelect(13); });
         User(app, [&] { app.Form64->button1->Click(); });
       }},
      {"TForm65",
       [](App& app) {
         User(app, [&] { app.Form1->BitBtn68->Click(); });
         // The choice in ComboBox12 is made before BitBtn6 is clicked, so the window that opens
         // shows the results for that choice.
         User(app, [&] { app.Form64->ComboBox12->UserSelect(1); });
         User(app, [&] { app.Form64->BitBtn6->Click(); });
       }},
      {"TForm66",
       [](App& app) {
         User(app, [&] { app.Form1->BitBtn68->Click(); });
         User(app, [&] { app.Form64->BitBtn8->Click(); });
       }},
      {"TForm5",
       [](App& app) {
         User(app, [&] { app.Form1->BitBtn10->Click(); });
         User(app, [&] { app.Form5->BitBtn5->Click(); });
       }},
      {"TForm6",
       [](App& app) {
         User(app, [&] { app.Form1->BitBtn11->Click(); });
         User(app, [&] { app.Form6->BitBtn5->Click(); });
       }},
      {"TForm10",
       [](App& app) {
         User(app, [&] { app.Form1->BitBtn15->Click(); });
         User(app, [&] { app.Form10->BitBtn1->Click(); });
         User(app, [&] { app.Form10->BitBtn2->Click(); });
       }},
      {"TForm11",
       [](App& app) {
         // The three blocks over the whole archive: ratios with every decimal the archive gives.
         User(app, [&] { app.Form1->BitBtn15->Click(); });
         // Form10 computes first; its BitBtn3 then leads to the window under test, which has
         // nothing to show without that computation.
         User(app, [&] { app.Form10->BitBtn1->Click(); });
         User(app, [&] { app.Form10->BitBtn3->Click(); });
       }},
      {"TForm15", [](App& app) { User(app, [&] { app.Form1->BitBtn16->Click(); }); }},
      {"TForm20",
       [](App& app) {
         User(app, [&] { app.Form1->BitBtn23->Click(); });
         User(app, [&] { app.Form20->BitBtn1->Click(); });
         User(app, [&] { app.Form20->BitBtn2->Click(); });
         User(app, [&] { app.Form20->BitBtn14->Click(); });
         User(app, [&] { app.Form20->i1->UserClick(); });
         User(app, [&] { app.Form20->c2->UserClick(); });
       }},
      {"TForm63",
       [](App& app) {
         User(app, [&] { app.Form1->BitBtn66->Click(); });
         User(app, [&] { app.Form63->spiato[0]->UserClick(); });
         User(app, [&] { app.Form63->CheckBox3->UserClick(); });
         User(app, [&] { app.Form63->BitBtn2->Click(); });
       }},
      {"TForm61",
       [](App& app) {
         // LayoutCheck's constructor copies just the draw archive, so this row brings its own
         // second data file. It does so before the window is opened, to have the file in place
         // whenever the window reads it. Overwriting lets the copy succeed even if a file of that
         // name is already there.
         std::filesystem::copy_file(std::filesystem::path(ZANDORIA_SOURCE_DIR) / "data" / "cabala.dat",
                                    app.DataFile("cabala.dat"), std::filesystem::copy_options::overwrite_existing);
         User(app, [&] { app.Form1->BitBtn64->Click(); });
         User(app, [&] { app.Form61->Edit1->UserType("acqua"); });
         User(app, [&] { app.Form61->BitBtn1->Click(); });
         // The index of p starts at 1 here, so k runs from 1 to 10 inclusive.
         for (int k = 1; k <= 10; ++k) User(app, [&] { app.Form61->p(k)->UserClick(); });
         User(app, [&] { app.Form61->Edit2->UserType("santa"); });
         User(app, [&] { app.Form61->BitBtn4->Click(); });
       }},
      {"TForm62",
       [](App& app) {
         User(app, [&] { app.Form1->BitBtn65->Click(); });
         User(app, [&] { app.Form62->Image27->UserClick(); });
         User(app, [&] { app.Form62->BitBtn1->Click(); });
       }},
      {"TForm49",
       [](App& app) {
         // A random fill, ten slots freed for the frequencies window's export, then all selected.
         User(app, [&] { app.Form49->Show(); });
         User(app, [&] { app.Form49->GeneraNumeriRandom1->Click(); });
         // Buttons 23 to 32 inclusive free ten slots. This has to come after the random fill,
         // which would otherwise fill them again, and before the export from Form3, which needs
         // the room.
         for (int k = 23; k <= 32; ++k) User(app, [&] { app.Form49->EliminaButton(k)->Click(); });
         User(app, [&] { app.Form1->BitBtn8->Click(); });
         User(app, [&] { app.Form3->BitBtn3->Click(); });
         User(app, [&] { app.Form49->BitBtn13->Click(); });
         User(app, [&] { app.Form49->BitBtn1->Click(); });
       }},
      {"TForm39", [](App& app) { FillFixedMethods(app, *app.Form39, *app.Form1->BitBtn22); }},
      {"TForm41", [](App& app) { FillFixedMethods(app, *app.Form41, *app.Form1->BitBtn19); }},
      {"TForm45",
       [](App& app) {
         // Sixteen positions, numbers computed two draws back, the back-test of the last draws, one step on.
         TForm45& w = *app.Form45;
         User(app, [&] { app.Form1->BitBtn48->Click(); });
         // k % 7 goes round the seven viewer numbers: the sixteen clicks fall three times on
         // indices 0 and 1 (k = 0, 7, 14 and 1, 8, 15) and twice on the other five.
         for (int k = 0; k < 16; ++k)
           User(app, [&] { w.ViewerNumbers()[static_cast<std::size_t>(k % 7)]->UserClick(); });
         User(app, [&] { w.ComboBox15->UserType("2800"); });
         User(app, [&] { w.BitBtn12->Click(); });
         User(app, [&] { w.BitBtn1->Click(); });
         User(app, [&] { w.Edit2->UserType("metodo"); });
       }},
      {"TForm22",
       [](App& app) {
         // A system of 30 columns handed over, its first page checked, then the last eleven draws.
         std::vector<std::string> columns;
         // Builds thirty different columns without a random source, so that each run shows the
         // same texts. The starting numbers differ because 7 and 90 share no factor.
         for (int i = 0; i < 30; ++i) {
           std::string line;
           for (int p = 0; p < 6; ++p) {
             // The remainder plus one keeps n within 1 to 90. In a column the offsets p * 13 reach
             // at most 65, less than 90, so its six numbers never repeat. Column 0 is 1, 14, 27,
             // 40, 53, 66; column 10 starts at 71 and wraps round: 71, 84, 7, 20, 33, 46.
             const int n = (i * 7 + p * 13) % 90 + 1;
             // Numbers below 10 get a leading zero and a space stands between numbers, not before
             // the first, so each line has the same 17 characters: "01 14 27 40 53 66" for column
             // 0.
             line += (p ? " " : "") + std::string(n < 10 ? "0" : "") + std::to_string(n);
           }
           columns.push_back(line);
         }
         User(app, [&] { app.Form1->BitBtn24->Click(); });
         // The hand-over function is called directly, in place of the sending window's button.
         // Draws count from 1 up to DrawCount(), so the draw passed is the last but one.
         User(app, [&] { ExportToTicketChecker(app, columns, app.state.DrawCount() - 1); });
         User(app, [&] { app.Form22->BitBtn11->Click(); });
       }},
      {"TForm60",
       [](App& app) {
         // A 32-number system filled at random and developed, named after the longest sender.
         User(app, [&] { app.Form1->BitBtn63->Click(); });
         // A system has to be chosen before SpeedButton55 can fill and develop it, and the
         // sender's name is shown last, over the finished content.
         User(app, [&] { app.Form60->SystemButton(44)->Click(); });
         User(app, [&] { app.Form60->SpeedButton55->Click(); });
         User(app, [&] { app.Form60->ShowSender("\"Ritardi e Frequenze su Cinquine e Sestine\""); });
       }},
      {"TForm52",
       [](App& app) {
         // Nine numbers: quaterna and cinquina offered, terno silver.
         User(app, [&] { app.Form52->OfferGuarantees(9); });
       }},
      {"TForm56",
       [](App& app) {
         // Five columns chosen: the other box follows.
         User(app, [&] { app.Form56->ComboBox2->UserSelect(1); });
       }},
      {"TForm55",
       [](App& app) {
         // A random 8 x 8 grid developed, with row 3 selected on the pad.
         User(app, [&] { app.Form1->BitBtn52->Click(); });
         User(app, [&] { app.Form55->BitBtn1->Click(); });
         User(app, [&] { app.Form55->BitBtn2->Click(); });
         User(app, [&] { app.Form55->RowBox(3)->UserClick(); });
       }},
      {"TForm27",
       [](App& app) {
         // The simulation over the last sixty draws, its panel uncovered, then a step forward.
         User(app, [&] { app.Form1->BitBtn31->Click(); });
         User(app, [&] { app.Form1->BitBtn1->Click(); });
         User(app, [&] { app.Form27->SpeedButton1->Click(); });
         // Counted back from the end of the archive, so the simulation keeps its length of about
         // sixty draws when the bundled archive grows. Both boxes are filled before BitBtn5 starts
         // the run.
         User(app, [&] { app.Form27->ComboBox6->UserType(std::to_string(app.state.DrawCount() - 60)); });
         User(app, [&] { app.Form27->ComboBox4->UserType("3"); });
         User(app, [&] { app.Form27->BitBtn5->Click(); });
         User(app, [&] { app.Form27->BitBtn1->Click(); });
       }},
      {"TForm33",
       [](App& app) {
         User(app, [&] { app.Form1->BitBtn30->Click(); });
         User(app, [&] { app.Form33->BitBtn1->Click(); });
         User(app, [&] { app.Form33->button1->Click(); });
         User(app, [&] { app.Form33->ComboBox1->UserSelect(0); });
         User(app, [&] { app.Form33->BitBtn2->Click(); });
       }},
      {"TForm35",
       [](App& app) {
         User(app, [&] { app.Form1->BitBtn32->Click(); });
         User(app, [&] { app.Form35->BitBtn1->Click(); });
         // The three parts of the date go into separate boxes, and all of them must be filled
         // before BitBtn5 works on them.
         User(app, [&] { app.Form35->Edit5->UserType("28"); });
         User(app, [&] { app.Form35->Edit6->UserType("11"); });
         User(app, [&] { app.Form35->Edit7->UserType("1974"); });
         User(app, [&] { app.Form35->BitBtn5->Click(); });
         User(app, [&] { app.Form35->Label35->UserClick(); });
         User(app, [&] { app.Form35->Edit10->UserType("massimiliano"); });
         User(app, [&] { app.Form35->Edit12->UserType("bartolomei"); });
         User(app, [&] { app.Form35->BitBtn6->Click(); });
         User(app, [&] { app.Form35->Label39->UserClick(); });
         User(app, [&] { app.Form35->Edit4->UserType("74"); });
         User(app, [&] { app.Form35->button1->Click(); });
         User(app, [&] { app.Form35->BitBtn2->Click(); });
       }},
      {"TForm58",
       [](App& app) {
         // Twenty results stored (one removed again), the last one above 90, one a duplicate.
         User(app, [&] { app.Form1->BitBtn60->Click(); });
         // The rounds differ only in the first entry, which runs from 1 to 21, while the other two
         // stay 67 and 11. All three boxes are typed again in each round, so nothing depends on
         // what BitBtn12 leaves in them.
         for (int k = 0; k < 21; ++k) {
           User(app, [&] { app.Form58->e1->UserType(std::to_string(k + 1)); });
           User(app, [&] { app.Form58->e2->UserType("67"); });
           User(app, [&] { app.Form58->e3->UserType("11"); });
           User(app, [&] { app.Form58->BitBtn12->Click(); });
         }
         User(app, [&] { app.Form58->p[3]->UserClick(); });
         // The first box gets 5 while the other two are left alone. 5, 67, 11 was already entered
         // in the round with k = 4, which makes this the duplicate.
         User(app, [&] { app.Form58->e1->UserType("5"); });
         User(app, [&] { app.Form58->BitBtn12->Click(); });
         User(app, [&] { app.Form58->BitBtn7->Click(); });
         User(app, [&] { app.Form58->numer2->UserClick(); });
       }},
      {"Tsistem",
       [](App& app) {
         // A development of ten numbers, confirmed and reduced once.
         User(app, [&] { app.Form1->BitBtn49->Click(); });
         // The grid buttons work as switches for single numbers, so the selection is clicked
         // together one number at a time, before BitBtn1 confirms it.
         for (int n : {3, 14, 15, 26, 35, 48, 52, 61, 67, 90}) User(app, [&] { app.sistem->GridButton(n)->Click(); });
         User(app, [&] { app.sistem->BitBtn1->Click(); });
         User(app, [&] { app.sistem->BitBtn3->Click(); });
         // The conditions are set between the first development and the reduction: a box is ticked
         // and its value typed, and then BitBtn2 and BitBtn3 work on them. Ticking them earlier
         // would leave nothing developed to reduce.
         User(app, [&] { app.sistem->CheckBox[1]->SetChecked(true); });
         User(app, [&] { app.sistem->edit12->UserType("3"); });
         User(app, [&] { app.sistem->BitBtn2->Click(); });
         User(app, [&] { app.sistem->BitBtn3->Click(); });
         User(app, [&] { app.sistem->CheckBox[3]->SetChecked(true); });
         User(app, [&] { app.sistem->BitBtn2->Click(); });
       }},
      {"TForm46",
       [](App& app) {
         // The builder's ten-number system (210 columns) in the system checker, all tickets checked.
         User(app, [&] { app.Form1->BitBtn49->Click(); });
         // The same ten numbers as in the Tsistem row, but without any reducing condition, so the
         // full development goes on to the checker: ten numbers taken six at a time give 10 * 9 *
         // 8 * 7 / 24 = 210 columns.
         for (int n : {3, 14, 15, 26, 35, 48, 52, 61, 67, 90}) User(app, [&] { app.sistem->GridButton(n)->Click(); });
         User(app, [&] { app.sistem->BitBtn1->Click(); });
         User(app, [&] { app.sistem->BitBtn3->Click(); });
         // Written straight into the label, outside any user event, and before the click on
         // BitBtn9 that sends the system on. Starting 40 draws before the end leaves the checker
         // draws to compare the tickets with.
         app.sistem->Label50->Caption = std::to_string(app.state.DrawCount() - 40);
         User(app, [&] { app.sistem->BitBtn9->Click(); });
         User(app, [&] { app.Form46->BitBtn9->Click(); });
         User(app, [&] { app.Form46->SpeedButton1->Click(); });
       }},
      {"TForm32",
       [](App& app) {
         // A system of eight numbers in twelve sestine followed over the whole archive.
         TrackRecordSystem system;
         // Kept as two-digit texts, since the hand-over carries both the numbers and the rows as
         // strings.
         const char* numbers[] = {"03", "14", "26", "35", "48", "52", "61", "90"};
         for (int k = 0; k < 8; ++k) system.numbers[static_cast<std::size_t>(k)] = numbers[k];
         for (int r = 0; r < 12; ++r) {
           std::string line;
           for (int p = 0; p < 6; ++p) line += (p ? " " : "") + std::string(numbers[(r + p * (r % 3 + 1)) % 8]);
           system.rows.push_back(line);
         }
         system.title = "8 numeri in 12 sestine";
         system.systemLabel = "Sistema Selezionato: 8 numeri in 12 sestine";
         // A callback instead of a stored count. Its 12 must agree with the number of rows pushed
         // above. It captures nothing, so it stays valid even if it is called after this
         // function's locals are gone.
         system.selectedSystemRows = [] { return 12; };
         User(app, [&] { TrackRecordHandOver(app, system); });
         User(app, [&] { app.Form32->BitBtn1->Click(); });
       }},
      {"TForm54",
       [](App& app) {
         // A run on the draw before the last, then one step forward that marks the crossed numbers.
         User(app, [&] { app.Form1->BitBtn1->Click(); });
         User(app, [&] { app.Form1->BitBtn50->Click(); });
         User(app, [&] { app.Form54->BitBtn2->Click(); });
       }},
      {"TForm67",
       [](App& app) {
         // A figure found at the latest draw that has one, then one step with "Cerca Risultati".
         int d = app.state.DrawCount();
         while (d > 1 && !FindCiclometricFigure(SevenOf(app.state.table.At(d)), false)) --d;
         // The search above walks back from the last draw and leaves d at the latest one with a
         // figure. The draw before it is entered: with the latest figure at draw 2990, for
         // example, 2989 is typed.
         User(app, [&] { app.Form1->Edit7->UserType(std::to_string(d - 1)); });
         User(app, [&] { app.Form1->BitBtn2->Click(); });
         User(app, [&] { app.Form1->BitBtn70->Click(); });
         User(app, [&] { app.Form67->BitBtn6->Click(); });
         User(app, [&] { app.Form67->CheckBox3->UserClick(); });
         User(app, [&] { app.Form67->espo[2]->UserClick(); });
         User(app, [&] { app.Form67->BitBtn1->Click(); });
       }},
  };
  return contents;
}

// Lists the ClassName of each form by building a short-lived App in a temporary directory.
// GoogleTest asks for the parameters while it registers the tests, before any fixture exists, so
// no fixture's App can serve. The names are copied as strings because the forms go away with this
// App. A form newly added to ctx.forms is therefore tested without any change here. The directory
// and the services are declared before the App, so they outlive it.
std::vector<std::string> FormNames() {
  testsupport::TempDir dir;
  ui::testing::ScriptedServices services;
  App app(services.services, dir.path());
  std::vector<std::string> names;
  for (const ui::Form* form : app.ctx.forms) names.push_back(form->ClassName);
  return names;
}

// Fixture whose parameter is the ClassName of one form. GoogleTest makes a new object for each
// test, so each window starts from its own App and front end, and what a row clicks or types can't
// leak into another window's check.
class LayoutCheck : public testsupport::AppFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  // The archive is put in the data directory here because ProblemsOfTheWindow starts the program
  // later, and by then the draws must be there to load.
  LayoutCheck() {
    std::filesystem::copy_file(std::filesystem::path(ZANDORIA_SOURCE_DIR) / "data" / "estrazioni.dat",
                               dir.path() / "estrazioni.dat", std::filesystem::copy_options::overwrite_existing);
    front = std::make_unique<qtfront::FrontEnd>(app->ctx);
    // An empty handler, so that a program end signalled through it while a row runs does nothing
    // to the test process.
    front->onTerminated = [] {};
  }

  // The window of the test's parameter, shown after `fill` ran; what in it reads badly, one line each.
  std::string ProblemsOfTheWindow(const std::function<void(App&)>& fill, const std::string& shot) {
    // Started before anything else, as the rows click buttons of a main window that is already
    // running and showing the last draw.
    app->Start();
    ui::Form* form = nullptr;
    for (ui::Form* f : app->ctx.forms) {
      if (f->ClassName == GetParam()) form = f;
    }
    // Returned as a problem text: both tests expect an empty string, so an unknown name fails them
    // instead of passing unchecked.
    if (form == nullptr) return "no such window";
    // An empty function means "as it opens" and is skipped; calling it would throw
    // std::bad_function_call.
    if (fill) fill(*app);
    // Shown here whatever the row did, because some rows, such as those of TForm51, TForm52 and
    // TForm56, set content without opening their window, and a window without a row has nothing
    // else to open it.
    User([form] { form->Show(); });
    // The checks read the Qt widgets, not the forms, so the widgets must first be brought up to
    // date with what the row changed.
    front->Sync();
    // The picture is taken before the checks, so there is one to look at when they fail. The
    // prefix keeps the two suites apart: "layout-TForm3" and "layout-opened-TForm3".
    qttest::Snapshot(front->WindowOf(*form), QString::fromStdString(shot + "-" + GetParam()));
    std::ostringstream out;
    for (const std::string& problem : qttest::LayoutProblems(front->ContentOf(*form))) out << "\n  " << problem;
    for (const std::string& problem : qttest::ClientAreaProblems(front->ContentOf(*form))) out << "\n  " << problem;
    return out.str();
  }

  // Built on app->ctx, and so must go before the App does. As a member of the derived class it is
  // destroyed before the members of AppFixture.
  std::unique_ptr<qtfront::FrontEnd> front;
};

TEST_P(LayoutCheck, EveryTextReadsWithTypicalContent) {
  const auto& contents = Contents();
  const auto row = contents.find(GetParam());
  // A window without a row gets an empty function. It is spelled out with its type because both
  // branches of ?: must agree on one, which a bare {} could not give.
  const std::string problems =
      ProblemsOfTheWindow(row == contents.end() ? std::function<void(App&)>() : row->second, "layout");
  EXPECT_TRUE(problems.empty()) << GetParam() << ":" << problems;
}

// What a user sees first in a window that has typical content: the texts it shows until then
// ("Disponibile al Momento").
class LayoutCheckAsOpened : public LayoutCheck {};

// Passes no steps even though each of these windows has a row. It runs just for them, since
// LayoutCheck already checks the windows without a row in this state.
TEST_P(LayoutCheckAsOpened, EveryTextReadsAsTheWindowOpens) {
  const std::string problems = ProblemsOfTheWindow({}, "layout-opened");
  EXPECT_TRUE(problems.empty()) << GetParam() << ":" << problems;
}

// The class name also serves as the test's name, so a failing window can be seen and filtered by
// it. GoogleTest accepts only letters, digits and underscores there, and no name twice; a form
// with another kind of ClassName would break the registration.
INSTANTIATE_TEST_SUITE_P(EveryWindow, LayoutCheck, ::testing::ValuesIn(FormNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Takes the keys of Contents(), in the map's alphabetical order, so adding a row there also adds
// the window's as-opened test.
std::vector<std::string> FormNamesWithContent() {
  std::vector<std::string> names;
  for (const auto& [name, fill] : Contents()) names.push_back(name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(WindowsWithContent, LayoutCheckAsOpened, ::testing::ValuesIn(FormNamesWithContent()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The check itself finds what a user can't read.
class LayoutCheckFinds : public qttest::FormFixture {
 protected:
  // Shows the form and syncs the widgets before checking. A test that has changed a widget by hand
  // calls LayoutProblems directly instead, so that no sync comes between its change and the check.
  std::vector<std::string> Problems() {
    ShowForm();
    front->Sync();
    return qttest::LayoutProblems(front->ContentOf(form));
  }
  // With AutoSize off the label keeps the bounds given here instead of following its text, so the
  // tests decide exactly where it lies. The height is fixed at 13; a test with a larger font
  // raises it itself.
  ui::Label* AddLabel(const std::string& name, const std::string& caption, int left, int top, int width) {
    auto* label = form.Make<ui::Label>(&form, name, left, top, width, 13);
    label->Caption = caption;
    label->AutoSize = false;
    return label;
  }
};

// The counterpart of the tests below: a label, a button and an edit with ample room must raise no
// false alarm. The edit holds the same "12,4646" that the next test finds cut, here in 80 pixels
// instead of 18.
TEST_F(LayoutCheckFinds, AWellLaidOutWindowHasNoProblem) {
  AddLabel("Label1", "Frequenza", 10, 10, 120);
  auto* button = form.Make<ui::Button>(&form, "Button1", 10, 40, 120, 25);
  button->Caption = "Vai";
  auto* edit = form.Make<ui::Edit>(&form, "Edit1", 10, 80, 80, 21);
  edit->SetText("12,4646");
  EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
}

TEST_F(LayoutCheckFinds, ATextCutByItsControl) {
  auto* edit = form.Make<ui::Edit>(&form, "Edit1", 10, 80, 18, 21);
  edit->SetText("12,4646");
  auto* combo = form.Make<ui::ComboBox>(&form, "ComboBox1", 10, 120, 70, 21);
  combo->SetText("Prima Estrazione");
  const auto problems = Problems();
  // Stops the test unless there are exactly two problems, so the indexing below is valid. The
  // order expected is that in which the controls were made.
  ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
  // rfind with position 0 can match only at the very start, so this asks whether the message
  // begins with the text. What follows "cut" is left open.
  EXPECT_EQ(problems[0].rfind("Edit1: \"12,4646\" cut", 0), 0u);
  EXPECT_EQ(problems[1].rfind("ComboBox1: \"Prima Estrazione\" cut", 0), 0u);
}

TEST_F(LayoutCheckFinds, ALabelCutByItsPanel) {
  // Two labels of a panel with a raised and a lowered bevel, each ending one pixel inside the panel:
  // the one that runs under the bevels is cut, the one that stops before them reads.
  auto* panel = form.Make<ui::Panel>(&form, "Panel5", 10, 10, 209, 62);
  panel->BevelInner = ui::Bevel::Lowered;
  panel->Color = ui::clOlive;
  kit::MakeLabel(form, panel, "Label53", 96, 26, "Stampa non", kit::MakeFont(8, ui::fsBold, ui::clSilver));
  kit::MakeLabel(form, panel, "Label19", 96, 40, "Disponibile al Momento", kit::MakeFont(8, ui::fsBold, ui::clSilver));
  // As the front end lays them out, both labels must read. This shows that the problem found below
  // comes from the new placement alone.
  ASSERT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
  // The widgets as a front end without fitting would place them.
  const auto place = [this](const char* name, int right) {
    auto* label = WidgetOf<QLabel>(*form.FindControl(name));
    QFont font = label->font();
    // 100 is a font's normal width in Qt, so any narrowing applied to fit the text is undone.
    font.setStretch(100);
    label->setFont(font);
    // The label becomes exactly as wide as its text, so it can't cut the text itself and the panel
    // is left as the only possible cause.
    const int width = QFontMetrics(font).horizontalAdvance(label->text());
    label->setGeometry(right - width, label->y(), width, label->height());
  };
  // The panel's pixel columns run from 0 to 208, and the two bevels take 208 and 207. A right edge
  // at 208 makes the text's last column 207, under the inner bevel; the 207 given to Label53 makes
  // it 206, just clear of both.
  place("Label19", 209 - 1);
  place("Label53", 209 - 2);
  const auto problems = qttest::LayoutProblems(front->ContentOf(form));
  ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
  EXPECT_EQ(problems[0], "Label19: \"Disponibile al Momento\" cut by Panel5");
}

TEST_F(LayoutCheckFinds, ATextCoveredByAControlAbove) {
  AddLabel("Label1", "CERCA IL GRUPPO MIGLIORE E ORDINA", 10, 10, 300);
  // Made after the label and so drawn above it. It spans 100 to 160 across and 6 to 31 down, over
  // the middle of a text that starts at 10 and is 13 high.
  form.Make<ui::Button>(&form, "Button1", 100, 6, 60, 25)->Caption = "Vai";
  const auto problems = Problems();
  ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
  EXPECT_EQ(problems[0], "Label1: \"CERCA IL GRUPPO MIGLIORE E ORDINA\" covered by Button1");
}

TEST_F(LayoutCheckFinds, ATextTooCloseToItsBackground) {
  form.Color = ui::clSilver;
  // White on silver has a contrast of about 1.8 by the usual luminance formula, just under
  // kLeastContrast, so this label reads only with help from a shadow.
  AddLabel("Label1", "Stampa i Risultati", 10, 10, 200)->Font.Color = ui::clWhite;
  // A white copy over a dark shade reads well.
  AddLabel("Label2", "Titolo", 10, 40, 200)->Font.Color = ui::clNavy;
  // Lies one pixel right of and below Label2 with the same text, so the navy text shows as an edge
  // round the white one. The check must take this pair neither for a covered text nor for an
  // unreadable one.
  AddLabel("Label3", "Titolo", 11, 41, 200)->Font.Color = ui::clWhite;
  // Transparent labels let through what lies behind them. That makes the form's silver the
  // background of Label1, and keeps Label3 from hiding Label2 behind a filled box.
  for (const char* name : {"Label1", "Label2", "Label3"})
    static_cast<ui::Label*>(form.FindControl(name))->Transparent = true;
  EXPECT_TRUE(Problems().empty()) << "the front end shadows the white text";
  // An invalid colour takes the shadow off this one widget, leaving bare white on silver. Label3
  // stays readable, so a single problem is expected.
  WidgetOf<QLabel>(*form.FindControl("Label1"))->setProperty(qtfront::kTextShadowProperty, QColor());
  const auto problems = qttest::LayoutProblems(front->ContentOf(form));
  ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
  EXPECT_EQ(problems[0].rfind("Label1: \"Stampa i Risultati\" unreadable", 0), 0u);
}

TEST_F(LayoutCheckFinds, ATextOverAPartOfAPictureItCantBeReadOn) {
  // Makes room for the banner, which reaches 778 across and 130 down, so that the window's edge
  // cuts nothing.
  form.SetBounds(100, 80, 800, 200);
  form.Color = ui::clNavy;  // white reads on the window: the front end gives the labels no shadow
  auto* banner = form.Make<ui::Image>(&form, "Image1", 10, 10, 768, 120);
  banner->Picture = "software_lotto";
  banner->Stretch = true;
  // White on the banner's plain blue reads; white across its coloured balls does not.
  for (auto [name, left, top] : {std::tuple{"Label1", 40, 14}, std::tuple{"Label2", 460, 40}}) {
    // Both labels lie wholly on the banner, from 40 to 340 and from 460 to 760 across, and differ
    // in nothing but name and place. The part of the picture beneath them alone decides the
    // result.
    ui::Label* label = AddLabel(name, "I Numeri del Lotto", left, top, 300);
    label->Font = kit::MakeFont(12, ui::fsBold, ui::clWhite);
    // The 13 pixels set by AddLabel are too low for bold text of size 12, which would then be
    // reported as cut.
    label->Height = 24;
    label->Transparent = true;
  }
  const auto problems = Problems();
  ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
  EXPECT_EQ(problems[0], "Label2: \"I Numeri del Lotto\" hard to read on the picture \"software_lotto\" beneath it");
}

}  // namespace
