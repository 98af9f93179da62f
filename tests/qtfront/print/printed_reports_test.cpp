// Every report the program prints, laid out on A4 paper with every character on the page in type of 8
// points or more; and long, joined, mixed or over-wide text printed whole, in rows that stay on the
// paper and are cut only between characters.
#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "documents/notepad_window.h"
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
#include "methods/astral_method_window.h"
#include "methods/cabalistic_methods_window.h"
#include "methods/ciclometry_window.h"
#include "methods/crossed_results_window.h"
#include "methods/custom_method_window.h"
#include "methods/distance_method_window.h"
#include "methods/fortune_methods_window.h"
#include "methods/genie_method_window.h"
#include "methods/pyramids_window.h"
#include "personal/dream_book_window.h"
#include "print_test_support.h"
#include "qtfront/print/device_metrics.h"
#include "qtfront/print/print_plan.h"
#include "qtfront/print/qt_printer.h"
#include "qtfront/qt_test_support.h"
#include "statistics/block_trends_window.h"
#include "statistics/decade_analysis_window.h"
#include "statistics/decade_statistics_window.h"
#include "statistics/even_odd_summary_window.h"
#include "statistics/even_odd_window.h"
#include "statistics/final_digit_analysis_window.h"
#include "statistics/twelve_number_search.h"
#include "systems/crossword_window.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_catalogue.h"
#include "systems/sestine_systems_window.h"
#include "tickets/ticket_checker_window.h"

namespace {

using printtest::ExpectSamePlan;
using printtest::ExpectWholeTextOnPages;
using printtest::Repeat;
using printtest::ReportPrinting;
using printtest::RowWidth;
using printtest::Session;
using qtfront::TextPagePlan;

struct ReportCase {
  // Names both the test and its PDF file, so it must be unique and hold just letters and digits,
  // as GoogleTest asks of a parameter's name.
  const char* name;
  std::function<void(Session&)> print;  // leaves the report as the last printed job
  // GoogleTest calls this to show the parameter in its messages; a struct without it is shown as
  // raw bytes.
  friend void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }
};

void PrintTicketReport(Session& s) {
  s.Click(s.app.Form1->BitBtn24);
  TForm22& w = *s.app.Form22;
  // Two full tickets and one of three numbers, so the report also has a ticket with empty fields.
  const std::vector<std::vector<std::string>> tickets = {
      {"5", "12", "33", "47", "61", "90"}, {"7", "18", "29", "40", "51", "62"}, {"1", "2", "3"}};
  for (std::size_t k = 0; k < tickets.size(); ++k) {
    for (std::size_t p = 0; p < tickets[k].size(); ++p) {
      // TicketEdit counts tickets and places from 1, the vectors from 0: the 47 of the first
      // ticket, at [0][3], goes to TicketEdit(1, 4).
      s.Type(w.TicketEdit(static_cast<int>(k) + 1, static_cast<int>(p) + 1), tickets[k][p]);
    }
  }
  s.Click(w.BitBtn5);
  s.Click(w.BitBtn6);
}

void PrintSestineSystem(Session& s, int system) {
  s.Click(s.app.Form1->BitBtn63);
  TForm60& w = *s.app.Form60;
  s.Click(w.SystemButton(system));
  // Dereferenced unchecked, so `system` must be a number the catalogue knows.
  const auto info = *systems::FindSestineSystem(system);
  // Gives distinct numbers spread over 1 to 90: with 21 numbers they are 3, 7, 11 and so on up to
  // 83. A system of more than 22 numbers would need another formula, as the 23rd would be 91.
  for (int i = 1; i <= info.v; ++i) s.Type(w.NumberEdit(i), std::to_string(i * 4 - 1));
  // The timer is ticked by hand, so the test doesn't wait for the clock, and what the tick does is
  // done before the click that prints.
  s.User([&] { w.Timer1->Tick(); });
  s.Click(w.BitBtn2);
}

// The weekly best window, opened and computed.
TForm20& WeeklyBest(Session& s) {
  // Returns the window after both clicks, so each weekly report adds just the clicks that set it
  // apart.
  s.Click(s.app.Form1->BitBtn23);
  TForm20& w = *s.app.Form20;
  s.Click(w.BitBtn1);
  s.Click(w.BitBtn2);
  return w;
}

void FindCiclometryFigure(Session& s) {
  TForm67& w = *s.app.Form67;
  s.ShowDraw(2000);
  s.Click(s.app.Form1->BitBtn70);
  // Goes back draw by draw from 2000 until the print button is enabled, since not every draw need
  // give a figure to print. The button is looked at before each pass, so the search ends at the
  // first draw that enables it, and draw 2 is the last one tried.
  for (int d = 2000; d > 1 && !w.SpeedButton3->Enabled; --d) {
    // The field is emptied first, so each number is typed into an empty field.
    s.Type(w.Edit7, "");
    s.Type(w.Edit7, std::to_string(d));
    s.Click(w.BitBtn6);
  }
  s.Click(w.SpeedButton3);
}

// Each entry goes from the main window, or straight from the window it prints, to the click that
// prints. ReportLines expects exactly one job, so no earlier step may print. A new report needs
// just an entry here: the test below runs over the whole table.
const ReportCase kReports[] = {
    {"ShownDraw", [](Session& s) { s.Click(s.app.Form1->SpeedButton1); }},
    {"TwelveNumberSearch",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn9);
       TForm4& w = *s.app.Form4;
       const auto entries = w.Entries();
       // TypeAll pairs texts and fields by position. The twelve numbers are all different and
       // within 1 to 90, with both 1 and 90 among them.
       s.TypeAll({entries.begin(), entries.end()}, {"5", "17", "33", "40", "62", "11", "80", "90", "1", "2", "3", "4"});
       s.Click(w.button1);
       s.Click(w.BitBtn8);
     }},
    {"DecadeAnalysis",
     [](Session& s) {
       // The whole list is evaluated before the first click is made, so the controls of Form5 must
       // exist before its window is opened. Where a control exists only after an earlier step,
       // separate Click calls are needed.
       s.ClickAll({s.app.Form1->BitBtn10, s.app.Form5->BitBtn5, s.app.Form5->SpeedButton1});
     }},
    {"FinalDigitAnalysis",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn11, s.app.Form6->BitBtn5, s.app.Form6->SpeedButton1});
     }},
    {"Cooccurrence",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn17);
       TForm8& w = *s.app.Form8;
       const auto entries = w.Entries();
       // Four texts fill the first four fields; TypeAll leaves whatever follows them as it was
       // opened.
       s.TypeAll({entries.begin(), entries.end()}, {"5", "10", "27", "64"});
       s.Click(w.BitBtn5);
       s.Click(w.SpeedButton4);
     }},
    {"BlockTrendsThreeBlocks",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn15, s.app.Form10->BitBtn1, s.app.Form10->SpeedButton2});
     }},
    {"BlockTrendsOwnBlock",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn15);
       TForm10& w = *s.app.Form10;
       // Set on the boxes directly, not typed through the Session, so these two steps don't run as
       // the user's actions; the clicks after them do.
       w.ComboBox3->SetText("10");
       w.ComboBox4->SetText("45");
       s.Click(w.BitBtn2);
       s.Click(w.SpeedButton1);
     }},
    {"EvenOddSummary",
     [](Session& s) {
       // Passes through two windows: the second click is made in Form15, and the last one, which
       // prints, in Form15b.
       s.ClickAll({s.app.Form1->BitBtn16, s.app.Form15->BitBtn6, s.app.Form15b->BitBtn6});
     }},
    {"WeeklyBestDecades", [](Session& s) { s.Click(WeeklyBest(s).BitBtn3); }},
    {"WeeklyBestAllNumbers", [](Session& s) { s.Click(WeeklyBest(s).BitBtn4); }},
    {"WeeklyBestBoth", [](Session& s) { s.Click(WeeklyBest(s).BitBtn5); }},
    {"WeeklyBestSystem",
     [](Session& s) {
       TForm20& w = WeeklyBest(s);
       s.Click(w.BitBtn14);
       s.Click(w.BitBtn18);
     }},
    {"GenieNumbers",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn31, s.app.Form27->button1, s.app.Form27->SpeedButton6});
     }},
    {"GenieSystem",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn31, s.app.Form27->button1, s.app.Form27->BitBtn18});
     }},
    {"DecadeStatistics",
     [](Session& s) {
       // Set before BitBtn14 is clicked, so the click finds the choice already made on the main
       // window.
       s.app.Form1->ComboBox10->SetText("sortita");
       s.Click(s.app.Form1->BitBtn14);
       s.Click(s.app.Form30->BitBtn16);
     }},
    {"DistanceNumbers",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn30, s.app.Form33->button1, s.app.Form33->SpeedButton1});
     }},
    {"DistanceSystem",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn30, s.app.Form33->button1, s.app.Form33->BitBtn18});
     }},
    {"AstralNumbers",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn32);
       TForm35& w = *s.app.Form35;
       s.TypeAll({w.Edit2, w.Edit3, w.Edit4}, {"15", "8", "75"});
       s.Click(w.button1);
       s.Click(w.SpeedButton2);
     }},
    {"AstralSystem",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn32);
       TForm35& w = *s.app.Form35;
       // The same values as in AstralNumbers, and the same click on button1; the two entries
       // differ just in the button that prints.
       s.TypeAll({w.Edit2, w.Edit3, w.Edit4}, {"15", "8", "75"});
       s.Click(w.button1);
       s.Click(w.BitBtn18);
     }},
    {"CabalisticNumbers",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn22, s.app.Form39->BitBtn5, s.app.Form39->SpeedButton2});
     }},
    {"CabalisticBacktest",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn22);
       s.Type(s.app.Form39->ComboBox2, "2400");
       s.Click(s.app.Form39->BitBtn12);
       s.Click(s.app.Form39->SpeedButton3);
     }},
    {"FortuneNumbers",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn19, s.app.Form41->button1, s.app.Form41->SpeedButton2});
     }},
    {"FortuneBacktest",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn19);
       s.Type(s.app.Form41->ComboBox2, "2400");
       s.Click(s.app.Form41->BitBtn12);
       s.Click(s.app.Form41->SpeedButton3);
     }},
    {"Groups",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn34, s.app.Form42->button1, s.app.Form42->SpeedButton3});
     }},
    {"GroupIntervalsRanking",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn34, s.app.Form42->BitBtn6, s.app.Form43->BitBtn6});
     }},
    {"CustomMethod",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn48);
       TForm45& w = *s.app.Form45;
       s.Type(w.Edit7, "");
       s.Type(w.Edit7, "2000");
       // Sixteen clicks over the first seven numbers shown: k % 7 runs through 0 to 6 twice and
       // then takes 0 and 1 again, so the first two numbers are clicked three times and the other
       // five twice.
       for (int k = 0; k < 16; ++k) s.Click(w.ViewerNumbers()[static_cast<std::size_t>(k % 7)]);
       s.Type(w.ComboBox1, "+");
       s.Click(w.button1);
       s.Click(w.SpeedButton3);
     }},
    {"BestGroupIntervals",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn34, s.app.Form42->BitBtn8, s.app.Form47->BitBtn6});
     }},
    {"Pyramids",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn60);
       TForm58& w = *s.app.Form58;
       // Each round types three numbers and clicks BitBtn12; the print button is clicked once,
       // after the fourth round, which keeps it to one job. The first round holds the same number
       // twice, and the last begins with 90.
       for (const auto& [a, b, c] : {std::array{"5", "9", "9"}, std::array{"12", "47", "88"},
                                     std::array{"3", "61", "70"}, std::array{"90", "45", "23"}}) {
         s.TypeAll({w.e1, w.e2, w.e3}, {a, b, c});
         s.Click(w.BitBtn12);
       }
       s.Click(w.SpeedButton3);
     }},
    {"SestineSystem21NumbersIn80Sestine", [](Session& s) { PrintSestineSystem(s, 66); }},
    {"DreamBook",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn64);
       s.Type(s.app.Form61->Edit1, "acqua");
       s.Click(s.app.Form61->BitBtn1);
       s.Click(s.app.Form61->BitBtn5);
     }},
    {"SpyNumbers",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn66, s.app.Form63->SpeedButton3});
     }},
    {"CinquineSestine",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn68, s.app.Form64->button1, s.app.Form64->SpeedButton3});
     }},
    {"CinquineSestineRanking",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn68, s.app.Form64->BitBtn6, s.app.Form65->BitBtn6});
     }},
    {"BestCinquineSestine",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn68, s.app.Form64->BitBtn8, s.app.Form66->BitBtn6});
     }},
    {"Ciclometry", FindCiclometryFigure},
    {"TicketChecker", PrintTicketReport},
    {"Crossword",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn52);
       TForm55& w = *s.app.Form55;
       s.Choose(w.ComboBox2, "7");
       for (int r = 1; r <= 7; ++r) {
         s.Click(w.RowBox(r));
         // Every row takes its seven numbers from its own ten: row 1 takes 1 to 7, row 2 takes 11
         // to 17, row 7 takes 61 to 67. So the 49 numbers are all different. The row's box is
         // clicked first, before its numbers.
         for (int c = 1; c <= 7; ++c) s.Click(w.PadButton(10 * (r - 1) + c));
       }
       s.Click(w.BitBtn2);
       s.Click(w.SpeedButton3);
     }},
    {"ReducedSystem",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn49);
       Tsistem& w = *s.app.sistem;
       // Ten numbers, eight apart, from 3 to 75.
       for (int n : {3, 11, 19, 27, 35, 43, 51, 59, 67, 75}) s.Click(w.GridButton(n));
       s.Click(w.BitBtn1);
       s.Click(w.BitBtn3);
       s.Click(w.SpeedButton3);
     }},
    {"CrossedResults",
     [](Session& s) {
       // The draw is shown on the main window before the results window is opened from it.
       s.ShowDraw(2500);
       s.Click(s.app.Form1->BitBtn50);
       s.Click(s.app.Form54->BitBtn2);
       s.Click(s.app.Form54->SpeedButton2);
     }},
    {"NotepadText",
     [](Session& s) {
       TMainForm& pad = *s.app.MainForm;
       std::string paragraph;
       while (paragraph.size() < 600) paragraph += "Giocare con giudizio: i numeri ritardatari non sono dovuti. ";
       // The sentence has 60 characters, so the loop stops after ten of them, at 600. The text
       // brings together what a typed note may hold: an empty line, a paragraph that has to go on
       // over several rows, and tabs, which are expanded before the comparison with the printed
       // rows.
       pad.Memo1->SetText("Appunti della settimana\r\n\r\n" + paragraph + "\r\nAmbi:\t12 45\t33 78\r\n");
       s.Click(pad.ToolButton3);
     }},
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second testing::Test
// beside the one the fixture already has. Each report gets a fixture of its own, so no report sees
// what another one left in the App.
class PrintedReports : public ReportPrinting, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(PrintedReports, PrintInReadableTypeWithEveryCharacterOnThePage) {
  const std::vector<std::string> lines = ReportLines(GetParam().print);
  // A job that is empty or has a single line would pass the layout checks while showing next to
  // nothing of the report.
  ASSERT_GT(lines.size(), 1u);
  // The lines the App sent are printed on a real PDF printer here; PrintOnA4 holds the checks, so
  // its plan isn't needed.
  PrintOnA4(lines, GetParam().name);
}

// The names come from the table, so inserting an entry doesn't rename the others, as numbering by
// position would.
INSTANTIATE_TEST_SUITE_P(EveryReport, PrintedReports, ::testing::ValuesIn(kReports),
                         [](const ::testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

// At the floor of the layout the type is printed at 8 points or more, and a continued line keeps its
// characters whole on the real printing font.
TEST_F(ReportPrinting, TheSmallestTypeIsPrintedAtEightPointsOrMoreWithWholeCharacters) {
  // An emoji outside the 16-bit range, letters with combining marks and a zero-width space, so
  // that cuts fall near characters of several units. The loop counts UTF-8 bytes, so the line has
  // somewhat fewer than 600 characters.
  std::string line;
  while (line.size() < 600) line += "Numeri \U0001F600 sogn\u0300 x\u0301\u200b 12 45 ";
  const TextPagePlan plan = PrintOnA4({std::string(180, '-'), "Appunti", line}, "floor");
  EXPECT_EQ(plan.orientation, QPageLayout::Landscape);
  // PrintOnA4 already checks that the type isn't below the smallest size; this bound shows that
  // the plan really went down to it, or the test would say nothing about the floor.
  EXPECT_LT(plan.points, 8.1);
  // Three lines were given, so more than three rows on the first page means that one of them was
  // continued.
  EXPECT_GT(plan.pages[0].size(), 3u);
}

// The 80 sestine of 21 numbers went on one page in type of about 5 points.
TEST_F(ReportPrinting, TheEightySestineSystemTakesMorePagesInsteadOfSmallerType) {
  const std::vector<std::string> lines = ReportLines([](Session& s) { PrintSestineSystem(s, 66); });
  // Eighty sestine need at least a row each, so a shorter job isn't the full system. It is
  // asserted also because lines[1] is read next.
  ASSERT_GT(lines.size(), 80u);
  // Shows that 66 is still the catalogue's number for this system; otherwise the page count below
  // would be about another report.
  EXPECT_NE(lines[1].find("Sistema 21 numeri in 80 sestine"), std::string::npos) << lines[1];
  const TextPagePlan plan = PrintOnA4(lines, "sestine80");
  // Well above the smallest size allowed: the system has to gain room by taking pages, not by
  // shrinking to the floor.
  EXPECT_GE(plan.points, 9);
  EXPECT_GE(plan.pages.size(), 2u);
}

// Pasted text of any script: every row is on the paper as the painter draws it, no character is cut
// in two but one too wide for a row on its own, and the rows give the line back.
TEST_F(ReportPrinting, EveryRowOfAnyTextStaysOnThePaperWithItsCharactersWhole) {
  struct Case {
    const char* name;
    std::string line;
  };
  // Each name is also the name of a PDF file, so it must be one a file may have. The nuls are
  // built by count, because a string made from a literal would end at the first of them.
  const Case cases[] = {
      {"hangul_jamo_joined_in_one_character", Repeat("\u1100", 200)},
      {"devanagari_letter_with_900_vowel_signs", "\u0915" + Repeat("\u093E", 900)},
      {"emoji_joined_by_zwj", Repeat("\U0001F600\u200D", 199) + "\U0001F600"},
      {"devanagari_letters_and_blanks", Repeat("\u0915 ", 300)},
      {"keycaps_beside_an_arabic_letter", Repeat("\u0628"
                                                 "1\uFE0F\u20E3",
                                                 150)},
      {"a_cjk_letter_and_nuls", "\u6F22" + std::string(300, '\0')},
      {"emoji_after_devanagari", Repeat("\u0915 \U0001F600 ", 120)},
      {"marks_after_devanagari", Repeat("\u0915\u093F\u0301 x\u0301 ", 120)},
      {"flags_after_an_emoji", Repeat("\U0001F600\U0001F1EE\U0001F1F9\U0001F1EE\U0001F1F9", 60)},
      {"string_terminator", Repeat("ab\u009Ccd ", 100)},
      {"latin_letters_from_another_font", Repeat("\u01C4\u01C6\u0248 ", 200)},
  };
  for (const Case& c : cases) {
    // Names the case in each failure, also in those reported from inside PrintOnA4.
    SCOPED_TRACE(c.name);
    // The ruler of 180 dashes and the short line stand before each text, so it is laid out beside
    // ordinary lines. Whether its rows fit, are cut rightly and give the line back is checked in
    // PrintOnA4.
    const TextPagePlan plan = PrintOnA4({std::string(180, '-'), "Appunti", c.line}, c.name);
    EXPECT_EQ(plan.orientation, QPageLayout::Landscape);
    EXPECT_GT(plan.pages[0].size(), 3u);
  }
}

// Lines drawn at random from the characters that trouble a layout: every row still fits the paper as
// drawn, no character is cut in two but as a last resort, and the rows give each line back.
TEST_F(ReportPrinting, RandomMixturesOfScriptsStayOnThePaper) {
  // Many pieces are only parts of characters: marks, a joiner, a skin tone, single halves of a
  // flag. Put together at random they join with whatever comes before them, or stand with nothing
  // to join.
  const std::vector<std::string> pieces = {
      "x",          " ",          "  ",         "\u0301",     "\u093E", "\u0915", "\u1100", "\u200D",
      "\uFE0F",     "\u20E3",     "1",          "\u0628",     "\u6F22", "\u009C", "\u01C4", std::string(1, '\0'),
      "\U0001F600", "\U0001F3FD", "\U0001F1EE", "\U0001F1F9", "\u200B", "\u0E01", "\u0E34", "\u00E8",
      "parola ",
  };
  // A fixed seed gives the same lines in each run, so a failure can be repeated. The numbers are
  // reduced with % and not by a standard distribution, whose results may differ between libraries.
  std::mt19937 random(20261218);
  std::vector<std::string> lines = {std::string(180, '-'), "Appunti"};
  for (int line = 0; line < 40; ++line) {
    std::string text;
    // From 0 to 399 pieces, so an empty line may come up too, and it must keep its own place in
    // the plan.
    const int length = static_cast<int>(random() % 400);
    for (int k = 0; k < length; ++k) text += pieces[random() % pieces.size()];
    lines.push_back(text);
  }
  PrintOnA4(lines, "random_mixtures");
}

// A million joined characters: far too wide to measure in one piece, so it is cut as a last resort,
// never laid out as if it fitted a portrait page.
TEST_F(ReportPrinting, AMillionJoinedCharactersGoOnRowAfterRow) {
  // Leading Hangul consonants join with no limit on their number, so the second line is one single
  // character to ICU and has no boundary inside it.
  const std::vector<std::string> lines = {"Appunti", Repeat("\u1100", 1000000)};
  QPrinter printer(QPrinter::HighResolution);
  qttest::PdfPrinter(printer, QString::fromStdString((pdfDir.path() / "million.pdf").string()));
  // Only planned, not printed; the checks PrintOnA4 would make are called directly below.
  const TextPagePlan plan = qtfront::PlanTextPagesFor(printer, lines);
  EXPECT_EQ(plan.orientation, QPageLayout::Landscape);
  EXPECT_NEAR(plan.points, qtfront::kSmallestTextPoints, 0.05);
  // Planning alone isn't relied on to turn the paper: the layout is set here, so that the page
  // size read next is the one the plan was made for.
  printer.setPageLayout(qtfront::TextPageLayout(printer, plan.orientation));
  // No `drawn` is given, so the rows are measured by the printer's text metrics and not laid out
  // whole one by one.
  ExpectWholeTextOnPages(lines, plan, printer.pageLayout().paintRect(QPageLayout::Point).size(),
                         qtfront::DeviceTextMetrics(printer));
}

// Lines that were cut inside characters or drawn past the edge: every cut is a boundary between
// characters as ICU finds them (but inside a character wider than a row), and every row, measured as
// it is drawn, fits the paper, also after earlier jobs held a zero-width joiner and colour emoji; and
// each job is planned as it was before those jobs were printed (flags after an emoji were planned
// narrower, and on other paper, once colour emoji had been printed).
TEST_F(ReportPrinting, RowsAreCutBetweenCharactersAndDrawnAsMeasuredAfterAnEarlierPrint) {
  // Two regional indicators make one flag. In a run of them the boundaries fall after every second
  // one, so a cut after an odd count splits a flag and pairs all the signs after it wrongly.
  const std::string flag = "\U0001F1EE\U0001F1F9";
  // Four emoji with three joiners between them: seven code points and eleven UTF-16 units that
  // make one character.
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
  struct Case {
    const char* name;
    std::string line;
  };
  // One of the lines holds the bytes E2 82, the start of a three-byte UTF-8 sequence without its
  // end, which QString turns into a replacement character. Others put blanks before a vowel that
  // may join them, or signs that join the character after them.
  const Case cases[] = {
      {"flags_after_an_emoji", "\U0001F600" + Repeat(flag, 200)},
      {"flags_after_a_letter_and_an_emoji", "x\U0001F600" + Repeat(flag, 200)},
      {"flags_after_a_heart", "\u2764" + Repeat(flag, 200)},
      {"thai_sara_am_after_blanks", Repeat(" \u0E33", 300)},
      {"lao_sara_am_after_blanks", Repeat(" \u0EB3", 300)},
      {"halfwidth_voiced_marks", Repeat("\uFF76\uFF9E\uFF8A\uFF9F", 150)},
      {"prepended_signs", Repeat("\u0600\u0661 ", 200)},
      {"families", Repeat(family + " x", 120)},
      {"nuls_in_a_portrait_line", std::string(90, 'x') + std::string(4, '\0') + "p"},
      {"nul_jamo_broken_sequence_and_thai", std::string(1, '\0') + Repeat("\u1100", 5) + "\xE2\x82" +
                                                std::string(16, '-') + "\u0E2A" + std::string(60, '-')},
      {"greetings_and_flags", "Auguri a tutti \U0001F600" + Repeat(flag, 200)},
  };
  // Kept in the order of `cases`, since the last loop finds each plan by its index. Every case
  // gets a new printer, so no paper setting is carried from one to the next.
  std::vector<TextPagePlan> before;
  for (const Case& c : cases) {
    QPrinter printer(QPrinter::HighResolution);
    qttest::PdfPrinter(printer, QString::fromStdString((pdfDir.path() / "before.pdf").string()));
    before.push_back(qtfront::PlanTextPagesFor(printer, {"Appunti", c.line}));
  }
  // The two jobs that used to disturb later plans: one of joiners and zero-width characters, one
  // of colour emoji and flags. They have to be printed between the two plannings of each case.
  PrintOnA4({"x\u200Dy", "\u200B\u200C"}, "joiners");
  PrintOnA4({"Appunti", Repeat("\U0001F600" + flag + flag, 60)}, "emoji_and_flags");
  qtfront::ForgetCharacterAdvances();  // each character measured again, as by a first plan
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.name);
    // The lines must be the same as those planned above, heading included. PrintOnA4 checks the
    // cuts and widths of the new plan, and ExpectSamePlan then compares it with the old one row by
    // row.
    ExpectSamePlan(PrintOnA4({"Appunti", c.line}, c.name), before[k]);
  }
}

// Text that draws next to nothing still goes in rows no longer than the printer takes in one piece.
TEST_F(ReportPrinting, ALongLineOfZeroWidthSpacesGoesOnInRowsOfBoundedLength) {
  std::string line;
  for (int k = 0; k < 40000; ++k) line += "\u200B";
  // The x at the end is the one visible letter; it shows that the line is still followed to its
  // end.
  const TextPagePlan plan = PrintOnA4({"Appunti", line + "x"}, "zero_width_spaces");
  std::size_t rows = 0;
  for (const auto& page : plan.pages) {
    // Source 1 is the long line, 0 the heading.
    for (const TextPagePlan::Line& row : page) rows += row.source == 1 ? 1 : 0;
  }
  // By width alone the whole line would fit one row, so several rows show that the limit on a
  // row's length was applied. PrintOnA4 checks that none of them exceeds it.
  EXPECT_GE(rows, 3u);
}

// A character wider than a row is cut between its code points into rows that fill the paper: one a
// Devanagari font shapes, and one of marks that no font joins.
TEST_F(ReportPrinting, ACharacterWiderThanARowFillsItsRows) {
  struct Case {
    const char* name;
    std::string character;
  };
  const Case cases[] = {
      {"devanagari_letter_with_900_vowel_signs", "\u0915" + Repeat("\u093E", 900)},
      {"halfwidth_letter_with_300_voiced_marks", "\uFF76" + Repeat("\uFF9E", 300)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextPagePlan plan = PrintOnA4({"Appunti", c.character}, c.name);
    // Checked after the planning, because the type size and the orientation come from the plan. If
    // the fonts at hand drew the character narrower than a row, the rest of the test would prove
    // nothing.
    ExpectOneCharacterWiderThanARow(c.character, plan);
    QPrinter printer(QPrinter::HighResolution);
    qttest::PdfPrinter(printer, QString::fromStdString((pdfDir.path() / "measure.pdf").string()));
    printer.setPageLayout(qtfront::TextPageLayout(printer, plan.orientation));
    const double width = printer.pageLayout().paintRect(QPageLayout::Point).width();
    // Pointers into `plan`, which outlives them and isn't changed while they are in use.
    std::vector<const TextPagePlan::Line*> rows;
    for (const auto& page : plan.pages) {
      for (const TextPagePlan::Line& line : page) {
        if (line.source == 1) rows.push_back(&line);
      }
    }
    // With two rows at least, one is left to check after the last is dropped; with a single row
    // the loop would check nothing.
    ASSERT_GE(rows.size(), 2u);
    rows.pop_back();  // the last row holds what is left
    for (const TextPagePlan::Line* row : rows) {
      // On paper 780 points wide each of these rows must reach past 702, indent included. A plan
      // that cut the character into needlessly short pieces would still pass the checks in
      // PrintOnA4, but not this one.
      EXPECT_GT(row->indent + RowWidth(printer, *row, plan.points), 0.9 * width) << row->text.size();
    }
  }
}

// A character wider than a row is cut between its code points over several rows whatever follows it,
// never squeezed into one: every row, laid out whole, fits the paper.
TEST_F(ReportPrinting, ACharacterWiderThanARowIsCutWhateverFollowsIt) {
  struct Case {
    const char* name;
    std::string character;
    std::string after;
  };
  const Case cases[] = {
      {"jamo_then_a_blank", Repeat("\u1100", 200), " x"},
      {"vowel_signs_then_a_blank", "\u0915" + Repeat("\u093E", 900), " x"},
      {"voiced_marks_then_a_blank", "\uFF76" + Repeat("\uFF9E", 300), " b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextPagePlan plan = PrintOnA4({"Appunti", c.character + c.after}, c.name);
    // Measured without what follows it: the character alone has to be too wide, not the character
    // and its tail together.
    ExpectOneCharacterWiderThanARow(c.character, plan);
    std::vector<QString> rows;
    for (const auto& page : plan.pages) {
      for (const TextPagePlan::Line& row : page) {
        if (row.source == 1) rows.push_back(row.text);
      }
    }
    ASSERT_GE(rows.size(), 2u);
    // Compared in UTF-16 units, as the row is: 200 jamo are 600 bytes in the std::string but 200
    // units in a QString, so the first row must have fewer than 200. Comparing with the byte count
    // would let an uncut character pass.
    EXPECT_LT(rows[0].size(), QString::fromStdString(c.character).size()) << "the character was not cut";
  }
}

}  // namespace
