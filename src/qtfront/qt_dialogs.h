// Message boxes, Yes/No questions and modal runs of forms, with Qt's dialogs.
#pragma once

#include <QMessageBox>
#include <QString>

#include "ui/services.h"

class QEvent;
class QShowEvent;
class QWidget;

namespace qtfront {

class BoxLabel;
class FrontEnd;

// A message box for a message of any length, whose title and text show as they stand: it shows
// BoxText of the message, or, should the box still not fit well within its screen (a small screen,
// large type, wide characters), a shorter cut of it. Its text is shaped once for each cut shown,
// however often Qt measures the box: shaping is what costs (a flag in a colour emoji font takes a
// hundred times longer than a letter), so the box opens at once whatever the fonts. The text is not
// selectable with the mouse; Ctrl+C copies the box's text as in every message box.
class MessageBox : public QMessageBox {
 public:
  MessageBox(Icon icon, const QString& title, const QString& message, QWidget* parent = nullptr);

 protected:
  void setVisible(bool visible) override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Narrows a box wider than its screen, frame included, to the screen.
  void FitWidth();
  // Shows `text` (a cut of the message), and Qt fits the box to it.
  void ShowText(const QString& text);

  QString message_;
  BoxLabel* label_ = nullptr;  // in place of Qt's own label, if the box is laid out as expected
};

// Puts a box or dialog in front of every window of the program, also those that stay on top.
void KeepInFront(QWidget& dialog);

class QtDialogs : public ui::Dialogs {
 public:
  // The front end whose windows the boxes belong to; without one a form can't run modally.
  void Attach(FrontEnd* front) { front_ = front; }

  // Before a box opens, the windows are brought up to date, so the user sees what the handler did.
  void Message(const std::string& text, const std::string& caption, ui::MsgIcon icon) override;
  // Closing the box or pressing Escape answers Closed.
  ui::Answer Question(const std::string& text, const std::string& caption) override;
  void RunModal(ui::Form& form) override;

 private:
  FrontEnd* front_ = nullptr;
};

}  // namespace qtfront
