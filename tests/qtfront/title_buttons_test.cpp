// What a window without close box asks of the window manager: a title and a frame, and none of the
// buttons it does not have.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "app/app.h"
#include "mainwindow/hint_window.h"
#include "mainwindow/terms_window.h"
#include "qtfront/title_buttons.h"
#include "support/app_fixture.h"

namespace {

constexpr std::uint32_t kFunctionsAndDecorations = 0x3;
constexpr std::uint32_t kResize = 0x2;
constexpr std::uint32_t kMove = 0x4;
constexpr std::uint32_t kMinimize = 0x8;
constexpr std::uint32_t kMaximize = 0x10;
constexpr std::uint32_t kClose = 0x20;
constexpr std::uint32_t kBorderAndTitle = 0x2 | 0x8;

class TitleButtonsTest : public testsupport::AppFixture {};

// The hint and the terms windows: no close, minimise or maximise button, and no resizing.
TEST_F(TitleButtonsTest, TheHintAndTermsWindowsAskForATitleWithoutButtons) {
  for (const ui::Form* form : {static_cast<ui::Form*>(app->Form48.get()), static_cast<ui::Form*>(app->Form36.get())}) {
    ASSERT_FALSE(form->CloseBox) << form->ClassName;
    const qtfront::TitleBarHints hints = qtfront::HintsWithoutCloseBox(*form);
    EXPECT_EQ(hints[0], kFunctionsAndDecorations) << form->ClassName;
    EXPECT_EQ(hints[1], kMove) << form->ClassName;
    EXPECT_EQ(hints[2], kBorderAndTitle) << form->ClassName;
  }
}

struct WindowCase {
  const char* name;
  ui::BorderStyle border;
  bool minimize;
  bool maximize;
  std::uint32_t functions;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class TitleFunctionsTest : public ::testing::TestWithParam<WindowCase> {};

// Only the buttons a window has are asked for; the close function never is.
TEST_P(TitleFunctionsTest, FunctionsFollowTheWindowsBoxes) {
  const WindowCase& c = GetParam();
  ui::testing::ScriptedServices services;
  ui::Context ctx(services.services);
  ui::Form form(ctx, "TForm", "Form");
  form.CloseBox = false;
  form.BorderStyle = c.border;
  form.MinimizeBox = c.minimize;
  form.MaximizeBox = c.maximize;
  const qtfront::TitleBarHints hints = qtfront::HintsWithoutCloseBox(form);
  EXPECT_EQ(hints[1], c.functions);
  EXPECT_EQ(hints[1] & kClose, 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TitleFunctionsTest,
    ::testing::Values(WindowCase{"Dialog", ui::BorderStyle::Dialog, true, true, kMove},
                      WindowCase{"SingleWithMinimize", ui::BorderStyle::Single, true, true, kMove | kMinimize},
                      WindowCase{"SizeableWithBoth", ui::BorderStyle::Sizeable, true, true,
                                 kMove | kResize | kMinimize | kMaximize},
                      WindowCase{"SizeableWithout", ui::BorderStyle::Sizeable, false, false, kMove | kResize}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace
