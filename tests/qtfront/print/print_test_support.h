// What the print tests share: checks of a page plan (every character on its page, rows cut only between
// characters, two plans alike), a row laid out whole as the printer lays it out, the user's steps to a
// report, the fixture that prints on A4 paper, and the fontconfig setting a test is run under.
#pragma once

#include <gtest/gtest.h>
#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QPrinter>
#include <QSizeF>
#include <QString>
#include <QTextLayout>
#include <Qt>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "qtfront/print/print_plan.h"
#include "qtfront/print/printed_row.h"
#include "support/app_fixture.h"
#include "ui/edits.h"

namespace printtest {

QString WithoutEndBlanks(QString text);

// Whether some installed font has `c`, as fontconfig knows the fonts (Qt's fallback looks through only
// some of them).
bool SomeInstalledFontHas(char32_t c);

// Where the characters of `text` begin as Unicode's rules find them (ICU's extended grapheme clusters:
// a letter and its marks, an emoji sequence, a flag), and its end.
std::vector<qsizetype> CharacterBoundaries(const QString& text);

// Two plans put the same rows at the same places on the same paper, in the same type.
void ExpectSamePlan(const qtfront::TextPagePlan& plan, const qtfront::TextPagePlan& expected);

// Every character of every line lies on its page, the pages are the planned size, and what is drawn
// is the text with only its rulers shortened. `drawn` measures a row as the painter draws it.
void ExpectWholeTextOnPages(const std::vector<std::string>& lines, const qtfront::TextPagePlan& plan,
                            const QSizeF& page, const qtfront::TextMetrics& metrics,
                            const std::function<double(const qtfront::TextPagePlan::Line&, double)>& drawn = nullptr);

// `text` laid out as one line as the printer lays it out (in its printed form, each character that no
// font draws as U+FFFD, in the printing font at `points` on `device`, in `direction`, each face Qt falls
// back to at its own width), measured here by the ink of all its glyphs and drawn here by Qt.
struct WholeRow {
  WholeRow(QPaintDevice& device, const QString& text, double points, Qt::LayoutDirection direction);
  // The left and right ends of its advances and of its glyphs' ink, whichever is further out (device
  // units, from where the layout starts).
  std::pair<double, double> Extent() const;
  double Width() const;
  // Draws it with the left end of its ink or of its advances, whichever is further left, at `origin`'s x
  // and its baseline at `origin`'s y.
  void Draw(QPainter& painter, const QPointF& origin) const;
  qtfront::PrintedRow row;
  const QTextLayout& layout;
  QTextLine line;
};

// How wide a planned row is drawn, blanks at its end aside, in points: laid out whole here.
double RowWidth(QPrinter& printer, const qtfront::TextPagePlan::Line& row, double points);

std::string Repeat(const std::string& text, int times);

// The steps a user takes in the App to get a report.
class Session {
 public:
  explicit Session(App& app);
  void User(const std::function<void()>& action);
  void Click(ui::Control* control);
  void ClickAll(std::initializer_list<ui::Control*> controls);
  void Type(ui::Edit* edit, const std::string& text);
  void Type(ui::ComboBox* box, const std::string& text);
  void Choose(ui::ComboBox* box, const std::string& item);
  // Shows draw d on the main window through its search field.
  void ShowDraw(int d);
  void TypeAll(const std::vector<ui::Edit*>& edits, const std::vector<std::string>& texts);

  App& app;
};

// A fresh App on the archive and the dream book the program ships, started as the user starts it.
class ReportPrinting : public testsupport::AppFixture {
 protected:
  ReportPrinting();
  // The lines the report's handler sends to the printer.
  std::vector<std::string> ReportLines(const std::function<void(Session&)>& print);
  // Prints `lines` as a PDF on A4 paper; answers the plan it was printed by.
  qtfront::TextPagePlan PrintOnA4(const std::vector<std::string>& lines, const std::string& name);
  // A fixture meant to be one character wider than a row of `plan`'s paper in its type is so in
  // whatever fonts the machine has (a run of vowel signs that a Devanagari font joins to next to
  // nothing is not).
  void ExpectOneCharacterWiderThanARow(const std::string& character, const qtfront::TextPagePlan& plan);

  // A job of emoji and flags is planned after `print` as it was before.
  void ExpectAJobOfEmojiPlannedAsBeforeAfter(const std::function<void()>& print, const std::string& name);

  testsupport::TempDir pdfDir;
  QString lastPdf;  // the file PrintOnA4 printed last
};

// The fontconfig settings some tests are run again under, in a process of their own: fontconfig is read
// once, before Qt asks it for fonts. A test run so finds its setting's name here.
QString FontSetting();
extern const QString kFullHinting;
extern const QString kNotoColorEmojiReached;
extern const QString kUnifontAlone;

}  // namespace printtest
