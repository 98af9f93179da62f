// Message boxes and questions.
#include "qtfront/qt_dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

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

void KeepInFront(QWidget& dialog) {
  // Above its owner, and above the windows that stay on top, or the program would seem frozen.
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  dialog.setWindowModality(Qt::ApplicationModal);
}

void QtDialogs::Message(const std::string& text, const std::string& caption, ui::MsgIcon icon) {
  if (front_ != nullptr) front_->Sync();
  QWidget* owner = Owner(front_);
  QMessageBox box(ToQtIcon(icon), Caption(caption), Q(text), QMessageBox::NoButton, owner);
  // A message may quote what the user typed: it shows as it stands, never read as markup.
  box.setTextFormat(Qt::PlainText);
  KeepInFront(box);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
  Closed(front_, owner);
}

ui::Answer QtDialogs::Question(const std::string& text, const std::string& caption) {
  if (front_ != nullptr) front_->Sync();
  QWidget* owner = Owner(front_);
  QMessageBox box(QMessageBox::Question, Caption(caption), Q(text), QMessageBox::NoButton, owner);
  box.setTextFormat(Qt::PlainText);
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
