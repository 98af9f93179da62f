// The dream book and the biorhythm through their real widgets: a word looked up in the shipped
// dream book gives its numbers, and a birth date gives its chart and numbers.
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "mainwindow/main_window.h"
#include "personal/biorhythm_window.h"
#include "personal/dream_book_window.h"
#include "qt_test_support.h"
#include "qtfront/front_end.h"
#include "support/app_fixture.h"

namespace {

// Runs the dream book and biorhythm forms on a front end built over the test application, clicking
// the widgets that belong to their controls. Forms are shown and the calendar date is picked
// through the controls themselves, while the word is typed and the buttons pressed on real
// widgets. Both tests check control state as well as widgets, and finish with a snapshot of the
// window.
class PersonalWindowsTest : public testsupport::AppFixture {
 protected:
  PersonalWindowsTest() : front(std::make_unique<qtfront::FrontEnd>(app->ctx)) {
    // The copy must be in the test's folder before a word is looked up. Without an overwrite
    // option copy_file throws if the target exists, so each test needs a fresh folder.
    std::filesystem::copy_file(std::filesystem::path(ZANDORIA_SOURCE_DIR) / "data" / "cabala.dat",
                               dir.path() / "cabala.dat");
  }
  QWidget* Widget(ui::Control& control) { return front->WidgetOf(control); }

  // As a member of the derived class it is destroyed before the base's application, on whose
  // context it was built.
  std::unique_ptr<qtfront::FrontEnd> front;
};

TEST_F(PersonalWindowsTest, AWordLookedUpInTheShippedBookGivesNumbersToSave) {
  TForm61& form = *app->Form61;
  User([&] { form.Show(); });
  auto* word = dynamic_cast<QLineEdit*>(Widget(*form.Edit1));
  ASSERT_NE(word, nullptr);
  word->setFocus();
  qttest::Type(word, QStringLiteral("gatto"));
  qttest::Click(Widget(*form.BitBtn1));
  EXPECT_EQ(form.Edit1->Text(), "Gatto");
  // The steps below click this number, so the test stops here if the lookup showed none.
  ASSERT_TRUE(form.p(1)->Visible);
  auto* first = dynamic_cast<QLabel*>(Widget(*form.p(1)));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text().toStdString(), form.p(1)->Caption);
  qttest::Click(first);
  EXPECT_EQ(form.s(1)->Caption, form.p(1)->Caption);
  qttest::Click(Widget(*form.s(1)));
  EXPECT_EQ(form.s(1)->Caption, "");
  qttest::Snapshot(front->WindowOf(form), QStringLiteral("TForm61-gatto"));
}

TEST_F(PersonalWindowsTest, ABirthDateGivesItsChartAndNumbers) {
  app->Form1->numer1->SetText("22");
  app->Form1->numer2->SetText("45");
  app->Form1->numer3->SetText("88");
  TForm62& form = *app->Form62;
  User([&] { form.Show(); });
  User([&] { form.Calendar1->UserSelect(2006, 11, 23); });
  qttest::Click(Widget(*form.BitBtn1));
  EXPECT_EQ(form.Number(BiorhythmCycle::Physical, 1)->Caption, "42");
  EXPECT_EQ(form.Number(BiorhythmCycle::Intellectual, 3)->Caption, "9");
  QWidget* marker = Widget(*form.Marker(BiorhythmCycle::Physical));
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->isVisible());
  // Qt gives this position relative to the parent widget, so moving or rescaling the chart changes
  // the expected point.
  EXPECT_EQ(marker->geometry().topLeft(), QPoint(480, 73));
  qttest::Click(Widget(*form.BitBtn3));
  // The same widget pointer is read again, which relies on clearing to hide the marker rather than
  // destroy it.
  EXPECT_FALSE(marker->isVisible());
  qttest::Snapshot(front->WindowOf(form), QStringLiteral("TForm62-cleared"));
}

}  // namespace
