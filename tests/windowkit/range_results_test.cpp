// What a range with no draw in it gives in each window that computes over a range: the window's own
// empty result (zeros, the numbers in their plain order, headings still written) without a message, or,
// where the window refuses such a range, its message with nothing changed.
#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "groups/best_cinquine_sestine_window.h"
#include "groups/best_group_intervals_window.h"
#include "groups/cinquine_sestine_results_window.h"
#include "groups/cinquine_sestine_window.h"
#include "groups/cooccurrence_window.h"
#include "groups/group_intervals_window.h"
#include "groups/groups_window.h"
#include "groups/spy_numbers_window.h"
#include "groups/weekly_best_window.h"
#include "mainwindow/main_window.h"
#include "statistics/all_decades_window.h"
#include "statistics/all_final_digits_window.h"
#include "statistics/analysis_fixture.h"
#include "statistics/block_trends_window.h"
#include "statistics/decade_analysis_window.h"
#include "statistics/decade_statistics_window.h"
#include "statistics/delays_window.h"
#include "statistics/even_odd_summary_window.h"
#include "statistics/even_odd_window.h"
#include "statistics/final_digit_analysis_window.h"
#include "statistics/frequencies_window.h"
#include "statistics/twelve_number_search.h"
#include "systems/track_record_window.h"
#include "tickets/ticket_checker_window.h"
#include "ui/ui.h"
#include "windowkit/draw_range.h"

namespace {

using analysistest::VariedDraws;

// The archive size behind the expected values: "Ultima Estrazione" reads as 20, and a start of 21
// or 25 lies above the last draw.
constexpr int kDraws = 20;

using Shown = std::vector<std::string>;

// A template, so that it takes whatever container of label pointers a window offers; the order of
// the container is kept.
template <class Labels>
Shown CaptionsOf(const Labels& labels) {
  Shown out;
  for (const ui::Label* l : labels) out.push_back(l->Caption);
  return out;
}

// The parentheses matter: they pick the vector constructor that makes the given number of copies,
// so Repeat("0", 3) is three entries of "0".
Shown Repeat(const std::string& text, int times) { return Shown(static_cast<std::size_t>(times), text); }

// Both ends are included, so Count(1, 10) gives ten entries; a from above to gives none.
Shown Count(int from, int to) {
  Shown out;
  for (int k = from; k <= to; ++k) out.push_back(std::to_string(k));
  return out;
}

// Puts the parts one after the other, which lets one comparison cover rows, headings and flags of
// a window together.
Shown Join(std::initializer_list<Shown> parts) {
  Shown out;
  for (const Shown& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The rows of a results window of all decades or final digits: name, delay, hits and frequency.
Shown SetRows(const SetResultsWindow& w) {
  Shown out;
  for (const SetResultRow& row : w.Rows) {
    // The four captions are joined by single spaces, so a row without any hit reads "90-09 0 0 0".
    out.push_back(row.name->Caption + " " + row.delay->Caption + " " + row.hits->Caption + " " +
                  row.frequency->Caption);
  }
  return out;
}

// Looks a control up by name and gives its typed text if it is an edit, otherwise its caption.
std::string TextOf(const ui::Form& form, const std::string& name) {
  const ui::Control* c = form.FindControl(name);
  // A name the form does not know becomes a visible marker, so the comparison fails with that name
  // in its output and no null pointer is followed.
  if (c == nullptr) return "<no " + name + ">";
  if (const auto* e = dynamic_cast<const ui::Edit*>(c)) return e->Text();
  return c->Caption;
}

// The 90 rows of the delays or the frequencies window, each "number value other": the delay and the
// maximum, or the hits and the frequency (the two share their control names).
Shown NumberRows(const ui::Form& w) {
  Shown out;
  for (int k = 1; k <= 90; ++k) {
    // The control names change after 40. Number 40 has its first value in a40 and its second in
    // Edit40; number 41 has them in Edit41 and Edit91, and number 90 in Edit90 and Edit140. The
    // two sets of Edit names never overlap.
    const std::string k1 = (k <= 40 ? "a" : "Edit") + std::to_string(k);
    const std::string k2 = "Edit" + std::to_string(k <= 40 ? k : k + 50);
    out.push_back(TextOf(w, "Label" + std::to_string(k)) + " " + TextOf(w, k1) + " " + TextOf(w, k2));
  }
  return out;
}

// What NumberRows gives when nothing was counted: the numbers 1 to 90 in ascending order, each
// with two zeros, as in "1 0 0".
Shown PlainNumberRows() {
  Shown out;
  for (int k = 1; k <= 90; ++k) out.push_back(std::to_string(k) + " 0 0");
  return out;
}

// The decade statistics window's nine rows: name, value of the criterion and maximum delay.
Shown DecadeStatRows(const TForm30& w) {
  Shown out;
  for (int i = 1; i <= 9; ++i) {
    // The same digit ends all three control names of a row, so row 1 is read from ris1, rr1 and
    // mr1.
    const std::string n = std::to_string(i);
    out.push_back(TextOf(w, "ris" + n) + " " + TextOf(w, "rr" + n) + " " + TextOf(w, "mr" + n));
  }
  return out;
}

// Reads several controls by name, in the order of the list; a missing one shows up as the marker
// from TextOf.
Shown Names(const ui::Form& w, std::initializer_list<const char*> names) {
  Shown out;
  for (const char* n : names) out.push_back(TextOf(w, n));
  return out;
}

// A list's entries, joined by commas.
std::string Items(const ui::ComboBox& b) {
  std::string out;
  // The comma goes in front of an entry once there is text before it, so there is none at either
  // end, and an empty list gives an empty string.
  for (const std::string& line : b.Items.Lines()) out += (out.empty() ? "" : ",") + line;
  return out;
}

// Each list becomes text, entries and enabled flag parted by bars. The flag prints as 0 or 1, so
// "||0" is a list with no text and no entries that is disabled.
Shown Lists(std::initializer_list<const ui::ComboBox*> lists) {
  Shown out;
  for (const ui::ComboBox* b : lists) out.push_back(b->Text() + "|" + Items(*b) + "|" + std::to_string(b->Enabled));
  return out;
}

// The lines are compared one by one, so blank lines in a report count as entries of the expected
// result too.
Shown Memo(const ui::RichEdit& memo) { return memo.Lines.Lines(); }

// A window's action over a range with no draw in it, typed or reached by a step, and what it then
// shows. `act` runs the user's steps through `user`.
using UserFn = std::function<void(const std::function<void()>&)>;
// The cases are built before any test has its application, so both functions take the App as an
// argument and must not hold on to a window. The test runs act first, then compares the messages,
// then calls shown.
struct RangeCase {
  const char* name;
  std::function<void(App&, const UserFn&)> act;
  std::function<Shown(App&)> shown;
  Shown expected;
  std::vector<std::string> messages = {};  // none for a result the window gives without a word
};

// Makes GoogleTest print the case name on failure; the struct holds functions, which have no
// readable form.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

// Sends the click through the user function, so that it runs as a step of the fixture and not as a
// bare call.
void Click(const UserFn& user, ui::Control& c) {
  user([&] { c.UserClick(); });
}

// Sets the texts directly, outside any user step; the window reads them when its button is
// clicked. Cases about the typing itself use UserType instead.
void SetRange(ui::ComboBox& from, ui::ComboBox& to, const std::string& f, const std::string& t) {
  from.SetText(f);
  to.SetText(t);
}

// Builds the whole table. Most cases share one pattern: set a range whose end lies before its
// start, click the button that computes, and read back the controls that hold the result.
std::vector<RangeCase> Cases() {
  std::vector<RangeCase> cases;
  // The main window's statistics: every delay, maximum and count 0, the numbers in their own order.
  cases.push_back({"MainDelays",
                   [](App& app, const UserFn& user) {
                     // Both bounds lie within the 20 draws, so the range is empty purely because
                     // 10 comes before 15.
                     SetRange(*app.Form1->ComboBox3, *app.Form1->ComboBox4, "15", "10");
                     Click(user, *app.Form1->BitBtn5);
                   },
                   [](App& app) {
                     // Besides the 90 rows this checks the range end shown in the window and that
                     // number 1 has the plain button-face colour; the comparison prints as "1"
                     // when it holds.
                     return Join({NumberRows(*app.Form2),
                                  {app.Form2->Label113->Caption},
                                  {std::to_string(app.Form2->NumberLabel(1)->Color == ui::clBtnFace)}});
                   },
                   Join({PlainNumberRows(), {"10", "1"}})});
  cases.push_back({"MainFrequencies",
                   [](App& app, const UserFn& user) {
                     // The start is one past the last draw and the word reads as 20, so this range
                     // is empty at the far end of the archive: 21 to 20.
                     SetRange(*app.Form1->ComboBox3, *app.Form1->ComboBox4, "21", "Ultima Estrazione");
                     Click(user, *app.Form1->BitBtn8);
                   },
                   [](App& app) {
                     // The title, the range end and the visible flag show that the window still
                     // opened normally, with zeros as its content.
                     return Join(
                         {NumberRows(*app.Form3),
                          {app.Form3->Caption, app.Form3->Label113->Caption, std::to_string(app.Form3->Visible)}});
                   },
                   Join({PlainNumberRows(), {"Zandoria - Le Frequenze dei 90 numeri", "20", "1"}})});
  cases.push_back({"MainDecades",
                   [](App& app, const UserFn& user) {
                     // Empty at the near end of the archive: the word reads as 1 and the end as 0.
                     SetRange(*app.Form1->ComboBox3, *app.Form1->ComboBox4, "Prima Estrazione", "0");
                     Click(user, *app.Form1->BitBtn14);
                   },
                   [](App& app) {
                     // The progress bar is expected to run from 0 to 1 although there is no draw
                     // to count, so its maximum stays above its minimum.
                     return Join({DecadeStatRows(*app.Form30),
                                  {std::to_string(app.Form30->ProgressBar1->Min) + ".." +
                                       std::to_string(app.Form30->ProgressBar1->Max),
                                   app.Form30->Label113->Caption, std::to_string(app.Form30->Visible)}});
                   },
                   Join({{"90-09 0 0", "10-19 0 0", "20-29 0 0", "30-39 0 0", "40-49 0 0", "50-59 0 0", "60-69 0 0",
                          "70-79 0 0", "80-89 0 0"},
                         {"0..1", "0", "1"}})});
  // Stepping the range end back before its start: no lower limit, and the range then holds no draw.
  cases.push_back(
      {"DelaysStepsBelowTheStart",
       [](App& app, const UserFn& user) {
         // The range starts with one real draw, so the window first shows true values. The two
         // steps then take the end from 1 to 0 and on to -1, and the zeros must replace what was
         // there.
         SetRange(*app.Form1->ComboBox3, *app.Form1->ComboBox4, "1", "1");
         Click(user, *app.Form1->BitBtn5);
         // Sorting in between checks that the chosen order survives the steps without harm: with
         // all maximum delays equal, the numbers must come back as 1 to 90.
         Click(user, *app.Form2->BitBtn3);  // ordered by maximum delay
         Click(user, *app.Form2->SpeedButton2);
         Click(user, *app.Form2->SpeedButton2);
       },
       [](App& app) {
         // The step is made in Form2, yet the new end must also appear in the main window's box,
         // so both are read.
         return Join({NumberRows(*app.Form2), {app.Form1->ComboBox4->Text(), app.Form2->Label113->Caption}});
       },
       Join({PlainNumberRows(), {"-1", "-1"}})});
  cases.push_back(
      {"FrequenciesStepBelowTheStart",
       [](App& app, const UserFn& user) {
         // One step is enough to empty this range: the end goes from 1 to 0 while the start stays
         // at 1.
         SetRange(*app.Form1->ComboBox3, *app.Form1->ComboBox4, "1", "1");
         Click(user, *app.Form1->BitBtn8);
         Click(user, *app.Form3->SpeedButton2);
       },
       [](App& app) {
         return Join({NumberRows(*app.Form3), {app.Form1->ComboBox4->Text(), app.Form3->Label113->Caption}});
       },
       Join({PlainNumberRows(), {"0", "0"}})});
  cases.push_back({"DecadeStatisticsStepBelowTheStart",
                   [](App& app, const UserFn& user) {
                     // The same single step in the decade window; the end written back to the main
                     // window's box is 0.
                     SetRange(*app.Form1->ComboBox3, *app.Form1->ComboBox4, "1", "1");
                     Click(user, *app.Form1->BitBtn14);
                     Click(user, *app.Form30->SpeedButton2);
                   },
                   [](App& app) {
                     return Join({DecadeStatRows(*app.Form30), {app.Form1->ComboBox4->Text()}});
                   },
                   {"90-09 0 0", "10-19 0 0", "20-29 0 0", "30-39 0 0", "40-49 0 0", "50-59 0 0", "60-69 0 0",
                    "70-79 0 0", "80-89 0 0", "0"}});
  // The twelve-number search: a text that is no number among the entries goes unnoticed, as no draw is
  // scanned.
  cases.push_back({"TwelveNumbers",
                   [](App& app, const UserFn& user) {
                     // Only three entries are filled in, and the third is not a number. With a
                     // range that held draws, this text would have to be converted.
                     TForm4& w = *app.Form4;
                     w.Edit9->SetText("1");
                     w.Edit10->SetText("2");
                     w.Edit11->SetText("x");
                     SetRange(*w.ComboBox6, *w.ComboBox7, "15", "10");
                     Click(user, *w.button1);
                   },
                   [](App& app) {
                     TForm4& w = *app.Form4;
                     // Five hit counts, five delays and five frequencies make the fifteen zeros;
                     // the two lists must end with neither text nor entries.
                     return Join({Names(w, {"trea", "quattroa", "cinquea", "cinqueab", "seia", "rit", "rit2", "rit3",
                                            "rit3b", "rit4", "freq", "freq2", "freq3", "freq3b", "freq4"}),
                                  {w.ComboBox1->Text() + "|" + Items(*w.ComboBox1),
                                   w.ComboBox4->Text() + "|" + Items(*w.ComboBox4)}});
                   },
                   Join({Repeat("0", 15), {"|", "|"}})});
  cases.push_back({"DecadeAnalysis",
                   [](App& app, const UserFn& user) {
                     // This window has its own range boxes, so the main window's are left alone
                     // here.
                     SetRange(*app.Form5->ComboBox7, *app.Form5->ComboBox8, "15", "10");
                     Click(user, *app.Form5->BitBtn5);
                   },
                   [](App& app) {
                     // The four values are zeros and the list is left without text and without
                     // entries, which reads as a lone bar.
                     TForm5& w = *app.Form5;
                     return Shown{w.Label4->Caption, w.volte->Caption, w.freq->Caption, w.prossima->Caption,
                                  w.ComboBox3->Text() + "|" + Items(*w.ComboBox3)};
                   },
                   {"0", "0", "0", "0", "|"}});
  cases.push_back({"AllDecadesStepBelowTheStart",
                   [](App& app, const UserFn& user) {
                     // BitBtn6 opens the results for draw 3 alone. The step in Form18 then lowers
                     // the end to 2, and it is the box in Form5 that must show it.
                     SetRange(*app.Form5->ComboBox7, *app.Form5->ComboBox8, "3", "3");
                     Click(user, *app.Form5->BitBtn6);
                     Click(user, *app.Form18->SpeedButton2);
                   },
                   [](App& app) {
                     // The rows stay in the order of the decades, starting with 90-09, since
                     // nothing separates them by value.
                     return Join({SetRows(*app.Form18), {app.Form5->ComboBox8->Text()}});
                   },
                   {"90-09 0 0 0", "10-19 0 0 0", "20-29 0 0 0", "30-39 0 0 0", "40-49 0 0 0", "50-59 0 0 0",
                    "60-69 0 0 0", "70-79 0 0 0", "80-89 0 0 0", "2"}});
  cases.push_back(
      {"AllFinalDigitsStepBelowTheStart",
       [](App& app, const UserFn& user) {
         // The same path as for the decades, through Form6 and Form19. In each expected row the
         // first figure is the final digit itself and the other three are the zeros.
         SetRange(*app.Form6->ComboBox7, *app.Form6->ComboBox8, "3", "3");
         Click(user, *app.Form6->BitBtn6);
         Click(user, *app.Form19->SpeedButton2);
       },
       [](App& app) { return SetRows(*app.Form19); },
       {"0 0 0 0", "1 0 0 0", "2 0 0 0", "3 0 0 0", "4 0 0 0", "5 0 0 0", "6 0 0 0", "7 0 0 0", "8 0 0 0", "9 0 0 0"}});
  // The block trends: zeros, the range as read, the final analyses open; a bound that is no number is
  // not read when no draw is scanned.
  cases.push_back({"FixedBlocks",
                   [](App& app, const UserFn& user) {
                     // The start is after the end, but both are still shown as they were typed: 15
                     // in parti and 10 in arriva.
                     SetRange(*app.Form10->ComboBox1, *app.Form10->ComboBox2, "15", "10");
                     Click(user, *app.Form10->BitBtn1);
                   },
                   [](App& app) {
                     // Three groups of eight labels make the 24 zeros, followed by the two bounds.
                     // The three buttons are joined into one flag, which is "1" only if all of
                     // them are enabled.
                     TForm10& w = *app.Form10;
                     return Join({Names(w, {"trea", "quaa", "cina", "seia", "r3",  "r4",  "r5",    "r6",    "treb",
                                            "quab", "cinb", "seib", "r3b",  "r4b", "r5b", "r6b",   "trec",  "quac",
                                            "cinc", "seic", "r3c",  "r4c",  "r5c", "r6c", "parti", "arriva"}),
                                  {std::to_string(w.BitBtn3->Enabled && w.BitBtn5->Enabled && w.BitBtn6->Enabled)}});
                   },
                   Join({Repeat("0", 24), {"15", "10", "1"}})});
  cases.push_back({"UserBlock",
                   [](App& app, const UserFn& user) {
                     // This case goes through BitBtn2, which fills a fourth group of labels and
                     // has its own pair of bound labels.
                     TForm10& w = *app.Form10;
                     SetRange(*w.ComboBox1, *w.ComboBox2, "15", "10");
                     w.ComboBox3->SetText("x");
                     Click(user, *w.BitBtn2);
                   },
                   [](App& app) {
                     TForm10& w = *app.Form10;
                     // The label dan is expected to show the typed "x" unchanged, which is the
                     // proof that the text was passed on and not converted.
                     return Join({Names(w, {"tred", "quad", "cind", "seid", "r3d", "r4d", "r5d", "r6d", "parti4",
                                            "arriva4", "dan"}),
                                  {std::to_string(w.BitBtn4->Enabled)}});
                   },
                   Join({Repeat("0", 8), {"15", "10", "x", "1"}})});
  // The even/odd pattern search and its summary of all patterns.
  cases.push_back({"EvenOdd",
                   [](App& app, const UserFn& user) {
                     // The pattern search is left at its initial choice; the case changes nothing
                     // but the range.
                     SetRange(*app.Form15->ComboBox1, *app.Form15->ComboBox4, "15", "10");
                     Click(user, *app.Form15->BitBtn5);
                   },
                   [](App& app) {
                     TForm15& w = *app.Form15;
                     // Here the list keeps the word "Estrazioni" as its text while its entries are
                     // gone, unlike the list of the decade analysis, which loses both.
                     return Shown{w.Label4->Caption,
                                  w.volte->Caption,
                                  w.freq->Caption,
                                  w.prossima->Caption,
                                  w.dalla->Caption,
                                  w.alla->Caption,
                                  w.ComboBox3->Text() + "|" + Items(*w.ComboBox3)};
                   },
                   {"0", "0", "0", "0", "15", "10", "Estrazioni|"}});
  cases.push_back(
      {"EvenOddSummary",
       [](App& app, const UserFn& user) {
         // The summary is sorted by delay, and with seven delays of 0 the patterns must keep their
         // order: the two pure ones first, then one to five even numbers.
         SetRange(*app.Form15->ComboBox1, *app.Form15->ComboBox4, "15", "10");
         Click(user, *app.Form15->BitBtn6);
       },
       [](App& app) { return Memo(*app.Form15b->Memo1); },
       {"", "", "", "      Statistiche Finali ordinate per: Ritardo", "",
        "     1   Solo Pari - Ritardo: 0 - Sortite: 0 - Frequenza: 0 - Prossima Sortita in: 0 Estrazioni",
        "     2   Solo Dispari - Ritardo: 0 - Sortite: 0 - Frequenza: 0 - Prossima Sortita in: 0 Estrazioni",
        "     3   1 Pari - 5 Dispari - Ritardo: 0 - Sortite: 0 - Frequenza: 0 - Prossima Sortita in: 0 "
        "Estrazioni",
        "     4   2 Pari - 4 Dispari - Ritardo: 0 - Sortite: 0 - Frequenza: 0 - Prossima Sortita in: 0 "
        "Estrazioni",
        "     5   3 Pari - 3 Dispari - Ritardo: 0 - Sortite: 0 - Frequenza: 0 - Prossima Sortita in: 0 "
        "Estrazioni",
        "     6   4 Pari - 2 Dispari - Ritardo: 0 - Sortite: 0 - Frequenza: 0 - Prossima Sortita in: 0 "
        "Estrazioni",
        "     7   5 Pari - 1 Dispari - Ritardo: 0 - Sortite: 0 - Frequenza: 0 - Prossima Sortita in: 0 "
        "Estrazioni"}});
  // The ticket checker: an end one below the start makes no pass and sums up zeros; further back the
  // progress gauge would get a negative maximum, which is refused once the lists are emptied and the start
  // draw is shown and checked. The ticket wins a Tre in the last draw.
  const auto vai = [](const char* start, const char* end) {
    // The outer lambda is called while the table is built and the inner one much later, so the
    // bounds are captured by value. The pointers stay valid because they point at string literals.
    return [=](App& app, const UserFn& user) {
      TForm22& w = *app.Form22;
      const std::array<const char*, 3> ticket = {"44", "57", "70"};
      // Ticket positions count from 1 and the array from 0, hence the p - 1. Each number is typed
      // as its own user step.
      for (int p = 1; p <= 3; ++p) user([&] { w.TicketEdit(1, p)->UserType(ticket[static_cast<std::size_t>(p - 1)]); });
      // The start is typed before the end, and both through UserType, so that the messages the
      // typing itself brings up are part of the result.
      user([&] { w.Edit1->UserType(start); });
      user([&] { w.Edit3->UserType(end); });
      Click(user, *w.BitBtn11);
    };
  };
  // Takes the whole report, the draw number shown in tot and the entries of the Tre list, so that
  // the three ticket cases can be compared with one another.
  const auto vaiShown = [](App& app) {
    TForm22& w = *app.Form22;
    return Join({Memo(*w.memo1), {w.tot->Caption, Items(*w.ClassList(tickets::kTre))}});
  };
  // From 15 to 14 there are 14 - 15 + 1 = 0 draws. The report is complete, with both heading
  // lines, and tot stays on the start draw.
  cases.push_back({"TicketCheckEndOneBelowTheStart",
                   vai("15", "14"),
                   vaiShown,
                   {"Risultati Ottenuti dalla Estr. 15", "alla Estr. 14", "", "Totale Tre= 0", "Totale Quattro= 0",
                    "Totale Cinque= 0", "Totale Cinque+1= 0", "Totale Sei= 0", "15", ""}});
  // From 15 to 13 the same sum gives -1. The heading is then the one for the single start draw,
  // its second line stays empty, and one message is expected.
  cases.push_back({"TicketCheckEndTwoBelowTheStart",
                   vai("15", "13"),
                   vaiShown,
                   {"Risultati Ottenuti alla Estrazione 15", "", "", "Totale Tre= 0", "Totale Quattro= 0",
                    "Totale Cinque= 0", "Totale Cinque+1= 0", "Totale Sei= 0", "15", ""},
                   {"Attenzione: l'estrazione di arrivo non può precedere quella di partenza."}});
  // A start above the archive: the main window says so for each write of the start, and the one pass checks
  // the last draw.
  cases.push_back({"TicketCheckStartAboveTheArchive",
                   vai("25", "30"),
                   vaiShown,
                   {"Risultati Ottenuti dalla Estr. 25", "alla Estr. 30", "", "Totale Tre= 1", "Totale Quattro= 0",
                    "Totale Cinque= 0", "Totale Cinque+1= 0", "Totale Sei= 0", "20", "20"},
                   {"Estrazione non esistente", "Estrazione non esistente"}});
  // The weekly best: equal keys move nothing in the sorts.
  cases.push_back({"WeeklyBestDecades",
                   [](App& app, const UserFn& user) {
                     // The expected captions are not in ascending order. They are what the
                     // window's own steps leave when all counts are equal, so a sort that swaps
                     // equal keys would show up here.
                     SetRange(*app.Form20->ComboBox7, *app.Form20->ComboBox8, "15", "10");
                     Click(user, *app.Form20->BitBtn1);
                   },
                   [](App& app) { return CaptionsOf(app.Form20->DecadeLabels()); },
                   {"1", "9", "3", "5", "6", "8", "2", "4", "7", "90"}});
  cases.push_back({"WeeklyBestAll",
                   [](App& app, const UserFn& user) {
                     // The same window and range through its other button; with all counts equal
                     // its ten labels must read 1 to 10.
                     SetRange(*app.Form20->ComboBox7, *app.Form20->ComboBox8, "15", "10");
                     Click(user, *app.Form20->BitBtn2);
                   },
                   [](App& app) { return CaptionsOf(app.Form20->AllLabels()); }, Count(1, 10)});
  cases.push_back({"SpyNumbers",
                   [](App& app, const UserFn& user) {
                     SetRange(*app.Form63->ComboBox6, *app.Form63->ComboBox7, "15", "10");
                     Click(user, *app.Form63->button1);
                   },
                   [](App& app) {
                     // Reads two sets of ten labels: one must show the numbers 1 to 10, the other
                     // a zero beside each.
                     return Join({CaptionsOf(app.Form63->spiato), CaptionsOf(app.Form63->r)});
                   },
                   Join({Count(1, 10), Repeat("0", 10)})});
  cases.push_back({"Cooccurrence",
                   [](App& app, const UserFn& user) {
                     // The number to search with is set as well as the range, so that the empty
                     // range is the only unusual input.
                     app.Form8->Edit7->SetText("5");
                     SetRange(*app.Form8->ComboBox1, *app.Form8->ComboBox4, "15", "10");
                     Click(user, *app.Form8->BitBtn5);
                   },
                   [](App& app) {
                     // Ten numbers in plain order, then the two bounds, which are shown as typed
                     // even though the end is before the start.
                     return Join({CaptionsOf(app.Form8->ris), {app.Form8->dalla->Caption, app.Form8->alla->Caption}});
                   },
                   Join({Count(1, 10), {"15", "10"}})});
  // The group windows: zeros and empty, disabled lists; the heading and the print panel still name
  // the search.
  const auto groupShown = [](App& app) {
    // Shared by the two group cases below, whose results differ in nothing but the range shown in
    // the headings and the position of the arrows.
    TForm42& w = *app.Form42;
    return Join({Names(w, {"trea", "quattroa", "cinquea", "seia", "rit", "rit2", "rit3", "rit4", "freq", "freq2",
                           "freq3", "freq4"}),
                 Lists({w.ComboBox1, w.ComboBox2, w.ComboBox3, w.ComboBox4}),
                 {w.Label2->Caption, w.Label19->Caption, w.Label21->Caption, std::to_string(w.UpDown1->Position)}});
  };
  cases.push_back({"GroupSearch",
                   [](App& app, const UserFn& user) {
                     // The main window's button comes first and the range is set afterwards, so
                     // the texts read by button1 are the ones given here.
                     Click(user, *app.Form1->BitBtn34);
                     SetRange(*app.Form42->ComboBox6, *app.Form42->ComboBox7, "15", "10");
                     Click(user, *app.Form42->button1);
                   },
                   groupShown,
                   Join({Repeat("0", 12),
                         Repeat("||0", 4),
                         {"Decine Naturali 1-10", "Calcolati dall'Estrazione 15", "all'Estrazione: 10", "10"}})});
  cases.push_back({"GroupUpDownBelowTheStart",
                   [](App& app, const UserFn& user) {
                     // The end box is left as the window opens it. The first click covers draws 19
                     // and 20, and two presses of the lower arrow take the end to 19 and then to
                     // 18, one below the start. The lists must be emptied and disabled again.
                     Click(user, *app.Form1->BitBtn34);
                     app.Form42->ComboBox6->SetText("19");
                     Click(user, *app.Form42->button1);
                     user([&] { app.Form42->UpDown1->UserArrow(ui::UpDownButton::Down); });
                     user([&] { app.Form42->UpDown1->UserArrow(ui::UpDownButton::Down); });
                   },
                   groupShown,
                   Join({Repeat("0", 12),
                         Repeat("||0", 4),
                         {"Decine Naturali 1-10", "Calcolati dall'Estrazione 19", "all'Estrazione: 18", "18"}})});
  cases.push_back({"GroupRanking",
                   [](App& app, const UserFn& user) {
                     // With nine equal delays the ranking has nothing to sort by, so the intervals
                     // stay in number order from 1-10 to 81-90.
                     SetRange(*app.Form42->ComboBox6, *app.Form42->ComboBox7, "15", "10");
                     Click(user, *app.Form42->BitBtn6);
                   },
                   [](App& app) { return Memo(*app.Form43->Memo1); },
                   {"", "", "", "Decine Naturali", "", "1            1-10 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "2            11-20 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "3            21-30 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "4            31-40 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "5            41-50 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "6            51-60 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "7            61-70 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "8            71-80 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "9            81-90 - Ritardo Tre: 0 - Sortito: 0 Volte"}});
  cases.push_back({"GroupBest",
                   [](App& app, const UserFn& user) {
                     // Each of the eleven kinds of group gives one line. With all delays at 0 no
                     // later interval beats an earlier one, so the natural decades appear with
                     // 1-10, the same interval that leads the ranking above.
                     SetRange(*app.Form42->ComboBox6, *app.Form42->ComboBox7, "15", "10");
                     Click(user, *app.Form42->BitBtn8);
                   },
                   [](App& app) { return Memo(*app.Form47->Memo1); },
                   {"", "", "", "I Migliori Intervalli fra Tutti", "Ritardo di Tre", "",
                    "1 - Decine Naturali 1-10 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "2 - Decine Cabalistiche 1-90 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "3 - Decine Simmetriche 1-88 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "4 - Decine Somma 19 1-90 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "5 - Figure 1-82 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "6 - Controfigure 1-89 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "7 - Figura Consecutiva 1-81 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "8 - Cadenze 1-81 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "9 - Cifra Pura 1-71 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "10 - Cifra Impura 10-81 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "11 - Triploni 1-67 - Ritardo Tre: 0 - Sortito: 0 Volte"}});
  cases.push_back({"CinquineBest",
                   [](App& app, const UserFn& user) {
                     // The same report for the other group window: seven kinds of cinquine
                     // followed by eight of sestine, numbered straight through from 1 to 15.
                     SetRange(*app.Form64->ComboBox6, *app.Form64->ComboBox7, "15", "10");
                     Click(user, *app.Form64->BitBtn8);
                   },
                   [](App& app) { return Memo(*app.Form66->Memo1); },
                   {"",
                    "",
                    "",
                    "I Migliori Intervalli fra Tutti",
                    "Ritardo di Tre",
                    "",
                    "1 - Cinquine A Coesione 1-2 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "2 - Cinquine Classiche 12-58 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "3 - Cinquine Consecutive 1-5 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "4 - Cinquine Dispari 1-9 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "5 - Cinquine Pari 2-10 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "6 - Cinquine Pentagonali 1-73 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "7 - Cinquine Radicali Correlative 1-19 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "8 - Sestine Cifra Composta 12-32 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "9 - Sestine Circolari 1-6 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "10 - Sestine Consecutive 1-6 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "11 - Sestine Distanza 45 1-90 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "12 - Sestine Esagonali 1-76 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "13 - Sestine Passo Multiplo 1-6 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "14 - Sestine Somma 273 1-90 - Ritardo Tre: 0 - Sortito: 0 Volte",
                    "15 - Sestine Tricifriche 1-33 - Ritardo Tre: 0 - Sortito: 0 Volte"}});
  // The track record leaves the choice open: it refuses the range with the program's message.
  cases.push_back({"TrackRecord",
                   [](App& app, const UserFn& user) {
                     // Unlike the cases above, the window must stop with a message. The expected
                     // text is built by EmptyRangeMessage from the archive size, so the case
                     // follows a change in its wording.
                     SetRange(*app.Form32->ComboBox6, *app.Form32->ComboBox7, "15", "10");
                     Click(user, *app.Form32->BitBtn1);
                   },
                   [](App& app) {
                     // The boxes must still hold what was typed, so the user can correct the
                     // range.
                     return Shown{app.Form32->ComboBox6->Text(), app.Form32->ComboBox7->Text()};
                   },
                   {"15", "10"},
                   {EmptyRangeMessage(kDraws)}});
  return cases;
}

// The analysis fixture already is a test class, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second test base.
class RangeResultsTest : public analysistest::AnalysisFixture, public ::testing::WithParamInterface<RangeCase> {
 protected:
  // Runs before each case, so no case sees the windows or ranges another one left behind.
  void SetUp() override { Load(VariedDraws(kDraws)); }
};

// The messages are compared in full and in order, so a case that lists none also fails on an
// unexpected one.
TEST_P(RangeResultsTest, ShowsTheWindowsOwnResult) {
  const RangeCase& c = GetParam();
  // Wraps the fixture's User in a plain function, because the cases are free lambdas and cannot
  // reach a member of the fixture.
  c.act(*app, [this](const std::function<void()>& action) { User(action); });
  EXPECT_EQ(Messages(), c.messages);
  // An empty range must not make a window ask the user anything.
  EXPECT_TRUE(services.dialogs.questions.empty());
  EXPECT_EQ(c.shown(*app), c.expected);
}

// Cases runs when the tests are registered, not inside one. The case names become part of the test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryRangeWindow, RangeResultsTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

}  // namespace
