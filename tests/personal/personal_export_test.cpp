// The dream book's and the biorhythm's exports to the memorandum, and the keys and focus they answer.
#include <algorithm>

#include <gtest/gtest.h>

#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "personal/biorhythm_window.h"
#include "personal/dream_book_window.h"
#include "support/app_fixture.h"

namespace {

// Tells two failures apart: this one is for a memorandum with no empty slot at the start, kNoRoom
// for one that fills up during the export.
constexpr const char* kFull = "Attenzione: MemoranduM è pieno, impossibile aggiungere altri numeri";
constexpr const char* kNoRoom = "Attenzione: spazio in Memorandum insufficiente";
constexpr const char* kSuccess =
    "Numeri Esportati con Successo! Clicca nel Menù Principale --> Sistemi --> Memorandum per consultarli.";

// Sets up both sources of an export, the small dream book and the base numbers for the biorhythm,
// and checks what arrives in the memorandum's slots.
class PersonalExport : public testsupport::AppFixture {
 protected:
  PersonalExport() {
    dir.Write("cabala.dat", "Acqua| limpida| 07, torbida| 45, santa| 84\r\nVino| rosso| 45\r\n");
    app->Form1->numer1->SetText("22");
    app->Form1->numer2->SetText("45");
    app->Form1->numer3->SetText("88");
  }
  TForm49& memo() { return *app->Form49; }
  // Puts "1" in the 32 slots except the listed ones, so a test decides exactly where exported
  // numbers can go.
  void FillAllBut(std::initializer_list<int> empty) {
    for (int k = 1; k <= 32; ++k) {
      if (std::find(empty.begin(), empty.end(), k) == empty.end()) memo().Slot(k)->SetText("1");
    }
  }
  std::vector<std::string> Slots(int count) {
    std::vector<std::string> texts;
    for (int k = 1; k <= count; ++k) texts.push_back(memo().Slot(k)->Text());
    return texts;
  }
  void LookUp(const std::string& word) {
    TForm61& book = *app->Form61;
    User([&] { book.Edit1->UserType(word); });
    // Starts the lookup with Enter instead of the button, so tests using this helper also cover
    // the key.
    User([&] { book.Edit1->UserKeyDown(ui::KeyReturn); });
  }
  void Biorhythm() {
    TForm62& bio = *app->Form62;
    User([&] { bio.MaskEdit1->UserType("01/01/1970"); });
    User([&] { bio.Calendar1->UserSelect(2006, 11, 23); });
    User([&] { bio.BitBtn1->UserClick(); });
  }
};

// The saved slots hold 84, 7, 45 in click order. Removing the 7 leaves a gap that the export
// skips, so 84 and 45 land side by side. The export copies: the saved numbers stay and can be sent
// again.
TEST_F(PersonalExport, SavedDreamNumbersGoToTheMemorandumInSlotOrder) {
  TForm61& book = *app->Form61;
  LookUp("acqua");
  // The book has "07", but the number is shown without its leading zero.
  ASSERT_EQ(book.p(1)->Caption, "7");
  User([&] { book.p(3)->UserClick(); });
  User([&] { book.p(1)->UserClick(); });
  User([&] { book.p(2)->UserClick(); });
  User([&] { book.s(2)->UserClick(); });
  User([&] { book.esporta->UserClick(); });
  EXPECT_EQ(Slots(3), (std::vector<std::string>{"84", "45", ""}));
  EXPECT_EQ(memo().Slot(1)->Hint, "Numero Importato da Cabala dei Sogni");
  EXPECT_EQ(Messages(), std::vector<std::string>{kSuccess});
  EXPECT_FALSE(memo().Visible);
  EXPECT_EQ(book.s(1)->Caption, "84");
  EXPECT_TRUE(book.esporta->Enabled);
}

TEST_F(PersonalExport, AFullOrNearlyFullMemorandumStopsTheDreamExport) {
  TForm61& book = *app->Form61;
  LookUp("acqua");
  for (int k = 1; k <= 3; ++k) User([&] { book.p(k)->UserClick(); });
  // Two free slots for three numbers: 7 and 45 are placed and stay there, 84 finds no room. The
  // second export then meets a full memorandum and opens it as a modal form.
  FillAllBut({5, 30});
  User([&] { book.esporta->UserClick(); });
  EXPECT_EQ(memo().Slot(5)->Text(), "7");
  EXPECT_EQ(memo().Slot(30)->Text(), "45");
  EXPECT_EQ(Messages(), std::vector<std::string>{kNoRoom});
  User([&] { book.esporta->UserClick(); });
  EXPECT_EQ(Messages().back(), kFull);
  EXPECT_EQ(services.dialogs.modalForms.back(), "Form49");
}

TEST_F(PersonalExport, TheBiorhythmSendsItsNineNumbersNamingTheComputedDate) {
  Biorhythm();
  TForm62& bio = *app->Form62;
  // Changing the birth date after computing must not alter the hint, which names the date the
  // numbers belong to.
  User([&] { bio.MaskEdit1->UserType("02/02/1980"); });
  User([&] { bio.BitBtn17->UserClick(); });
  EXPECT_EQ(Slots(10), (std::vector<std::string>{"42", "65", "18", "29", "52", "5", "33", "56", "9", ""}));
  EXPECT_EQ(memo().Slot(9)->Hint, "Numero Importato da I Numeri del Bioritmo sulla data: 01/01/1970");
  EXPECT_EQ(Messages(), std::vector<std::string>{kSuccess});
  User([&] { bio.BitBtn17->UserClick(); });
  // A second export adds the nine numbers again after the first nine, so the last one falls in
  // slot 18.
  EXPECT_EQ(memo().Slot(18)->Text(), "9");
}

TEST_F(PersonalExport, TheBiorhythmStopsWhereTheMemorandumRunsOutOfRoom) {
  Biorhythm();
  // Five slots are free, so 42, 65, 18, 29 and 52 go to 3, 7, 8, 20 and 32, and the sixth number
  // stops the export.
  FillAllBut({3, 7, 8, 20, 32});
  User([&] { app->Form62->BitBtn17->UserClick(); });
  EXPECT_EQ(memo().Slot(3)->Text(), "42");
  EXPECT_EQ(memo().Slot(20)->Text(), "29");
  EXPECT_EQ(memo().Slot(32)->Text(), "52");
  EXPECT_EQ(Messages(), std::vector<std::string>{kNoRoom});
}

TEST_F(PersonalExport, EnterSearchesAndFocusEmptiesTheBirthDate) {
  TForm61& book = *app->Form61;
  LookUp("vino");
  EXPECT_EQ(book.RichEdit1->Lines.Count(), 2);
  User([&] { book.Edit2->UserType("rosso"); });
  User([&] { book.Edit2->UserKeyDown(ui::KeyReturn); });
  EXPECT_EQ(book.DreamKeyword(), "rosso");

  TForm62& bio = *app->Form62;
  // Focus empties the field down to its mask, blanks and slashes, and the label beside it follows
  // the same text.
  User([&] { bio.MaskEdit1->UserEnter(); });
  EXPECT_EQ(bio.MaskEdit1->Text(), "  /  /    ");
  EXPECT_EQ(bio.Label13->Caption, "  /  /    ");
}

}  // namespace
