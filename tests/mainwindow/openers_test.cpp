// The main window's openers: every button and menu item shows its window, handing over the draw
// shown (DrawHandOver) with the extra values some windows take.
#include <gtest/gtest.h>

#include "draw_archive_support.h"
#include "groups/cinquine_sestine_window.h"
#include "groups/cooccurrence_window.h"
#include "groups/groups_window.h"
#include "groups/spy_numbers_window.h"
#include "groups/weekly_best_window.h"
#include "mainwindow/add_draw_window.h"
#include "mainwindow/correct_draw_window.h"
#include "mainwindow/download_window.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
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
#include "statistics/block_trends_window.h"
#include "statistics/decade_analysis_window.h"
#include "statistics/even_odd_window.h"
#include "statistics/final_digit_analysis_window.h"
#include "statistics/twelve_number_search.h"
#include "support/app_fixture.h"
#include "systems/crossword_window.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_systems_window.h"
#include "tickets/ticket_checker_window.h"
#include "windowkit/draw_hand_over.h"

namespace {

// Clicks the main window's openers and looks at what reaches the target window: its visibility,
// its fields, its focus and the extra values. The draw to hand over is the one in the viewer's
// controls, and the copy finds the target's controls by name or through a typed list of fields.
// Tests therefore first give a target the controls it lacks, with Ensure, since a missing one
// makes the copy throw. The DrawHandOver tests exercise that copy on bare forms without an App.
// The Opens suite is a table of buttons and menu items, and the tests after it cover the windows
// that differ.
const std::vector<std::string> kFields = {"numer1", "numer2",   "numer3",       "numer4",  "numer5", "numer6", "numer7",
                                          "tot",    "concorso", "annoconcorso", "giornoo", "gg",     "mm",     "aa"};

// The control of that name of a window, made as a label when the window does not have it yet.
template <class T = ui::Label>
ui::Control* Ensure(ui::Form& form, const std::string& name) {
  // A control already there is returned whatever its class; T counts only when one has to be made.
  // A caller that needs a certain class must check it.
  if (ui::Control* c = form.FindControl(name)) return c;
  return form.Make<T>(&form, name, 0, 0, 10, 10);
}

class OpenersTest : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    // The last draw is 2000 and the shown one is 1500, so a test can tell which of the two an
    // opener passed on.
    mwtest::LoadArchive(*app, mwtest::SampleArchive(2000));
    User([&] { Main().Edit7->UserType("1500"); });
  }
  TForm1& Main() { return *app->Form1; }
  void Click(ui::Button* b) {
    User([&] { b->UserClick(); });
  }
  // Gives the window every viewer field it lacks, so the hand-over can be seen.
  void EnsureFields(ui::Form& form) {
    for (const std::string& f : kFields) Ensure(form, f);
  }
  // The control must exist, as the result of the search by name is used unchecked; EnsureFields
  // comes first.
  std::string Text(ui::Form& form, const std::string& name) { return ControlText(*form.FindControl(name)); }
  // Gives a window every control an opener writes by name (the viewer fields and the extra values),
  // as the window will have them once it is built.
  void GiveWhatOpenersWrite(ui::Form& form) {
    EnsureFields(form);
    // These are the extra controls of several windows together. A window may get some that its
    // opener does not use, which does no harm to a test of visibility.
    for (const char* name : {"Label12", "Label13", "Label16", "Label50"}) Ensure(form, name);
    for (const char* name : {"Edit1", "Edit7"}) Ensure<ui::Edit>(form, name);
    Ensure<ui::UpDown>(form, "UpDown1");
    Ensure<ui::BitBtn>(form, "BitBtn50");
  }
};

TEST(DrawHandOver, CopiesTheViewerFieldsByName) {
  ui::testing::ScriptedServices services;
  ui::Context ctx(services.services);
  ui::Form from(ctx, "TFrom", "From");
  ui::Form to(ctx, "TTo", "To");
  for (const std::string& f : kFields) {
    // The source has edits for the numbers and labels for the rest, like the main window. The
    // target has labels except for numer3, so the copy crosses from one kind to the other.
    if (f.rfind("numer", 0) == 0) {
      from.Make<ui::Edit>(&from, f, 0, 0, 1, 1)->SetText(f + "!");
    } else {
      from.Make<ui::Label>(&from, f, 0, 0, 1, 1)->Caption = f + "!";
    }
  }
  for (const std::string& f : kFields) {
    if (f != "numer3") Ensure(to, f);
  }
  auto* edit = to.Make<ui::Edit>(&to, "numer3", 0, 0, 1, 1);
  int changes = 0;
  // Counts the change events of the edit, since a copy into it acts like any other change of its
  // text.
  edit->OnChange = [&] { ++changes; };
  ui::Control* label = to.FindControl("gg");
  ui::Control* contest = to.FindControl("concorso");

  CopyViewerFields(from, to, ViewerFieldSet::WithoutContest);
  EXPECT_EQ(edit->Text(), "numer3!");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(label->Caption, "gg!");
  // The target has this label and it is still empty, so the field was left out on purpose and not
  // for lack of a control.
  EXPECT_EQ(contest->Caption, "");
  CopyViewerFields(from, to, ViewerFieldSet::All);
  EXPECT_EQ(contest->Caption, "concorso!");
  // The second copy writes the text that is already there, so no new change event is raised.
  EXPECT_EQ(changes, 1);
}

// A window that lacks a field of the hand-over is a fault of the program: it is reported by name and
// nothing is written, never skipped in silence.
TEST(DrawHandOver, AMissingFieldFailsBeforeAnythingIsWritten) {
  ui::testing::ScriptedServices services;
  ui::Context ctx(services.services);
  ui::Form from(ctx, "TFrom", "From");
  ui::Form to(ctx, "TTo", "To");
  for (const std::string& f : kFields) Ensure(from, f)->Caption = f + "!";
  for (const std::string& f : kFields) {
    // "aa" is the last name in kFields. A copy that looked up and wrote one field at a time would
    // have filled numer1 before it noticed.
    if (f != "aa") Ensure(to, f);
  }
  try {
    CopyViewerFields(from, to, ViewerFieldSet::WithoutContest);
    // Without this line the test would pass when nothing is thrown.
    ADD_FAILURE() << "no error";
  } catch (const MissingControl& e) {
    // The message carries the name of the form and that of the control, so the fault can be traced
    // from the text alone.
    EXPECT_STREQ(e.what(), "La finestra To non ha il controllo aa");
  }
  // Still empty, so the check for missing controls ran ahead of the first write.
  EXPECT_EQ(to.FindControl("numer1")->Caption, "");

  // The contest fields may be missing only where the hand-over leaves them out.
  ui::Form checker(ctx, "TChecker", "Checker");
  for (const std::string& f : kFields) {
    if (f != "concorso" && f != "annoconcorso") Ensure(checker, f);
  }
  EXPECT_NO_THROW(CopyViewerFields(from, checker, ViewerFieldSet::WithoutContest));
  // The same window that was accepted above fails once the contest fields are asked for.
  EXPECT_THROW(CopyViewerFields(from, checker, ViewerFieldSet::All), MissingControl);
  // A single value written by name follows the same rule as the copy.
  EXPECT_THROW(SetNamedText(checker, "Label16", "1"), MissingControl);
}

TEST(DrawHandOver, ATypedWindowTakesTheShownDrawInItsOwnFields) {
  ui::testing::ScriptedServices services;
  ui::Context ctx(services.services);
  ui::Form from(ctx, "TFrom", "From");
  ui::Form to(ctx, "TTo", "To");
  ShownDrawFields source;
  ShownDrawFields target;
  // The typed list is filled in the order of kFields, and source and target are matched by index,
  // so both must keep that order.
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    source.controls[i] = Ensure(from, kFields[i]);
    source.controls[i]->Caption = kFields[i] + "!";
    // Typed fields need not carry the viewer's names.
    target.controls[i] = Ensure(to, "Own" + kFields[i]);
  }
  CopyViewerFields(source, target, ViewerFieldSet::All, to);
  EXPECT_EQ(to.FindControl("Owntot")->Caption, "tot!");
  // Index 13 is "aa". An empty pointer in a typed list counts as a missing control and is reported
  // the same way, not skipped.
  target.controls[13] = nullptr;
  EXPECT_THROW(CopyViewerFields(source, target, ViewerFieldSet::All, to), MissingControl);
}

struct OpenerCase {
  const char* name;
  // A pointer to member and not a button, because the case list is built before the fixture has
  // made an App.
  ui::BitBtn* TForm1::*button;
  ui::MenuItem* TForm1::*item;  // nullptr: no menu item
  // Takes the App of the running test, for the same reason.
  ui::Form* (*target)(App&);
  friend void PrintTo(const OpenerCase& c, std::ostream* os) { *os << c.name; }
};

// The member is a template argument, so each window gets a plain function that fits the pointer in
// OpenerCase. The form stays owned by the App.
template <class T, std::unique_ptr<T> App::*member>
ui::Form* Target(App& app) {
  return (app.*member).get();
}

class Opens : public OpenersTest, public ::testing::WithParamInterface<OpenerCase> {};

TEST_P(Opens, ItsWindowFromTheButtonAndTheMenu) {
  ui::Form& target = *GetParam().target(*app);
  // Has to come before the click: an opener that finds a control missing would throw instead of
  // showing the window.
  GiveWhatOpenersWrite(target);
  Click(Main().*GetParam().button);
  EXPECT_TRUE(target.Visible);
  if (GetParam().item != nullptr) {
    // Hidden again, so that the second check proves the menu item and not the earlier click.
    target.Hide();
    User([&] { (Main().*GetParam().item)->UserClick(); });
    EXPECT_TRUE(target.Visible);
  }
}

// Several buttons can lead to one window, as BitBtn29, BitBtn9 and BitBtn36 do to Form4; where
// such a window has a menu item, one of its rows names it. Names must be unique within the suite,
// so rows of the same window carry the button's number. A new opener needs a row here to be
// covered.
INSTANTIATE_TEST_SUITE_P(
    Openers, Opens,
    ::testing::Values(
        OpenerCase{"Twelve29", &TForm1::BitBtn29, nullptr, Target<TForm4, &App::Form4>},
        OpenerCase{"Twelve9", &TForm1::BitBtn9, nullptr, Target<TForm4, &App::Form4>},
        OpenerCase{"Twelve36", &TForm1::BitBtn36, nullptr, Target<TForm4, &App::Form4>},
        OpenerCase{"Decades38", &TForm1::BitBtn38, nullptr, Target<TForm5, &App::Form5>},
        OpenerCase{"Decades10", &TForm1::BitBtn10, nullptr, Target<TForm5, &App::Form5>},
        OpenerCase{"Digits40", &TForm1::BitBtn40, nullptr, Target<TForm6, &App::Form6>},
        OpenerCase{"Digits11", &TForm1::BitBtn11, nullptr, Target<TForm6, &App::Form6>},
        OpenerCase{"Blocks15", &TForm1::BitBtn15, nullptr, Target<TForm10, &App::Form10>},
        OpenerCase{"Blocks39", &TForm1::BitBtn39, nullptr, Target<TForm10, &App::Form10>},
        OpenerCase{"EvenOdd16", &TForm1::BitBtn16, nullptr, Target<TForm15, &App::Form15>},
        OpenerCase{"EvenOdd41", &TForm1::BitBtn41, nullptr, Target<TForm15, &App::Form15>},
        OpenerCase{"Cooccurrence17", &TForm1::BitBtn17, nullptr, Target<TForm8, &App::Form8>},
        OpenerCase{"Cooccurrence43", &TForm1::BitBtn43, nullptr, Target<TForm8, &App::Form8>},
        OpenerCase{"Groups46", &TForm1::BitBtn46, nullptr, Target<TForm42, &App::Form42>},
        OpenerCase{"Groups34", &TForm1::BitBtn34, nullptr, Target<TForm42, &App::Form42>},
        OpenerCase{"Cinquine68", &TForm1::BitBtn68, nullptr, Target<TForm64, &App::Form64>},
        OpenerCase{"Cinquine69", &TForm1::BitBtn69, nullptr, Target<TForm64, &App::Form64>},
        OpenerCase{"WeeklyBest", &TForm1::BitBtn23, &TForm1::Imiglioridellasettimana1, Target<TForm20, &App::Form20>},
        OpenerCase{"Spy66", &TForm1::BitBtn66, &TForm1::NumeriSpia1, Target<TForm63, &App::Form63>},
        OpenerCase{"Spy67", &TForm1::BitBtn67, nullptr, Target<TForm63, &App::Form63>},
        OpenerCase{"Tickets", &TForm1::BitBtn24, &TForm1::ControllaseHaiVinto1, Target<TForm22, &App::Form22>},
        OpenerCase{"Cabalistic", &TForm1::BitBtn22, &TForm1::N7MetodiCabalistici1, Target<TForm39, &App::Form39>},
        OpenerCase{"Fortune", &TForm1::BitBtn19, &TForm1::IMetodidellaFortuna1, Target<TForm41, &App::Form41>},
        OpenerCase{"Custom", &TForm1::BitBtn48, &TForm1::CreailTuoMetodo1, Target<TForm45, &App::Form45>},
        OpenerCase{"Distance", &TForm1::BitBtn30, &TForm1::Metododelledistanze1, Target<TForm33, &App::Form33>},
        OpenerCase{"Genie", &TForm1::BitBtn31, &TForm1::IlMetododelGenio1, Target<TForm27, &App::Form27>},
        OpenerCase{"Astral", &TForm1::BitBtn32, &TForm1::MetodoAstrale1, Target<TForm35, &App::Form35>},
        OpenerCase{"Pyramids60", &TForm1::BitBtn60, &TForm1::Piramidazioni1, Target<TForm58, &App::Form58>},
        OpenerCase{"Pyramids62", &TForm1::BitBtn62, nullptr, Target<TForm58, &App::Form58>},
        OpenerCase{"Ciclometry", &TForm1::BitBtn70, &TForm1::Ciclometria1, Target<TForm67, &App::Form67>},
        OpenerCase{"Crossed50", &TForm1::BitBtn50, &TForm1::TrovaRisultatiIncrociati1, Target<TForm54, &App::Form54>},
        OpenerCase{"Crossed51", &TForm1::BitBtn51, nullptr, Target<TForm54, &App::Form54>},
        OpenerCase{"Reduced", &TForm1::BitBtn49, &TForm1::CreailTuoSistemaRidotto1, Target<Tsistem, &App::sistem>},
        OpenerCase{"Sestine", &TForm1::BitBtn63, &TForm1::SistemiinSestine1, Target<TForm60, &App::Form60>},
        OpenerCase{"Crossword", &TForm1::BitBtn52, &TForm1::Cruciverba1, Target<TForm55, &App::Form55>},
        OpenerCase{"DreamBook", &TForm1::BitBtn64, &TForm1::LaCabaladeiSogni1, Target<TForm61, &App::Form61>},
        OpenerCase{"Biorhythm", &TForm1::BitBtn65, &TForm1::INumeridelBioritmo1, Target<TForm62, &App::Form62>},
        OpenerCase{"Download", &TForm1::BitBtn73, &TForm1::ImportaUltimaEstrazione1, Target<TForm17, &App::Form17>},
        OpenerCase{"Add", &TForm1::BitBtn12, &TForm1::AggiungiEstrazione1, Target<TForm7, &App::Form7>}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenersTest, MemorandumMenuItemsShowTheMemorandum) {
  User([&] { Main().Memorandum1->UserClick(); });
  EXPECT_TRUE(app->Form49->Visible);
  // Both items open the same window, so it is hidden before the second one is tried.
  app->Form49->Hide();
  User([&] { Main().Memorandum2->UserClick(); });
  EXPECT_TRUE(app->Form49->Visible);
}

TEST_F(OpenersTest, HandsOverTheShownDrawIncludingWhatTheUserTyped) {
  TForm4& twelve = *app->Form4;
  EnsureFields(twelve);
  // The opener puts the focus on this field, which is checked at the end.
  Ensure<ui::Edit>(twelve, "Edit9");
  // Typed into the viewer and not part of draw 1500. Finding 77 in the target shows that the copy
  // reads the controls and not the stored draw.
  User([&] { Main().numer3->UserType("77"); });
  Click(Main().BitBtn29);
  for (const std::string& f : kFields) EXPECT_EQ(Text(twelve, f), Text(Main(), f)) << f;
  EXPECT_EQ(Text(twelve, "tot"), "1500");
  EXPECT_EQ(Text(twelve, "numer3"), "77");
  EXPECT_EQ(twelve.ActiveControl, twelve.FindControl("Edit9"));
}

TEST_F(OpenersTest, SecondOpeningRewritesOnlyTheFieldsAndRunsNoShowHandlerAgain) {
  TForm39& cabalistic = *app->Form39;
  EnsureFields(cabalistic);
  // Stands for something the window keeps for itself; a reopening must not reset it.
  ui::Control* own = Ensure(cabalistic, "LabelOfItsOwn");
  Click(Main().BitBtn22);
  own->Caption = "scelto dall'utente";
  int shows = 0;
  // Set after the first opening, so it counts later shows alone. The window is still visible at
  // the second click, and none may follow.
  cabalistic.OnShow = [&] { ++shows; };
  // Moves the viewer from 1500 to 1501, so the second hand-over has something new to write.
  Click(Main().BitBtn2);
  Click(Main().BitBtn22);
  EXPECT_EQ(Text(cabalistic, "tot"), "1501");
  EXPECT_EQ(own->Caption, "scelto dall'utente");
  EXPECT_EQ(shows, 0);
}

TEST_F(OpenersTest, TicketCheckerGetsTheLastDrawWithoutTheContest) {
  TForm22& tickets = *app->Form22;
  EnsureFields(tickets);
  // The marker text makes a write visible: an empty value copied over it would be noticed too.
  Ensure(tickets, "concorso")->Caption = "prima";
  Ensure(tickets, "annoconcorso")->Caption = "prima";
  Click(Main().BitBtn24);
  // The opener moves the main window itself to the last draw before it copies, so the viewer no
  // longer shows 1500 afterwards.
  EXPECT_EQ(Main().tot->Caption, "2000");
  EXPECT_EQ(Text(tickets, "tot"), "2000");
  EXPECT_EQ(Text(tickets, "numer1"), Main().numer1->Text());
  EXPECT_EQ(Text(tickets, "concorso"), "prima");
  EXPECT_EQ(Text(tickets, "annoconcorso"), "prima");
}

TEST_F(OpenersTest, ExtraValuesOfSomeWindows) {
  // These windows take the viewer fields as well, so they need the full set before their extra
  // controls matter.
  for (ui::Form* f : {static_cast<ui::Form*>(app->Form42.get()), static_cast<ui::Form*>(app->Form64.get()),
                      static_cast<ui::Form*>(app->Form20.get()), static_cast<ui::Form*>(app->Form8.get())}) {
    EnsureFields(*f);
  }
  // Ensure returns the base class and may hand back an existing control; the cast gives null if
  // that is not an UpDown, and the ASSERT stops the test there.
  auto* upDown = dynamic_cast<ui::UpDown*>(Ensure<ui::UpDown>(*app->Form42, "UpDown1"));
  auto* upDown64 = dynamic_cast<ui::UpDown*>(Ensure<ui::UpDown>(*app->Form64, "UpDown1"));
  ASSERT_TRUE(upDown && upDown64);
  Click(Main().BitBtn34);
  Click(Main().BitBtn68);
  // The upper limit is the number of draws in the archive, not the shown draw.
  EXPECT_EQ(upDown->Max, 2000);
  EXPECT_EQ(upDown64->Max, 2000);

  ui::Control* nextDraw = Ensure(*app->Form20, "Label16");
  Click(Main().BitBtn23);
  // The shown draw plus one: 1500 + 1.
  EXPECT_EQ(ControlText(*nextDraw), "1501");

  ui::Control* reduced = Ensure(*app->sistem, "Label50");
  ui::Control* sestine12 = Ensure(*app->Form60, "Label12");
  ui::Control* sestine13 = Ensure(*app->Form60, "Label13");
  ui::Control* crossword = Ensure(*app->Form55, "Label50");
  Click(Main().BitBtn49);
  Click(Main().BitBtn63);
  Click(Main().BitBtn52);
  // These four labels take the number of the shown draw itself. The name is printed because the
  // loop would not tell which one failed.
  for (ui::Control* c : {reduced, sestine12, sestine13, crossword}) EXPECT_EQ(ControlText(*c), "1500") << c->Name;

  // Both edits must exist before the clicks, as the openers give them the focus.
  ui::Control* word = Ensure<ui::Edit>(*app->Form61, "Edit1");
  ui::Control* firstNumber = Ensure<ui::Edit>(*app->Form8, "Edit7");
  Click(Main().BitBtn64);
  Click(Main().BitBtn17);
  EXPECT_EQ(app->Form61->ActiveControl, word);
  EXPECT_EQ(app->Form8->ActiveControl, firstNumber);
}

TEST_F(OpenersTest, CrossedResultsAreComputedOnceTheWindowShowsTheDraw) {
  TForm54& crossed = *app->Form54;
  EnsureFields(crossed);
  // The opener presses this button of the target by itself, so the test puts its own handler on
  // it.
  auto* run = dynamic_cast<ui::Button*>(Ensure<ui::BitBtn>(crossed, "BitBtn50"));
  ASSERT_NE(run, nullptr);
  std::string seenTot;
  bool visible = false;
  // Records the state at the moment of the press. A look after the click could not tell whether
  // the fields and the window came before the computation or after it.
  run->OnClick = [&] {
    seenTot = Text(crossed, "tot");
    visible = crossed.Visible;
  };
  Click(Main().BitBtn51);
  EXPECT_EQ(seenTot, "1500");
  EXPECT_TRUE(visible);
}

TEST_F(OpenersTest, WindowsThatTakeNothingFromTheViewer) {
  for (ui::Form* f : {static_cast<ui::Form*>(app->Form10.get()), static_cast<ui::Form*>(app->Form61.get()),
                      static_cast<ui::Form*>(app->Form62.get()), static_cast<ui::Form*>(app->Form49.get())}) {
    // With the fields in place, a hand-over made by mistake would leave 1500 in "tot" and be seen
    // by the last check.
    EnsureFields(*f);
  }
  Click(Main().BitBtn15);
  Click(Main().BitBtn64);
  Click(Main().BitBtn65);
  User([&] { Main().Memorandum1->UserClick(); });
  for (ui::Form* f : {static_cast<ui::Form*>(app->Form10.get()), static_cast<ui::Form*>(app->Form61.get()),
                      static_cast<ui::Form*>(app->Form62.get()), static_cast<ui::Form*>(app->Form49.get())}) {
    EXPECT_TRUE(f->Visible) << f->Name;
    // Compares with the shown draw alone, so the window is free to have a text of its own in
    // "tot".
    EXPECT_NE(Text(*f, "tot"), "1500") << f->Name;
  }
}

}  // namespace
