// Message boxes and questions.
#include "qtfront/qt_dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

#include "qtfront/event_hook.h"
#include "qtfront/front_end.h"
#include "qtfront/qt_style.h"
#include "ui/buttons.h"
#include "ui/form.h"

namespace qtfront {

namespace {

QMessageBox::Icon ToQtIcon(ui::MsgIcon icon) {
  switch (icon) {
    case ui::MsgIcon::Warning:
      return QMessageBox::Warning;
    case ui::MsgIcon::Error:
      return QMessageBox::Critical;
    case ui::MsgIcon::Question:
      return QMessageBox::Question;
    case ui::MsgIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QString Caption(const std::string& caption) {
  return caption.empty() ? QApplication::applicationDisplayName() : Q(caption);
}

QWidget* Owner(FrontEnd* front) { return front != nullptr ? front->DialogOwner() : QApplication::activeWindow(); }

void Closed(FrontEnd* front, QWidget* owner) {
  if (front != nullptr) front->DialogClosed(owner);
}

}  // namespace

MessageBox::MessageBox(Icon icon, const QString& title, const QString& message, QWidget* parent)
    : QMessageBox(icon, PlainTitle(title), BoxText(message), NoButton, parent), message_(message) {
  // A message may quote what the user typed, or name a file: never read as markup.
  setTextFormat(Qt::PlainText);
}

bool MessageBox::event(QEvent* event) {
  const bool handled = QMessageBox::event(event);
  if (event->type() == QEvent::LayoutRequest && isVisible()) FitWidth();  // Qt fitted the box again
  return handled;
}

void MessageBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);  // Qt fits the box to its text here
  FitWidth();
  const QRect room = screen()->availableGeometry();
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  // Four fifths of the screen's height at most, frame and title bar included.
  const int tallest = room.height() * 4 / 5 - frame.top() - frame.bottom();
  bool cut = false;
  for (qsizetype rows = kMostBoxRows; height() > tallest && rows > 3; cut = true) {
    rows = std::max<qsizetype>(3, rows * 3 / 4);
    setText(BoxText(message_, rows));  // and Qt fits the box again
    FitWidth();
  }
  // Qt placed the box for its first size.
  const QRect placed = frameGeometry();
  if (cut || !room.contains(placed)) {
    move(room.x() + (room.width() - placed.width()) / 2, room.y() + (room.height() - placed.height()) / 2);
  }
}

void MessageBox::FitWidth() {
  // On a screen up to 1024 pixels wide Qt lets a box whose text finds no place to wrap (a letter
  // carrying hundreds of accents, a long stretch of flags) grow as wide as the screen, frame left out:
  // such a box gives up the frame's width, and takes the height its text needs at that width.
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  const int widest = screen()->availableGeometry().width() - frame.left() - frame.right();
  if (width() <= widest) return;
  QLayout* grid = layout();
  setFixedSize(widest,
               grid->hasHeightForWidth() ? grid->totalHeightForWidth(widest) : grid->totalMinimumSize().height());
}

void KeepInFront(QWidget& dialog) {
  // Above its owner, and above the windows that stay on top, or the program would seem frozen.
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  dialog.setWindowModality(Qt::ApplicationModal);
}

void QtDialogs::Message(const std::string& text, const std::string& caption, ui::MsgIcon icon) {
  if (front_ != nullptr) front_->Sync();
  QWidget* owner = Owner(front_);
  MessageBox box(ToQtIcon(icon), Caption(caption), Q(text), owner);
  KeepInFront(box);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
  Closed(front_, owner);
}

ui::Answer QtDialogs::Question(const std::string& text, const std::string& caption) {
  if (front_ != nullptr) front_->Sync();
  QWidget* owner = Owner(front_);
  MessageBox box(QMessageBox::Question, Caption(caption), Q(text), owner);
  KeepInFront(box);
  QPushButton* yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  // The box keeps its close button (an escape button exists), but closing or Escape is no answer.
  box.setEscapeButton(no);
  new EventHook(&box, [&box](QEvent* event) {
    const bool escape = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (!escape && event->type() != QEvent::Close) return false;
    box.done(QDialog::Rejected);
    return true;
  });
  box.exec();
  Closed(front_, owner);
  if (box.clickedButton() == yes) return ui::Answer::Yes;
  if (box.clickedButton() == no) return ui::Answer::No;
  return ui::Answer::Closed;
}

void QtDialogs::RunModal(ui::Form& form) {
  if (front_ == nullptr) {
    form.ModalResult = ui::mrCancel;
    return;
  }
  front_->RunModal(form);
}

}  // namespace qtfront
