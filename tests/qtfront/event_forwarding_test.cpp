// Every event the model has for a control kind reaches the model when the user makes it on the real
// widget: one row per kind and event, each sent as Qt events to the widget the front end built.
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "qt_test_support.h"
#include "qtfront/painted_widgets.h"

namespace {

using Log = std::vector<std::string>;

// Makes the control on the form and has its event under test write `name` into the log.
using Maker = std::function<ui::Control*(ui::Form&, Log&)>;
// Does on the control's widget what the user does.
using Gesture = std::function<void(QWidget*)>;

// Runs one parameterized test over a table of rows, each pairing a maker, which creates a model
// control with a logging handler, with a gesture, which sends Qt input to the widget of that
// control. The test makes the control, shows the form, performs the gesture and looks in the log
// for the word that Expected derives from the end of the row's name. A row's name therefore
// decides what is checked, besides labelling the test. A separate fixture at the end covers the
// closing of a form, where the order of the events matters too.
struct EventRow {
  std::string name;  // kind and event
  Maker make;
  Gesture gesture;
};

// GoogleTest finds this overload through the namespace of EventRow and prints the row's name;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const EventRow& row, std::ostream* out) { *out << row.name; }

// Gives the control under test the same name and corner in every row; only type and size vary.
template <class T>
T* Make(ui::Form& form, int width = 120, int height = 24) {
  return form.Make<T>(&form, "Control1", 10, 10, width, height);
}

// Qt gives keyboard focus only inside the active window, so the window is activated before the
// widget asks for focus.
void Focus(QWidget* widget) {
  QApplication::setActiveWindow(widget->window());
  widget->setFocus(Qt::MouseFocusReason);
}

// The form's other control, which takes the focus away.
QWidget* Other(QWidget* widget) { return widget->window()->findChild<QLineEdit*>(QStringLiteral("Other")); }

// The widget has to hold the focus first, or there would be nothing to leave. The log then holds
// "enter" before "exit".
void FocusAway(QWidget* widget) {
  Focus(widget);
  Other(widget)->setFocus(Qt::TabFocusReason);
}

// The key goes to whatever widget holds the focus after Focus, which may be an inner child or a
// proxy and not the widget itself.
void PressKey(QWidget* widget, int key) {
  Focus(widget);
  qttest::Key(QApplication::focusWidget(), key);
}

// Rows for the events every focusable kind has.
template <class T>
std::vector<EventRow> FocusRows(const std::string& kind, int width = 120, int height = 24) {
  // The sizes are captured by value because the maker runs long after FocusRows has returned. All
  // three rows share this maker, so one gesture can log more than the event its row is about.
  const Maker make = [width, height](ui::Form& form, Log& log) {
    auto* control = Make<T>(form, width, height);
    control->OnEnter = [&log] { log.push_back("enter"); };
    control->OnExit = [&log] { log.push_back("exit"); };
    // Return gets a word of its own, so the KeyDown row also proves that Qt::Key_Return arrives as
    // ui::KeyReturn and not just as some key.
    control->OnKeyDown = [&log](int key) { log.push_back(key == ui::KeyReturn ? "enter key" : "key"); };
    return control;
  };
  return {
      {kind + "Enter", make, [](QWidget* w) { Focus(w); }},
      {kind + "Exit", make, [](QWidget* w) { FocusAway(w); }},
      {kind + "KeyDown", make, [](QWidget* w) { PressKey(w, Qt::Key_Return); }},
  };
}

// Fixes the control type now and leaves the creation to the test, which calls the returned maker
// with its own form and log.
template <class T>
Maker OnClick(int width = 120, int height = 24) {
  return [width, height](ui::Form& form, Log& log) {
    auto* control = Make<T>(form, width, height);
    control->OnClick = [&log] { log.push_back("click"); };
    return control;
  };
}

template <class T>
Maker OnDblClick(int width = 120, int height = 24) {
  return [width, height](ui::Form& form, Log& log) {
    auto* control = Make<T>(form, width, height);
    control->OnDblClick = [&log] { log.push_back("double click"); };
    return control;
  };
}

template <class T>
Maker OnChange(int width = 120, int height = 24) {
  return [width, height](ui::Form& form, Log& log) {
    auto* control = Make<T>(form, width, height);
    control->OnChange = [&log] { log.push_back("change"); };
    return control;
  };
}

// Wraps a maker that must create a ComboBox, since the cast is unchecked. Two items give the Down
// key somewhere to move. The DropDown style is used for the row that types, which needs a line
// edit; the DropDownList style is for the rows that choose by key.
Maker Combo(Maker inner, ui::ComboStyle style) {
  return [inner, style](ui::Form& form, Log& log) {
    auto* combo = static_cast<ui::ComboBox*>(inner(form, log));
    combo->Items.Assign({"Prima Estrazione", "Ultima Estrazione"});
    combo->Style = style;
    return combo;
  };
}

// The inner maker must create a ListBox. The list needs at least one item, because FirstItem asks
// for the rectangle of row 0.
Maker WithItems(Maker inner) {
  return [inner](ui::Form& form, Log& log) {
    auto* list = static_cast<ui::ListBox*>(inner(form, log));
    list->Items.Assign({"uno", "due", "tre"});
    return list;
  };
}

// The inner maker must create a PageControl. Two pages are the least that allow a change, as the
// gesture clicks the tab with index 1, "Due".
Maker WithPages(Maker inner) {
  return [inner](ui::Form& form, Log& log) {
    auto* pages = static_cast<ui::PageControl*>(inner(form, log));
    form.Make<ui::TabSheet>(pages, "TabSheet1", 4, 24, 200, 100)->Caption = "Uno";
    form.Make<ui::TabSheet>(pages, "TabSheet2", 4, 24, 200, 100)->Caption = "Due";
    return pages;
  };
}

// The point is in viewport coordinates, so the click has to be sent to the list's viewport and not
// to the list. An empty list has no item 0 to measure.
QPoint FirstItem(QWidget* list) {
  auto* view = static_cast<QListWidget*>(list);
  return view->visualItemRect(view->item(0)).center();
}

const Gesture kClick = [](QWidget* w) { qttest::Click(w); };
const Gesture kDoubleClick = [](QWidget* w) { qttest::DoubleClick(w); };

// Evaluated while the tests are being registered, before a test body runs, so it only stores
// functions and touches no form or widget. Each name must be unique, usable as a GoogleTest name
// and end in a suffix that Expected knows. Gestures for scrolling widgets aim at the viewport or
// inner widget, since that is where Qt delivers the mouse.
std::vector<EventRow> Rows() {
  std::vector<EventRow> rows = {
      {"LabelClick", OnClick<ui::Label>(), kClick},
      {"LabelDblClick", OnDblClick<ui::Label>(), kDoubleClick},
      {"EditClick", OnClick<ui::Edit>(), kClick},
      {"EditDblClick", OnDblClick<ui::Edit>(), kDoubleClick},
      {"EditChange", OnChange<ui::Edit>(), [](QWidget* w) { qttest::Type(w, QStringLiteral("7")); }},
      {"MaskEditClick", OnClick<ui::MaskEdit>(), kClick},
      {"MaskEditChange", OnChange<ui::MaskEdit>(), [](QWidget* w) { qttest::Type(w, QStringLiteral("1")); }},
      {"MemoClick", OnClick<ui::Memo>(200, 80),
       [](QWidget* w) { qttest::Click(static_cast<QPlainTextEdit*>(w)->viewport()); }},
      {"MemoDblClick", OnDblClick<ui::Memo>(200, 80),
       [](QWidget* w) { qttest::DoubleClick(static_cast<QPlainTextEdit*>(w)->viewport()); }},
      {"MemoChange", OnChange<ui::Memo>(200, 80),
       [](QWidget* w) {
         Focus(w);
         qttest::Type(w, QStringLiteral("x"));
       }},
      {"MemoCaretMove",
       [](ui::Form& form, Log& log) {
         auto* memo = Make<ui::Memo>(form, 200, 80);
         // Two lines are needed so that the Down key has a line to move the caret to.
         memo->Lines.Assign({"uno", "due"});
         memo->OnCaretMove = [&log] { log.push_back("caret"); };
         return memo;
       },
       [](QWidget* w) {
         Focus(w);
         qttest::Key(w, Qt::Key_Down);
       }},
      {"RichEditClick", OnClick<ui::RichEdit>(200, 80),
       [](QWidget* w) { qttest::Click(static_cast<QPlainTextEdit*>(w)->viewport()); }},
      {"RichEditChange", OnChange<ui::RichEdit>(200, 80),
       [](QWidget* w) {
         Focus(w);
         qttest::Type(w, QStringLiteral("x"));
       }},
      {"ComboBoxTypedChange", Combo(OnChange<ui::ComboBox>(), ui::ComboStyle::DropDown),
       [](QWidget* w) { qttest::Type(static_cast<QComboBox*>(w)->lineEdit(), QStringLiteral("9")); }},
      {"ComboBoxChosenChange", Combo(OnChange<ui::ComboBox>(), ui::ComboStyle::DropDownList),
       [](QWidget* w) { PressKey(w, Qt::Key_Down); }},
      {"ComboBoxChosenClick", Combo(OnClick<ui::ComboBox>(), ui::ComboStyle::DropDownList),
       [](QWidget* w) { PressKey(w, Qt::Key_Down); }},
      {"ListBoxClick", WithItems(OnClick<ui::ListBox>(120, 80)),
       [](QWidget* w) { qttest::Click(static_cast<QListWidget*>(w)->viewport(), FirstItem(w)); }},
      {"ListBoxDblClick", WithItems(OnDblClick<ui::ListBox>(120, 80)),
       [](QWidget* w) { qttest::DoubleClick(static_cast<QListWidget*>(w)->viewport(), FirstItem(w)); }},
      {"ButtonClick", OnClick<ui::Button>(), kClick},
      {"BitBtnClick", OnClick<ui::BitBtn>(), kClick},
      {"SpeedButtonClick", OnClick<ui::SpeedButton>(), kClick},
      {"CheckBoxClick", OnClick<ui::CheckBox>(), kClick},
      {"RadioButtonClick", OnClick<ui::RadioButton>(), kClick},
      {"PanelClick", OnClick<ui::Panel>(), kClick},
      {"PanelDblClick", OnDblClick<ui::Panel>(), kDoubleClick},
      {"GroupBoxClick", OnClick<ui::GroupBox>(120, 60), kClick},
      {"ScrollBoxClick", OnClick<ui::ScrollBox>(120, 60),
       [](QWidget* w) { qttest::Click(static_cast<QScrollArea*>(w)->widget()); }},
      {"PageControlChange", WithPages(OnChange<ui::PageControl>(220, 130)),
       [](QWidget* w) {
         // The tabs belong to the inner tab bar, and tabRect is in its coordinates, so the click
         // goes there.
         auto* bar = static_cast<QTabWidget*>(w)->tabBar();
         qttest::Click(bar, bar->tabRect(1).center());
       }},
      {"ShapeClick", OnClick<ui::Shape>(), kClick},
      {"ImageClick", OnClick<ui::Image>(), kClick},
      {"ImageDblClick", OnDblClick<ui::Image>(), kDoubleClick},
      {"StatusBarClick", OnClick<ui::StatusBar>(), kClick},
      {"GaugeClick", OnClick<ui::Gauge>(), kClick},
      {"ProgressBarClick", OnClick<ui::ProgressBar>(), kClick},
      {"AnimateClick", OnClick<ui::Animate>(), kClick},
      {"ChartClick", OnClick<ui::Chart>(200, 100), kClick},
      {"ChartDblClick", OnDblClick<ui::Chart>(200, 100), kDoubleClick},
      {"UpDownArrow",
       [](ui::Form& form, Log& log) {
         auto* upDown = Make<ui::UpDown>(form, 16, 24);
         // Logging the direction lets the row tell a press on the upper button from one reported
         // as the lower.
         upDown->OnArrow = [&log](ui::UpDownButton b) { log.push_back(b == ui::UpDownButton::Up ? "up" : "down"); };
         return upDown;
       },
       [](QWidget* w) { qttest::Click(static_cast<qtfront::UpDownWidget*>(w)->UpButton()); }},
      {"CalendarChange", OnChange<ui::Calendar>(240, 180),
       [](QWidget* w) {
         auto* calendar = static_cast<QCalendarWidget*>(w);
         Focus(calendar);
         // The calendar's inner view may hold the focus, so the key is sent there; Right moves the
         // selected date and so causes the change.
         qttest::Key(QApplication::focusWidget(), Qt::Key_Right);
       }},
  };
  for (auto&& extra :
       {FocusRows<ui::Edit>("Edit"), FocusRows<ui::MaskEdit>("MaskEdit"), FocusRows<ui::Memo>("Memo", 200, 80),
        FocusRows<ui::RichEdit>("RichEdit", 200, 80), FocusRows<ui::ComboBox>("ComboBox"),
        FocusRows<ui::ListBox>("ListBox", 120, 80), FocusRows<ui::Button>("Button"), FocusRows<ui::BitBtn>("BitBtn"),
        FocusRows<ui::CheckBox>("CheckBox"), FocusRows<ui::RadioButton>("RadioButton"),
        FocusRows<ui::PageControl>("PageControl", 220, 130), FocusRows<ui::Calendar>("Calendar", 240, 180)}) {
    // The elements of a braced list are const, so the rows are copied, three for each kind.
    rows.insert(rows.end(), extra.begin(), extra.end());
  }
  return rows;
}

// What each row expects in the log.
std::string Expected(const std::string& name) {
  // The length is compared first because the subtraction is unsigned and would wrap for a name
  // shorter than the suffix. For "EditDblClick" and "DblClick" the comparison starts at 12 - 8 =
  // 4.
  const auto ends = [&](const char* suffix) {
    const std::string s(suffix);
    return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
  };
  // Has to come before the "Click" test, since "LabelDblClick" ends in "Click" as well.
  if (ends("DblClick")) return "double click";
  if (ends("Click")) return "click";
  if (ends("Change")) return "change";
  if (ends("CaretMove")) return "caret";
  if (ends("Enter")) return "enter";
  if (ends("Exit")) return "exit";
  if (ends("KeyDown")) return "enter key";
  if (ends("Arrow")) return "up";
  // No handler logs this word, so a row whose name ends in an unknown suffix fails.
  return "?";
}

class EventForwardingTest : public qttest::FormFixture, public ::testing::WithParamInterface<EventRow> {};

TEST_P(EventForwardingTest, ReachesTheModelFromTheRealWidget) {
  const EventRow& row = GetParam();
  Log log;
  ui::Control* control = row.make(form, log);
  // Gives FocusAway its target, found by this name. At top 260 it lies clear of the tallest
  // control, the calendar, which runs from 10 to 190.
  auto* other = form.Make<ui::Edit>(&form, "Other", 10, 260, 80, 21);
  (void)other;
  ShowForm();
  QWidget* widget = front->WidgetOf(*control);
  ASSERT_NE(widget, nullptr);
  row.gesture(widget);
  // Looks for the word anywhere in the log, as a gesture may cause other events too: leaving a
  // control logs "enter" and then "exit".
  EXPECT_NE(std::find(log.begin(), log.end(), Expected(row.name)), log.end())
      << "seen: " << ::testing::PrintToString(log);
}

// Names each test after its row instead of its index, so a single kind and event can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(EveryKind, EventForwardingTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<EventRow>& info) { return info.param.name; });

class FormEventsTest : public qttest::FormFixture {};

TEST_F(FormEventsTest, TheCloseBoxAsksTheCloseQueryThenRunsTheCloseAction) {
  Log log;
  bool allow = false;
  // The handler reads `allow` by reference, so the test can change the answer between two attempts
  // to close.
  form.OnCloseQuery = [&](bool& canClose) {
    log.push_back("query");
    canClose = allow;
  };
  // The close action is left as it was passed in; the last check expects the window to be hidden
  // with it.
  form.OnClose = [&](ui::CloseAction&) { log.push_back("close"); };
  ShowForm();
  QWidget* window = front->WindowOf(form);
  window->close();
  // A refused query stops the close there: OnClose has not run and the window stays up.
  EXPECT_EQ(log, (Log{"query"}));
  EXPECT_TRUE(window->isVisible());
  allow = true;
  window->close();
  // The log is not cleared in between, so the first "query" is from the refused attempt and the
  // last two entries are from the accepted one.
  EXPECT_EQ(log, (Log{"query", "query", "close"}));
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
