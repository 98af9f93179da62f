// The front end renders forms as real windows, brings them up to date after each event, and sends
// the user's input to the model through the dispatcher.
#include "qtfront/front_end.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "qt_test_support.h"
#include "qtfront/qt_dialogs.h"
#include "qtfront/qt_file_dialogs.h"
#include "qtfront/qt_style.h"
#include "qtfront/text_clusters.h"
#include "shaped_units.h"

namespace {

using qttest::FormFixture;

class FrontEndTest : public FormFixture {};

TEST_F(FrontEndTest, ShowsTheFormAsAWindowAtItsPlaceAndSize) {
  form.Caption = "Prova";
  form.Position = ui::Position::Designed;
  ShowForm();
  QWidget* window = front->WindowOf(form);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Prova"));
  // The form's 420 x 300 included the frame and title bar the program's platform drew.
  EXPECT_EQ(front->ContentOf(form)->size(), QSize(412, 273));
  EXPECT_EQ(window->pos(), QPoint(100, 80));

  User([this] { form.Hide(); });
  EXPECT_FALSE(window->isVisible());
}

TEST_F(FrontEndTest, ButtonClickReachesTheModelThroughTheDispatcher) {
  auto* button = form.Make<ui::Button>(&form, "Button1", 10, 10, 80, 25);
  button->Caption = "&Vai";
  int depthInHandler = -1;
  button->OnClick = [&] { depthInHandler = ctx.Depth(); };
  ShowForm();
  auto* widget = WidgetOf<QPushButton>(*button);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->text(), QStringLiteral("&Vai"));
  EXPECT_EQ(widget->geometry(), QRect(10, 10, 80, 25));
  widget->click();
  EXPECT_EQ(depthInHandler, 1);
}

// A handler running stoppable work (a download) polls the input: closing its window stops the
// work, while a click elsewhere meanwhile is dropped.
TEST_F(FrontEndTest, ClosingTheWindowStopsTheWorkOfARunningHandler) {
  auto* start = form.Make<ui::Button>(&form, "Button1", 10, 10, 80, 25);
  auto* other = form.Make<ui::Button>(&form, "Button2", 10, 40, 80, 25);
  bool stop = false;
  int polls = 0;
  int otherClicks = 0;
  form.OnCloseWhileBusy = [&] { stop = true; };
  start->OnClick = [&] {
    // A guard against a close that never comes: the close ends the work after 160 ms, idle or with two
    // busy loops a core beside it (scripts/busy_test.sh, 170 ms at most; beside the whole suite as
    // well, the test takes 1 s at most); the guard is 30 times that, and well within ctest's five minutes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!stop && std::chrono::steady_clock::now() < deadline) {
      ++polls;
      ctx.PollInput();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    form.Close();
  };
  other->OnClick = [&] { ++otherClicks; };
  ShowForm();
  QWidget* window = front->WindowOf(form);
  auto* otherWidget = WidgetOf<QPushButton>(*other);
  QTimer::singleShot(50, [otherWidget] { qttest::Click(otherWidget); });
  QTimer::singleShot(150, [window] { window->close(); });
  qttest::Click(WidgetOf<QPushButton>(*start));
  EXPECT_TRUE(stop);  // the close ended the work, not the guard
  EXPECT_GT(polls, 1);
  EXPECT_EQ(otherClicks, 0);
  EXPECT_FALSE(form.Visible);
}

TEST_F(FrontEndTest, ChangesMadeByAHandlerReachTheWidgetOnlyWhenItReturns) {
  auto* label = form.Make<ui::Label>(&form, "Label1", 10, 50, 100, 16);
  label->Caption = "vecchio";
  auto* button = form.Make<ui::Button>(&form, "Button1", 10, 10, 80, 25);
  QString seenDuringHandler;
  button->OnClick = [&] {
    label->Caption = "nuovo";
    seenDuringHandler = WidgetOf<QLabel>(*label)->text();
  };
  ShowForm();
  WidgetOf<QPushButton>(*button)->click();
  EXPECT_EQ(seenDuringHandler, QStringLiteral("vecchio"));
  EXPECT_EQ(WidgetOf<QLabel>(*label)->text(), QStringLiteral("nuovo"));
}

TEST_F(FrontEndTest, AHandlerWritingThousandsOfCaptionsCostsOneSync) {
  auto* label = form.Make<ui::Label>(&form, "Label1", 10, 50, 100, 16);
  auto* button = form.Make<ui::Button>(&form, "Button1", 10, 10, 80, 25);
  button->OnClick = [&] {
    for (int i = 1; i <= 10000; ++i) label->Caption = std::to_string(i);
  };
  ShowForm();
  const int before = front->SyncCount();
  WidgetOf<QPushButton>(*button)->click();
  EXPECT_EQ(front->SyncCount(), before + 1);
  EXPECT_EQ(WidgetOf<QLabel>(*label)->text(), QStringLiteral("10000"));
}

TEST_F(FrontEndTest, ARepaintEarlyInAHandlerWaitsForItsEnd) {
  auto* bar = form.Make<ui::ProgressBar>(&form, "ProgressBar1", 10, 10, 200, 16);
  auto* button = form.Make<ui::Button>(&form, "Button1", 10, 40, 80, 25);
  int shownMidway = -1;
  button->OnClick = [&] {
    bar->Position = 50;
    ctx.Repaint();
    shownMidway = WidgetOf<QProgressBar>(*bar)->value();
  };
  ShowForm();
  WidgetOf<QPushButton>(*button)->click();
  EXPECT_EQ(shownMidway, 0);
  EXPECT_EQ(WidgetOf<QProgressBar>(*bar)->value(), 50);
}

// A handler may change any window: the one it belongs to, another one on the screen, one it shows.
TEST_F(FrontEndTest, ChangesToOtherWindowsReachTheirWidgets) {
  auto* button = form.Make<ui::Button>(&form, "Button1", 10, 10, 80, 25);
  ui::Form other(ctx, "TOther", "Other");
  other.SetBounds(300, 80, 300, 200);
  auto* panel = other.Make<ui::Panel>(&other, "Panel1", 0, 0, 200, 100);
  auto* label = other.Make<ui::Label>(panel, "Label1", 10, 10, 120, 16);
  auto* edit = other.Make<ui::Edit>(panel, "Edit1", 10, 40, 120, 21);
  label->Caption = "prima";
  std::function<void()> change;
  button->OnClick = [&] { change(); };
  ShowForm();
  User([&] { other.Show(); });
  front->Sync();

  change = [&] {
    label->Caption = "visibile";
    edit->SetText("12");
  };
  WidgetOf<QPushButton>(*button)->click();
  EXPECT_EQ(WidgetOf<QLabel>(*label)->text(), QStringLiteral("visibile"));
  EXPECT_EQ(WidgetOf<QLineEdit>(*edit)->text(), QStringLiteral("12"));

  // Changed while hidden, in the event that shows it again and in one before.
  User([&] { other.Hide(); });
  change = [&] {
    label->Caption = "nascosta";
    label->Font.Color = ui::clRed;
  };
  WidgetOf<QPushButton>(*button)->click();
  EXPECT_FALSE(front->WindowOf(other)->isVisible());
  change = [&] {
    edit->SetText("34");
    other.Show();
  };
  WidgetOf<QPushButton>(*button)->click();
  EXPECT_TRUE(front->WindowOf(other)->isVisible());
  EXPECT_EQ(WidgetOf<QLabel>(*label)->text(), QStringLiteral("nascosta"));
  EXPECT_EQ(WidgetOf<QLabel>(*label)->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(WidgetOf<QLineEdit>(*edit)->text(), QStringLiteral("34"));

  // A control changed inside a hidden panel shows when the panel does.
  change = [&] {
    panel->Visible = false;
    label->Caption = "nel pannello";
  };
  WidgetOf<QPushButton>(*button)->click();
  EXPECT_FALSE(WidgetOf<QWidget>(*panel)->isVisible());
  change = [&] { panel->Visible = true; };
  WidgetOf<QPushButton>(*button)->click();
  EXPECT_TRUE(WidgetOf<QLabel>(*label)->isVisible());
  EXPECT_EQ(WidgetOf<QLabel>(*label)->text(), QStringLiteral("nel pannello"));
}

TEST_F(FrontEndTest, AnUpdateWritesOnlyTheControlsThatChanged) {
  auto* kept = form.Make<ui::Label>(&form, "Label1", 10, 50, 100, 16);
  auto* changed = form.Make<ui::Label>(&form, "Label2", 10, 80, 100, 16);
  auto* button = form.Make<ui::Button>(&form, "Button1", 10, 10, 80, 25);
  kept->Caption = "modello";
  button->OnClick = [&] { changed->Caption = "nuovo"; };
  ShowForm();
  // Written behind the model's back: an update that looked at this label would write it back.
  WidgetOf<QLabel>(*kept)->setText(QStringLiteral("a mano"));
  WidgetOf<QPushButton>(*button)->click();
  EXPECT_EQ(WidgetOf<QLabel>(*changed)->text(), QStringLiteral("nuovo"));
  EXPECT_EQ(WidgetOf<QLabel>(*kept)->text(), QStringLiteral("a mano"));
  button->OnClick = [&] { kept->Caption = "cambiato"; };
  WidgetOf<QPushButton>(*button)->click();
  EXPECT_EQ(WidgetOf<QLabel>(*kept)->text(), QStringLiteral("cambiato"));
}

TEST_F(FrontEndTest, TypingIntoAnEditRunsItsChangeAction) {
  auto* edit = form.Make<ui::Edit>(&form, "Edit1", 10, 10, 80, 21);
  std::vector<std::string> seen;
  edit->OnChange = [&] { seen.push_back(edit->Text()); };
  ShowForm();
  auto* widget = WidgetOf<QLineEdit>(*edit);
  ASSERT_NE(widget, nullptr);
  qttest::Type(widget, QStringLiteral("42"));
  EXPECT_EQ(seen, (std::vector<std::string>{"4", "42"}));
  EXPECT_EQ(edit->Text(), "42");

  // A write from code reaches the widget and is not taken for typing.
  User([&] { edit->SetText("7"); });
  EXPECT_EQ(widget->text(), QStringLiteral("7"));
  EXPECT_EQ(seen.back(), "7");
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(FrontEndTest, AnErrorInAHandlerIsShownThroughTheMessageService) {
  auto* button = form.Make<ui::Button>(&form, "Button1", 10, 10, 80, 25);
  auto* label = form.Make<ui::Label>(&form, "Label1", 10, 50, 100, 16);
  button->OnClick = [&] {
    label->Caption = "prima";
    ui::StrToInt("x");
    label->Caption = "dopo";
  };
  ShowForm();
  WidgetOf<QPushButton>(*button)->click();
  ASSERT_EQ(services.dialogs.messages.size(), 1u);
  EXPECT_EQ(services.dialogs.messages[0].text, "'x' is not a valid integer value");
  EXPECT_EQ(services.dialogs.messages[0].caption, "Zandoria");
  EXPECT_EQ(services.dialogs.messages[0].icon, ui::MsgIcon::Error);
  EXPECT_EQ(WidgetOf<QLabel>(*label)->text(), QStringLiteral("prima"));
}

TEST_F(FrontEndTest, TheModelDecidesACheckBoxState) {
  auto* free = form.Make<ui::CheckBox>(&form, "CheckBox1", 10, 10, 120, 17);
  auto* locked = form.Make<ui::CheckBox>(&form, "CheckBox2", 10, 30, 120, 17);
  int clicks = 0;
  free->OnClick = [&] { ++clicks; };
  locked->OnClick = [&] { locked->SetChecked(false); };  // a handler that refuses the tick
  ShowForm();
  auto* freeWidget = WidgetOf<QCheckBox>(*free);
  auto* lockedWidget = WidgetOf<QCheckBox>(*locked);
  freeWidget->click();
  EXPECT_TRUE(free->Checked());
  EXPECT_TRUE(freeWidget->isChecked());
  EXPECT_EQ(clicks, 1);
  lockedWidget->click();
  EXPECT_FALSE(locked->Checked());
  EXPECT_FALSE(lockedWidget->isChecked());

  // Set from code: the widget follows, and the click action ran as the model's rule says.
  User([&] { free->SetChecked(false); });
  EXPECT_FALSE(freeWidget->isChecked());
  EXPECT_EQ(clicks, 2);
}

TEST_F(FrontEndTest, RadioButtonsAndSpeedButtonGroupsFollowTheModel) {
  auto* panel = form.Make<ui::Panel>(&form, "Panel1", 0, 0, 300, 100);
  auto* radio1 = form.Make<ui::RadioButton>(panel, "RadioButton1", 10, 10, 100, 17);
  auto* radio2 = form.Make<ui::RadioButton>(panel, "RadioButton2", 10, 30, 100, 17);
  auto* speed1 = form.Make<ui::SpeedButton>(panel, "SpeedButton1", 150, 10, 23, 22);
  auto* speed2 = form.Make<ui::SpeedButton>(panel, "SpeedButton2", 180, 10, 23, 22);
  speed1->GroupIndex = speed2->GroupIndex = 1;
  radio1->SetChecked(true);
  ShowForm();
  WidgetOf<QAbstractButton>(*radio2)->click();
  EXPECT_TRUE(radio2->Checked());
  EXPECT_FALSE(WidgetOf<QAbstractButton>(*radio1)->isChecked());
  EXPECT_TRUE(WidgetOf<QAbstractButton>(*radio2)->isChecked());

  WidgetOf<QToolButton>(*speed1)->click();
  WidgetOf<QToolButton>(*speed2)->click();
  EXPECT_FALSE(WidgetOf<QToolButton>(*speed1)->isChecked());
  EXPECT_TRUE(WidgetOf<QToolButton>(*speed2)->isChecked());
  // A grouped button that is down stays down when clicked again.
  WidgetOf<QToolButton>(*speed2)->click();
  EXPECT_TRUE(speed2->Down());
  EXPECT_TRUE(WidgetOf<QToolButton>(*speed2)->isChecked());
}

TEST_F(FrontEndTest, ComboBoxTypingAndChoosingGoToTheModel) {
  auto* combo = form.Make<ui::ComboBox>(&form, "ComboBox1", 10, 10, 150, 21);
  combo->Items.Assign({"Prima Estrazione", "Ultima Estrazione"});
  int changes = 0;
  combo->OnChange = [&] { ++changes; };
  ShowForm();
  auto* widget = WidgetOf<QComboBox>(*combo);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->count(), 2);
  EXPECT_TRUE(widget->isEditable());

  widget->setCurrentIndex(1);  // the user's choice from the list, as Qt makes it
  emit widget->activated(1);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->Text(), "Ultima Estrazione");
  EXPECT_EQ(changes, 1);

  widget->lineEdit()->end(false);
  qttest::Type(widget->lineEdit(), QStringLiteral("5"));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(combo->Text(), "Ultima Estrazione5");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(widget->currentText(), QStringLiteral("Ultima Estrazione5"));

  // Code writes its text: the widget shows it, and no change action runs.
  User([&] { combo->SetText("120"); });
  EXPECT_EQ(widget->currentText(), QStringLiteral("120"));
  EXPECT_EQ(changes, 2);
  User([&] { combo->Items.Add("Altro"); });
  EXPECT_EQ(widget->count(), 3);
  EXPECT_EQ(widget->currentText(), QStringLiteral("120"));
}

TEST_F(FrontEndTest, ListBoxClickChoosesTheItemInTheModel) {
  auto* list = form.Make<ui::ListBox>(&form, "ListBox1", 10, 10, 150, 120);
  for (int i = 1; i <= 5; ++i) list->Items.Add("Riga " + std::to_string(i));
  int clicks = 0;
  list->OnClick = [&] { ++clicks; };
  int doubleClicks = 0;
  list->OnDblClick = [&] { doubleClicks += clicks; };
  ShowForm();
  auto* widget = WidgetOf<QListWidget>(*list);
  ASSERT_NE(widget, nullptr);
  ASSERT_EQ(widget->count(), 5);
  const QRect third = widget->visualItemRect(widget->item(2));
  qttest::Click(widget->viewport(), third.center());
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_EQ(clicks, 1);
  User([&] { list->SetItemIndex(4); });
  EXPECT_EQ(widget->currentRow(), 4);
  EXPECT_TRUE(widget->item(4)->isSelected());
  EXPECT_FALSE(widget->item(2)->isSelected());
  EXPECT_EQ(clicks, 1);

  // A double click is a click and then a double click, as on the program's platform.
  qttest::DoubleClick(widget->viewport(), widget->visualItemRect(widget->item(1)).center());
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(doubleClicks, 2);
}

TEST_F(FrontEndTest, MemoEditsAndLinesAddedByCodeMeet) {
  auto* memo = form.Make<ui::Memo>(&form, "Memo1", 10, 10, 200, 120);
  int changes = 0;
  memo->OnChange = [&] { ++changes; };
  ShowForm();
  auto* widget = WidgetOf<QPlainTextEdit>(*memo);
  ASSERT_NE(widget, nullptr);
  qttest::Type(widget, QStringLiteral("ab"));
  EXPECT_EQ(memo->Lines.Lines(), (std::vector<std::string>{"ab"}));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(memo->SelStart, 2);

  User([&] {
    memo->Lines.Add("riga due");
    memo->Lines.Add("è tre");
  });
  EXPECT_EQ(widget->toPlainText(), QStringLiteral("ab\nriga due\nè tre"));
  // The caret follows the added lines; the model counts CR LF breaks and UTF-8 bytes.
  EXPECT_EQ(memo->SelStart, static_cast<int>(memo->Text().size()) - 2);

  User([&] { memo->Lines.Clear(); });
  EXPECT_TRUE(widget->toPlainText().isEmpty());
}

// The font of the character at `position` of a text widget.
QTextCharFormat FormatAt(QPlainTextEdit* widget, int position) {
  QTextCursor cursor(widget->document());
  cursor.setPosition(position + 1);
  return cursor.charFormat();
}

TEST_F(FrontEndTest, RichEditPiecesShowInTheirOwnFonts) {
  auto* rich = form.Make<ui::RichEdit>(&form, "RichEdit1", 10, 10, 300, 120);
  ui::Font title = rich->Font;
  title.Style = ui::fsBold;
  title.Color = ui::clRed;
  User([&] {
    rich->AppendRun("Pari e Dispari\n", title);
    rich->AppendRun("riga semplice", rich->Font);
  });
  ShowForm();
  auto* widget = WidgetOf<QPlainTextEdit>(*rich);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->toPlainText(), QStringLiteral("Pari e Dispari\nriga semplice"));
  EXPECT_TRUE(FormatAt(widget, 0).font().bold());
  EXPECT_EQ(FormatAt(widget, 0).foreground().color(), QColor(255, 0, 0));
  EXPECT_FALSE(FormatAt(widget, 16).font().bold());

  // Lines changed otherwise drop the pieces: the text shows in the control's font.
  User([&] { rich->Lines.Add("altra"); });
  EXPECT_EQ(widget->toPlainText(), QStringLiteral("Pari e Dispari\nriga semplice\naltra"));
  EXPECT_FALSE(FormatAt(widget, 0).font().bold());
}

TEST_F(FrontEndTest, MovingTheMemosCaretRunsItsCaretAction) {
  auto* memo = form.Make<ui::Memo>(&form, "Memo1", 10, 10, 200, 120);
  memo->Lines.Assign({"uno", "due"});
  std::vector<int> seen;
  memo->OnCaretMove = [&] { seen.push_back(memo->SelStart); };
  ShowForm();
  auto* widget = WidgetOf<QPlainTextEdit>(*memo);
  qttest::Key(widget, Qt::Key_End);
  qttest::Key(widget, Qt::Key_Down);
  EXPECT_EQ(seen, (std::vector<int>{3, 8}));  // "uno" then "uno\r\ndue"
  EXPECT_EQ(memo->SelLength, 0);
}

TEST_F(FrontEndTest, FocusFollowsTheFormsActiveControlBothWays) {
  auto* first = form.Make<ui::Edit>(&form, "Edit1", 10, 10, 80, 21);
  auto* second = form.Make<ui::Edit>(&form, "Edit2", 10, 40, 80, 21);
  ShowForm();
  QWidget* window = front->WindowOf(form);
  User([&] { second->SetFocus(); });
  EXPECT_EQ(window->focusWidget(), WidgetOf<QWidget>(*second));
  QApplication::setActiveWindow(window);
  WidgetOf<QWidget>(*first)->setFocus();
  EXPECT_EQ(form.ActiveControl, first);
}

// The focus moved on by the keys, not by the program: the next click on an edit still gives that edit
// the focus and the keys.
TEST_F(FrontEndTest, AClickOnAnEditAfterATabGivesTheEditTheKeys) {
  auto* first = form.Make<ui::Edit>(&form, "Edit1", 10, 10, 80, 21);
  auto* second = form.Make<ui::Edit>(&form, "Edit2", 10, 40, 80, 21);
  auto* third = form.Make<ui::Edit>(&form, "Edit3", 10, 70, 80, 21);
  ShowForm();
  QApplication::setActiveWindow(front->WindowOf(form));
  qttest::UserClick(WidgetOf<QLineEdit>(*first));
  qttest::Key(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), WidgetOf<QLineEdit>(*second));
  qttest::UserClick(WidgetOf<QLineEdit>(*third));
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf<QLineEdit>(*third));
  qttest::TypeAtFocus(QStringLiteral("7"));
  EXPECT_EQ(third->Text(), "7");
  EXPECT_EQ(second->Text(), "");
}

// A focused button greyed by its own click passes the focus on while the widgets are brought up to
// date; the form learns it, so the program can give the focus back to the button later. A control the
// handler gave the focus to keeps it.
TEST_F(FrontEndTest, TheProgramGivesTheFocusBackToAButtonThatPassedItOn) {
  auto* edit = form.Make<ui::Edit>(&form, "Edit1", 10, 10, 80, 21);
  auto* chosen = form.Make<ui::Edit>(&form, "Edit2", 10, 40, 80, 21);
  auto* button = form.Make<ui::Button>(&form, "Button1", 10, 70, 80, 25);
  button->OnClick = [&] { button->Enabled = false; };
  ShowForm();
  QApplication::setActiveWindow(front->WindowOf(form));
  qttest::UserClick(WidgetOf<QLineEdit>(*edit));
  qttest::TypeAtFocus(QStringLiteral("5"));
  qttest::UserClick(WidgetOf<QPushButton>(*button));
  ASSERT_FALSE(WidgetOf<QPushButton>(*button)->isEnabled());
  ASSERT_EQ(QApplication::focusWidget(), WidgetOf<QLineEdit>(*edit));
  EXPECT_EQ(form.ActiveControl, edit);
  User([&] {
    button->Enabled = true;
    button->SetFocus();
  });
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf<QPushButton>(*button));

  button->OnClick = [&] {
    button->Enabled = false;
    chosen->SetFocus();
  };
  qttest::UserClick(WidgetOf<QPushButton>(*button));
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf<QLineEdit>(*chosen));
  EXPECT_EQ(form.ActiveControl, chosen);
}

// After a button greyed itself in its own click, once the message it showed was closed, the next click
// on an edit gives that edit the keys.
TEST_F(FrontEndTest, AClickOnAnEditAfterAButtonGreyedItselfGivesTheEditTheKeys) {
  auto* first = form.Make<ui::Edit>(&form, "Edit1", 10, 10, 80, 21);
  auto* other = form.Make<ui::Edit>(&form, "Edit2", 10, 40, 80, 21);
  auto* button = form.Make<ui::Button>(&form, "Button1", 10, 70, 80, 25);
  button->OnClick = [&, this] {
    QTimer::singleShot(0, [] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      box->close();
    });
    QMessageBox(QMessageBox::NoIcon, QStringLiteral("Zandoria"), QStringLiteral("Fatto"), QMessageBox::Ok,
                front->WindowOf(form))
        .exec();
    button->Enabled = false;
  };
  ShowForm();
  QApplication::setActiveWindow(front->WindowOf(form));
  qttest::UserClick(WidgetOf<QLineEdit>(*first));
  qttest::TypeAtFocus(QStringLiteral("5"));
  qttest::UserClick(WidgetOf<QPushButton>(*button));
  ASSERT_FALSE(WidgetOf<QPushButton>(*button)->isEnabled());
  QApplication::setActiveWindow(front->WindowOf(form));  // back from the box, as the window manager does
  qttest::UserClick(WidgetOf<QLineEdit>(*other));
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf<QLineEdit>(*other));
  qttest::TypeAtFocus(QStringLiteral("9"));
  EXPECT_EQ(other->Text(), "9");
  EXPECT_EQ(first->Text(), "5");
}

TEST_F(FrontEndTest, APopupMenuRunsItsOpeningActionBeforeItShows) {
  auto* memo = form.Make<ui::Memo>(&form, "Memo1", 10, 10, 200, 120);
  auto* popup = form.MakeMenu<ui::PopupMenu>("PopupMenu1");
  auto* paste = popup->Add("Incolla1", "&Incolla");
  popup->Add("Copia1", "&Copia");
  popup->OnPopup = [&] { paste->Enabled = false; };
  memo->PopupMenu = popup;
  ShowForm();
  auto* widget = WidgetOf<QWidget>(*memo);
  EXPECT_EQ(widget->contextMenuPolicy(), Qt::CustomContextMenu);
  QStringList shown;
  bool pasteEnabled = true;
  QTimer::singleShot(0, [&] {
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) shown << action->text();
    pasteEnabled = menu->actions().value(0)->isEnabled();
    menu->close();
  });
  emit widget->customContextMenuRequested(QPoint(5, 5));
  EXPECT_EQ(shown, (QStringList{QStringLiteral("&Incolla"), QStringLiteral("&Copia")}));
  EXPECT_FALSE(pasteEnabled);
}

TEST_F(FrontEndTest, PageControlTabsFollowTheModelAndReportTheUsersChoice) {
  auto* pages = form.Make<ui::PageControl>(&form, "PageControl1", 0, 0, 400, 250);
  auto* sheet1 = form.Make<ui::TabSheet>(pages, "TabSheet1", 4, 24, 392, 222);
  auto* sheet2 = form.Make<ui::TabSheet>(pages, "TabSheet2", 4, 24, 392, 222);
  sheet1->Caption = "Estrazioni";
  sheet2->Caption = "Statistiche";
  auto* onSecond = form.Make<ui::Label>(sheet2, "Label1", 5, 5, 100, 16);
  onSecond->Caption = "sul secondo";
  int changes = 0;
  pages->OnChange = [&] { ++changes; };
  ShowForm();
  auto* tabs = WidgetOf<QTabWidget>(*pages);
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("Statistiche"));
  EXPECT_EQ(WidgetOf<QLabel>(*onSecond)->parentWidget(), tabs->widget(1));

  tabs->tabBar()->setCurrentIndex(1);
  EXPECT_EQ(pages->ActivePageIndex(), 1);
  EXPECT_EQ(changes, 1);
  User([&] { pages->SetActivePageIndex(0); });
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(changes, 1);
}

TEST_F(FrontEndTest, ClicksOnLabelsAndPicturesAndDoubleClicksReachTheModel) {
  auto* label = form.Make<ui::Label>(&form, "Label1", 10, 10, 100, 16);
  label->Caption = "Apri il sito";
  label->Cursor = ui::Cursor::HandPoint;
  auto* image = form.Make<ui::Image>(&form, "Image1", 10, 40, 120, 60);
  image->Picture = "logo";
  std::vector<std::string> events;
  label->OnClick = [&] { events.push_back("label"); };
  image->OnClick = [&] { events.push_back("image"); };
  image->OnDblClick = [&] { events.push_back("image double"); };
  ShowForm();
  EXPECT_EQ(WidgetOf<QWidget>(*label)->cursor().shape(), Qt::PointingHandCursor);
  qttest::Click(WidgetOf<QWidget>(*label));
  qttest::DoubleClick(WidgetOf<QWidget>(*image));
  EXPECT_EQ(events, (std::vector<std::string>{"label", "image", "image double"}));
}

TEST_F(FrontEndTest, MenusShowTheItemsStateAndRunTheirActions) {
  auto* menu = form.MakeMenu<ui::MainMenu>("MainMenu1");
  auto* file = menu->Add("File1", "&File");
  auto* open = file->Add("Apri1", "&Apri");
  file->Add("N1", "-");
  auto* print = file->Add("Stampa1", "Stampa");
  auto* hidden = file->Add("Nascosto1", "Nascosto");
  print->Enabled = false;
  open->Checked = true;
  hidden->Visible = false;
  int opened = 0;
  open->OnClick = [&] { ++opened; };
  form.Menu = menu;
  ShowForm();
  auto* bar = front->WindowOf(form)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 1);
  QMenu* fileMenu = bar->actions()[0]->menu();
  ASSERT_NE(fileMenu, nullptr);
  const QList<QAction*> actions = fileMenu->actions();
  ASSERT_EQ(actions.size(), 4);
  EXPECT_TRUE(actions[0]->isChecked());
  EXPECT_TRUE(actions[1]->isSeparator());
  EXPECT_FALSE(actions[2]->isEnabled());
  EXPECT_FALSE(actions[3]->isVisible());
  // The menu bar sits above the controls, which keep the room the form gave them below its own.
  EXPECT_EQ(front->ContentOf(form)->size(), QSize(412, 254));

  actions[0]->trigger();
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(actions[0]->isChecked());  // the tick is the model's
  User([&] { print->Enabled = true; });
  EXPECT_TRUE(actions[2]->isEnabled());
}

TEST_F(FrontEndTest, TimersTickThroughTheDispatcherAndStopWhenDisabled) {
  auto* timer = form.Make<ui::Timer>(&form, "Timer1", 0, 0, 0, 0);
  timer->Interval = 5;
  int ticks = 0;
  timer->OnTimer = [&] {
    if (++ticks == 3) timer->Enabled = false;
  };
  // A front end made when the program's windows exist runs their timers, shown or not.
  front.reset();
  front = std::make_unique<qtfront::FrontEnd>(ctx);
  front->Sync();
  // A guard against ticks that never come: three come within 20 ms idle, 70 ms at most with two busy
  // loops a core beside it (scripts/busy_test.sh; the whole test takes 0.4 s at most beside other
  // tests as well); the guard is 400 times that, and within ctest's five minutes.
  qttest::WaitUntil([&] { return ticks >= 3; }, std::chrono::seconds(30));
  qttest::Wait(50);
  EXPECT_EQ(ticks, 3);
}

TEST_F(FrontEndTest, ARepaintInsideAHandlerShowsProgressButLetsNoOtherEventIn) {
  auto* bar = form.Make<ui::ProgressBar>(&form, "ProgressBar1", 10, 10, 200, 16);
  auto* timer = form.Make<ui::Timer>(&form, "Timer1", 0, 0, 0, 0);
  auto* button = form.Make<ui::Button>(&form, "Button1", 10, 40, 80, 25);
  timer->Interval = 1;
  int ticksDuringHandler = 0;
  bool inHandler = false;
  timer->OnTimer = [&] { ticksDuringHandler += inHandler ? 1 : 0; };
  int shownMidway = -1;
  button->OnClick = [&] {
    inHandler = true;
    bar->Position = 50;
    for (int i = 0; i < 20; ++i) {
      services.clock.now += ui::Context::kRepaintInterval;  // the job has run a noticeable time
      ctx.Repaint();
      qttest::Wait(1);
    }
    shownMidway = WidgetOf<QProgressBar>(*bar)->value();
    inHandler = false;
  };
  ShowForm();
  WidgetOf<QPushButton>(*button)->click();
  EXPECT_EQ(shownMidway, 50);
  EXPECT_EQ(ticksDuringHandler, 0);
}

TEST_F(FrontEndTest, ClosingTheWindowAsksTheModelWhichDecides) {
  bool allow = false;
  form.OnCloseQuery = [&](bool& canClose) { canClose = allow; };
  ShowForm();
  QWidget* window = front->WindowOf(form);
  window->close();
  EXPECT_TRUE(form.Visible);
  EXPECT_TRUE(window->isVisible());
  allow = true;
  window->close();
  EXPECT_FALSE(form.Visible);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(FrontEndTest, ClosingTheMainWindowEndsTheProgramAfterTheEvent) {
  ui::Form other(ctx, "TOther", "Other");
  other.SetBounds(0, 0, 200, 100);
  ctx.mainForm = &form;
  int ended = 0;
  front->onTerminated = [&] { ++ended; };
  ShowForm();
  User([&] { other.Show(); });
  front->WindowOf(form)->close();
  EXPECT_TRUE(ctx.Terminated());
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(front->WindowOf(form)->isVisible());
}

TEST_F(FrontEndTest, EnterAndEscapeRunTheDefaultAndCancelButtons) {
  auto* edit = form.Make<ui::Edit>(&form, "Edit1", 10, 10, 80, 21);
  auto* ok = form.Make<ui::Button>(&form, "Button1", 10, 40, 80, 25);
  auto* cancel = form.Make<ui::Button>(&form, "Button2", 100, 40, 80, 25);
  ok->Default = true;
  cancel->Cancel = true;
  std::vector<std::string> pressed;
  ok->OnClick = [&] { pressed.push_back("ok"); };
  cancel->OnClick = [&] { pressed.push_back("cancel"); };
  ShowForm();
  qttest::Key(WidgetOf<QWidget>(*edit), Qt::Key_Return);
  qttest::Key(WidgetOf<QWidget>(*edit), Qt::Key_Escape);
  EXPECT_EQ(pressed, (std::vector<std::string>{"ok", "cancel"}));
}

TEST_F(FrontEndTest, WindowStyleFollowsTheForm) {
  form.BorderStyle = ui::BorderStyle::Dialog;
  form.CloseBox = false;
  form.FormStyle = ui::FormStyle::StayOnTop;
  ShowForm();
  QWidget* window = front->WindowOf(form);
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

TEST_F(FrontEndTest, ColoursFontsAndHintsReachTheWidgets) {
  auto* panel = form.Make<ui::Panel>(&form, "Panel1", 0, 0, 300, 100);
  panel->Color = ui::clMaroon;
  auto* label = form.Make<ui::Label>(panel, "Label1", 10, 10, 100, 16);
  label->Caption = "Numeri";
  label->Font.Color = ui::clYellow;
  label->Font.Style = ui::fsBold;
  label->Font.Name = "Times New Roman";
  label->Font.Size = 12;
  label->Hint = "Suggerimento";
  label->ShowHint = true;
  auto* edit = form.Make<ui::Edit>(&form, "Edit1", 10, 120, 80, 21);
  edit->Color = ui::clLime;
  ShowForm();
  auto* labelWidget = WidgetOf<QLabel>(*label);
  EXPECT_EQ(labelWidget->palette().color(QPalette::Window), QColor(128, 0, 0));  // the panel's colour
  EXPECT_EQ(labelWidget->palette().color(QPalette::WindowText), QColor(255, 255, 0));
  EXPECT_EQ(labelWidget->font().family(), QStringLiteral("DejaVu Serif"));
  EXPECT_TRUE(labelWidget->font().bold());
  EXPECT_EQ(labelWidget->font().pointSize(), 12);
  EXPECT_EQ(labelWidget->toolTip(), QStringLiteral("Suggerimento"));
  EXPECT_EQ(WidgetOf<QLineEdit>(*edit)->palette().color(QPalette::Base), QColor(0, 255, 0));

  User([&] {
    panel->Color = ui::clNavy;
    label->ShowHint = false;
  });
  EXPECT_EQ(labelWidget->palette().color(QPalette::Window), QColor(0, 0, 128));
  EXPECT_TRUE(labelWidget->toolTip().isEmpty());
}

TEST_F(FrontEndTest, AVerticalProgressBarStandsUpright) {
  auto* bar = form.Make<ui::ProgressBar>(&form, "ProgressBar1", 10, 10, 16, 200);
  bar->Orientation = ui::ProgressOrientation::Vertical;
  bar->Position = 30;
  ShowForm();
  EXPECT_EQ(WidgetOf<QProgressBar>(*bar)->orientation(), Qt::Vertical);
  EXPECT_EQ(WidgetOf<QProgressBar>(*bar)->value(), 30);
}

TEST_F(FrontEndTest, ACaptionWiderThanItsButtonIsCondensedToFit) {
  auto* narrow = form.Make<ui::Button>(&form, "Button1", 10, 10, 90, 25);
  narrow->Caption = "Aggiornamento Rapido";
  narrow->Font.Style = ui::fsBold;
  auto* wide = form.Make<ui::Button>(&form, "Button2", 10, 40, 300, 25);
  wide->Caption = "Aggiornamento Rapido";
  ShowForm();
  auto* narrowWidget = WidgetOf<QPushButton>(*narrow);
  EXPECT_LT(narrowWidget->font().stretch(), QFont::Condensed);
  EXPECT_LE(narrowWidget->fontMetrics().horizontalAdvance(narrowWidget->text()), narrowWidget->width());
  EXPECT_EQ(WidgetOf<QPushButton>(*wide)->font().stretch(), QFont::Condensed);
  // A shorter caption gets the font back at its width.
  User([&] { narrow->Caption = "Vai"; });
  EXPECT_EQ(narrowWidget->font().stretch(), QFont::Condensed);
}

// The font an edit's text gets when the whole text is measured at every step: condensed in steps of 2
// down to 60 until it fits, then smaller down to 6 points until `must` does.
QFont FittedMeasuringTheWhole(const QString& text, QFont font, int room, const QString& must) {
  if (text.isEmpty() || room <= 0) return font;
  const int needed = QFontMetrics(font).horizontalAdvance(text);
  if (needed > room) {
    const int base = font.stretch() > 0 ? font.stretch() : int{QFont::Unstretched};
    for (int stretch = std::max(60, base * room / needed);; stretch -= 2) {
      font.setStretch(std::max(60, stretch));
      if (stretch <= 60 || QFontMetrics(font).horizontalAdvance(text) <= room) break;
    }
  }
  while (!must.isEmpty() && font.pointSize() > 6 && QFontMetrics(font).horizontalAdvance(must) > room) {
    font.setPointSize(font.pointSize() - 1);
  }
  return font;
}

// What of `text` must show: a number's whole part and four decimals, else its first seven units, taken
// to the end of the character they end in.
QString MustShow(const QString& text) {
  const qsizetype least = qtfront::LeastShownPart(text).size();
  for (qsizetype start : qtfront::CharacterStarts(text)) {
    if (start >= least) return text.left(start);
  }
  return text;
}

QString Flags(int count) { return QStringLiteral("\U0001F1EE\U0001F1F9").repeated(count); }

TEST_F(FrontEndTest, ALongTextInAnEditIsFittedAsWhenTheWholeTextWasMeasured) {
  // Longer than the edit has pixels, some of them: only the text's first characters are measured.
  const struct {
    const char* name;
    QString text;
  } cases[] = {
      {"short number", QStringLiteral("42")},
      {"number with decimals", QStringLiteral("142,857142857143")},
      {"whole part longer than the edit", QString(3000, QLatin1Char('9')) + QStringLiteral(",1234")},
      {"words", QStringLiteral("numero estratto ritardo frequenza ").repeated(300)},
      {"flags", Flags(2000)},
      {"one letter with 300 marks", QStringLiteral("a") + QString(300, QChar(0x0301))},
      {"invisible spaces, then a word", QString(400, QChar(0x200B)) + QStringLiteral("Ambo")},
  };
  auto* edit = form.Make<ui::Edit>(&form, "Edit1", 10, 10, 64, 21);
  ShowForm();
  auto* widget = WidgetOf<QLineEdit>(*edit);
  ASSERT_NE(widget, nullptr);
  const int frame = widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  const int room = widget->width() - (2 * (frame + 2) + 1);
  for (const auto& c : cases) {
    User([&] { edit->SetText(c.text.toStdString()); });
    const QFont expected = FittedMeasuringTheWhole(c.text, qtfront::ToQFont(edit->Font), room, MustShow(c.text));
    EXPECT_EQ(widget->font().stretch(), expected.stretch()) << c.name;
    EXPECT_EQ(widget->font().pointSize(), expected.pointSize()) << c.name;
    EXPECT_EQ(widget->text(), c.text) << c.name;
  }
  // A huge text of flags is condensed as far as captions are, and a long number shows its whole part
  // and four decimals.
  User([&] { edit->SetText(Flags(8191).toStdString()); });
  EXPECT_EQ(widget->font().stretch(), 60);
  User([&] { edit->SetText("123456,78901234"); });
  EXPECT_LE(widget->fontMetrics().horizontalAdvance(QStringLiteral("123456,7890")), room);
}

// 8,191 flags fill the 32,767 units a number box holds, and a colour emoji font lays each flag out
// dearly (a second for them all): the text is shaped once for each change, by Qt's edit, which lays
// out its whole text; the fit measures no more of it than could show (61 units here), and a text the
// program writes is fitted before it is set, so that no new font has Qt lay it out again. Shaping is
// counted rather than timed: the count is the same on a busy machine and whatever the fonts (how long
// it takes is measured by bench/edit_fit_bench.cpp). Measuring the whole text for the fit, or setting
// the font after the text, shapes it twice.
TEST_F(FrontEndTest, ABoxFullOfFlagsIsTakenAndShapedOnceForEachChange) {
  if (!qttest::ShapingIsCounted()) GTEST_SKIP() << "Qt does not shape through the system's HarfBuzz here";
  auto* edit = form.Make<ui::Edit>(&form, "Edit1", 10, 10, 64, 21);
  edit->OnChange = [&] { ui::StrToInt(edit->Text()); };
  ShowForm();
  auto* widget = WidgetOf<QLineEdit>(*edit);
  ASSERT_NE(widget, nullptr);
  const auto once = [](const QString& text) { return text.size() * 3 / 2; };
  const QString flags = Flags(8191);
  QApplication::clipboard()->setText(flags);
  widget->setFocus();
  long long before = qttest::ShapedUnits();
  widget->paste();
  EXPECT_LE(qttest::ShapedUnits() - before, once(flags)) << "units shaped for " << flags.size() << " pasted";
  EXPECT_EQ(edit->Text(), flags.toStdString());
  ASSERT_EQ(services.dialogs.messages.size(), 1u);
  std::string error = "'";
  error += flags.toStdString();
  error += "' is not a valid integer value";
  EXPECT_EQ(services.dialogs.messages[0].text, error);
  // Written by the program.
  const QString written = Flags(8190) + QStringLiteral("1");
  before = qttest::ShapedUnits();
  User([&] { edit->SetText(written.toStdString()); });
  EXPECT_LE(qttest::ShapedUnits() - before, once(written)) << "units shaped for " << written.size() << " written";
  EXPECT_EQ(services.dialogs.messages.size(), 2u);
  EXPECT_EQ(widget->font().stretch(), 60);
}

TEST_F(FrontEndTest, LabelsThatSizeThemselvesKeepTheEdgeTheyAreAlignedTo) {
  auto* left = form.Make<ui::Label>(&form, "Label1", 10, 10, 200, 16);
  auto* right = form.Make<ui::Label>(&form, "Label2", 10, 40, 200, 16);
  auto* fixed = form.Make<ui::Label>(&form, "Label3", 10, 70, 200, 16);
  right->Alignment = ui::Alignment::RightJustify;
  fixed->AutoSize = false;
  left->Caption = right->Caption = fixed->Caption = "1234";
  ShowForm();
  const QRect leftRect = WidgetOf<QWidget>(*left)->geometry();
  const QRect rightRect = WidgetOf<QWidget>(*right)->geometry();
  EXPECT_EQ(leftRect.left(), 10);
  EXPECT_LT(leftRect.width(), 200);
  EXPECT_EQ(rightRect.right(), 209);
  EXPECT_EQ(rightRect.width(), leftRect.width());
  EXPECT_EQ(WidgetOf<QWidget>(*fixed)->geometry(), QRect(10, 70, 200, 16));
  User([&] { right->Caption = "1234567"; });
  EXPECT_EQ(WidgetOf<QWidget>(*right)->geometry().right(), 209);
  EXPECT_GT(WidgetOf<QWidget>(*right)->width(), rightRect.width());
}

TEST_F(FrontEndTest, AlignedControlsFillTheirSides) {
  auto* bar = form.Make<ui::StatusBar>(&form, "StatusBar1", 0, 0, 100, 19);
  bar->Align = ui::Align::Bottom;
  auto* memo = form.Make<ui::Memo>(&form, "Memo1", 0, 0, 10, 10);
  memo->Align = ui::Align::Client;
  ShowForm();
  EXPECT_EQ(WidgetOf<QWidget>(*bar)->geometry(), QRect(0, 254, 412, 19));
  EXPECT_EQ(WidgetOf<QWidget>(*memo)->geometry(), QRect(0, 0, 412, 254));
}

TEST_F(FrontEndTest, AModalFormRunsUntilItsModalResultIsSet) {
  qtfront::QtDialogs dialogs;
  ui::Services real{dialogs,          services.files,   services.clipboard, services.settings,
                    services.printer, services.browser, services.http,      services.clock};
  ui::Context modalCtx(real);
  ui::Form dialog(modalCtx, "TDialog", "Dialog");
  dialog.SetBounds(0, 0, 200, 100);
  auto* ok = dialog.Make<ui::Button>(&dialog, "Button1", 10, 10, 80, 25);
  ok->ModalResult = ui::mrOk;
  qtfront::FrontEnd modalFront(modalCtx);
  dialogs.Attach(&modalFront);

  Qt::WindowModality modality = Qt::NonModal;
  QTimer::singleShot(0, [&] {
    modality = modalFront.WindowOf(dialog)->windowModality();
    dynamic_cast<QPushButton*>(modalFront.WidgetOf(*ok))->click();
  });
  int result = -1;
  modalCtx.Dispatch([&] { result = dialog.ShowModal(); });
  EXPECT_EQ(result, ui::mrOk);
  EXPECT_EQ(modality, Qt::ApplicationModal);
  EXPECT_FALSE(modalFront.WindowOf(dialog)->isVisible());
  dialogs.Attach(nullptr);
}

TEST_F(FrontEndTest, AProgressBarWithARangeOfNoWidthStandsStillAndEmpty) {
  auto* bar = form.Make<ui::ProgressBar>(&form, "ProgressBar1", 10, 10, 200, 20);
  bar->Min = 0;
  bar->Max = 0;
  bar->Position = 0;
  ShowForm();
  auto* widget = WidgetOf<QProgressBar>(*bar);
  // Qt animates a busy indicator when its minimum equals its maximum.
  EXPECT_LT(widget->minimum(), widget->maximum());
  EXPECT_EQ(widget->value(), widget->minimum());
  User([&] {
    bar->Max = 9;
    bar->Position = 3;
  });
  EXPECT_EQ(widget->maximum(), 9);
  EXPECT_EQ(widget->value(), 3);
}

TEST_F(FrontEndTest, AFrameCreatedAfterTheLabelsOnItLiesBeneathThem) {
  form.Color = ui::clWhite;
  std::vector<ui::Label*> labels;
  for (int i = 0; i < 10; ++i) {
    auto* label =
        form.Make<ui::Label>(&form, "Label" + std::to_string(i), 20 + 40 * (i % 5), 20 + 30 * (i / 5), 30, 13);
    label->Caption = "88";
    label->Font.Color = ui::clRed;
    label->Transparent = true;
    labels.push_back(label);
  }
  auto* frame = form.Make<ui::Shape>(&form, "Shape2", 8, 8, 220, 70);
  frame->BrushColor = ui::clBtnFace;
  auto* picture = form.Make<ui::Image>(&form, "Image1", 10, 10, 30, 20);  // a picture on the frame
  picture->Picture = "logo";
  ShowForm();
  const QImage shot = front->ContentOf(form)->grab().toImage();
  for (ui::Label* label : labels) {
    const QRect area(label->Left, label->Top, 14, 13);
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor c(shot.pixel(x, y));
        red += c.red() > 180 && c.green() < 120 && c.blue() < 120 ? 1 : 0;
      }
    }
    EXPECT_GT(red, 5) << label->Name << " hidden by the frame";
  }
  // The picture lies on the frame, so the frame goes beneath it too.
  const QObjectList& stack = front->ContentOf(form)->children();
  EXPECT_LT(stack.indexOf(WidgetOf<QWidget>(*frame)), stack.indexOf(WidgetOf<QWidget>(*picture)));
}

TEST_F(FrontEndTest, QuestionsAndModalWindowsComeAboveWindowsThatStayOnTop) {
  qtfront::QtDialogs dialogs;
  dialogs.Attach(front.get());
  form.FormStyle = ui::FormStyle::StayOnTop;
  auto* button = form.Make<ui::Button>(&form, "Button1", 10, 10, 80, 25);
  ui::Form modal(ctx, "TModal", "Modal");
  modal.SetBounds(0, 0, 200, 100);
  ui::Answer answer = ui::Answer::Closed;
  bool boxOnTop = false;
  QWidget* boxOwner = nullptr;
  bool modalOnTop = false;
  button->OnClick = [&] {
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      boxOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      boxOwner = box->parentWidget();
      box->buttons().constFirst()->click();
    });
    answer = dialogs.Question("Vuoi modificare altre estrazioni?", "Conferma");
    QTimer::singleShot(0, [&] {
      modalOnTop = front->WindowOf(modal)->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      ctx.Dispatch([&] { modal.ModalResult = ui::mrOk; });
    });
    modal.Show();
    front->RunModal(modal);
  };
  ShowForm();
  QApplication::setActiveWindow(front->WindowOf(form));
  WidgetOf<QPushButton>(*button)->click();
  EXPECT_EQ(answer, ui::Answer::Yes);
  EXPECT_TRUE(boxOnTop);
  EXPECT_EQ(boxOwner, front->WindowOf(form));
  EXPECT_TRUE(modalOnTop);
}

TEST_F(FrontEndTest, PictureButtonsShowTheIconOfTheirFunctionAndTheirHint) {
  auto* print = form.Make<ui::SpeedButton>(&form, "SpeedButton1", 10, 10, 25, 25);
  print->Glyph = "printer";
  print->Hint = "Stampa l'estrazione visualizzata";
  auto* paste = form.Make<ui::BitBtn>(&form, "BitBtn4", 40, 10, 25, 25);
  paste->Glyph = "paste";
  paste->Hint = "Incolla";
  std::vector<ui::BitBtn*> steps;
  for (const char* glyph : {"arrow_left", "arrow_right", "help"}) {
    auto* step = form.Make<ui::BitBtn>(&form, std::string("Step") + glyph, 70, 10, 25, 25);
    step->Glyph = glyph;
    steps.push_back(step);
  }
  ShowForm();
  auto* printWidget = WidgetOf<QToolButton>(*print);
  EXPECT_FALSE(printWidget->icon().isNull());
  EXPECT_EQ(printWidget->toolTip(), QStringLiteral("Stampa l'estrazione visualizzata"));
  EXPECT_FALSE(WidgetOf<QPushButton>(*paste)->icon().isNull());
  EXPECT_EQ(WidgetOf<QPushButton>(*paste)->toolTip(), QStringLiteral("Incolla"));
  for (ui::BitBtn* step : steps) EXPECT_FALSE(WidgetOf<QPushButton>(*step)->icon().isNull()) << step->Name;
  // Each function has an icon of its own.
  EXPECT_NE(WidgetOf<QPushButton>(*steps[0])->icon().cacheKey(), WidgetOf<QPushButton>(*steps[1])->icon().cacheKey());
}

// The main window, a window the user works in with a button that opens a file dialog, and a notepad
// that the program may show for the dialog: the boxes and dialogs are Qt's own.
class WindowInFront : public FormFixture {
 protected:
  WindowInFront() {
    dialogs.Attach(front.get());
    files.Attach(front.get());
    ctx.mainForm = &form;
    checker.SetBounds(200, 100, 300, 200);
    notepad.SetBounds(260, 140, 300, 200);
    button = checker.Make<ui::Button>(&checker, "BitBtn9", 10, 10, 150, 25);
    button->Caption = "Apri Schede Salvate";
    ShowForm();
    User([this] { checker.Show(); });
    qttest::Wait(20);
  }
  ~WindowInFront() override { ctx.mainForm = nullptr; }

  // The box or dialog about to open is closed by the user; the window it belonged to is kept.
  void CloseNextDialog() {
    QTimer::singleShot(0, [this] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      dialogOwner = dialog->parentWidget();
      dialog->close();
    });
  }
  void ClickButton() {
    qttest::Click(WidgetOf<QPushButton>(*button));
    qttest::Wait(20);
  }

  qtfront::QtDialogs dialogs;
  qtfront::QtFileDialogs files;
  ui::Form checker{ctx, "TForm22", "Form22"};
  ui::Form notepad{ctx, "TMainForm", "MainForm"};
  ui::Button* button = nullptr;
  QWidget* dialogOwner = nullptr;
};

TEST_F(WindowInFront, ADialogBelongsToTheWindowThatAskedWhichIsInFrontAfterIt) {
  QWidget* boxOwner = nullptr;
  button->OnClick = [&] {
    CloseNextDialog();
    EXPECT_EQ(dialogs.Question("Vuoi Continuare?", "Conferma"), ui::Answer::Closed);
    boxOwner = dialogOwner;
    // The box has just closed: no window has the focus back yet.
    QApplication::setActiveWindow(nullptr);
    CloseNextDialog();
    files.Open({});
  };
  ClickButton();
  EXPECT_EQ(boxOwner, front->WindowOf(checker));
  EXPECT_EQ(dialogOwner, front->WindowOf(checker));
  EXPECT_EQ(QApplication::activeWindow(), front->WindowOf(checker));
}

TEST_F(WindowInFront, TheNotepadShownForASaveOwnsItsDialogAndStaysInFrontOrGivesTheFrontBack) {
  bool hideAfter = false;
  button->OnClick = [&] {
    notepad.Show();
    CloseNextDialog();
    files.Save({});
    if (hideAfter) notepad.Hide();
  };
  ClickButton();
  EXPECT_EQ(dialogOwner, front->WindowOf(notepad));
  EXPECT_EQ(QApplication::activeWindow(), front->WindowOf(notepad));
  // Hidden again by the program, the notepad gives the front back to the window that asked.
  User([this] { notepad.Hide(); });
  hideAfter = true;
  ClickButton();
  EXPECT_FALSE(front->WindowOf(notepad)->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), front->WindowOf(checker));
}

// A focused button that greys itself after its message passes the focus on while its window waits for
// the activation to come back; the next click on an edit gives that edit the focus and the keys.
TEST_F(WindowInFront, AClickOnAnEditAfterAButtonGreyedItselfGivesTheEditTheKeys) {
  auto* first = checker.Make<ui::Edit>(&checker, "Edit1", 10, 50, 80, 21);
  auto* second = checker.Make<ui::Edit>(&checker, "Edit2", 10, 80, 80, 21);
  button->OnClick = [&] {
    CloseNextDialog();
    dialogs.Message("Fatto", "Zandoria", ui::MsgIcon::None);
    button->Enabled = false;
  };
  front->Sync();
  qttest::UserClick(WidgetOf<QPushButton>(*button));
  qttest::Wait(20);
  ASSERT_FALSE(WidgetOf<QPushButton>(*button)->isEnabled());
  ASSERT_EQ(QApplication::activeWindow(), front->WindowOf(checker));

  auto* edit = WidgetOf<QLineEdit>(*second);
  qttest::UserClick(edit);
  EXPECT_EQ(QApplication::focusWidget(), edit);
  EXPECT_EQ(checker.ActiveControl, second);
  qttest::TypeAtFocus(QStringLiteral("7"));
  EXPECT_EQ(second->Text(), "7");
  EXPECT_EQ(first->Text(), "");
}

}  // namespace
