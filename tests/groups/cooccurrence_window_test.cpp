// The co-occurrence window: "Calcola", the details, the selection for export, the exports and the report.
#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "groups/cooccurrence_window.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "statistics/analysis_fixture.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_systems_window.h"

namespace {

using analysistest::MakeDraw;

class CooccurrenceWindowTest : public analysistest::AnalysisFixture {
 protected:
  void SetUp() override {
    std::vector<Draw> draws = analysistest::QuietDraws(20);
    draws[1] = MakeDraw({5, 10, 20, 30, 40, 50}, 77);  // draw 2
    draws[4] = MakeDraw({10, 5, 20, 31, 41, 51}, 77);  // draw 5
    draws[9] = MakeDraw({5, 20, 32, 42, 52, 60}, 10);  // draw 10: the Jolly 10 takes no part
    Load(draws);
    w = app->Form8.get();
    app->Form1->BitBtn17->Click();
  }
  void Type(const std::vector<std::string>& numbers) {
    auto entries = w->Entries();
    for (std::size_t k = 0; k < numbers.size(); ++k) User([&] { entries[k]->UserType(numbers[k]); });
  }
  void Calcola() {
    User([&] { w->BitBtn5->UserClick(); });
  }
  TForm8* w = nullptr;
};

TEST_F(CooccurrenceWindowTest, NothingTypedIsRefused) {
  Calcola();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Attenzione, devi inserire almeno un numero"});
  EXPECT_EQ(w->ActiveControl, w->Edit7);
  EXPECT_EQ(w->Edit9->Text(), "");  // nothing was filled in
  EXPECT_EQ(w->ris[0]->Caption, "00");
}

// Any whole number may be typed beside 5: one outside 1..90 is taken as it stands, matches no drawn
// number and counts among the typed numbers unless it is "0".
struct OutsideCase {
  const char* name;
  const char* typed;
  const char* quantii;
};

void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.name; }

class CooccurrenceOutsideTest : public CooccurrenceWindowTest, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(CooccurrenceOutsideTest, ANumberOutsideTheNinetyIsTakenAndNeverMatches) {
  const OutsideCase& c = GetParam();
  Type({"5", c.typed});
  Calcola();
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(w->Edit8->Text(), c.typed);
  const groups::CooccurrenceResult alone = groups::CountCooccurrences(app->state.table, {5, 0, 0, 0, 0, 0}, 1, 20);
  EXPECT_EQ(w->MultiFreq.count, alone.count);
  EXPECT_EQ(w->MultiFreq.delay, alone.delay);
  EXPECT_EQ(w->MultiFreq.order, alone.order);
  EXPECT_EQ(w->ris[0]->Caption, "20");
  EXPECT_EQ(w->volte->Caption, "3");
  EXPECT_EQ(w->quantii->Caption, c.quantii);
  EXPECT_EQ(w->ComboBox3->Items.Count(), 89);
}

INSTANTIATE_TEST_SUITE_P(Typed, CooccurrenceOutsideTest,
                         ::testing::Values(OutsideCase{"Zero", "0", "1"}, OutsideCase{"NinetyOne", "91", "2"},
                                           OutsideCase{"MinusThree", "-3", "2"}),
                         [](const ::testing::TestParamInfo<OutsideCase>& info) {
                           return std::string(info.param.name);
                         });

// A text that is no whole number stops "Calcola" where it is read, after a run with the selection on:
// the range boxes at the range, the typed numbers at the first draw examined, so over a range of no
// draw a word among them goes unnoticed. What came before stays done.
struct ConversionCase {
  const char* name;
  std::vector<std::string> entries;  // Edit7.. ; the rest left empty
  const char* from;
  const char* to;
  const char* error;  // "" when none
  const char* fromAfter;
  const char* toAfter;
  int multiFreqFrom;
  int multiFreqTo;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class CooccurrenceConversionTest : public CooccurrenceWindowTest,
                                   public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(CooccurrenceConversionTest, AWordStopsCalcolaWhereItIsRead) {
  const ConversionCase& c = GetParam();
  Type({"5", "10"});
  Calcola();
  User([&] { w->BitBtn13->UserClick(); });
  User([&] { w->ris[0]->UserClick(); });
  ASSERT_EQ(w->MultiFreqSelectedCount, 1);
  std::vector<std::string> entries = c.entries;
  entries.resize(6);
  Type(entries);
  User([&] { w->ComboBox1->UserType(c.from); });
  User([&] { w->ComboBox4->UserType(c.to); });
  services.dialogs.messages.clear();
  Calcola();

  const std::string error = c.error;
  EXPECT_EQ(Messages(), error.empty() ? std::vector<std::string>{} : std::vector<std::string>{error});
  EXPECT_EQ(w->BitBtn13->Font.Color, ui::clBlue);
  EXPECT_EQ(w->MultiFreqSelectedCount, 0);
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(w->Entries()[k]->Text(), entries[k].empty() ? "0" : entries[k]) << k;
  }
  EXPECT_EQ(w->ComboBox1->Text(), c.fromAfter);
  EXPECT_EQ(w->ComboBox4->Text(), c.toAfter);
  EXPECT_EQ(w->MultiFreqFrom, c.multiFreqFrom);
  EXPECT_EQ(w->MultiFreqTo, c.multiFreqTo);
  const std::array<int, 91> noDelays{};
  EXPECT_EQ(w->MultiFreq.delay, noDelays);
  if (!error.empty()) {
    EXPECT_EQ(w->ComboBox3->Items.Count(), 0);
    EXPECT_EQ(w->ComboBox3->Text(), "");
    EXPECT_EQ(w->MultiFreq.rankedCount, (std::array<int, 90>{}));
    EXPECT_EQ(w->ris[0]->Caption, "20");  // the ranking of the run before
    EXPECT_FALSE(w->Animate1->Visible);
    return;
  }
  // No draw examined: every count 0, the ranking 1..90, the whole of it listed ("abc" is no number's text).
  EXPECT_EQ(w->MultiFreq.count, (std::array<int, 91>{}));
  for (std::size_t k = 0; k < 90; ++k) EXPECT_EQ(w->MultiFreq.order[k], static_cast<int>(k) + 1);
  for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(w->ris[k]->Caption, std::to_string(k + 1));
  EXPECT_EQ(w->ComboBox3->Items.Count(), 90);
  EXPECT_EQ(w->ComboBox3->Text(), "1");  // the details of ris1
  EXPECT_EQ(w->dalla->Caption, c.from);
  EXPECT_EQ(w->alla->Caption, c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CooccurrenceConversionTest,
    ::testing::Values(ConversionCase{"WordAmongTheNumbers",
                                     {"5", "abc"},
                                     "Prima Estrazione",
                                     "Ultima Estrazione",
                                     "'abc' is not a valid integer value",
                                     "1",
                                     "20",
                                     1,
                                     20},
                      ConversionCase{"WordAsTheRangeStart",
                                     {"5"},
                                     "x",
                                     "Ultima Estrazione",
                                     "'x' is not a valid integer value",
                                     "x",
                                     "20",
                                     0,
                                     0},
                      ConversionCase{"WordOverNoDraw", {"abc"}, "15", "10", "", "15", "10", 15, 10}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

TEST_F(CooccurrenceWindowTest, CalcolaRanksTheCompanionsAndShowsTheFirstOnesDetails) {
  Type({"5", "10"});
  Calcola();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(w->Edit9->Text(), "0");
  EXPECT_EQ(w->ComboBox1->Text(), "1");
  EXPECT_EQ(w->ComboBox4->Text(), "20");
  EXPECT_EQ(w->dalla->Caption, "1");
  EXPECT_EQ(w->alla->Caption, "20");
  // 20 came out with them in draws 2, 5 and 10; 10 only in draw 2, 5 only in draw 5.
  EXPECT_EQ(w->ris[0]->Caption, "20");
  EXPECT_EQ(w->MultiFreq.count[10], 1);
  EXPECT_EQ(w->MultiFreq.count[5], 1);
  EXPECT_EQ(w->ComboBox3->Items.Count(), 89);  // all but the number in Edit7
  EXPECT_EQ(w->ComboBox3->Items.IndexOf("5"), -1);
  ASSERT_EQ(w->Chart2->Bars.size(), 9u);  // 5 ranks among the first ten and is left out
  EXPECT_EQ(w->Chart2->Bars[0].label, "20");
  EXPECT_EQ(w->Chart2->Bars[0].value, 3);
  EXPECT_EQ(w->Chart2->Bars[0].color, ui::clRed);
  // The details of ris1: 20 draws / 3 = 6, delay 10, difference -4 in green; the panel on draw 10.
  EXPECT_EQ(w->numero->Caption, "20");
  EXPECT_EQ(w->volte->Caption, "3");
  EXPECT_EQ(w->quantii->Caption, "2");
  EXPECT_EQ(w->frequenza->Caption, "6");
  EXPECT_EQ(w->ritardo->Caption, "10");
  EXPECT_EQ(w->Label30->Caption, "-4");
  EXPECT_EQ(w->Label30->Font.Color, ui::clGreen);
  EXPECT_EQ(w->tot->Caption, "10");
  EXPECT_EQ(w->numer1->Color, ui::clRed);  // 5
  EXPECT_EQ(w->numer2->Color, ui::clRed);  // 20, the number shown
  EXPECT_EQ(w->numer7->Color, ui::clRed);  // the Jolly 10 is a chosen number
  EXPECT_EQ(w->numer3->Color, ui::clWindow);
  EXPECT_TRUE(w->SpeedButton4->Visible);
  EXPECT_EQ(w->SpeedButton4->Hint, "Stampa i Risultati per il numero 20");
}

TEST_F(CooccurrenceWindowTest, ANumberNeverACompanionHasNoMeanGap) {
  Type({"5"});
  Calcola();
  User([&] { w->ComboBox3->UserType("7"); });
  EXPECT_EQ(w->volte->Caption, "0");
  EXPECT_EQ(w->frequenza->Caption, "-");
  EXPECT_EQ(w->ritardo->Caption, "20");
  EXPECT_EQ(w->Label30->Caption, "-");
  User([&] { w->ComboBox3->UserType("95"); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Attenzione: scegli un numero da 1 a 90"});
  User([&] { w->ComboBox3->UserType("30"); });  // once with 5, in draw 2
  EXPECT_EQ(w->frequenza->Caption, "20");
  EXPECT_EQ(w->tot->Caption, "2");
}

TEST_F(CooccurrenceWindowTest, SelectionCollectsNumbersAndEnablesTheExports) {
  User([&] { w->BitBtn13->UserClick(); });
  EXPECT_EQ(Messages().back(),
            "Attenzione: prima di poter selezionare dei nueri da esportare devi  calcolare dei numeri tramite il "
            "pulsante 'Calcola'.");
  Type({"5", "10"});
  Calcola();
  User([&] { w->BitBtn13->UserClick(); });
  EXPECT_EQ(w->BitBtn13->Font.Color, ui::clRed);
  EXPECT_EQ(w->ris[0]->Color, ui::clRed);
  User([&] { w->ris[0]->UserClick(); });  // 20
  User([&] { w->Edit7->UserClick(); });   // 5
  User([&] { w->Edit9->UserClick(); });   // "0": nothing to select
  EXPECT_EQ(w->MultiFreqSelectedCount, 2);
  EXPECT_EQ(w->Label46->Caption, "Esporta 2 Numeri");
  EXPECT_TRUE(w->BitBtn6->Enabled);
  EXPECT_EQ(w->ris[0]->Color, ui::clMaroon);
  EXPECT_EQ(Messages().back(), "Nessun numero da selezionare");
  User([&] { w->ris[0]->UserClick(); });
  EXPECT_EQ(w->MultiFreqSelection[0], 0);
  EXPECT_EQ(w->MultiFreqSelection[1], 5);
  // Off and on again: nothing selected.
  User([&] { w->BitBtn13->UserClick(); });
  EXPECT_EQ(w->ris[0]->Color, ui::clGreen);
  EXPECT_EQ(w->Label46->Caption, "Esporta 0 Numeri");
  EXPECT_FALSE(w->BitBtn17->Enabled);
  User([&] { w->BitBtn13->UserClick(); });
  EXPECT_EQ(w->MultiFreqSelectedCount, 0);
  // "Calcola" ends the mode.
  Calcola();
  EXPECT_EQ(w->BitBtn13->Font.Color, ui::clBlue);
}

// A typed number that is also a result is selected from both, fills two cells and travels twice;
// a deselection frees the first cell that holds it, whichever control is clicked.
TEST_F(CooccurrenceWindowTest, ANumberTypedAndFoundIsSelectedTwiceAndTravelsTwice) {
  Type({"5", "10"});
  Calcola();
  User([&] { w->BitBtn13->UserClick(); });
  ui::Label* five = nullptr;
  for (ui::Label* r : w->ris) {
    if (r->Caption == "5") five = r;
  }
  ASSERT_NE(five, nullptr);
  services.dialogs.messages.clear();
  User([&] { w->Edit7->UserClick(); });
  User([&] { five->UserClick(); });
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(w->MultiFreqSelectedCount, 2);
  EXPECT_EQ(w->MultiFreqSelection[0], 5);
  EXPECT_EQ(w->MultiFreqSelection[1], 5);
  EXPECT_EQ(w->Edit7->Color, ui::clMaroon);
  EXPECT_EQ(five->Color, ui::clMaroon);
  EXPECT_EQ(w->Label46->Caption, "Esporta 2 Numeri");

  User([&] { w->BitBtn6->UserClick(); });
  EXPECT_EQ(app->sistem->Slot(1)->Text(), "5");
  EXPECT_EQ(app->sistem->Slot(2)->Text(), "5");
  EXPECT_EQ(app->sistem->numeri->Caption, "2");
  User([&] { w->BitBtn17->UserClick(); });
  EXPECT_EQ(app->Form49->Slot(1)->Text(), "5");
  EXPECT_EQ(app->Form49->Slot(2)->Text(), "5");
  EXPECT_TRUE(app->Form49->Slot(3)->Text().empty());

  User([&] { five->UserClick(); });
  EXPECT_EQ(w->MultiFreqSelection[0], 0);
  EXPECT_EQ(w->MultiFreqSelection[1], 5);
  EXPECT_EQ(five->Color, ui::clRed);
  EXPECT_EQ(w->Edit7->Color, ui::clMaroon);
  EXPECT_EQ(w->Label46->Caption, "Esporta 1 Numeri");
  User([&] { w->Edit7->UserClick(); });
  EXPECT_EQ(w->MultiFreqSelectedCount, 0);
  EXPECT_EQ(w->MultiFreqSelection[1], 0);
  EXPECT_EQ(w->Edit7->Color, ui::clRed);
  EXPECT_FALSE(w->BitBtn6->Enabled);
}

// Typing over a selected box gives back the number it showed before anything else happens, so every
// selected (maroon) control keeps a cell holding the number it shows, and only shown numbers travel.
// The selection is made after "Calcola" on 5 and 10; "ris:5" is the result button showing 5.
struct TypeOverStep {
  const char* control;
  const char* typed;  // nullptr: a click
};

struct TypeOverCase {
  const char* name;
  std::vector<TypeOverStep> steps;  // the last one types over a selected box
  std::vector<int> cells;           // cells 1.. afterwards; the rest free
};

void PrintTo(const TypeOverCase& c, std::ostream* os) { *os << c.name; }

class CooccurrenceTypeOverTest : public CooccurrenceWindowTest, public ::testing::WithParamInterface<TypeOverCase> {
 protected:
  ui::Control& Target(const std::string& name) {
    if (name.rfind("ris:", 0) == 0) {
      for (ui::Label* r : w->ris) {
        if (r->Caption == name.substr(4)) return *r;
      }
      ADD_FAILURE() << "no result button shows " << name.substr(4);
      return *w->ris[0];
    }
    for (ui::Edit* e : w->Entries()) {
      if (e->Name == name) return *e;
    }
    ADD_FAILURE() << "no box " << name;
    return *w->Edit7;
  }
  // The numbers the selected controls show, sorted.
  std::vector<int> ShownSelected() {
    std::vector<int> shown;
    for (ui::Label* r : w->ris) {
      if (r->Color == ui::clMaroon) shown.push_back(ui::StrToInt(r->Caption));
    }
    for (ui::Edit* e : w->Entries()) {
      if (e->Color == ui::clMaroon) shown.push_back(ui::StrToInt(e->Text()));
    }
    std::sort(shown.begin(), shown.end());
    return shown;
  }
};

TEST_P(CooccurrenceTypeOverTest, TheBoxGivesBackWhatItShowed) {
  const TypeOverCase& c = GetParam();
  Type({"5", "10"});
  Calcola();
  User([&] { w->BitBtn13->UserClick(); });
  services.dialogs.messages.clear();
  for (const TypeOverStep& step : c.steps) {
    ui::Control& target = Target(step.control);
    if (step.typed == nullptr) {
      User([&] { target.UserClick(); });
    } else {
      User([&] { static_cast<ui::Edit&>(target).UserType(step.typed); });
    }
  }
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());

  auto& box = static_cast<ui::Edit&>(Target(c.steps.back().control));
  EXPECT_EQ(box.Text(), c.steps.back().typed);
  EXPECT_EQ(box.Color, ui::clRed);
  std::array<int, 16> cells{};
  std::copy(c.cells.begin(), c.cells.end(), cells.begin());
  EXPECT_EQ(w->MultiFreqSelection, cells);
  std::vector<int> used;
  for (int cell : cells) {
    if (cell != 0) used.push_back(cell);
  }
  const int count = static_cast<int>(used.size());
  EXPECT_EQ(w->MultiFreqSelectedCount, count);
  EXPECT_EQ(w->Label46->Caption, "Esporta " + std::to_string(count) + " Numeri");
  for (const ui::BitBtn* b : {w->BitBtn6, w->BitBtn8, w->BitBtn17}) EXPECT_EQ(b->Enabled, count > 0) << b->Name;
  std::vector<int> sorted = used;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(ShownSelected(), sorted);

  if (count > 0) {  // the memorandum receives the used cells, in cell order
    User([&] { w->BitBtn17->UserClick(); });
    for (std::size_t k = 0; k < used.size(); ++k) {
      EXPECT_EQ(app->Form49->Slot(static_cast<int>(k) + 1)->Text(), std::to_string(used[k]));
    }
    EXPECT_TRUE(app->Form49->Slot(count + 1)->Text().empty());
  }
  // Each control still selected frees a cell of its own.
  for (ui::Label* r : w->ris) {
    if (r->Color == ui::clMaroon) User([&] { r->UserClick(); });
  }
  for (ui::Edit* e : w->Entries()) {
    if (e->Color == ui::clMaroon) User([&] { e->UserClick(); });
  }
  EXPECT_EQ(w->MultiFreqSelectedCount, 0);
  EXPECT_EQ(w->MultiFreqSelection, (std::array<int, 16>{}));
  EXPECT_TRUE(ShownSelected().empty());
  // The box typed over now selects what it shows.
  User([&] { box.UserClick(); });
  EXPECT_EQ(w->MultiFreqSelection[0], ui::StrToInt(box.Text()));
  EXPECT_EQ(box.Color, ui::clMaroon);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, CooccurrenceTypeOverTest,
    ::testing::Values(
        TypeOverCase{"AloneItsCellIsFreed", {{"Edit8", nullptr}, {"Edit8", "52"}}, {}},
        TypeOverCase{"BesideOthersTheirCellsStay",
                     {{"ris:20", nullptr}, {"Edit8", nullptr}, {"ris:5", nullptr}, {"Edit8", "52"}},
                     {20, 0, 5}},
        // Another box already selected on the new number keeps its cell.
        TypeOverCase{"AnotherSelectedOnTheNewNumberKeepsItsCell",
                     {{"Edit9", "52"}, {"Edit9", nullptr}, {"Edit8", nullptr}, {"Edit8", "52"}},
                     {52}},
        // A number typed and found, selected from both: the first cell holding it is freed and the
        // result button keeps the other.
        TypeOverCase{"SelectedTwiceTheBoxFirst", {{"Edit7", nullptr}, {"ris:5", nullptr}, {"Edit7", "7"}}, {0, 5}},
        TypeOverCase{"SelectedTwiceTheResultFirst", {{"ris:5", nullptr}, {"Edit7", nullptr}, {"Edit7", "7"}}, {0, 5}}),
    [](const ::testing::TestParamInfo<TypeOverCase>& info) { return std::string(info.param.name); });

TEST_F(CooccurrenceWindowTest, ExportsSendTheCellsTheirTargetsTake) {
  Type({"5", "10"});
  Calcola();
  User([&] { w->BitBtn13->UserClick(); });
  for (int k = 0; k < 4; ++k) User([&] { w->ris[static_cast<std::size_t>(k)]->UserClick(); });
  User([&] { w->ris[1]->UserClick(); });  // cell 2 freed
  User([&] { w->BitBtn6->UserClick(); });
  Tsistem& b = *app->sistem;
  EXPECT_TRUE(b.Visible);
  EXPECT_EQ(b.Slot(1)->Text(), w->ris[0]->Caption);
  EXPECT_TRUE(b.Slot(2)->Text().empty());
  EXPECT_EQ(b.Slot(3)->Text(), w->ris[2]->Caption);
  EXPECT_EQ(b.numeri->Caption, "3");
  EXPECT_EQ(b.ris1->Caption, "Numeri Importati da \"Frequenze su Più Numeri\"");
  EXPECT_EQ(b.Label50->Caption, "20");
  User([&] { w->BitBtn17->UserClick(); });
  EXPECT_EQ(app->Form49->Slot(1)->Text(), w->ris[0]->Caption);
  EXPECT_EQ(app->Form49->Slot(3)->Text(), w->ris[3]->Caption);
  EXPECT_EQ(app->Form49->Slot(1)->Hint, "Numero Importato da Frequenze su Più Numeri");
  EXPECT_FALSE(w->BitBtn17->Enabled);
  EXPECT_TRUE(w->BitBtn6->Enabled);
  User([&] { w->BitBtn8->UserClick(); });
  EXPECT_TRUE(app->Form60->Visible);
  EXPECT_TRUE(app->sistem->Slot(1)->Text().empty());
}

// Eleven selected numbers are refused whole; ten, one of them in cell 11, all reach the builder.
TEST_F(CooccurrenceWindowTest, TheBuilderTakesEveryCellOrRefusesMoreThanTen) {
  Type({"5"});
  Calcola();
  User([&] { w->BitBtn13->UserClick(); });
  for (ui::Label* r : w->ris) User([&] { r->UserClick(); });
  User([&] { w->Edit7->UserClick(); });  // 5, in cell 11
  ASSERT_EQ(w->MultiFreqSelectedCount, 11);
  ASSERT_EQ(w->MultiFreqSelection[10], 5);
  const std::size_t before = Messages().size();
  const std::string countBefore = app->sistem->numeri->Caption;
  User([&] { w->BitBtn6->UserClick(); });
  User([&] { w->BitBtn8->UserClick(); });
  const std::string refusal =
      "Attenzione: nel modulo \"Crea il Tuo Sistema Ridotto\" si possono esportare al massimo 10 numeri: "
      "selezionane di meno.";
  ASSERT_EQ(Messages().size(), before + 2);
  EXPECT_EQ(Messages()[before], refusal);
  EXPECT_EQ(Messages()[before + 1], refusal);
  EXPECT_FALSE(app->sistem->Visible);
  EXPECT_FALSE(app->Form60->Visible);
  EXPECT_EQ(app->sistem->numeri->Caption, countBefore);
  EXPECT_TRUE(app->sistem->Slot(1)->Text().empty());

  User([&] { w->ris[0]->UserClick(); });  // cell 1 freed
  User([&] { w->BitBtn6->UserClick(); });
  Tsistem& b = *app->sistem;
  EXPECT_EQ(b.Slot(1)->Text(), "5");
  for (int k = 2; k <= 10; ++k) EXPECT_EQ(b.Slot(k)->Text(), w->ris[static_cast<std::size_t>(k - 1)]->Caption);
  EXPECT_EQ(b.numeri->Caption, "10");
  EXPECT_EQ(app->state.reduced.ReducedNumberCount, 10);
  User([&] { w->BitBtn8->UserClick(); });
  EXPECT_EQ(app->Form60->NumberEdit(1)->Text(), "05");
}

TEST_F(CooccurrenceWindowTest, TheReportNamesTheNumberShownAndTheNumbersComputedFor) {
  Type({"5", "10"});
  Calcola();
  User([&] { w->Edit9->UserType("44"); });  // typed after "Calcola": not what the results are for
  User([&] { w->SpeedButton4->UserClick(); });
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  const auto& l = services.printer.jobs[0].lines;
  ASSERT_EQ(l.size(), 21u);  // and the line end after the text
  EXPECT_EQ(l[1], std::string(24, ' ') + "Frequenze su Più Numeri - i Risultati per il numero 20");
  EXPECT_EQ(l[2], std::string(24, ' ') + "Calcolati dalla Estrazione Numero 1 alla Estrazione Numero 20");
  EXPECT_EQ(l[6], "Calcoli Eseguiti sui Numeri: 5 10 0 0 0 0");
  EXPECT_EQ(l[8], "Il numero 20 si è accoppiato 3 volte con i 2 numeri da te indicati.");
  EXPECT_EQ(l[11], "Il rapporto Frequenza - Ritardo è: -4");
  EXPECT_EQ(l[19].rfind("Frequenze su Più Numeri forniti da Zandoria - by ", 0), 0u);
}

}  // namespace
