// The statistics windows' exports to the memorandum: what each sends, under which name, into an
// empty memorandum, one with two gaps, and a full one.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app.h"
#include "memorandum/memorandum_window.h"
#include "statistics/all_decades_window.h"
#include "statistics/all_final_digits_window.h"
#include "statistics/decade_analysis_window.h"
#include "statistics/decade_statistics_window.h"
#include "statistics/delays_window.h"
#include "statistics/final_digit_analysis_window.h"
#include "statistics/frequencies_window.h"
#include "statistics/twelve_number_search.h"
#include "support/app_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// The three possible outcomes: nothing fits, only part of the numbers fits, or all were sent. The
// tests compare the whole text, so a change of wording in the export has to be repeated here.
constexpr const char* kFull = "Attenzione: MemoranduM è pieno, impossibile aggiungere altri numeri";
constexpr const char* kNoRoom = "Attenzione: spazio in Memorandum insufficiente";
constexpr const char* kSuccess =
    "Numeri Esportati con Successo! Clicca nel Menù Principale --> Sistemi --> Memorandum per consultarli.";

// One row for each export button. The row holds functions that take the App, not pointers to
// controls, because each test gets its own App after the table has been built.
struct Sender {
  const char* name;
  std::function<void(App&)> arrange;  // puts the numbers to send on the sender's window
  std::function<ui::BitBtn*(App&)> button;
  Texts texts;
  // Compared exactly as part of the slot's hint, so the blank that ends some of these names
  // matters.
  std::string source;
  // Applies to a complete export only; after a partial or refused one the button stays enabled for
  // every sender.
  bool disabledAfterSuccess;
  friend void PrintTo(const Sender& c, std::ostream* os) { *os << c.name; }
};

// Writes the ten numbers that kTopTen expects; the two lists must be changed together and keep the
// same order.
void TopTen(std::array<ui::Label*, 10> labels) {
  const int numbers[10] = {45, 7, 90, 12, 3, 60, 71, 28, 1, 9};
  for (int i = 0; i < 10; ++i) labels[static_cast<std::size_t>(i)]->Caption = std::to_string(numbers[i]);
}

const Texts kTopTen = {"45", "7", "90", "12", "3", "60", "71", "28", "1", "9"};

std::vector<Sender> Senders() {
  return {
      {"Delays",
       [](App& a) {
         std::array<ui::Label*, 10> l{};
         // NumberLabel counts from 1 and the array from 0, hence k - 1.
         for (int k = 1; k <= 10; ++k) l[static_cast<std::size_t>(k - 1)] = a.Form2->NumberLabel(k);
         TopTen(l);
       },
       [](App& a) { return a.Form2->BitBtn7; }, kTopTen, "I Ritardi dei 90 Numeri", false},
      {"Frequencies",
       [](App& a) {
         std::array<ui::Label*, 10> l{};
         for (int k = 1; k <= 10; ++k) l[static_cast<std::size_t>(k - 1)] = a.Form3->NumberLabel(k);
         TopTen(l);
       },
       [](App& a) { return a.Form3->BitBtn3; }, kTopTen, "Le Frequenze dei 90 Numeri", false},
      {"Twelve",
       [](App& a) {
         // 0 marks a free cell. The twelve cells hold three numbers, so 8, 21 and 77 are sent
         // without gaps between them.
         a.Form4->TwelveSelection = {8, 0, 0, 21, 0, 0, 0, 0, 0, 0, 0, 77};
         // The expected sender name ends with this text.
         a.Form4->ComboBox5->SetText("Estrazioni");
       },
       [](App& a) { return a.Form4->BitBtn17; },
       {"8", "21", "77"},
       "Ritardi e Frequenze di 12 Numeri Estrazioni",
       true},
      {"DecadeAnalysis",
       [](App& a) { a.Form5->BitBtn13->Caption = "Esporta la Decina 90-09 a \"Crea il Tuo Sistema Ridotto\""; },
       [](App& a) { return a.Form5->BitBtn10; },
       {"90", "01", "02", "03", "04", "05", "06", "07", "08", "09"},
       "Analisi Decine ",
       true},
      {"AllDecades",
       [](App& a) {
         // The caption is all that is prepared, because the export takes its decade from there:
         // "40-49" gives the ten numbers 40 to 49. In the row above, "90-09" gives 90 first and
         // then 01 to 09 with their zeros.
         a.Form18->BitBtn13->Caption = "Esporta i Numeri della Decina 40-49 a \"Crea il Tuo Sistema Ridotto\"";
       },
       [](App& a) { return a.Form18->BitBtn2; },
       {"40", "41", "42", "43", "44", "45", "46", "47", "48", "49"},
       "Analisi Decine ",
       false},
      {"DecadeStatisticsTagged",
       [](App& a) {
         a.Form30->BitBtn13->Caption = "Esporta i Numeri della Decina 10-19 a \"Crea il Tuo Sistema Ridotto\"";
         // This flag decides the sender name: with it the hint says "Ritardi e Frequenze Decine ".
         a.state.statistics.DecadeStatsHeld = true;
       },
       [](App& a) { return a.Form30->BitBtn3; },
       {"10", "11", "12", "13", "14", "15", "16", "17", "18", "19"},
       "Ritardi e Frequenze Decine ",
       false},
      {"DecadeStatisticsUntagged",
       [](App& a) {
         // The same caption and numbers as in the row before, but with the flag left alone, so the
         // name falls back to "Analisi Decine ".
         a.Form30->BitBtn13->Caption = "Esporta i Numeri della Decina 10-19 a \"Crea il Tuo Sistema Ridotto\"";
       },
       [](App& a) { return a.Form30->BitBtn3; },
       {"10", "11", "12", "13", "14", "15", "16", "17", "18", "19"},
       "Analisi Decine ",
       false},
      {"FinalDigitAnalysis",
       [](App& a) { a.Form6->BitBtn13->Caption = "Esporta la Cadenza 0 a \"Crea il Tuo Sistema Ridotto\""; },
       [](App& a) { return a.Form6->BitBtn10; },
       {"10", "20", "30", "40", "50", "60", "70", "80", "90"},
       "Analisi Cadenze ",
       true},
      {"AllFinalDigits",
       [](App& a) {
         // Final digit 9 gives nine numbers starting with a plain "9", while digit 0 in the row
         // for Form6 starts at 10 and ends at 90.
         a.Form19->BitBtn13->Caption = "Esporta i Numeri della Cadenza 9 a \"Crea il Tuo Sistema Ridotto\"";
       },
       [](App& a) { return a.Form19->BitBtn2; },
       {"9", "19", "29", "39", "49", "59", "69", "79", "89"},
       "Analisi Cadenze",
       false},
  };
}

class SenderTest : public testsupport::AppFixture, public ::testing::WithParamInterface<Sender> {
 protected:
  TForm49& memo() { return *app->Form49; }
  void Send() {
    ui::BitBtn* button = GetParam().button(*app);
    // Enabled by hand, because arrange only fills in labels, captions or cells and does not run
    // the window's own calculation.
    button->Enabled = true;
    User([&] { button->UserClick(); });
  }
  void FillAllBut(std::initializer_list<int> empty) {
    // The name has to be set before the slots are written, since each slot puts the current sender
    // into its hint as its text changes.
    app->state.memo.MemoImportSource = "Prima";
    for (int k = 1; k <= 32; ++k) {
      if (std::find(empty.begin(), empty.end(), k) == empty.end()) memo().Slot(k)->SetText("x");
    }
    // Drops whatever was shown while filling, so that the tests see only the messages of the
    // export.
    services.dialogs.messages.clear();
  }
};

TEST_P(SenderTest, IntoAnEmptyMemorandum) {
  const Sender& s = GetParam();
  s.arrange(*app);
  Send();
  for (std::size_t i = 0; i < s.texts.size(); ++i) {
    EXPECT_EQ(memo().Slot(static_cast<int>(i) + 1)->Text(), s.texts[i]) << i;
    EXPECT_EQ(memo().Slot(static_cast<int>(i) + 1)->Hint, "Numero Importato da " + s.source);
  }
  // The slot after the last expected one is still empty, so nothing extra was sent.
  EXPECT_EQ(memo().Slot(static_cast<int>(s.texts.size()) + 1)->Text(), "");
  EXPECT_EQ(Messages(), Texts{kSuccess});
  // Some windows disable their button after a complete export and others leave it ready to send
  // again.
  EXPECT_EQ(s.button(*app)->Enabled, !s.disabledAfterSuccess);
  EXPECT_FALSE(memo().Visible);
}

TEST_P(SenderTest, IntoAMemorandumWithTwoGaps) {
  const Sender& s = GetParam();
  s.arrange(*app);
  // The shortest row sends three numbers, so two gaps are too few for every sender and each export
  // ends as a partial one.
  FillAllBut({3, 31});
  Send();
  EXPECT_EQ(memo().Slot(3)->Text(), s.texts[0]);
  // The search for a free slot skips the filled ones from 4 to 30 and goes on to 31 with the
  // second number.
  EXPECT_EQ(memo().Slot(31)->Text(), s.texts[1]);
  EXPECT_EQ(memo().Slot(31)->Hint, "Numero Importato da " + s.source);
  EXPECT_EQ(Messages(), Texts{kNoRoom});
  EXPECT_TRUE(memo().Visible);
  EXPECT_TRUE(s.button(*app)->Enabled);
}

TEST_P(SenderTest, IntoAFullMemorandum) {
  const Sender& s = GetParam();
  s.arrange(*app);
  FillAllBut({});
  Send();
  EXPECT_EQ(Messages(), Texts{kFull});
  EXPECT_EQ(services.dialogs.modalForms, Texts{"Form49"});
  // A full memorandum is refused before the new sender's name is stored, so numbers typed later
  // are not credited to a window that sent nothing.
  EXPECT_EQ(app->state.memo.MemoImportSource, "Prima");
  EXPECT_EQ(memo().Slot(1)->Hint, "Numero Importato da Prima");
  EXPECT_TRUE(s.button(*app)->Enabled);
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Statistics, SenderTest, ::testing::ValuesIn(Senders()),
                         [](const ::testing::TestParamInfo<Sender>& info) { return info.param.name; });

class SenderRefusalTest : public testsupport::AppFixture {};

TEST_F(SenderRefusalTest, ATopTenLabelThatIsNoNumberStopsBeforeAnythingIsSent) {
  for (int k = 1; k <= 10; ++k) app->Form3->NumberLabel(k)->Caption = std::to_string(k);
  // The bad label is the last of the ten. Slot 1 is still empty afterwards, which proves that all
  // labels are converted before the first number is written.
  app->Form3->NumberLabel(10)->Caption = "?";
  User([&] { app->Form3->BitBtn3->UserClick(); });
  EXPECT_EQ(Messages(), Texts{"'?' is not a valid integer value"});
  EXPECT_EQ(app->Form49->Slot(1)->Text(), "");
  EXPECT_EQ(app->state.memo.MemoImportSource, "");
}

TEST_F(SenderRefusalTest, ACaptionThatNamesNoSetSaysSoAndSendsNothing) {
  // The caption has the usual form but names no existing decade, so reading it works and finding
  // its numbers does not.
  app->Form5->BitBtn13->Caption = "Esporta la Decina 91-99 a \"Crea il Tuo Sistema Ridotto\"";
  app->Form5->BitBtn10->Enabled = true;
  User([&] { app->Form5->BitBtn10->UserClick(); });
  app->Form6->BitBtn13->Caption = "Esporta la Cadenza x a \"Crea il Tuo Sistema Ridotto\"";
  app->Form6->BitBtn10->Enabled = true;
  User([&] { app->Form6->BitBtn10->UserClick(); });
  // The text cut out of the caption reaches Edit1 even though the export is then refused.
  EXPECT_EQ(app->Form5->Edit1->Text(), "91-99");
  // One message for each window, in the order of the clicks; a refusal does not fall through to
  // the success message.
  EXPECT_EQ(Messages(),
            (Texts{"Attenzione: nessuna decina da esportare: scegli una decina dall'elenco e ricalcola.",
                   "Attenzione: nessuna cadenza da esportare: scegli una cadenza dall'elenco e ricalcola."}));
  EXPECT_EQ(app->Form49->Slot(1)->Text(), "");
  EXPECT_EQ(app->state.memo.MemoImportSource, "");
  // A complete export would have disabled this button; after a refusal the user can choose another
  // decade and try again.
  EXPECT_TRUE(app->Form5->BitBtn10->Enabled);
}

}  // namespace
