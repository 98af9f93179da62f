// The App creates every window of the program, in order, hidden, main window first, each with its controls.
#include "app/app.h"

#include <set>

#include "support/app_fixture.h"
#include "ui/form.h"

namespace {

class AppTest : public testsupport::AppFixture {};

TEST_F(AppTest, CreatesEveryWindowInOrderMainFirst) {
  const auto& forms = app->ctx.forms;
  ASSERT_EQ(forms.size(), 59u);
  EXPECT_EQ(forms.front()->ClassName, "TForm1");
  EXPECT_EQ(forms.back()->ClassName, "TForm28");
  EXPECT_EQ(app->ctx.mainForm, forms.front());
  std::set<std::string> classes;
  for (const ui::Form* f : forms) {
    EXPECT_FALSE(f->Visible) << f->ClassName;
    EXPECT_FALSE(f->AllControls().empty()) << f->ClassName << " has no controls";
    classes.insert(f->ClassName);
  }
  EXPECT_EQ(classes.size(), 59u);
}

}  // namespace
