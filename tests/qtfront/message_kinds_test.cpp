// The boxes the program's windows open, seen on the real Qt message box: a plain message has no icon;
// a warning, an error and a question show the program's own drawing of their kind.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/app.h"
#include "mainwindow/download_window.h"
#include "mainwindow/main_window.h"
#include "methods/custom_method_window.h"
#include "qt_test_support.h"
#include "qtfront/front_end.h"
#include "qtfront/glyph_icons.h"
#include "qtfront/qt_dialogs.h"
#include "support/app_fixture.h"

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

}  // namespace
