// The boxes the program's windows open, seen on the real Qt message box: a plain message has no icon;
// a warning, an error and a question show the program's own drawing of their kind. Every box and
// every hint shows its text as it stands: markup typed by the user is text. However long its text, a
// box stays within the screen with its buttons in reach. Every title shows as it stands.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "app_front_fixture.h"
#include "documents/notepad_window.h"
#include "mainwindow/download_window.h"
#include "mainwindow/main_window.h"
#include "methods/custom_method_window.h"
#include "qt_test_support.h"
#include "qtfront/front_end.h"
#include "qtfront/glyph_icons.h"
#include "qtfront/qt_dialogs.h"
#include "qtfront/qt_file_dialogs.h"
#include "qtfront/qt_style.h"
#include "qtfront/text_clusters.h"
#include "shaped_units.h"
#include "support/app_fixture.h"
#include "ui/buttons.h"
#include "ui/displays.h"

namespace {

// An App whose message and question boxes are the real ones; every other service is scripted.
class RealBoxes {
 public:
  RealBoxes()
      : services_{dialogs_,          scripted_.files,   scripted_.clipboard, scripted_.settings,
                  scripted_.printer, scripted_.browser, scripted_.http,      scripted_.clock},
        app(std::make_unique<App>(services_, dir_.path())),
        front(std::make_unique<qtfront::FrontEnd>(app->ctx)) {
    // The archive the program ships, read when the App starts.
    std::filesystem::copy_file(std::filesystem::path(ZANDORIA_SOURCE_DIR) / "data" / "estrazioni.dat",
                               dir_.path() / "estrazioni.dat");
    front->onTerminated = [] {};
    dialogs_.Attach(front.get());
  }

 private:
  testsupport::TempDir dir_;
  ui::testing::ScriptedServices scripted_;
  qtfront::QtDialogs dialogs_;
  ui::Services services_;

 public:
  std::unique_ptr<App> app;
  std::unique_ptr<qtfront::FrontEnd> front;
};

struct BoxCase {
  const char* name;
  QMessageBox::Icon icon;
  QStyle::StandardPixmap own;  // the drawing a box of this kind shows (unused for a plain box)
  std::function<void(RealBoxes&)> open;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

void ShowAndPress(RealBoxes& r, ui::Form& form, ui::Control& button) {
  form.Show();
  r.front->Sync();
  auto* widget = qobject_cast<QAbstractButton*>(r.front->WidgetOf(button));
  ASSERT_NE(widget, nullptr) << button.Name;
  widget->click();
}

class MessageKindsTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageKindsTest, TheRealBoxShowsTheIconOfItsKind) {
  const BoxCase& c = GetParam();
  RealBoxes r;
  bool seen = false;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  std::string text;
  QImage shown;
  QSize iconSize;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen = true;
    icon = box->icon();
    text = box->text().toStdString();
    shown = box->iconPixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    iconSize = box->iconPixmap().deviceIndependentSize().toSize();
    box->buttons().constLast()->click();
  });
  c.open(r);
  ASSERT_TRUE(seen);
  EXPECT_EQ(icon, c.icon) << text;
  if (c.icon == QMessageBox::NoIcon) {
    EXPECT_TRUE(shown.isNull());
    return;
  }
  ASSERT_FALSE(shown.isNull());
  const QImage own =
      qtfront::MessageBoxIcon(c.own).pixmap(iconSize).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(shown, own);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MessageKindsTest,
                         ::testing::Values(
                             // "Indietro" on the first draw: one of the plain messages.
                             BoxCase{"Plain", QMessageBox::NoIcon, QStyle::SP_CustomBase,
                                     [](RealBoxes& r) {
                                       r.app->Start();
                                       r.app->Form1->BitBtn3->Click();
                                       ShowAndPress(r, *r.app->Form1, *r.app->Form1->BitBtn1);
                                     }},
                             // A download that gets no answer tells its failure as a warning.
                             BoxCase{"Warning", QMessageBox::Warning, QStyle::SP_MessageBoxWarning,
                                     [](RealBoxes& r) { ShowAndPress(r, *r.app->Form17, *r.app->Form17->BitBtn1); }},
                             // Letters in the main window's search field: the platform's conversion error.
                             BoxCase{"Error", QMessageBox::Critical, QStyle::SP_MessageBoxCritical,
                                     [](RealBoxes& r) {
                                       r.app->Start();
                                       r.front->Sync();
                                       auto* search = qobject_cast<QLineEdit*>(r.front->WidgetOf(*r.app->Form1->Edit7));
                                       ASSERT_NE(search, nullptr);
                                       search->setFocus();
                                       qttest::Type(search, QStringLiteral("x"));
                                     }},
                             // The custom method's "azzera" asks first.
                             BoxCase{"Question", QMessageBox::Question, QStyle::SP_MessageBoxQuestion,
                                     [](RealBoxes& r) {
                                       r.app->Start();
                                       r.app->Form1->BitBtn48->Click();
                                       ShowAndPress(r, *r.app->Form45, *r.app->Form45->BitBtn5);
                                     }}),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// What a box showed: the text its label was given, how the label reads it, the box's height, and
// where it lay against the room the screen gives windows.
struct ShownBox {
  bool seen = false;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  int height = 0;
  QRect frame;
  QRect screen;
  std::vector<QRect> buttons;  // on the screen
};

// Looks at the modal box once it is open and has settled (Qt lays a box out again as its buttons take
// their place and focus), then closes it with its last button.
void WatchNextBox(ShownBox& shown) {
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    qttest::Wait(50);
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    shown.seen = true;
    shown.text = label->text();
    shown.format = label->textFormat();
    shown.height = box->sizeHint().height();
    shown.frame = box->frameGeometry();
    shown.screen = box->screen()->availableGeometry();
    for (QAbstractButton* button : box->buttons()) {
      shown.buttons.emplace_back(button->mapToGlobal(QPoint(0, 0)), button->size());
    }
    box->buttons().constLast()->click();
  });
}

constexpr const char* kHugePicture = "<img src=\"x\" width=2000 height=2000>";

TEST(PlainTexts, EveryKindOfBoxShowsMarkupAsText) {
  struct Case {
    const char* name;
    std::function<void(qtfront::QtDialogs&, const std::string&)> open;
  };
  const std::vector<Case> kinds = {
      {"plain", [](qtfront::QtDialogs& d, const std::string& t) { d.Message(t, "Zandoria", ui::MsgIcon::None); }},
      {"warning", [](qtfront::QtDialogs& d, const std::string& t) { d.Message(t, "Zandoria", ui::MsgIcon::Warning); }},
      {"error", [](qtfront::QtDialogs& d, const std::string& t) { d.Message(t, "Zandoria", ui::MsgIcon::Error); }},
      {"question", [](qtfront::QtDialogs& d, const std::string& t) { d.Question(t, "Zandoria"); }},
  };
  qtfront::QtDialogs dialogs;
  for (const Case& kind : kinds) {
    for (const std::string& text :
         {std::string("'<b>5</b>' is not a valid integer value"), std::string(kHugePicture)}) {
      SCOPED_TRACE(std::string(kind.name) + ": " + text);
      ShownBox shown;
      WatchNextBox(shown);
      kind.open(dialogs, text);
      ASSERT_TRUE(shown.seen);
      EXPECT_EQ(shown.format, Qt::PlainText);
      EXPECT_EQ(shown.text.toStdString(), text);
      EXPECT_LT(shown.height, 400);
    }
  }
}

// A picture tag typed into the main window's search field comes back in the conversion error as typed.
TEST(PlainTexts, TheConversionErrorQuotesTheTypedMarkupAsText) {
  RealBoxes r;
  r.app->Start();
  r.front->Sync();
  auto* search = qobject_cast<QLineEdit*>(r.front->WidgetOf(*r.app->Form1->Edit7));
  ASSERT_NE(search, nullptr);
  ShownBox shown;
  WatchNextBox(shown);
  search->setFocus();
  search->insert(QString::fromUtf8(kHugePicture));  // as pasted: one change
  ASSERT_TRUE(shown.seen);
  EXPECT_EQ(shown.format, Qt::PlainText);
  EXPECT_EQ(shown.text, QStringLiteral("'%1' is not a valid integer value").arg(QString::fromUtf8(kHugePicture)));
  EXPECT_LT(shown.height, 400);
}

// `count` characters of Italian words and blanks.
QString Words(qsizetype count) {
  const QString words = QStringLiteral("numero estratto ritardo frequenza ambo terno cinquina ");
  QString out;
  out.reserve(count);
  while (out.size() < count) out += words;
  out.truncate(count);
  return out;
}

QString ManyLines(int lines) {
  QStringList out;
  for (int i = 1; i <= lines; ++i) out << QStringLiteral("riga %1: ").arg(i) + Words(30);
  return out.join(QLatin1Char('\n'));
}

void ExpectWithinTheScreen(const ShownBox& place, const QString& message) {
  ASSERT_TRUE(place.seen);
  EXPECT_TRUE(place.screen.contains(place.frame)) << "box " << place.frame.width() << "x" << place.frame.height()
                                                  << " at " << place.frame.x() << "," << place.frame.y();
  ASSERT_FALSE(place.buttons.empty());
  for (const QRect& button : place.buttons) {
    EXPECT_TRUE(place.screen.contains(button)) << "button at " << button.x() << "," << button.y();
  }
  // A message, not the document: its start and its end, with "…" where a part was left out. (A long
  // run of letters may hold places to wrap, which show as nothing.)
  const QString seen = QString(place.text).remove(QChar(0x200B));
  EXPECT_TRUE(seen.startsWith(message.left(40))) << seen.left(80).toStdString();
  EXPECT_TRUE(seen.endsWith(message.right(40))) << seen.right(80).toStdString();
  EXPECT_TRUE(seen.contains(QChar(0x2026)));
  EXPECT_LT(seen.size(), message.size());
}

// A number field takes 32,767 characters; the conversion error that quotes them keeps its box on the
// screen, and still says what is wrong at its end.
TEST(LongTexts, TheConversionErrorOfAFullNumberFieldStaysOnTheScreen) {
  RealBoxes r;
  r.app->Start();
  r.front->Sync();
  auto* search = qobject_cast<QLineEdit*>(r.front->WidgetOf(*r.app->Form1->Edit7));
  ASSERT_NE(search, nullptr);
  const QString typed = Words(search->maxLength());
  ASSERT_EQ(typed.size(), 32767);
  ShownBox place;
  WatchNextBox(place);
  search->setFocus();
  search->insert(typed);  // as pasted: one change
  ExpectWithinTheScreen(place, QLatin1Char('\'') + typed + QStringLiteral("' is not a valid integer value"));
}

TEST(LongTexts, EveryBoxOfAHugeTextStaysOnTheScreen) {
  struct Case {
    const char* name;
    QString text;
  };
  const std::vector<Case> texts = {
      {"100,000 characters of words", Words(100000)},
      {"100,000 characters without a blank", QString(100000, QLatin1Char('x'))},
      // Characters wider than letters: the box cuts them shorter still.
      {"5,000 emoji", QStringLiteral("\U0001F600").repeated(5000)},
      {"wide letters", QStringLiteral("WWWWWWWW ").repeated(500)},
      {"2,000 lines", ManyLines(2000)},
      {"a few lines, one of them huge", QStringLiteral("Errore:\n") + Words(50000) + QStringLiteral("\nfine")},
  };
  qtfront::QtDialogs dialogs;
  for (const Case& c : texts) {
    for (const bool question : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (question ? " (question)" : " (message)"));
      ShownBox place;
      WatchNextBox(place);
      if (question) {
        dialogs.Question(c.text.toStdString(), "Zandoria");
      } else {
        dialogs.Message(c.text.toStdString(), "Zandoria", ui::MsgIcon::Error);
      }
      ExpectWithinTheScreen(place, c.text);
    }
  }
}

// Texts whose box Qt makes as wide as a screen of up to 1024 pixels: one letter carrying hundreds of
// marks, which no wrap splits, and a run of flags quoted as the conversion error quotes what was typed,
// in which Qt's layout finds no place to wrap for hundreds of flags. Frame included, the box still
// stays on the screen, and the text is still cut.
TEST(LongTexts, ABoxAsWideAsTheScreenKeepsItsFrameOnTheScreen) {
  const QString flags = QStringLiteral("\U0001F1EE\U0001F1F9").repeated(1000000);
  const QString marks = QStringLiteral("a") + QStringLiteral("\U0001D167").repeated(300);
  const auto quoted = [](const QString& typed) {
    return QLatin1Char('\'') + typed + QStringLiteral("' is not a valid integer value");
  };
  const std::vector<std::pair<const char*, QString>> texts = {
      {"1,000,000 flags", flags},
      {"1,000,000 flags quoted", quoted(flags)},
      {"a letter with 300 marks", marks},
      {"a letter with 300 marks quoted", quoted(marks)},
  };
  qtfront::QtDialogs dialogs;
  for (const auto& [name, text] : texts) {
    for (const bool question : {false, true}) {
      SCOPED_TRACE(std::string(name) + (question ? " (question)" : " (message)"));
      ShownBox place;
      WatchNextBox(place);
      if (question) {
        dialogs.Question(text.toStdString(), "Zandoria");
      } else {
        dialogs.Message(text.toStdString(), "Zandoria", ui::MsgIcon::Error);
      }
      ASSERT_TRUE(place.seen);
      EXPECT_TRUE(place.screen.contains(place.frame))
          << "frame " << place.frame.width() << "x" << place.frame.height() << " at " << place.frame.x() << ","
          << place.frame.y() << " on " << place.screen.width() << "x" << place.screen.height();
      ASSERT_FALSE(place.buttons.empty());
      for (const QRect& button : place.buttons) {
        EXPECT_TRUE(place.screen.contains(button)) << "button at " << button.x() << "," << button.y();
      }
      EXPECT_EQ(place.format, Qt::PlainText);
      EXPECT_TRUE(place.text.startsWith(text.left(3)));
      EXPECT_TRUE(place.text.contains(QChar(0x2026)));
    }
  }
}

// Runs the tests that `filter` names in a process of its own, on one screen of `size`: the offscreen
// platform takes its screens from a file.
void ExpectPassingOnAScreenOf(const QSize size, const QString& filter, int tests) {
  SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString config = dir.filePath(QStringLiteral("screen-%1x%2.json").arg(size.width()).arg(size.height()));
  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                 .arg(size.width())
                 .arg(size.height())
                 .toUtf8());
  file.close();
  QProcess run;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
  run.setProcessEnvironment(environment);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
  // A guard against a run that never ends: each ends within 0.3-2.2 s idle, 6 s at most beside the
  // whole suite and two busy loops a core (scripts/busy_test.sh), in both font settings; the guard is
  // 15 times that, and leaves the tests that run several of them within ctest's five minutes.
  ASSERT_TRUE(run.waitForFinished(90000));
  const QString output = QString::fromUtf8(run.readAll());
  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] %1 test").arg(tests))) << output.toStdString();
}

// The boxes of huge texts again, each run on a screen of its own of a size where Qt lets a box grow as
// wide as the screen, up to the widest such.
TEST(LongTexts, BoxesOfHugeTextsStayOnSmallScreens) {
  if (QGuiApplication::platformName() != QStringLiteral("offscreen")) GTEST_SKIP() << "screens set for offscreen only";
  for (const QSize size : {QSize(800, 800), QSize(640, 480), QSize(1024, 768)}) {
    ExpectPassingOnAScreenOf(size,
                             QStringLiteral("LongTexts.EveryBoxOfAHugeTextStaysOnTheScreen:"
                                            "LongTexts.ABoxAsWideAsTheScreenKeepsItsFrameOnTheScreen"),
                             2);
  }
}

// What a number box holds at most quoted by its conversion error, flags and all, and other huge texts:
// the box shapes what it shows once, however often Qt measures the box as it opens (dozens of
// times). Shaping is what a text costs to lay out, a flag in a colour emoji font a hundred times a
// letter (such a box used to take half a minute), so it is counted rather than timed: a count is the
// same on a busy machine, and whatever fonts the machine has (how long the boxes take is measured by
// bench/message_box_bench.cpp). The box shapes the first cut of the message, BoxText, and each
// shorter cut it shows should the box not fit its screen, each of them once (Qt shapes a character of
// hundreds of marks again at each width it lays it out at: four times with DejaVu alone). Counted
// from the call to the box closed again, on the default screen, 640x480, 800x800, 1024x768 and
// 1920x1080, DejaVu only / with scripts/desktop_fonts.sh's fonts: the flags 1.0-1.8 / 1.1-1.6 times
// the units of their BoxText, the marks 3.0-4.0 / 1.0 times, the words 1.0-1.6 times. Qt's own label,
// which shaped its text at each measurement, shaped 20-104 times as much: the bound of eight times
// lies well between the two.
TEST(LongTexts, BoxesOfHugeTextsShapeWhatTheyShowOnce) {
  if (!qttest::ShapingIsCounted()) GTEST_SKIP() << "Qt does not shape through the system's HarfBuzz here";
  const QString flag = QStringLiteral("\U0001F1EE\U0001F1F9");
  const std::vector<std::pair<const char*, QString>> texts = {
      {"8,191 flags, a full number box", flag.repeated(8191)},
      {"1,000,000 flags", flag.repeated(1000000)},
      {"a letter with 300 marks", QStringLiteral("a") + QStringLiteral("\U0001D167").repeated(300)},
      {"32,767 characters of words", Words(32767)},
  };
  constexpr long long kMostTimes = 8;
  constexpr long long kAround = 100;  // the title and the button
  qtfront::QtDialogs dialogs;
  for (const auto& [name, typed] : texts) {
    SCOPED_TRACE(name);
    const QString text = QLatin1Char('\'') + typed + QStringLiteral("' is not a valid integer value");
    const long long cut = qtfront::BoxText(text).size();
    ShownBox place;
    WatchNextBox(place);
    const long long before = qttest::ShapedUnits();
    dialogs.Message(text.toStdString(), "Zandoria", ui::MsgIcon::Error);
    const long long shaped = qttest::ShapedUnits() - before;
    EXPECT_LE(shaped, kMostTimes * cut + kAround) << shaped << " units shaped, " << cut << " in the first cut";
    ASSERT_TRUE(place.seen);
    EXPECT_TRUE(place.screen.contains(place.frame)) << "frame " << place.frame.width() << "x" << place.frame.height()
                                                    << " at " << place.frame.x() << "," << place.frame.y();
    const QString seen = QString(place.text).remove(QChar(0x200B));
    EXPECT_TRUE(seen.startsWith(text.left(3)));
    EXPECT_TRUE(seen.endsWith(QStringLiteral("' is not a valid integer value")));
  }
}

// Again on screens that cut the boxes shorter or let them grow wider.
TEST(LongTexts, BoxesOfHugeTextsShapeWhatTheyShowOnceOnSmallAndLargeScreens) {
  if (QGuiApplication::platformName() != QStringLiteral("offscreen")) GTEST_SKIP() << "screens set for offscreen only";
  for (const QSize size : {QSize(640, 480), QSize(800, 800), QSize(1024, 768), QSize(1920, 1080)}) {
    ExpectPassingOnAScreenOf(size, QStringLiteral("LongTexts.BoxesOfHugeTextsShapeWhatTheyShowOnce"), 1);
  }
}

// What a painter is asked to draw as text, piece by piece: Qt's layout draws each of its items (runs of
// at most 4,096 units of one script and direction) apart, and within an item each run of one font,
// and a piece holds the characters its glyphs stand for.
class TextPieces : public QPaintDevice {
 public:
  explicit TextPieces(QSize size) : size_(size) {}
  ~TextPieces() override = default;
  TextPieces(const TextPieces&) = delete;
  TextPieces& operator=(const TextPieces&) = delete;

  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<QString>& Pieces() const { return engine_.pieces; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    constexpr int kDpi = 96;
    switch (metric) {
      case PdmWidth:
        return size_.width();
      case PdmHeight:
        return size_.height();
      case PdmWidthMM:
        return size_.width() * 254 / (10 * kDpi);
      case PdmHeightMM:
        return size_.height() * 254 / (10 * kDpi);
      case PdmNumColors:
        return std::numeric_limits<int>::max();
      case PdmDepth:
        return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return kDpi;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return QPaintDevice::metric(metric);
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    Engine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { pieces.push_back(item.text()); }
    Type type() const override { return User; }
    std::vector<QString> pieces;
  };
  QSize size_;
  mutable Engine engine_;
};

// The characters of `text` (zero-width spaces, the places to wrap a box adds, left out).
std::set<QString> CharactersOf(const QString& text) {
  std::set<QString> out;
  const std::vector<qsizetype> starts = qtfront::CharacterStarts(text);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const qsizetype end = i + 1 < starts.size() ? starts[i + 1] : text.size();
    const QString character = text.sliced(starts[i], end - starts[i]);
    if (character != QString(QChar(0x200B))) out.insert(character);
  }
  return out;
}

// Whether a character of `text` begins in one piece of `piece` units and ends in the next.
bool HasACharacterAcross(const QString& text, qsizetype piece) {
  const std::vector<qsizetype> starts = qtfront::CharacterStarts(text);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const qsizetype end = i + 1 < starts.size() ? starts[i + 1] : text.size();
    if (starts[i] / piece != (end - 1) / piece) return true;
  }
  return false;
}

// Qt's layout takes a text in pieces of 4,096 units, and shapes each apart: a character across the end
// of a piece would be drawn broken (a flag as two letters, a surrogate pair as two boxes). Boxes of
// flags after none to three letters, of which three have a flag across that end in what they show,
// draw every flag whole, whatever fonts draw it. They are opened on a screen tall enough for each to
// show its whole BoxText: a box cut shorter for its screen shows a cut that depends on how its text is
// laid out, and so on the fonts.
TEST(LongTexts, ABoxDrawsTheCharacterAcrossQtsSplitOfItsTextWhole) {
  if (QGuiApplication::platformName() != QStringLiteral("offscreen")) GTEST_SKIP() << "screens set for offscreen only";
  const QSize tall(1920, 8192);
  if (QGuiApplication::primaryScreen()->size() != tall) {
    ExpectPassingOnAScreenOf(tall, QStringLiteral("LongTexts.ABoxDrawsTheCharacterAcrossQtsSplitOfItsTextWhole"), 1);
    return;
  }
  constexpr qsizetype kPiece = 4096;
  const QString flags = QStringLiteral("\U0001F1EE\U0001F1F9\U0001F1EB\U0001F1F7").repeated(4096);
  qtfront::QtDialogs dialogs;
  int crossed = 0;  // texts shown with a character across the end of a piece
  for (const QString& letters : {QString(), QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("abc")}) {
    SCOPED_TRACE(letters.size());
    const QString text = letters + flags;
    QString shown;
    std::vector<QString> drawn;
    QTimer::singleShot(0, [&shown, &drawn] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      qttest::Wait(50);
      auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      ASSERT_NE(label, nullptr);
      shown = label->text();
      TextPieces pieces(label->size());
      label->render(&pieces);
      drawn = pieces.Pieces();
      box->buttons().constLast()->click();
    });
    dialogs.Message(text.toStdString(), "Zandoria", ui::MsgIcon::Error);
    const QString cut = qtfront::BoxText(text);
    EXPECT_TRUE(shown == cut) << "shown " << shown.size() << " units of the " << cut.size() << " of its BoxText";
    if (HasACharacterAcross(shown, kPiece)) ++crossed;
    ASSERT_FALSE(drawn.empty());
    const std::set<QString> characters = CharactersOf(shown);
    int broken = 0;
    for (const QString& piece : drawn) {
      for (const QString& character : CharactersOf(piece)) {
        if (characters.count(character) == 0 && ++broken <= 3) {
          ADD_FAILURE() << "drawn: a character of " << character.size() << " units starting with U+"
                        << QString::number(character.at(0).unicode(), 16).toStdString() << ", not in the text shown";
        }
      }
    }
    EXPECT_EQ(broken, 0) << shown.size() << " units shown";
  }
  // Else the texts no longer test anything: a change to BoxText calls for others.
  EXPECT_EQ(crossed, 3);
}

// What the title bar shows: the platform window's title, not what the widget was given.
QString ShownTitle(QWidget* window) {
  return window->windowHandle() != nullptr ? window->windowHandle()->title() : QStringLiteral("<no window>");
}

class PlainTitles : public qttest::AppFrontFixture<> {};

// The notepad names the file it saved in its caption, "[*]" and all.
TEST_F(PlainTitles, TheNotepadShowsTheNameOfItsFileAsItIs) {
  services.files.saveAnswers.emplace_back((dir.path() / "nota[*]1.txt").string());
  User([this] { SaveDocumentThroughNotepad(*app, DocumentKind::SestineSystems, {"sistemi in sestine"}, true); });
  front->Sync();
  QWidget* window = front->WindowOf(*app->MainForm);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->isVisible());
  EXPECT_EQ(ShownTitle(window).toStdString(), "Blocco Notes - nota[*]1.txt");
}

TEST_F(PlainTitles, BoxesAndFileDialogsShowTheirCaptionAsItIs) {
  const std::string caption = "Zandoria [*] nota[*][*]1.txt";
  qtfront::QtDialogs dialogs;
  qtfront::QtFileDialogs files;
  const std::vector<std::pair<const char*, std::function<void()>>> kinds = {
      {"message", [&] { dialogs.Message("Fatto", caption, ui::MsgIcon::Warning); }},
      {"question", [&] { dialogs.Question("Continuo?", caption); }},
      {"file dialog",
       [&] {
         ui::FileDialogOptions options;
         options.title = caption;
         files.Open(options);
       }},
  };
  for (const auto& [name, open] : kinds) {
    SCOPED_TRACE(name);
    QString shown;
    QTimer::singleShot(0, [&shown] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      shown = ShownTitle(dialog);
      dialog->reject();
    });
    open();
    EXPECT_EQ(shown.toStdString(), caption);
  }
}

class PlainHints : public qttest::FormFixture {};

// A hint that carries typed text shows it in the real tool tip as it stands, on one short line.
TEST_F(PlainHints, AHintShowsMarkupAsText) {
  auto* button = form.Make<ui::SpeedButton>(&form, "SpeedButton4", 10, 10, 40, 30);
  auto* label = form.Make<ui::Label>(&form, "Label1", 10, 60, 120, 16);
  label->Caption = "Numeri";
  ShowForm();
  const std::vector<std::string> hints = {"Stampa i Risultati per il numero <b>5</b>",
                                          std::string("Stampa i Risultati per il numero ") + kHugePicture,
                                          "Numero Importato da 1 < 2 & 3 > 2", "Suggerimento"};
  for (ui::Control* control : std::vector<ui::Control*>{button, label}) {
    for (const std::string& hint : hints) {
      SCOPED_TRACE(control->Name + ": " + hint);
      User([&] {
        control->Hint = hint;
        control->ShowHint = true;
      });
      QWidget* widget = front->WidgetOf(*control);
      ASSERT_NE(widget, nullptr);
      const QPoint at(5, 5);
      QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
      QApplication::sendEvent(widget, &help);
      QLabel* tip = nullptr;
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QStringLiteral("qtooltip_label") && top->isVisible()) tip = qobject_cast<QLabel*>(top);
      }
      ASSERT_NE(tip, nullptr);
      // What the tool tip's label renders, read back as text.
      QTextDocument rendered;
      if (tip->textFormat() == Qt::RichText ||
          (tip->textFormat() == Qt::AutoText && Qt::mightBeRichText(tip->text()))) {
        rendered.setHtml(tip->text());
      } else {
        rendered.setPlainText(tip->text());
      }
      EXPECT_EQ(rendered.toPlainText().toStdString(), hint);
      EXPECT_LT(tip->sizeHint().height(), 100);
      QToolTip::hideText();
    }
  }
}

}  // namespace
