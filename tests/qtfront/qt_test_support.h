// What the front end's tests share: a form on its own context with scripted services and a front
// end, user input sent as Qt events, and window snapshots.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPrinter>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "qtfront/front_end.h"
#include "ui/testing/scripted_services.h"
#include "ui/ui.h"

namespace qttest {

// Runs the event loop for `ms` milliseconds.
inline void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Runs the event loop until `done` answers true, or for `guard` at most: a guard against what never
// comes, set far above what the wait takes on a busy machine. Answers done().
template <typename Done>
bool WaitUntil(Done done, std::chrono::milliseconds guard) {
  const auto begun = std::chrono::steady_clock::now();
  while (!done() && std::chrono::steady_clock::now() - begun < guard) Wait(10);
  return done();
}

inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// A left click at `at` (the widget's centre by default).
inline void Click(QWidget* widget, QPoint at = QPoint(-1, -1)) {
  if (at.x() < 0) at = widget->rect().center();
  SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// A left click as the window system delivers it to the active window: the widget, or the nearest of
// its parents that takes the focus on a click, gets the keyboard focus before the press arrives.
inline void UserClick(QWidget* widget, QPoint at = QPoint(-1, -1)) {
  for (QWidget* taker = widget; taker != nullptr; taker = taker->parentWidget()) {
    if (taker->isEnabled() && (taker->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
      if (!taker->hasFocus()) taker->setFocus(Qt::MouseFocusReason);
      break;
    }
    if (taker->isWindow()) break;
  }
  Click(widget, at);
}

inline void DoubleClick(QWidget* widget, QPoint at = QPoint(-1, -1)) {
  if (at.x() < 0) at = widget->rect().center();
  Click(widget, at);
  SendMouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

inline void Key(QWidget* widget, int key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

inline void Type(QWidget* widget, const QString& text) {
  for (QChar c : text) Key(widget, c.toUpper().unicode(), QString(c));
}

// Types `text` with key events sent where the keyboard's go: to the widget with the focus.
inline void TypeAtFocus(const QString& text) {
  for (QChar c : text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    Key(focus, c.toUpper().unicode(), QString(c));
  }
}

// With ZANDORIA_SNAPSHOT_DIR set, saves the window as <name>.png there.
inline void Snapshot(QWidget* window, const QString& name) {
  const QString dir = qEnvironmentVariable("ZANDORIA_SNAPSHOT_DIR");
  if (dir.isEmpty() || window == nullptr) return;
  QDir().mkpath(dir);
  window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// The pages of a PDF file's bytes.
inline int PdfPages(const std::string& bytes) {
  int pages = 0;
  for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1)) {
    if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
  }
  return pages;
}

// The type sizes, in points, at which the text of a PDF written by Qt's printer is printed: each
// font size of its content streams (in printer dots) scaled by the transformation matrix in force and
// the text matrix.
inline std::vector<double> PdfTypeSizes(const std::string& bytes) {
  std::vector<double> sizes;
  for (std::size_t at = bytes.find("stream"); at != std::string::npos; at = bytes.find("stream", at + 6)) {
    if (at >= 3 && bytes.compare(at - 3, 3, "end") == 0) continue;
    std::size_t begin = at + 6;
    if (begin < bytes.size() && bytes[begin] == '\r') ++begin;
    if (begin < bytes.size() && bytes[begin] == '\n') ++begin;
    const std::size_t end = bytes.find("endstream", begin);
    if (end == std::string::npos) break;
    // Flate-packed as a rule (a zlib header in front); qUncompress takes a size hint in front and grows
    // past it. A stream not so packed is read as it stands.
    QByteArray content(bytes.data() + begin, static_cast<qsizetype>(end - begin));
    const auto first = static_cast<unsigned char>(content.size() >= 2 ? content[0] : '\0');
    const auto second = static_cast<unsigned char>(content.size() >= 2 ? content[1] : '\0');
    if ((first & 0x0f) == 8 && (first * 256 + second) % 31 == 0) {
      const QByteArray unpacked = qUncompress(QByteArray("\x00\x10\x00\x00", 4) + content);
      if (!unpacked.isEmpty()) content = unpacked;
    }
    if (!content.contains("BT")) continue;
    std::istringstream tokens(content.toStdString());
    std::vector<double> numbers;
    // The linear part of the current transformation matrix, saved by q and restored by Q.
    struct Matrix {
      double a = 1, b = 0, c = 0, d = 1;
    };
    Matrix ctm;
    std::vector<Matrix> saved;
    double page = 1;
    double font = 0;
    double text = 1;
    bool pending = false;
    for (std::string token; tokens >> token;) {
      char* rest = nullptr;
      const double value = std::strtod(token.c_str(), &rest);
      if (rest != token.c_str() && *rest == '\0') {
        numbers.push_back(value);
        continue;
      }
      if (token == "q") saved.push_back(ctm);
      if (token == "Q" && !saved.empty()) {
        ctm = saved.back();
        saved.pop_back();
      }
      if (token == "cm" && numbers.size() >= 6) {
        const Matrix m{numbers[numbers.size() - 6], numbers[numbers.size() - 5], numbers[numbers.size() - 4],
                       numbers[numbers.size() - 3]};
        ctm = {m.a * ctm.a + m.b * ctm.c, m.a * ctm.b + m.b * ctm.d, m.c * ctm.a + m.d * ctm.c,
               m.c * ctm.b + m.d * ctm.d};
      }
      page = std::hypot(ctm.a, ctm.b);
      if (token == "Tm" && numbers.size() >= 6) {
        text = std::hypot(numbers[numbers.size() - 6], numbers[numbers.size() - 5]);
        pending = true;
      }
      if (token == "Tf" && !numbers.empty()) {
        font = numbers.back();
        pending = true;
      }
      if ((token == "Tj" || token == "TJ") && pending) {
        sizes.push_back(font * text * page);
        pending = false;
      }
      numbers.clear();
    }
  }
  return sizes;
}

// Sets `printer` to write an A4 PDF file.
inline void PdfPrinter(QPrinter& printer, const QString& file) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  printer.setPageSize(QPageSize(QPageSize::A4));
}

// One form on a context of its own, with scripted services and the Qt front end.
class FormFixture : public ::testing::Test {
 protected:
  FormFixture() : front(std::make_unique<qtfront::FrontEnd>(ctx)) { form.SetBounds(100, 80, 420, 300); }

  void User(const std::function<void()>& action) { ctx.Dispatch(action); }
  void ShowForm() {
    User([this] { form.Show(); });
  }
  template <class W>
  W* WidgetOf(ui::Control& control) {
    return dynamic_cast<W*>(front->WidgetOf(control));
  }

  ui::testing::ScriptedServices services;
  ui::Context ctx{services.services};
  ui::Form form{ctx, "TTestForm", "TestForm"};
  std::unique_ptr<qtfront::FrontEnd> front;
};

}  // namespace qttest
