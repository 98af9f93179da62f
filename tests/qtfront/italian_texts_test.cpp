// Qt's own dialogs and menus speak Italian.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "app_front_fixture.h"
#include "memorandum/memorandum_window.h"
#include "qtfront/qt_file_dialogs.h"

namespace {

using ItalianTextsTest = qttest::AppFrontFixture<>;

// The texts of Qt's widgets inside a dialog, without their mnemonics.
template <class W>
QStringList TextsOf(const QWidget& dialog) {
  QStringList texts;
  // findChildren searches the whole tree below the dialog, and text() returns a copy, so stripping
  // the ampersand leaves the widget as it was: "&Salva" is listed as "Salva".
  for (const W* widget : dialog.findChildren<W*>()) texts << widget->text().remove(QLatin1Char('&'));
  return texts;
}

// The test program starts Qt as the program does (qtfront::ConfigureApplication), so Qt speaks here
// what it speaks to the user.
TEST_F(ItalianTextsTest, TheSaveDialogIsQtsOwnAndSpeaksItalian) {
  EXPECT_EQ(QLocale().language(), QLocale::Italian);
  qtfront::QtFileDialogs dialogs;
  dialogs.Attach(front.get());
  bool own = false;
  QStringList buttons;
  QStringList labels;
  QTimer poll;
  poll.setInterval(10);
  // Save holds this function until the dialog closes, so the dialog is read from a timer that
  // fires in the dialog's own event loop. Ticks that find no active modal QFileDialog return and
  // leave the timer running for the next one, 10 ms later.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    poll.stop();
    // The texts are copied out before reject(), because the checks run after Save has returned.
    own = dialog->testOption(QFileDialog::DontUseNativeDialog);
    buttons = TextsOf<QPushButton>(*dialog);
    labels = TextsOf<QLabel>(*dialog);
    dialog->reject();
  });
  poll.start();
  ui::FileDialogOptions options;
  options.title = "Salva MemoranduM";
  options.filter = "File MemoranduM|*.MEM";
  options.initialDir = dir.path().string();
  // The rejected dialog counts as cancelled, so no path comes back.
  EXPECT_FALSE(dialogs.Save(options).has_value());
  EXPECT_TRUE(own);
  EXPECT_TRUE(buttons.contains(QStringLiteral("Salva"))) << buttons.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(buttons.contains(QStringLiteral("Annulla"))) << buttons.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(labels.contains(QStringLiteral("Nome del file:"))) << labels.join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(labels.contains(QStringLiteral("Look in:")));
}

TEST_F(ItalianTextsTest, AnEditsContextMenuSpeaksItalian) {
  User([this] { app->Form49->Show(); });
  auto* line = W<QLineEdit>(*app->Form49->Slot(1));
  ASSERT_NE(line, nullptr);
  // The caller owns the menu that createStandardContextMenu returns.
  std::unique_ptr<QMenu> menu(line->createStandardContextMenu());
  QStringList texts;
  // An action's text can carry a mnemonic and, after a tab, its shortcut: "&Incolla\tCtrl+V" is
  // compared as "Incolla".
  for (const QAction* action : menu->actions())
    texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
  EXPECT_TRUE(texts.contains(QStringLiteral("Incolla"))) << texts.join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(texts.contains(QStringLiteral("Paste")));
}

}  // namespace
