// Start-up and program life: the two settings, the terms-of-use and hint windows, the lucky
// numbers, the links to the maker's site and the end of the program.
#include <gtest/gtest.h>

#include "archive/archive_window.h"
#include "mainwindow/about_box.h"
#include "mainwindow/help_window.h"
#include "mainwindow/hint_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/terms_window.h"
#include "support/app_fixture.h"

namespace {

// The two values these tests expect in the settings: a first start stores kShow under both keys,
// and OK with the box ticked stores kDismissed under the key of that window.
constexpr int kShow = 333333333;
constexpr int kDismissed = 999999999;

// The tests call app->Start() themselves, so a test can plant settings or switch them off before
// the program reads them.
class StartupTest : public testsupport::AppFixture {
 protected:
  // This is the live map of the fake settings. Reading a missing key with [] inserts it with 0, so
  // a test that must prove nothing was written compares the whole map or asks for empty().
  std::map<std::string, int>& Ints() { return services.settings.ints; }
  TForm1& Main() { return *app->Form1; }
  TForm36& Terms() { return *app->Form36; }
  TForm48& Hint() { return *app->Form48; }
  // Joins the six captions with blanks, for example "5 6 7 20 30 40", and checks on the way that
  // the second row of labels shows the same numbers. EXPECT is used because ASSERT cannot leave a
  // function that returns a value.
  std::string Lucky() {
    std::string out;
    for (std::size_t k = 0; k < 6; ++k) {
      out += (k ? " " : "") + Main().fortuna[k]->Caption;
      EXPECT_EQ(Main().fortunab[k]->Caption, Main().fortuna[k]->Caption);
    }
    return out;
  }
};

TEST_F(StartupTest, FirstStartCreatesBothValuesOpensTheTermsAndTurnsHintsOn) {
  app->Start();
  // Comparing the whole map also proves that no third value is created.
  EXPECT_EQ(Ints(), (std::map<std::string, int>{{"zdropen", kShow}, {"zdrsel", kShow}}));
  EXPECT_TRUE(Main().Visible);
  EXPECT_TRUE(Terms().Visible);
  EXPECT_FALSE(Terms().CheckBox1->Checked());
  EXPECT_TRUE(app->state.main.ShowHints);
}

struct HintSettingCase {
  const char* name;
  // nullopt leaves the key out of the settings, which is a different case from a stored 0.
  std::optional<int> zdrsel;
  bool showHints;
  // GoogleTest finds this function through the argument's type and prints the case name instead of
  // raw bytes when a case fails.
  friend void PrintTo(const HintSettingCase& c, std::ostream* os) { *os << c.name; }
};

class HintSetting : public StartupTest, public ::testing::WithParamInterface<HintSettingCase> {};

TEST_P(HintSetting, GivesShowHints) {
  if (GetParam().zdrsel) Ints()["zdrsel"] = *GetParam().zdrsel;
  // The terms are marked as accepted so that zdrsel is the one setting that varies between cases.
  Ints()["zdropen"] = kDismissed;
  app->Start();
  EXPECT_EQ(app->state.main.ShowHints, GetParam().showHints);
  // A missing value is created as kShow, while a stored one is left as it was: "Missing" ends with
  // 333333333 and "Zero" still holds 0.
  EXPECT_EQ(Ints()["zdrsel"], GetParam().zdrsel.value_or(kShow));
  EXPECT_FALSE(Terms().Visible);
}

// Of the values tried, kDismissed alone turns the hints off; an unexpected one such as 0 counts as
// on.
INSTANTIATE_TEST_SUITE_P(Startup, HintSetting,
                         ::testing::Values(HintSettingCase{"Missing", std::nullopt, 1},
                                           HintSettingCase{"Dismissed", kDismissed, 0},
                                           HintSettingCase{"Default", kShow, 1}, HintSettingCase{"Zero", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, TermsAcceptedWithTheBoxTickedStayClosedAtTheNextStart) {
  app->Start();
  User([&] { Terms().CheckBox1->UserClick(); });
  User([&] { Terms().BitBtn1->UserClick(); });
  EXPECT_EQ(Ints()["zdropen"], kDismissed);
  EXPECT_FALSE(Terms().Visible);

  // A second App on the same services and folder plays the next start: it sees the settings that
  // the first one left behind.
  App next(services.services, dir.path());
  next.Start();
  EXPECT_FALSE(next.Form36->Visible);
  // The menu still opens it, with the box ticked.
  User([&] { next.Form1->Regolamento1->UserClick(); });
  EXPECT_TRUE(next.Form36->Visible);
  EXPECT_TRUE(next.Form36->CheckBox1->Checked());
}

TEST_F(StartupTest, TermsAcceptedWithoutTheBoxWriteNothing) {
  app->Start();
  User([&] { Terms().BitBtn1->UserClick(); });
  EXPECT_FALSE(Terms().Visible);
  // kShow was written by Start(), so finding it here means that OK without the tick did not
  // replace it.
  EXPECT_EQ(Ints()["zdropen"], kShow);
  EXPECT_FALSE(app->ctx.Terminated());
}

TEST_F(StartupTest, NotAcceptingEndsTheProgramAndWritesNothing) {
  app->Start();
  // The tick comes first to show that ticking alone stores nothing: after the refusal the value is
  // still the one from the start.
  User([&] { Terms().CheckBox1->UserClick(); });
  User([&] { Terms().BitBtn2->UserClick(); });
  EXPECT_TRUE(app->ctx.Terminated());
  EXPECT_EQ(Ints()["zdropen"], kShow);
}

TEST_F(StartupTest, ClosingTheMainWindowOrChiudiEndsTheProgram) {
  app->Start();
  User([&] { Main().Close(); });
  EXPECT_TRUE(app->ctx.Terminated());

  // The first App has already ended, so the menu command needs a fresh one to prove that it ends
  // the program too.
  App other(services.services, dir.path());
  other.Start();
  User([&] { other.Form1->Chiudi1->UserClick(); });
  EXPECT_TRUE(other.ctx.Terminated());
}

TEST_F(StartupTest, WithoutSettingsNoTermsNoHintsAndTickedBoxesKeepTheWindowsOpen) {
  // This has to come before Start(), which reads and creates the settings.
  services.settings.available = false;
  app->Start();
  EXPECT_FALSE(Terms().Visible);
  EXPECT_FALSE(app->state.main.ShowHints);

  User([&] { Main().Regolamento1->UserClick(); });
  User([&] { Terms().CheckBox1->UserClick(); });
  User([&] { Terms().BitBtn1->UserClick(); });
  // With nowhere to store the tick, OK leaves the window open. Clearing the tick and pressing OK
  // again closes it.
  EXPECT_TRUE(Terms().Visible);
  User([&] { Terms().CheckBox1->UserClick(); });
  User([&] { Terms().BitBtn1->UserClick(); });
  EXPECT_FALSE(Terms().Visible);

  // Start() left the hints off here, and with hints off ShowExportHint opens no window, so the
  // flag is raised by hand.
  app->state.main.ShowHints = true;
  bool stayedOpen = false;
  // The queued function runs while Form48 is shown modally, inside ShowExportHint below. It must
  // be queued before that call, and what it sees is carried out through stayedOpen.
  services.dialogs.QueueModal("Form48", [&](ui::Form&) {
    Hint().CheckBox1->UserClick();
    Hint().BitBtn1->UserClick();
    // mrNone means that the click on OK gave the modal window no result to close with.
    stayedOpen = Hint().ModalResult == ui::mrNone;
  });
  ShowExportHint(*app, "Seleziona");
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(app->state.main.ShowHints);
  // This test never reads a key through [], so an empty map proves that no window wrote anything.
  EXPECT_TRUE(Ints().empty());
}

TEST_F(StartupTest, HintOkWithTheBoxTickedTurnsHintsOffForGood) {
  app->state.main.ShowHints = true;
  std::string shownText;
  services.dialogs.QueueModal("Form48", [&](ui::Form&) {
    // The text is read before OK is clicked, because closing the window puts the default text
    // back.
    shownText = Hint().RichEdit1->Text();
    Hint().CheckBox1->UserClick();
    Hint().BitBtn1->UserClick();
  });
  ShowExportHint(*app, "Clicca sui numeri in rosso");
  EXPECT_EQ(shownText, "Clicca sui numeri in rosso\r\n");
  EXPECT_FALSE(app->state.main.ShowHints);
  EXPECT_EQ(Ints()["zdrsel"], kDismissed);
  // Closing put the default text back for the next caller.
  EXPECT_EQ(Hint().RichEdit1->Lines.Lines(), std::vector<std::string>{kDefaultExportHint});

  // No function is queued for this call. The list below still holds a single Form48, so the second
  // hint was never opened.
  ShowExportHint(*app, "Di nuovo");
  EXPECT_EQ(services.dialogs.modalForms, std::vector<std::string>{"Form48"});
}

TEST_F(StartupTest, FailedArchiveLoadLeavesTheViewerAndTheLuckyNumbersAsDesigned) {
  app->Start();
  EXPECT_EQ(Lucky(), "00 00 00 00 00 00");
  EXPECT_EQ(Main().tot->Caption, "tot");
  EXPECT_EQ(Main().numer1->Text(), "22");
  EXPECT_EQ(Main().giornoo->Caption, "_______");
  // Zero calls show that the lucky numbers were not drawn at all, rather than drawn and hidden.
  EXPECT_EQ(services.clock.randomizeCalls, 0);
}

TEST_F(StartupTest, LuckyNumbersComeFromTheSeededRandomSource) {
  // The second 5 equals the first and becomes 6; the third number, 6, then meets that raised 6 and
  // becomes 7.
  services.clock.randoms = {5, 5, 6, 20, 30, 40};
  Main().DrawLuckyNumbers();
  EXPECT_EQ(services.clock.randomizeCalls, 1);
  EXPECT_EQ(Lucky(), "5 6 7 20 30 40");

  // The third number, 5, equals the first and goes up by one to 6. It stays there although the
  // second number is 6 as well, so this order of draws shows 6 twice.
  services.clock.randoms = {5, 6, 5, 20, 30, 40};
  Main().DrawLuckyNumbers();
  EXPECT_EQ(Lucky(), "5 6 6 20 30 40");
}

TEST_F(StartupTest, LinksOpenTheMakersPages) {
  services.settings.strings = {{"MakerSiteUrl", "https://site.example"},
                               {"MakerSoftwarePage", "https://site.example/programmi"},
                               {"MakerDownloadPage", "https://site.example/scarica"}};
  // A reference, not a copy, so the list grows with each click that follows.
  auto& opened = services.browser.opened;
  // The controls are of different classes, and a braced list in a range-for needs one common type,
  // hence the casts to the base class.
  for (ui::Control* link : {static_cast<ui::Control*>(Main().Image1), static_cast<ui::Control*>(Main().Image11),
                            static_cast<ui::Control*>(Main().Panel5), static_cast<ui::Control*>(Main().Image21),
                            static_cast<ui::Control*>(Main().Image6)}) {
    User([&] { link->UserClick(); });
    EXPECT_EQ(opened.back(), "https://site.example") << link->Name;
  }
  User([&] { Main().VisitailSito1->UserClick(); });
  EXPECT_EQ(opened.back(), "https://site.example");
  for (ui::Image* image : {Main().Image24, Main().Image25, Main().Image26, Main().Image27}) {
    User([&] { image->UserClick(); });
    EXPECT_EQ(opened.back(), "https://site.example/programmi") << image->Name;
  }
  // Five controls, one menu command and four images make 10, so each click opened exactly one
  // page. The about box therefore starts at index 10.
  EXPECT_EQ(opened.size(), 10u);

  // The about box is modal, so its links can be clicked only from inside this queued function,
  // while ChiSiamo1 is still being handled.
  services.dialogs.QueueModal("Form25", [&](ui::Form&) {
    EXPECT_EQ(app->Form25->Label2->Caption, "https://site.example");
    app->Form25->BitBtn2->UserClick();
    app->Form25->Label2->UserClick();
  });
  User([&] { Main().ChiSiamo1->UserClick(); });
  EXPECT_EQ(services.dialogs.modalForms, std::vector<std::string>{"Form25"});
  EXPECT_EQ(opened.at(10), "https://site.example/scarica");
  EXPECT_EQ(opened.at(11), "https://site.example");
}

TEST_F(StartupTest, TheAboutBoxNamesWhatThisProgramNeeds) {
  std::string requirements;
  for (const char* name : {"LabelSystem", "LabelLibraries", "LabelRam"}) {
    auto* label = dynamic_cast<ui::Label*>(app->Form25->FindControl(name));
    // The cast gives null both when no control has this name and when it is not a label, and
    // ASSERT stops before the pointer is used.
    ASSERT_NE(label, nullptr) << name;
    requirements += label->Caption + "\n";
  }
  EXPECT_NE(requirements.find("Linux"), std::string::npos) << requirements;
  EXPECT_NE(requirements.find("Qt 6"), std::string::npos) << requirements;
  for (ui::Control* control : app->Form25->AllControls()) {
    // The second fragment leaves out its first letter, so the search matches whether that letter
    // is a capital or not.
    for (const char* foreign : {"Windows", "entium"}) {
      EXPECT_EQ(control->Caption.find(foreign), std::string::npos) << control->Name << ": " << control->Caption;
    }
  }
}

TEST_F(StartupTest, HelpMenuShowsTheHelpWindow) {
  User([&] { Main().Aiuto1->UserClick(); });
  EXPECT_TRUE(app->Form29->Visible);
  EXPECT_EQ(app->Form29->BitBtn27->Hint, "Help");
}

}  // namespace
