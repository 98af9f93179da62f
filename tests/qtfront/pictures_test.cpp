// The program's pictures: every image of every window names a picture of the set, every drawing
// of the set loads, pictures keep their proportions in their boxes, and they are drawn only when
// first shown.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSvgRenderer>
#include <algorithm>
#include <sstream>
#include <string>

#include "methods/pyramids_window.h"
#include "qt_test_support.h"
#include "qtfront/glyph_icons.h"
#include "qtfront/painted_widgets.h"
#include "qtfront/picture_set.h"
#include "qtfront/qt_style.h"
#include "support/app_fixture.h"

namespace {

// Whether any pixel of `image` inside `area` is drawn (not transparent).
bool Drawn(const QImage& image, const QRect& area) {
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (qAlpha(image.pixel(x, y)) != 0) return true;
    }
  }
  return false;
}

class PicturesOfTheApp : public testsupport::AppFixture {
 protected:
  PicturesOfTheApp() : front(std::make_unique<qtfront::FrontEnd>(app->ctx)) {
    front->onTerminated = [] {};
  }

  std::unique_ptr<qtfront::FrontEnd> front;
};

TEST_F(PicturesOfTheApp, EveryImageOfEveryWindowShowsAPictureOfTheSet) {
  std::ostringstream missing;
  int images = 0;
  for (ui::Form* form : app->ctx.forms) {
    for (ui::Control* control : form->AllControls()) {
      auto* image = dynamic_cast<ui::Image*>(control);
      // Images that name a button picture are drawn from the glyph set, checked with the glyphs.
      if (image == nullptr || qtfront::IsGlyphName(image->Picture)) continue;
      ++images;
      const std::string where = form->ClassName + "." + image->Name + " \"" + image->Picture + "\"";
      if (!qtfront::HasPicture(image->Picture)) {
        missing << "\n  " << where;
        continue;
      }
      const QImage drawn =
          front->Pictures()
              .Render(image->Picture, QSize(image->Width, image->Height), {image->Stretch, image->Center})
              .toImage();
      EXPECT_TRUE(Drawn(drawn, drawn.rect())) << where << " draws nothing";
    }
  }
  EXPECT_GT(images, 100);
  EXPECT_TRUE(missing.str().empty()) << "images without a picture of the set:" << missing.str();
}

TEST_F(PicturesOfTheApp, StartingDrawsOnlyThePicturesOfTheMainWindowInSight) {
  app->Start();
  front->Sync();
  QWidget* window = front->WindowOf(*app->ctx.mainForm);
  window->grab();
  std::size_t inSight = 0;
  std::size_t all = 0;
  for (ui::Control* control : app->ctx.mainForm->AllControls()) {
    auto* image = dynamic_cast<ui::Image*>(control);
    if (image == nullptr) continue;
    ++all;
    if (front->WidgetOf(*image)->isVisibleTo(window)) ++inSight;
  }
  ASSERT_LT(inSight, all) << "the main window keeps pictures out of sight";
  EXPECT_GT(front->Pictures().RenderedCount(), 0u);
  EXPECT_LE(front->Pictures().RenderedCount(), inSight) << "at most one drawing per image in sight";
  const std::size_t first = front->Pictures().RenderedCount();
  window->grab();
  EXPECT_EQ(front->Pictures().RenderedCount(), first) << "a second paint draws nothing again";
}

TEST_F(PicturesOfTheApp, EveryWindowShowsTheLogoAsItsIcon) {
  for (ui::Form* form : {app->ctx.mainForm, app->ctx.forms.back()}) {
    const QImage icon = front->WindowOf(*form)->windowIcon().pixmap(32, 32).toImage();
    EXPECT_TRUE(Drawn(icon, icon.rect())) << form->ClassName;
  }
  // The logo's navy ground at its middle's left edge.
  const QImage logo = qtfront::ProgramIcon().pixmap(64, 64).toImage();
  EXPECT_EQ(QColor(logo.pixel(5, 32)).name().toStdString(), "#000080");
}

// The pyramid's three numbers and its result stand on plates of their own colours that the picture
// draws at the pyramid's corners and middle; a label moved off its plate shows a bare plate.
TEST_F(PicturesOfTheApp, ThePyramidsNumbersStandOnThePlatesOfThePicture) {
  TForm58& w = *app->Form58;
  User([&] { w.Show(); });
  front->Sync();
  QWidget* content = front->ContentOf(w);
  const QImage window = content->grab().toImage();
  for (ui::Label* label : {w.n1, w.n2, w.n3, w.Label3}) {
    const QRect at(front->WidgetOf(*label)->mapTo(content, QPoint(0, 0)), QSize(label->Width, label->Height));
    const QColor plate = QColor::fromRgb(qtfront::ToQColor(label->Color).rgb());
    // Two pixels beyond each side of the label, at its middle.
    for (const QPoint& beside : {QPoint(at.left() - 2, at.center().y()), QPoint(at.right() + 2, at.center().y()),
                                 QPoint(at.center().x(), at.top() - 2), QPoint(at.center().x(), at.bottom() + 2)}) {
      EXPECT_EQ(QColor(window.pixel(beside)).name(), plate.name()) << label->Name;
    }
  }
}

TEST(PictureSet, EveryDrawingLoadsAndEveryFileIsUsed) {
  qtfront::PictureSet set;
  std::vector<QString> used = qtfront::PictureDrawings();
  for (const QString& path : used) {
    QSvgRenderer drawing(path);
    EXPECT_TRUE(drawing.isValid()) << path.toStdString();
    EXPECT_FALSE(drawing.defaultSize().isEmpty()) << path.toStdString();
  }
  for (const QString& file : QDir(QStringLiteral(":/pictures")).entryList()) {
    const QString path = QStringLiteral(":/pictures/") + file;
    EXPECT_NE(std::find(used.begin(), used.end(), path), used.end()) << file.toStdString() << " is in no picture";
  }
}

TEST(PictureSet, AnUnknownNameHasNoPicture) {
  qtfront::PictureSet set;
  EXPECT_FALSE(qtfront::HasPicture("logo2"));
  EXPECT_FALSE(qtfront::HasPicture(""));
  EXPECT_TRUE(set.Render("logo2", QSize(32, 32), {true, false}).isNull());
}

TEST(PictureSet, TheDrawingClosestInProportionsIsChosen) {
  qtfront::PictureSet set;
  struct Row {
    const char* name;
    QSize box;
    const char* drawing;
  };
  const Row rows[] = {
      {"logo", {32, 32}, ":/pictures/logo.svg"},
      {"logo", {80, 60}, ":/pictures/logo.svg"},
      {"logo", {182, 64}, ":/pictures/logo_wide.svg"},
      {"logo", {193, 36}, ":/pictures/logo_bar.svg"},
      {"logo_brivento", {182, 64}, ":/pictures/logo_maker.svg"},
      {"ciclometria", {209, 92}, ":/pictures/ciclometria.svg"},
      {"ciclometria", {32, 32}, ":/pictures/ciclometria_small.svg"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(set.DrawingFor(row.name, row.box).toStdString(), row.drawing)
        << row.name << " " << row.box.width() << "x" << row.box.height();
  }
}

// The square information icon (32 x 32) in a box of 96 x 48.
TEST(PictureSet, APictureKeepsItsProportionsWhereverItIsPlaced) {
  qtfront::PictureSet set;
  const QSize box(96, 48);
  // Stretched: as large as the height allows, centred.
  const QImage stretched = set.Render("info", box, {true, false}).toImage();
  EXPECT_FALSE(Drawn(stretched, QRect(0, 0, 22, 48)));
  EXPECT_TRUE(Drawn(stretched, QRect(24, 0, 48, 48)));
  EXPECT_FALSE(Drawn(stretched, QRect(74, 0, 22, 48)));
  // Unscaled, centred.
  const QImage centred = set.Render("info", box, {false, true}).toImage();
  EXPECT_FALSE(Drawn(centred, QRect(0, 0, 31, 48)));
  EXPECT_TRUE(Drawn(centred, QRect(32, 8, 32, 32)));
  EXPECT_FALSE(Drawn(centred, QRect(65, 0, 31, 48)));
  // Unscaled, at the top left.
  const QImage plain = set.Render("info", box, {false, false}).toImage();
  EXPECT_TRUE(Drawn(plain, QRect(0, 0, 32, 32)));
  EXPECT_FALSE(Drawn(plain, QRect(33, 0, 63, 48)));
  EXPECT_FALSE(Drawn(plain, QRect(0, 33, 96, 15)));
  // A box smaller than the drawing shrinks it.
  const QImage shrunk = set.Render("genie_lamp", QSize(147, 64), {false, false}).toImage();
  EXPECT_TRUE(Drawn(shrunk, QRect(140, 58, 7, 6)));
}

}  // namespace
