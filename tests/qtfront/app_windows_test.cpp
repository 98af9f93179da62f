// Every window of the program opens as a real window at its size, and closing the main window ends
// the program.
#include <QWidget>
#include <memory>

#include "qt_test_support.h"
#include "qtfront/form_view.h"
#include "qtfront/front_end.h"
#include "support/app_fixture.h"
#include "ui/ui.h"

namespace {

// Puts the Qt front end over the App's context and counts terminations, so a test can tell how
// often the program ended without leaving its own event loop. One test walks the context's form
// list and compares each model form with the widgets built for it; the other closes the main
// window and reads the counter.
class AppWindowsTest : public testsupport::AppFixture {
 protected:
  AppWindowsTest() : front(std::make_unique<qtfront::FrontEnd>(app->ctx)) {
    front->onTerminated = [this] { ++ended; };
  }

  // As a member of the derived fixture it is destroyed before the base's App, whose context it
  // works on.
  std::unique_ptr<qtfront::FrontEnd> front;
  int ended = 0;
};

TEST_F(AppWindowsTest, EveryWindowOpensAtItsSizeWithAWidgetForEachControl) {
  for (ui::Form* form : app->ctx.forms) {
    User([form] { form->Show(); });
    QWidget* window = front->WindowOf(*form);
    ASSERT_NE(window, nullptr) << form->ClassName;
    EXPECT_TRUE(window->isVisible()) << form->ClassName;
    EXPECT_EQ(front->ContentOf(*form)->size(), qtfront::ClientSizeOf(*form)) << form->ClassName;
    for (ui::Control* control : form->AllControls()) {
      // A timer has nothing to draw, so no widget is looked up for it.
      if (dynamic_cast<ui::Timer*>(control) != nullptr) continue;
      EXPECT_NE(front->WidgetOf(*control), nullptr) << form->ClassName << "." << control->Name;
    }
    qttest::Snapshot(window, QString::fromStdString(form->ClassName));
    if (form != app->ctx.mainForm) User([form] { form->Hide(); });
  }
  EXPECT_EQ(ended, 0);
}

TEST_F(AppWindowsTest, ClosingTheMainWindowEndsTheProgramWithOtherWindowsOpen) {
  app->Start();
  ui::Form* other = app->ctx.forms[1];
  User([other] { other->Show(); });
  ASSERT_TRUE(front->WindowOf(*app->ctx.mainForm)->isVisible());
  front->WindowOf(*app->ctx.mainForm)->close();
  EXPECT_TRUE(app->ctx.Terminated());
  EXPECT_EQ(ended, 1);
}

}  // namespace
