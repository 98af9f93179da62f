// The dream book window over a small book of the test's own: lookup, dream numbers, saved numbers,
// clearing, keyword search and the printed results.
#include "personal/dream_book_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/app_fixture.h"

namespace {

// A small book whose entries each set up a case. "Acquario" begins with "Acqua" and must not match
// it, "Gatto nero" stands before "Gatto" so that a blank after the word wins, "Strano" mixes
// unusable tokens with a repeated number, and "Zero" has no usable number at all.
constexpr const char* kBook =
    "Abete| verde| 51\r\n"
    "Acqua| limpida| 12, torbida| 45\r\n"
    "-- acqua santa| 84, acqua gelata| 83\r\n"
    "-- acqua del mare| 76\r\n"
    "Acquario| vuoto| 40\r\n"
    "Gatto nero| 77\r\n"
    "Gatto| bianco| 3\r\n"
    "Strano| 7x, 95, 12 45 12 7\r\n"
    "Zero| 0, 00\r\n";

// Runs lookups on the dream book form against a cabala.dat in the test's own folder. The book is
// read again at each lookup, so a test may rewrite the file between two of them. DreamNumbers and
// Saved report the found and the saved numbers.
class DreamBookWindow : public testsupport::AppFixture {
 protected:
  DreamBookWindow() : form(*app->Form61) { dir.Write("cabala.dat", kBook); }

  void LookUp(const std::string& word) {
    User([&] { form.Edit1->UserType(word); });
    User([&] { form.BitBtn1->UserClick(); });
  }
  std::vector<std::string> DreamNumbers() const {
    std::vector<std::string> shown;
    for (int k = 1; k <= 32; ++k) {
      if (form.p(k)->Visible) shown.push_back(form.p(k)->Caption);
    }
    return shown;
  }
  // Trailing empty slots are cut, but a gap between saved numbers stays as an empty string, so
  // tests can see which slot was freed.
  std::vector<std::string> Saved() const {
    std::vector<std::string> slots;
    for (int k = 1; k <= 32; ++k) slots.push_back(form.s(k)->Caption);
    while (!slots.empty() && slots.back().empty()) slots.pop_back();
    return slots;
  }
  // The text of the results shown in bold blue, piece by piece.
  std::vector<std::string> BlueBold() const {
    std::vector<std::string> pieces;
    for (const ui::TextRun& run : form.RichEdit1->Runs()) {
      // The headword is blue at size 12, so leaving that size out keeps only the keyword marks.
      if (run.font.Color == ui::clBlue && run.font.Bold() && run.font.Size != 12) pieces.push_back(run.text);
    }
    return pieces;
  }

  TForm61& form;
};

// The word is capitalised before the search, so "acqua" finds "Acqua". Numbers are listed in
// reading order over the entry and its two continuations.
TEST_F(DreamBookWindow, ALookupShowsTheEntryAndItsNumbers) {
  LookUp("acqua");
  EXPECT_EQ(form.Edit1->Text(), "Acqua");
  EXPECT_EQ(form.RichEdit1->Lines.Lines(),
            (std::vector<std::string>{"Acqua", "limpida 12  torbida 45", "acqua santa 84  acqua gelata 83",
                                      "acqua del mare 76"}));
  ASSERT_FALSE(form.RichEdit1->Runs().empty());
  EXPECT_EQ(form.RichEdit1->Runs().front().font.Color, ui::clBlue);
  EXPECT_EQ(form.RichEdit1->Runs().front().font.Size, 12);
  EXPECT_EQ(DreamNumbers(), (std::vector<std::string>{"12", "45", "84", "83", "76"}));
  EXPECT_EQ(form.p(2)->Hint, "Clicca per salvare il numero 45");
  EXPECT_EQ(form.p(2)->Cursor, ui::Cursor::HandPoint);
  EXPECT_TRUE(form.Image80->Visible);
  EXPECT_FALSE(form.Label41->Visible);
  EXPECT_TRUE(form.Edit2->Enabled && form.BitBtn4->Enabled && form.BitBtn5->Enabled && form.BitBtn3->Enabled);
  EXPECT_TRUE(Messages().empty());
}

// "Gatto nero" comes first in the book and matches because a blank follows "Gatto". The shown text
// starts two characters past the word, which loses the "n", and the later "Gatto" entry with
// number 3 is not reached.
TEST_F(DreamBookWindow, AWordFollowedByABlankInTheBookIsFoundAsTheProgramReadsIt) {
  LookUp("gatto");
  EXPECT_EQ(form.RichEdit1->Lines.Lines(), (std::vector<std::string>{"Gatto", "ero 77"}));
  EXPECT_EQ(DreamNumbers(), std::vector<std::string>{"77"});
}

// Of 7x, 95, 12, 45, 12, 7 the first two are dropped without a message, and 12 keeps only its last
// place. An entry without usable numbers leaves Image80 hidden.
TEST_F(DreamBookWindow, TokensThatAreNoDreamNumbersAreSkipped) {
  LookUp("Strano");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(DreamNumbers(), (std::vector<std::string>{"45", "12", "7"}));
  LookUp("Zero");
  EXPECT_TRUE(DreamNumbers().empty());
  EXPECT_FALSE(form.Image80->Visible);
}

// Both refusals happen before the old results are touched, so the five numbers and four lines of
// the first lookup are still there. The word field ends up empty after the two-word try.
TEST_F(DreamBookWindow, RefusedWordsChangeNothingButTheWordField) {
  LookUp("acqua");
  LookUp("");
  LookUp("due parole");
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "Attenzione: inserire una parola nell'apposito spazio bianco prima di premere il pulsante \"Cerca "
                "Numeri\".",
                "Attenzione: non è possibile inserire più di una parola, inserisci una sola parola che descriva il tuo "
                "sogno e riprova."}));
  EXPECT_EQ(form.Edit1->Text(), "");
  EXPECT_EQ(DreamNumbers().size(), 5u);
  EXPECT_EQ(form.RichEdit1->Lines.Count(), 4);
}

// A word the book lacks is not an error: no message appears, but the old results go, and search
// and print are disabled because there is nothing to work on.
TEST_F(DreamBookWindow, NoEntryEmptiesTheResultsAndTheNumbers) {
  LookUp("acqua");
  LookUp("Vino");
  EXPECT_EQ(form.RichEdit1->Lines.Count(), 0);
  EXPECT_TRUE(DreamNumbers().empty());
  EXPECT_FALSE(form.Edit2->Enabled || form.BitBtn4->Enabled || form.BitBtn5->Enabled);
  EXPECT_EQ(form.ProgressBar1->Position, 0);
  EXPECT_TRUE(Messages().empty());
}

// A book that can't be read (missing, or without a single line) stops the lookup in an error box once
// the word is capitalised and the results are emptied; the dream numbers stay. A book of one empty line
// is read, and holds no entry.
TEST_F(DreamBookWindow, ABookThatCantBeReadStopsTheLookupWithTheResultsEmpty) {
  struct Case {
    const char* name;
    std::optional<std::string> book;  // none: no file
    const char* error;                // "" when there is none
  };
  const std::string path = (dir.path() / "cabala.dat").string();
  for (const Case& c : {Case{"missing", std::nullopt, "Impossibile aprire il libro dei sogni "},
                        Case{"no line", std::string(), "Il libro dei sogni "}, Case{"one empty line", "\r\n", ""}}) {
    SCOPED_TRACE(c.name);
    // Each case starts from a good lookup, so what is left afterwards shows what the failed one
    // cleared and what it kept.
    dir.Write("cabala.dat", kBook);
    LookUp("acqua");
    ASSERT_EQ(DreamNumbers().size(), 5u);
    ASSERT_TRUE(form.BitBtn5->Enabled);
    if (c.book) {
      dir.Write("cabala.dat", *c.book);
    } else {
      std::filesystem::remove(path);
    }
    // Drops earlier messages so the count below covers only this lookup.
    services.dialogs.messages.clear();
    LookUp("abete");

    EXPECT_EQ(form.Edit1->Text(), "Abete");
    EXPECT_EQ(form.RichEdit1->Lines.Count(), 0);
    EXPECT_FALSE(form.BitBtn5->Enabled);
    // The book with one empty line takes the ordinary no-entry path, which clears the numbers as
    // well, unlike the two failures below.
    if (std::string(c.error).empty()) {
      EXPECT_TRUE(Messages().empty());
      EXPECT_TRUE(DreamNumbers().empty());
      continue;
    }
    ASSERT_EQ(Messages().size(), 1u);
    // A result of 0 from rfind with position 0 means "starts with": the error text followed
    // directly by the book's path.
    EXPECT_EQ(Messages()[0].rfind(c.error + path, 0), 0u) << Messages()[0];
    EXPECT_EQ(services.dialogs.messages[0].icon, ui::MsgIcon::Error);
    EXPECT_EQ(DreamNumbers().size(), 5u);
  }
}

// The numbers 1 to 40 are distinct and within range, so only the 32 places on the form limit them.
// The last eight are dropped and the warning shows.
TEST_F(DreamBookWindow, MoreThan32NumbersShowTheFirst32AndTheWarning) {
  std::string line = "Tanti|";
  for (int n = 1; n <= 40; ++n) line += " " + std::to_string(n);
  dir.Write("cabala.dat", line + "\r\n");
  LookUp("Tanti");
  ASSERT_EQ(DreamNumbers().size(), 32u);
  EXPECT_EQ(form.p(32)->Caption, "32");
  EXPECT_TRUE(form.Label41->Visible);
}

// Saving takes the lowest empty slot and allows repeats. After 45 is removed from slot 2, the
// first click on 12 fills that gap and the second goes to slot 6.
TEST_F(DreamBookWindow, SavedNumbersFillTheFirstGapAndWarnWhenFull) {
  LookUp("acqua");
  for (int k = 1; k <= 5; ++k) User([&] { form.p(k)->UserClick(); });
  EXPECT_EQ(Saved(), (std::vector<std::string>{"12", "45", "84", "83", "76"}));
  EXPECT_EQ(form.s(4)->Hint, "Clicca per eliminare il numero 83");
  EXPECT_TRUE(form.esporta->Enabled && form.Image81->Visible);
  User([&] { form.s(2)->UserClick(); });
  User([&] { form.p(1)->UserClick(); });
  User([&] { form.p(1)->UserClick(); });
  EXPECT_EQ(Saved(), (std::vector<std::string>{"12", "12", "84", "83", "76", "12"}));

  // Twenty-six clicks on 84 fill slots 7 to 32, so the next save has no place and raises the
  // warning without changing slot 32.
  for (int k = 7; k <= 32; ++k) User([&] { form.p(3)->UserClick(); });
  User([&] { form.p(5)->UserClick(); });
  EXPECT_TRUE(form.Label3->Visible);
  EXPECT_EQ(form.s(32)->Caption, "84");
  // Freeing a slot doesn't take the warning away. Only the next save that succeeds does, and it
  // lands in the freed slot 7.
  User([&] { form.s(7)->UserClick(); });
  EXPECT_TRUE(form.Label3->Visible);
  User([&] { form.p(5)->UserClick(); });
  EXPECT_FALSE(form.Label3->Visible);
  EXPECT_EQ(form.s(7)->Caption, "76");

  // With no saved number left, export is disabled, but clearing stays possible because the
  // lookup's results are still shown.
  for (int k = 1; k <= 32; ++k) User([&] { form.s(k)->UserClick(); });
  EXPECT_FALSE(form.esporta->Enabled || form.Image81->Visible);
  EXPECT_TRUE(form.BitBtn3->Enabled);
}

// Clears the found and the saved numbers together, along with both warnings. The keyword keeps its
// text though its field is disabled.
TEST_F(DreamBookWindow, ClearAllEmptiesEverythingButTheKeyword) {
  LookUp("acqua");
  User([&] { form.p(1)->UserClick(); });
  User([&] { form.Edit2->UserType("santa"); });
  User([&] { form.BitBtn3->UserClick(); });
  EXPECT_EQ(form.Edit1->Text(), "");
  EXPECT_EQ(form.RichEdit1->Lines.Count(), 0);
  EXPECT_TRUE(DreamNumbers().empty());
  EXPECT_TRUE(Saved().empty());
  for (ui::Control* c : std::initializer_list<ui::Control*>{form.Label3, form.Label41, form.Image80, form.Image81}) {
    EXPECT_FALSE(c->Visible) << c->Name;
  }
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{form.esporta, form.BitBtn3, form.Edit2, form.BitBtn4, form.BitBtn5}) {
    EXPECT_FALSE(c->Enabled) << c->Name;
  }
  EXPECT_EQ(form.Edit2->Text(), "santa");
}

// The search is case-sensitive, so the headword "Acqua" isn't marked and three occurrences remain.
// Each new search first restores what the last one marked, which leaves only "santa" after the
// second.
TEST_F(DreamBookWindow, KeywordSearchMarksEveryOccurrenceAndTakesTheLastMarksBack) {
  LookUp("acqua");
  User([&] { form.Edit2->UserType("acqua"); });
  User([&] { form.BitBtn4->UserClick(); });
  EXPECT_EQ(BlueBold(), (std::vector<std::string>{"acqua", "acqua", "acqua"}));
  EXPECT_EQ(form.DreamKeyword(), "acqua");
  // The caret stands at the start of the line of the last occurrence.
  EXPECT_EQ(form.RichEdit1->Text().substr(static_cast<std::size_t>(form.RichEdit1->SelStart), 14), "acqua del mare");

  User([&] { form.Edit2->UserType("santa"); });
  User([&] { form.BitBtn4->UserClick(); });
  EXPECT_EQ(BlueBold(), std::vector<std::string>{"santa"});

  User([&] { form.Edit2->UserType("vino"); });
  User([&] { form.BitBtn4->UserClick(); });
  // A keyword that isn't found still removes the old marks, but the remembered keyword stays the
  // last one that was found.
  EXPECT_TRUE(BlueBold().empty());
  EXPECT_EQ(form.DreamKeyword(), "santa");
  EXPECT_EQ(form.RichEdit1->Text().substr(0, 5), "Acqua");

  User([&] { form.Edit2->UserType("   "); });
  User([&] { form.BitBtn4->UserClick(); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Attenzione: la parola chiave non può essere fatta di soli spazi."});
}

TEST_F(DreamBookWindow, TheReportHoldsTheWordTheResultsAndTheNumbersInRowsOfEight) {
  LookUp("acqua");
  User([&] { form.BitBtn5->UserClick(); });
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  const std::vector<std::string>& lines = services.printer.jobs[0].lines;
  ASSERT_GE(lines.size(), 20u);
  EXPECT_EQ(lines[0], std::string(180, '-'));
  EXPECT_EQ(lines[1], std::string(24, ' ') + "La Cabala dei Sogni: Il Significato e i Numeri per la Parola: Acqua");
  EXPECT_EQ(lines[5], "Parola: Acqua");
  EXPECT_EQ(lines[7], "Il Suo Significato e i Suoi Numeri:");
  EXPECT_EQ(lines[8], "Acqua");
  EXPECT_EQ(lines[11], "acqua del mare 76");
  EXPECT_EQ(lines[14], "I numeri del sogno:");
  // Eight cells are joined by seven blanks. Five numbers use four of them, so three trail at the
  // end, and a row with no numbers is seven blanks.
  EXPECT_EQ(lines[16], "12 45 84 83 76   ");
  EXPECT_EQ(lines[17], "       ");
  EXPECT_EQ(lines[19], "       ");
  EXPECT_EQ(lines[23].rfind("La Cabala dei Sogni - by ", 0), 0u);
}

}  // namespace
