// The program's event rules: when change, click, show and close actions run, and where errors land.
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/testing/scripted_services.h"
#include "ui/ui.h"

namespace {

// Runs a small form's controls through code writes and simulated user input and checks which
// actions follow. Each handler set up here appends an entry to one shared log, so a test compares
// both the actions and their order. Tests that need errors caught go through the context's
// dispatcher, whose messages land in scripted dialogs; the others call the controls directly.
// Several tests replace a handler or clear the log before the step they are about.
class TestForm : public ui::Form {
 public:
  explicit TestForm(ui::Context& ctx) : ui::Form(ctx, "TTestForm", "TestForm") {
    edit = Make<ui::Edit>(this, "Edit1", 0, 0, 50, 20);
    other = Make<ui::Edit>(this, "Edit2", 0, 30, 50, 20);
    memo = Make<ui::Memo>(this, "Memo1", 0, 60, 100, 100);
    combo = Make<ui::ComboBox>(this, "ComboBox1", 0, 170, 100, 20);
    check = Make<ui::CheckBox>(this, "CheckBox1", 0, 200, 100, 20);
    button = Make<ui::BitBtn>(this, "BitBtn1", 0, 230, 75, 25);
    menu = MakeMenu<ui::MainMenu>("MainMenu1");
    item = menu->Add("Voce1", "Voce");
    Menu = menu;
    edit->OnChange = [this] { log.push_back("edit:" + edit->Text()); };
    memo->OnChange = [this] { log.push_back("memo"); };
    combo->OnChange = [this] { log.push_back("combo:" + combo->Text()); };
    check->OnClick = [this] { log.push_back(std::string("check:") + (check->Checked() ? "1" : "0")); };
    button->OnClick = [this] { log.push_back("button"); };
    item->OnClick = [this] { log.push_back("item"); };
    OnShow = [this] { log.push_back("show"); };
    OnClose = [this](ui::CloseAction&) { log.push_back("close"); };
  }
  ui::Edit* edit;
  ui::Edit* other;
  ui::Memo* memo;
  ui::ComboBox* combo;
  ui::CheckBox* check;
  ui::BitBtn* button;
  ui::MainMenu* menu;
  ui::MenuItem* item;
  std::vector<std::string> log;
};

class EventRules : public ::testing::Test {
 protected:
  // The order of these members matters: the context is built on the services and the form on the
  // context, and destruction runs the other way round.
  ui::testing::ScriptedServices services;
  ui::Context ctx{services.services};
  TestForm form{ctx};
  using Log = std::vector<std::string>;
};

struct RuleCase {
  const char* name;
  // A plain function pointer, so the table's lambdas can't capture anything and reach the controls
  // only through the form they are given.
  void (*act)(TestForm&);
  std::vector<std::string> expected;
  friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

class EventRuleTable : public EventRules, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(EventRuleTable, RunsExactlyTheExpectedActions) {
  GetParam().act(form);
  // The whole log is compared, so an extra, missing or misplaced action fails the row.
  EXPECT_EQ(form.log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventRuleTable,
    ::testing::Values(RuleCase{"editCodeWriteChanges", [](TestForm& f) { f.edit->SetText("5"); }, {"edit:5"}},
                      RuleCase{"editCodeWriteSameText",
                               [](TestForm& f) {
                                 f.edit->SetText("5");
                                 // The first write is a real change and logs an entry; clearing it
                                 // leaves just what the repeated write does, which is nothing.
                                 f.log.clear();
                                 f.edit->SetText("5");
                               },
                               {}},
                      RuleCase{"editRefreshWritesOneThenText",
                               [](TestForm& f) {
                                 f.edit->SetText("7");
                                 // Writing "7" over "7" would run nothing, so the detour through
                                 // "1" is what makes the change action run again. It costs one
                                 // extra run, with "1" as the text.
                                 f.edit->SetText("1");
                                 f.edit->SetText("7");
                               },
                               {"edit:7", "edit:1", "edit:7"}},
                      RuleCase{"editUserTyping", [](TestForm& f) { f.edit->UserType("12"); }, {"edit:12"}},
                      RuleCase{"memoSetTextAndAdd",
                               [](TestForm& f) {
                                 // Two lines written in one call make one change, not one per
                                 // line.
                                 f.memo->SetText("a\r\nb");
                                 f.memo->Lines.Add("c");
                               },
                               {"memo", "memo"}},
                      RuleCase{"memoClearRunsItsChange",
                               [](TestForm& f) {
                                 f.memo->Lines.Add("x");
                                 f.log.clear();
                                 f.memo->Lines.Clear();
                               },
                               {"memo"}},
                      RuleCase{"memoQuietClearRunsNothing",
                               [](TestForm& f) {
                                 f.memo->Lines.Add("x");
                                 f.log.clear();
                                 f.memo->ClearQuietly();
                                 // Shows that the quiet clear silences only itself: the next line
                                 // added runs the change action again.
                                 f.memo->Lines.Add("y");
                               },
                               {"memo"}},
                      RuleCase{"comboCodeWriteRunsNothing",
                               [](TestForm& f) {
                                 f.combo->Items.Add("Prima Estrazione");
                                 // Unlike an edit, a combo box runs no change action for text or a
                                 // selection set from code.
                                 f.combo->SetText("12");
                                 f.combo->SetItemIndex(0);
                               },
                               {}},
                      RuleCase{"comboUserTypingEveryKeystroke",
                               [](TestForm& f) {
                                 f.combo->UserType("1");
                                 // UserType gives the whole new text and does not append, so the
                                 // second entry reads "12" and not "112".
                                 f.combo->UserType("12");
                               },
                               {"combo:1", "combo:12"}},
                      RuleCase{"comboUserChoosing",
                               [](TestForm& f) {
                                 f.combo->Items.Add("Ultima Estrazione");
                                 // The text is already the chosen item when the action runs, as
                                 // the logged entry shows.
                                 f.combo->UserSelect(0);
                               },
                               {"combo:Ultima Estrazione"}},
                      RuleCase{"checkCodeChangeRunsClick",
                               [](TestForm& f) {
                                 f.check->SetChecked(true);
                                 // Setting the state it already has is no click, so three calls
                                 // log two entries.
                                 f.check->SetChecked(true);
                                 f.check->SetChecked(false);
                               },
                               {"check:1", "check:0"}},
                      RuleCase{"checkDisabledKeepsTick",
                               [](TestForm& f) {
                                 f.check->SetChecked(true);
                                 f.check->Enabled = false;
                                 // Logged by hand to put the tick's state after disabling into the
                                 // compared list.
                                 f.log.push_back(f.check->Checked() ? "ticked" : "clear");
                               },
                               {"check:1", "ticked"}},
                      RuleCase{"buttonCodeClickWhileDisabledAndHidden",
                               [](TestForm& f) {
                                 f.button->Enabled = false;
                                 f.button->Visible = false;
                                 // A click from code runs the action even on a disabled, hidden
                                 // button, while the user's click below is ignored. The single
                                 // logged entry comes from here.
                                 f.button->Click();
                                 f.button->UserClick();
                               },
                               {"button"}},
                      RuleCase{"menuItemOnlyWhileEnabled",
                               [](TestForm& f) {
                                 f.item->Click();
                                 f.item->Enabled = false;
                                 // A menu item differs from a button: once disabled, it ignores a
                                 // click from code too.
                                 f.item->Click();
                               },
                               {"item"}},
                      RuleCase{"showOnlyWhenHidden",
                               [](TestForm& f) {
                                 f.Show();
                                 f.Show();
                               },
                               {"show"}},
                      RuleCase{"closeRunsEvenWhenHidden",
                               [](TestForm& f) {
                                 // The form has not been shown yet, and the close action runs all
                                 // the same.
                                 f.Close();
                                 f.Show();
                                 f.Close();
                               },
                               {"close", "show", "close"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(EventRules, CloseHidesTheFormAndClosingTheMainFormEndsTheProgram) {
  form.Show();
  form.Close();
  EXPECT_FALSE(form.Visible);
  // Closing ends the program only for the form registered as the main one, which is not set until
  // the next line.
  EXPECT_FALSE(ctx.Terminated());
  ctx.mainForm = &form;
  // The form is already hidden here; closing it still ends the program.
  form.Close();
  EXPECT_TRUE(ctx.Terminated());
}

// A change action started by a code write reports its error there and the writer goes on;
// a plain call (a button clicked from code) ends the caller too; the dispatcher shows it once.
TEST_F(EventRules, ErrorsLandWhereTheProgramExpects) {
  // The conversion throws before push_back is called, so a failed change leaves no entry in the
  // log.
  form.other->OnChange = [this] { form.log.push_back(std::to_string(ui::StrToInt(form.other->Text()))); };
  form.button->OnClick = [this] {
    form.other->SetText("x1");
    form.log.push_back("after write");
    ui::StrToInt("abc");
    form.log.push_back("not reached");
  };
  ctx.Dispatch([this] { form.button->UserClick(); });
  // The missing "not reached" shows that the second error left the handler, while "after write"
  // shows that the first one did not.
  EXPECT_EQ(form.log, (Log{"after write"}));
  // Messages appear in the order they arose: the change action's during the write, then the one
  // the dispatcher caught.
  EXPECT_EQ(services.dialogs.Texts(), (Log{"'x1' is not a valid integer value", "'abc' is not a valid integer value"}));

  // A user's typing that fails is reported once and changes nothing else.
  services.dialogs.messages.clear();
  ctx.Dispatch([this] { form.other->UserType("y"); });
  EXPECT_EQ(services.dialogs.Texts(), (Log{"'y' is not a valid integer value"}));
}

// A field whose window says so ends its writer too: the writer stops at the write and the
// dispatcher shows the error once.
TEST_F(EventRules, AFieldWhoseErrorEndsTheWriterStopsIt) {
  form.other->ChangeErrorEndsWriter = true;
  form.other->OnChange = [this] { ui::StrToInt(form.other->Text()); };
  form.button->OnClick = [this] {
    form.other->SetText("x1");
    form.log.push_back("after write");
  };
  ctx.Dispatch([this] { form.button->UserClick(); });
  EXPECT_TRUE(form.log.empty());
  // The error does not undo the write: the field keeps the refused text.
  EXPECT_EQ(form.other->Text(), "x1");
  EXPECT_EQ(services.dialogs.Texts(), (Log{"'x1' is not a valid integer value"}));
}

// A position typed at the ends of the whole numbers steps to the bound, never past it.
TEST_F(EventRules, UpDownArrowsStopAtTheWholeNumbersEnds) {
  auto* upDown = form.Make<ui::UpDown>(&form, "UpDown1", 0, 0, 17, 21);
  upDown->Associate = form.other;
  upDown->Min = std::numeric_limits<int>::min();
  upDown->Max = std::numeric_limits<int>::max();
  // One step up from here would overflow an int, so the bound has to be checked without first
  // computing Position + 1 as an int.
  upDown->Position = upDown->Max;
  upDown->UserArrow(ui::UpDownButton::Up);
  EXPECT_EQ(upDown->Position, upDown->Max);
  upDown->Position = upDown->Min;
  upDown->UserArrow(ui::UpDownButton::Down);
  // The associated edit shows the position as text, so this checks the lower bound through the
  // field as well.
  EXPECT_EQ(form.other->Text(), "-2147483648");
  upDown->Wrap = true;
  // With Wrap on, the same step down from the minimum lands on the maximum instead of staying put.
  upDown->UserArrow(ui::UpDownButton::Down);
  EXPECT_EQ(upDown->Position, upDown->Max);
}

// Tests and fuzzers learn of an error that is no message of the program (a fault), in the dispatcher
// and in a change action alike; the program's own messages pass, and every error is still shown.
TEST_F(EventRules, FaultsAreToldApartFromTheProgramsMessages) {
  Log faults;
  ctx.onForeignError = [&](const std::exception& e) { faults.push_back(e.what()); };
  form.other->OnChange = [] { throw std::out_of_range("in a change"); };
  form.button->OnClick = [this] {
    // The fault raised by this write is reported on the spot and the handler goes on, so the
    // conversion below still runs and adds its own message.
    form.other->SetText("z");
    ui::StrToInt("abc");
  };
  ctx.Dispatch([this] { form.button->UserClick(); });
  ctx.Dispatch([] { throw std::logic_error("in a click"); });
  // Two faults against three messages: the conversion error is shown to the user but does not
  // reach onForeignError.
  EXPECT_EQ(faults, (Log{"in a change", "in a click"}));
  EXPECT_EQ(services.dialogs.Texts(), (Log{"in a change", "'abc' is not a valid integer value", "in a click"}));
}

TEST_F(EventRules, PlainCallsPropagateTheError) {
  form.button->OnClick = [] { ui::StrToInt("zz"); };
  // No dispatcher is involved, so the exception comes straight back to the caller.
  EXPECT_THROW(form.button->Click(), ui::ConvertError);
  form.check->OnClick = [] { ui::StrToInt("zz"); };
  // A tick set from code acts as a plain call: its click action's error reaches the caller, unlike
  // the change action of an edit, which reports its error and lets the writer go on by default.
  EXPECT_THROW(form.check->SetChecked(true), ui::ConvertError);
}

TEST_F(EventRules, ModalRunEndsWithTheButtonsModalResultAndRunsTheCloseAction) {
  form.button->ModalResult = ui::mrOk;
  // The script is queued under the form's name before ShowModal and plays the user while the form
  // is open. The cast holds because the form shown under that name is this fixture's TestForm.
  services.dialogs.QueueModal("TestForm", [](ui::Form& f) { static_cast<TestForm&>(f).button->UserClick(); });
  EXPECT_EQ(form.ShowModal(), ui::mrOk);
  // The button's own action runs before its modal result closes the form, and the close action
  // comes last.
  EXPECT_EQ(form.log, (Log{"show", "button", "close"}));
  EXPECT_FALSE(form.Visible);
  // No script: the user closed the box.
  EXPECT_EQ(form.ShowModal(), ui::mrCancel);
}

TEST_F(EventRules, RadioButtonsAndSpeedButtonGroupsAreExclusive) {
  auto* r1 = form.Make<ui::RadioButton>(&form, "RadioButton1", 0, 0, 10, 10);
  auto* r2 = form.Make<ui::RadioButton>(&form, "RadioButton2", 0, 0, 10, 10);
  r1->SetChecked(true);
  r2->SetChecked(true);
  // Checking the second radio button under the same parent unchecks the first, without any group
  // being set.
  EXPECT_FALSE(r1->Checked());
  auto* s1 = form.Make<ui::SpeedButton>(&form, "SpeedButton1", 0, 0, 10, 10);
  auto* s2 = form.Make<ui::SpeedButton>(&form, "SpeedButton2", 0, 0, 10, 10);
  // Speed buttons exclude each other through a shared group number, so both get the same one
  // before the clicks.
  s1->GroupIndex = s2->GroupIndex = 1;
  s1->Click();
  s2->Click();
  EXPECT_FALSE(s1->Down());
  EXPECT_TRUE(s2->Down());
}

}  // namespace
