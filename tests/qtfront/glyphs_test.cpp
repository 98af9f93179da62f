// Every picture button of every window shows a picture of the program's set.
#include <QAbstractButton>
#include <QImage>
#include <QSet>
#include <algorithm>
#include <string>
#include <vector>

#include "app_front_fixture.h"
#include "memorandum/memorandum_window.h"
#include "qtfront/glyph_icons.h"
#include "ui/glyphs.h"

namespace {

// Whether the icon, drawn at `size`, paints anything.
bool Paints(const QIcon& icon, int size) {
  const QImage image = icon.pixmap(size, size).toImage();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 0) return true;
    }
  }
  return false;
}

TEST(OwnGlyphs, EveryNameOfTheSetHasADrawingThatPaints) {
  for (const std::string_view name : ui::glyph::kAll) {
    const QIcon icon = qtfront::OwnGlyphIcon(std::string(name));
    ASSERT_FALSE(icon.isNull()) << name;
    for (const int size : {16, 30}) EXPECT_TRUE(Paints(icon, size)) << name << " at " << size;
  }
  // A name outside the set has no picture, not a stand-in.
  EXPECT_TRUE(qtfront::OwnGlyphIcon("stampa").isNull());
  EXPECT_TRUE(qtfront::GlyphIcon("printer").isNull());
}

TEST(OwnGlyphs, WithoutAnIconThemeEveryPictureComesFromTheProgramsSet) {
  const QString theme = QIcon::themeName();
  const QString fallback = QIcon::fallbackThemeName();
  QIcon::setThemeName(QStringLiteral("zandoria-no-such-theme"));
  QIcon::setFallbackThemeName(QStringLiteral("zandoria-no-such-theme"));
  for (const std::string_view name : ui::glyph::kAll) {
    EXPECT_TRUE(Paints(qtfront::GlyphIcon(std::string(name)), 16)) << name;
  }
  QIcon::setThemeName(theme);
  QIcon::setFallbackThemeName(fallback);
}

using GlyphWindowsTest = qttest::AppFrontFixture<>;

// A button's picture: the glyph it names, and whether it is drawn as a picture square. A speed
// button without caption is one; a bitmap button without caption is one when it names a glyph or
// has a standard kind (a caption-less one without either waits for a caption given at run time).
struct PictureButton {
  std::string glyph;
  bool pictureOnly = false;
  bool isButton = false;
};

PictureButton Describe(ui::Control& control) {
  if (auto* bitBtn = dynamic_cast<ui::BitBtn*>(&control)) {
    return {bitBtn->Glyph,
            bitBtn->Caption.empty() && (!bitBtn->Glyph.empty() || bitBtn->Kind != ui::BitBtnKind::Custom), true};
  }
  if (auto* speed = dynamic_cast<ui::SpeedButton*>(&control)) return {speed->Glyph, speed->Caption.empty(), true};
  return {};
}

TEST_F(GlyphWindowsTest, EveryPictureButtonOfEveryWindowShowsAPictureOfTheSet) {
  std::vector<std::string> faults;
  int pictureButtons = 0;
  for (ui::Form* form : app->ctx.forms) {
    User([form] { form->Show(); });
    front->Sync();
    for (ui::Control* control : form->AllControls()) {
      const std::string where = form->ClassName + "." + control->Name;
      const PictureButton button = Describe(*control);
      if (button.isButton) {
        if (!button.glyph.empty() && qtfront::OwnGlyphIcon(button.glyph).isNull()) {
          faults.push_back(where + " names the picture \"" + button.glyph + "\", which nobody drew");
        } else if (button.pictureOnly && button.glyph.empty() && dynamic_cast<ui::SpeedButton*>(control)) {
          faults.push_back(where + " has neither caption nor picture");
        } else if (button.pictureOnly) {
          ++pictureButtons;
          // A hidden control's widget learns only that it is hidden; a shown one carries the icon.
          auto* widget = qobject_cast<QAbstractButton*>(front->WidgetOf(*control));
          if (widget == nullptr || (widget->isVisible() && widget->icon().isNull())) {
            faults.push_back(where + " shows no icon");
          }
        }
      }
      // The tip icons are pictures the user clicks: they show the tip picture of the set.
      if (auto* image = dynamic_cast<ui::Image*>(control); image != nullptr && image->Hint.rfind("TIP:", 0) == 0) {
        if (image->Picture != ui::glyph::kTip) faults.push_back(where + " is a tip icon without the tip picture");
      }
    }
    if (form != app->ctx.mainForm) User([form] { form->Hide(); });
  }
  std::string report;
  for (const std::string& fault : faults) report += "\n  " + fault;
  EXPECT_TRUE(faults.empty()) << report;
  EXPECT_GT(pictureButtons, 32);  // the memorandum's "Elimina" buttons alone are 32
}

TEST_F(GlyphWindowsTest, ATipIconShowsItsPictureNotAPlaceholder) {
  ui::Image& tip = *app->Form49->Image2;
  User([this] {
    app->Form49->Show();
    app->Form49->Slot(1)->SetText("7");
  });
  front->Sync();
  QWidget* widget = W(tip);
  ASSERT_NE(widget, nullptr);
  ASSERT_TRUE(widget->isVisible());
  const QImage shot = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const int side = std::min(shot.width(), shot.height());
  const QImage icon =
      qtfront::GlyphIcon(ui::glyph::kTip).pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
  QSet<QRgb> colours;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      if (qAlpha(icon.pixel(x, y)) == 255) colours.insert(icon.pixel(x, y));
    }
  }
  // The shot shows the icon's own colours, where a placeholder would show none of them.
  int found = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) found += colours.contains(shot.pixel(x, y)) ? 1 : 0;
  }
  EXPECT_GT(found, 10);
}

}  // namespace
