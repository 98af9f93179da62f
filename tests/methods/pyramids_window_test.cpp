// The pyramids window: the pyramid, the result store, choosing the numbers, exports, print and help.
#include "methods/pyramids_window.h"

#include "mainwindow/main_window.h"
#include "magic_method_window_fixture.h"
#include "systems/reduced_system_window.h"

namespace {

// The tests drive the pyramids window as a user would, by typing, clicking and then reading
// captions, colours and messages. Results pass from the input boxes or the shown draw into the
// pyramid rows and on to the 21 result slots, which feed the exports and the printed report. The
// slots keep their contents between computations, so later steps of a test depend on earlier ones.
// The helpers below run one computation and read back rows and slots.
class PyramidsWindowTest : public methodwindowtest::MethodWindowFixture {
 protected:
  // The archive has to be loaded before the button on the main window opens this one, because the
  // window shows a draw from it; the printed report expects draw 12. The pointer w is borrowed
  // from the app and must not be deleted.
  void SetUp() override {
    Load(methodwindowtest::MovingDraws(12));
    w = app->Form58.get();
    User([&] { app->Form1->BitBtn60->UserClick(); });
  }
  // Types the three numbers and starts a manual computation. An empty string leaves its box empty,
  // which is how the refusal test reaches the message about missing numbers.
  void Pyramid(const std::string& a, const std::string& b, const std::string& c) {
    User([&] { w->e1->UserType(a); });
    User([&] { w->e2->UserType(b); });
    User([&] { w->e3->UserType(c); });
    User([&] { w->BitBtn12->UserClick(); });
  }
  // Reads the five rows and checks on the way that the two sets of labels showing the pyramid
  // agree; a difference is reported as a failure but does not stop the test.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(w->piramide[i]->Caption, w->piramideb[i]->Caption);
      rows.push_back(w->piramide[i]->Caption);
    }
    return rows;
  }
  // Captions of the first slots in slot order, with an empty string for a free slot. The count
  // must not exceed the 21 slots, as the index is not checked here.
  std::vector<std::string> Slots(int count) const {
    std::vector<std::string> slots;
    for (int k = 0; k < count; ++k) slots.push_back(w->p[static_cast<std::size_t>(k)]->Caption);
    return slots;
  }
  TForm58* w = nullptr;
};

// One computation as the window shows it. An empty raw means that no 90 was taken off, and the
// note about the reduction must then be hidden.
struct PyramidCase {
  const char* name;
  std::array<const char*, 3> numbers;
  std::vector<std::string> rows;
  const char* result;
  const char* raw;  // the result before the reduction by 90, or nothing
};

TEST_F(PyramidsWindowTest, WorkedExamples) {
  const PyramidCase cases[] = {
      {"six digits", {"23", "67", "11"}, {"236711", "59482", "5431", "974", "72"}, "72", ""},
      {"five digits, above 90", {"5", "67", "11"}, {"56711", "2482", "631", "94", ""}, "4", "94"},
      {"three digits", {"1", "2", "3"}, {"123", "35", "", "", ""}, "35", ""},
      {"four digits", {"5", "6", "71"}, {"5671", "248", "63", "", ""}, "63", ""},
      {"nineties", {"90", "90", "90"}, {"909090", "99999", "9999", "999", "99"}, "9", "99"},
  };
  for (const PyramidCase& c : cases) {
    // Emptying the store before each example puts every result in the first slot; otherwise p[0]
    // would keep showing the first example's 72.
    User([&] { w->BitBtn11->UserClick(); });
    Pyramid(c.numbers[0], c.numbers[1], c.numbers[2]);
    EXPECT_EQ(Rows(), c.rows) << c.name;
    EXPECT_EQ(w->Label3->Caption, c.result) << c.name;
    EXPECT_EQ(w->n1->Caption, c.numbers[0]) << c.name;
    EXPECT_EQ(w->p[0]->Caption, c.result) << c.name;
    EXPECT_EQ(w->Label4->Visible, *c.raw != '\0') << c.name;
    // For 5, 67, 11 the last row is 94, so the note names 94 and the calculation reads 4 (94-90).
    if (*c.raw != '\0') {
      EXPECT_EQ(w->Label4->Caption, std::string("*NB: il numero ") + c.raw) << c.name;
      EXPECT_EQ(w->Label7->Caption, std::string("in ") + c.result + " (" + c.raw + "-90)") << c.name;
    }
    // A manual computation keeps the typed numbers.
    EXPECT_EQ(w->e1->Text(), c.numbers[0]) << c.name;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(PyramidsWindowTest, RefusalsChangeNothing) {
  Pyramid("23", "", "11");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Attenzione: devi inserire 3 numeri nelle caselle bianche e cliccare "
                                                 "il pulsante \"Piramidizza\"."});
  // The focus moves to the empty box, and the result keeps its question mark because nothing was
  // computed.
  EXPECT_EQ(w->ActiveControl, w->e2);
  EXPECT_EQ(w->Label3->Caption, "?");
  Pyramid("23", "6x", "11");
  EXPECT_EQ(Messages().back(), "'x' is not a valid integer value");
  // The text 999999 is what the top row shows before a computation, so seeing it here proves that
  // the refused input never reached the pyramid.
  EXPECT_EQ(w->piramide[0]->Caption, "999999");
  EXPECT_EQ(Slots(1), std::vector<std::string>{""});
  EXPECT_FALSE(w->BitBtn8->Enabled);
}

TEST_F(PyramidsWindowTest, StoreFillsFreedSlotsFirstAndNotesDuplicatesAndFullness) {
  // The results are 35, 63, 72 and 22; the fifth input repeats the first, so the count stays at 4
  // and a note replaces a second 35.
  const char* inputs[][3] = {{"1", "2", "3"}, {"5", "6", "71"}, {"23", "67", "11"}, {"1", "1", "1"}, {"1", "2", "3"}};
  for (const auto& in : inputs) Pyramid(in[0], in[1], in[2]);
  EXPECT_EQ(Slots(6), (std::vector<std::string>{"35", "63", "72", "22", "", ""}));
  EXPECT_TRUE(w->Label1->Visible);
  EXPECT_EQ(w->Label1->Caption, "* Numero 35 non Inserito Perchè Già Presente");
  EXPECT_EQ(w->Label2->Caption, "Piramidazioni Calcolate 4");
  EXPECT_EQ(w->Label34->Caption, w->Label2->Caption);
  EXPECT_TRUE(w->BitBtn10->Enabled);
  EXPECT_TRUE(w->Image31->Visible);
  EXPECT_EQ(w->Label53->Caption, "Eseguite");
  EXPECT_EQ(w->p[1]->Hint, "Clicca per rimuovere la piramidazione 63");

  // Clicking a filled slot removes its result. The next input, 124, gives 3 and 6, and 36 must
  // land in this second slot rather than in the fifth.
  User([&] { w->p[1]->UserClick(); });
  EXPECT_FALSE(w->p[1]->Visible);
  EXPECT_EQ(w->Label2->Caption, "Piramidazioni Calcolate 3");
  Pyramid("1", "2", "4");
  EXPECT_EQ(w->p[1]->Caption, "36");
  EXPECT_EQ(w->Store().Compact()[1], 36);

  // Writing captions directly fills slots 5 to 21 without 17 computations; the window has to treat
  // them as occupied. The next input gives 63, which was removed above, so it is new and meets a
  // full store. Then 36, still present, must be noted as a duplicate with no second message.
  for (int k = 5; k <= 21; ++k) w->p[static_cast<std::size_t>(k - 1)]->Caption = std::to_string(k + 10);
  Pyramid("5", "6", "71");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Attenzione: le piramidi sono tutte piene, libera degli spazi per "
                                                 "inserire nuove Piramidazioni."});
  Pyramid("1", "2", "4");
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(w->Label1->Caption, "* Numero 36 non Inserito Perchè Già Presente");

  User([&] { w->BitBtn11->UserClick(); });
  EXPECT_EQ(w->Label2->Caption, "Piramidazioni Calcolate 0");
  EXPECT_FALSE(w->BitBtn6->Enabled);
  EXPECT_EQ(w->Label19->Caption, "Disponibile al Momento");
  EXPECT_EQ(w->n1->Caption, "x");
  EXPECT_EQ(w->e1->Text(), "");
}

TEST_F(PyramidsWindowTest, PickingThreeNumbersOfTheShownDraw) {
  // Before choosing is switched on, a click on a drawn number does nothing, so its colour stays.
  User([&] { w->numer1->UserClick(); });
  EXPECT_EQ(w->numer1->Color, ui::clWindow);
  User([&] { w->BitBtn7->UserClick(); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Clicca su tre numeri dell'estrazione per effettuare il calcolo."});
  EXPECT_EQ(w->numer4->Color, ui::clAqua);
  User([&] { w->numer2->UserClick(); });
  // The second click on the same number must not count as another pick: the counter stays at 1 and
  // the next number goes into the second box.
  User([&] { w->numer2->UserClick(); });
  EXPECT_EQ(w->PyramidPickCount, 1);
  EXPECT_EQ(w->numer2->Color, ui::clRed);
  EXPECT_EQ(w->e1->Text(), w->numer2->Text());
  User([&] { w->numer7->UserClick(); });
  const std::string second = w->e2->Text();
  EXPECT_EQ(second, w->numer7->Text());
  // The third pick starts the computation by itself. Unlike a manual one it empties the input
  // boxes, so the numbers are checked in n1 to n3, and the colours return to normal.
  User([&] { w->numer5->UserClick(); });
  EXPECT_EQ(w->n1->Caption, w->numer2->Text());
  EXPECT_EQ(w->n2->Caption, w->numer7->Text());
  EXPECT_EQ(w->n3->Caption, w->numer5->Text());
  EXPECT_NE(w->p[0]->Caption, "");
  EXPECT_EQ(w->e1->Text(), "");
  EXPECT_EQ(w->numer5->Color, ui::clWindow);
  // Choosing has ended, so a fourth click leaves the counter at 3.
  User([&] { w->numer6->UserClick(); });
  EXPECT_EQ(w->PyramidPickCount, 3);
}

TEST_F(PyramidsWindowTest, ExportsInSlotOrder) {
  // The three inputs give 54, 64 and 74. They must differ, since a repeated result would take no
  // slot and the exports would carry fewer than three numbers.
  for (const char* in : {"1", "2", "3"}) Pyramid(in, "67", "11");
  const std::vector<std::string> stored = Slots(3);
  User([&] { w->BitBtn8->UserClick(); });
  EXPECT_FALSE(w->Visible);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(app->sistem->Slot(k)->Text(), stored[static_cast<std::size_t>(k - 1)]);
  EXPECT_EQ(app->sistem->Slot(4)->Text(), "");
  EXPECT_EQ(app->sistem->numeri->Caption, "3");
  EXPECT_EQ(app->sistem->ris1->Caption, "Numeri Importati da 'Piramidazioni'");
  EXPECT_EQ(app->sistem->Label50->Caption, w->tot->Caption);

  // The first export has hidden the window, but its slots are still filled, so the second export
  // sends the same three numbers to the memorandum.
  User([&] { w->BitBtn10->UserClick(); });
  EXPECT_EQ(MemoSlots(4), (std::vector<std::string>{stored[0], stored[1], stored[2], ""}));
  EXPECT_EQ(app->Form49->Slot(1)->Hint, "Numero Importato da Piramidazioni");
}

TEST_F(PyramidsWindowTest, PrintedStoreAndTheConceptExample) {
  User([&] { w->Image28->UserClick(); });
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(w->p[0]->Caption, "72");
  Pyramid("5", "9", "9");  // 599 -> 58 -> 13 ... three digits give their two-digit row
  // For 599, 5+9=14 gives 5 and 9+9=18 gives 9, so 59 is also the computed result; setting the
  // caption fixes the text that the report must show.
  w->p[1]->Caption = "59";
  User([&] { w->SpeedButton3->UserClick(); });
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  const std::string ruler(180, '-');
  // The 21 slots print as three lines of seven, joined by blanks, with free slots as empty texts.
  // Two results therefore leave five blanks after 59, and a line of free slots is six blanks.
  const std::vector<std::string> expected = {ruler,
                                             std::string(68, ' ') + "Le Piramidazioni di Zandoria",
                                             ruler,
                                             "",
                                             "Piramidazioni Calcolate 2      -      Estrazione Numero: 12 del " +
                                                 w->gg->Caption + "/" + w->mm->Caption + "/" + w->aa->Caption,
                                             "",
                                             "72 59     ",
                                             "      ",
                                             "      ",
                                             "",
                                             "",
                                             "Le Piramidazioni di Zandoria by " + Site(),
                                             ""};
  EXPECT_EQ(services.printer.jobs[0].lines, expected);
}

}  // namespace
