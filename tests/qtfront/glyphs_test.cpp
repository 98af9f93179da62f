// Every picture button of every window shows the program's own picture, whatever the desktop's icon theme.
#include <QAbstractButton>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app_front_fixture.h"
#include "memorandum/memorandum_window.h"
#include "qtfront/glyph_icons.h"
#include "qtfront/qt_style.h"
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

// Every standard kind of bitmap button, the custom one aside.
constexpr std::array kKinds = {
    ui::BitBtnKind::Ok,    ui::BitBtnKind::Cancel, ui::BitBtnKind::Help,  ui::BitBtnKind::Yes,    ui::BitBtnKind::No,
    ui::BitBtnKind::Close, ui::BitBtnKind::Abort,  ui::BitBtnKind::Retry, ui::BitBtnKind::Ignore, ui::BitBtnKind::All};

TEST(OwnGlyphs, EveryNameOfTheSetAndEveryKindHasADrawingThatPaints) {
  for (const std::string_view name : ui::glyph::kAll) {
    const QIcon icon = qtfront::GlyphIcon(std::string(name));
    ASSERT_FALSE(icon.isNull()) << name;
    for (const int size : {16, 30}) EXPECT_TRUE(Paints(icon, size)) << name << " at " << size;
  }
  for (const ui::BitBtnKind kind : kKinds) {
    EXPECT_TRUE(Paints(qtfront::KindGlyphIcon(kind), 16)) << static_cast<int>(kind);
  }
  // A name outside the set has no picture, not a stand-in; a custom button has no kind's picture.
  EXPECT_TRUE(qtfront::GlyphIcon("stampa").isNull());
  EXPECT_TRUE(qtfront::GlyphIcon("document-print").isNull());
  EXPECT_TRUE(qtfront::KindGlyphIcon(ui::BitBtnKind::Custom).isNull());
}

// The pictures that mean a colour: the help question mark is blue, the delete cross red, the
// confirmations green; each is mostly its colour where it is strongly coloured.
TEST(OwnGlyphs, ThePicturesThatMeanAColourShowIt) {
  const auto share = [](const QIcon& icon, const std::function<bool(const QColor&)>& wanted) {
    const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    int coloured = 0;
    int matching = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor colour = QColor::fromRgba(image.pixel(x, y));
        if (colour.alpha() < 200 || colour.hsvSaturation() < 100) continue;
        ++coloured;
        matching += wanted(colour) ? 1 : 0;
      }
    }
    return coloured == 0 ? 0.0 : static_cast<double>(matching) / coloured;
  };
  const auto blue = [](const QColor& c) { return c.hsvHue() >= 190 && c.hsvHue() <= 250; };
  const auto red = [](const QColor& c) { return c.hsvHue() <= 15 || c.hsvHue() >= 345; };
  const auto green = [](const QColor& c) { return c.hsvHue() >= 70 && c.hsvHue() <= 150; };
  EXPECT_GT(share(qtfront::GlyphIcon(ui::glyph::kHelp), blue), 0.9);
  EXPECT_GT(share(qtfront::KindGlyphIcon(ui::BitBtnKind::Help), blue), 0.9);
  EXPECT_GT(share(qtfront::GlyphIcon(ui::glyph::kDelete), red), 0.2);
  EXPECT_GT(share(qtfront::KindGlyphIcon(ui::BitBtnKind::Retry), green), 0.9);
  EXPECT_GT(share(qtfront::KindGlyphIcon(ui::BitBtnKind::All), green), 0.9);
  EXPECT_GT(share(qtfront::KindGlyphIcon(ui::BitBtnKind::Ok), green), 0.9);
}

// The memorandum's bin sits on the navy panel and on light ones: its outline (the solid pixels that
// touch the surround; the half-covered ones of the smoothing aside) stands out from each of them.
TEST(OwnGlyphs, TheBinsOutlineReadsOnNavyAndOnLightBackgrounds) {
  const QImage image =
      qtfront::GlyphIcon(ui::glyph::kDelete).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
  const auto opaque = [&image](int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qAlpha(image.pixel(x, y)) >= 192;
  };
  for (const ui::Color background : {ui::clNavy, ui::clBtnFace, ui::clWhite}) {
    const QColor behind = qtfront::ToQColor(background);
    int outline = 0;
    int readable = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (!opaque(x, y) || (opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1))) continue;
        const QColor pixel = QColor::fromRgba(image.pixel(x, y));
        const double a = pixel.alphaF();
        const QColor shown =
            QColor::fromRgbF(pixel.redF() * a + behind.redF() * (1 - a), pixel.greenF() * a + behind.greenF() * (1 - a),
                             pixel.blueF() * a + behind.blueF() * (1 - a));
        ++outline;
        readable += qtfront::ContrastRatio(shown, behind) >= qtfront::kLeastReadableContrast ? 1 : 0;
      }
    }
    ASSERT_GT(outline, 0);
    EXPECT_GE(readable, outline * 9 / 10) << behind.name().toStdString();
  }
}

// An icon theme that has a picture, plain magenta, for every standard name a button could be given:
// installed for the whole suite, so the windows' buttons are built while a desktop theme is on.
class ThemeOfTheDesktop {
 public:
  static constexpr QRgb kThemeColour = 0xffff00ff;

  ThemeOfTheDesktop()
      : paths_(QIcon::themeSearchPaths()), theme_(QIcon::themeName()), fallback_(QIcon::fallbackThemeName()) {
    const QString root = dir_.path() + QStringLiteral("/zandoria-desktop");
    QDir().mkpath(root + QStringLiteral("/16x16/actions"));
    QFile index(root + QStringLiteral("/index.theme"));
    index.open(QIODevice::WriteOnly);
    index.write(
        "[Icon Theme]\nName=zandoria-desktop\nDirectories=16x16/actions\n\n"
        "[16x16/actions]\nSize=16\nType=Fixed\n");
    index.close();
    QImage square(16, 16, QImage::Format_ARGB32);
    square.fill(kThemeColour);
    for (const char* name : {"document-print",
                             "edit-delete",
                             "document-open",
                             "document-save",
                             "edit-clear",
                             "go-previous",
                             "go-next",
                             "go-first",
                             "go-last",
                             "help-browser",
                             "help-contents",
                             "help-about",
                             "dialog-information",
                             "dialog-warning",
                             "dialog-error",
                             "dialog-question",
                             "accessories-calculator",
                             "edit-paste",
                             "view-refresh",
                             "go-down",
                             "application-exit",
                             "preferences-desktop-font",
                             "edit-find",
                             "dialog-ok",
                             "dialog-ok-apply",
                             "dialog-cancel",
                             "dialog-close",
                             "window-close",
                             "process-stop",
                             "edit-undo",
                             "dialog-yes",
                             "dialog-no",
                             "media-playlist-repeat"}) {
      square.save(root + QStringLiteral("/16x16/actions/%1.png").arg(QLatin1String(name)));
    }
    QIcon::setThemeSearchPaths({dir_.path()});
    QIcon::setThemeName(QStringLiteral("zandoria-desktop"));
    QIcon::setFallbackThemeName(QStringLiteral("zandoria-desktop"));
  }
  ~ThemeOfTheDesktop() {
    QIcon::setThemeSearchPaths(paths_);
    QIcon::setThemeName(theme_);
    QIcon::setFallbackThemeName(fallback_);
  }
  ThemeOfTheDesktop(const ThemeOfTheDesktop&) = delete;
  ThemeOfTheDesktop& operator=(const ThemeOfTheDesktop&) = delete;

  // Whether the theme is in force: a lookup by name finds its picture.
  static bool Active() {
    const QImage image = QIcon::fromTheme(QStringLiteral("help-browser")).pixmap(16, 16).toImage();
    return !image.isNull() && image.pixel(8, 8) == kThemeColour;
  }

 private:
  QTemporaryDir dir_;
  QStringList paths_;
  QString theme_;
  QString fallback_;
};

TEST(OwnGlyphs, ADesktopThemeChangesNoPicture) {
  const std::vector<QImage> before = [] {
    std::vector<QImage> images;
    for (const std::string_view name : ui::glyph::kAll)
      images.push_back(qtfront::GlyphIcon(std::string(name)).pixmap(16, 16).toImage());
    for (const ui::BitBtnKind kind : kKinds) images.push_back(qtfront::KindGlyphIcon(kind).pixmap(16, 16).toImage());
    return images;
  }();
  const ThemeOfTheDesktop theme;
  ASSERT_TRUE(ThemeOfTheDesktop::Active());
  std::size_t i = 0;
  for (const std::string_view name : ui::glyph::kAll) {
    EXPECT_EQ(qtfront::GlyphIcon(std::string(name)).pixmap(16, 16).toImage(), before[i++]) << name;
  }
  for (const ui::BitBtnKind kind : kKinds) {
    EXPECT_EQ(qtfront::KindGlyphIcon(kind).pixmap(16, 16).toImage(), before[i++]) << static_cast<int>(kind);
  }
}

// Message and question boxes show the program's own drawings too, a desktop theme on.
TEST(OwnGlyphs, MessageBoxesShowTheProgramsOwnIcons) {
  const ThemeOfTheDesktop theme;
  ASSERT_TRUE(ThemeOfTheDesktop::Active());
  const std::array<std::pair<QMessageBox::Icon, QStyle::StandardPixmap>, 4> kinds = {{
      {QMessageBox::Information, QStyle::SP_MessageBoxInformation},
      {QMessageBox::Warning, QStyle::SP_MessageBoxWarning},
      {QMessageBox::Critical, QStyle::SP_MessageBoxCritical},
      {QMessageBox::Question, QStyle::SP_MessageBoxQuestion},
  }};
  for (const auto& [icon, standard] : kinds) {
    const QMessageBox box(icon, QStringLiteral("Zandoria"), QStringLiteral("Attenzione"));
    const QImage shown = box.iconPixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(shown.isNull()) << icon;
    const QImage own = qtfront::MessageBoxIcon(standard)
                           .pixmap(box.iconPixmap().deviceIndependentSize().toSize())
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(shown, own) << icon;
    EXPECT_NE(shown.pixel(shown.width() / 2, shown.height() / 2), ThemeOfTheDesktop::kThemeColour) << icon;
  }
}

class GlyphWindowsTest : public qttest::AppFrontFixture<> {
 protected:
  static void SetUpTestSuite() { theme = new ThemeOfTheDesktop; }
  static void TearDownTestSuite() {
    delete theme;
    theme = nullptr;
  }
  static ThemeOfTheDesktop* theme;
};
ThemeOfTheDesktop* GlyphWindowsTest::theme = nullptr;

// A button's picture: the glyph it names, the picture of the set it should show, and whether it is
// drawn as a picture square. A speed button without caption is one; a bitmap button without caption
// is one when it names a glyph or has a standard kind (a caption-less one without either waits for a
// caption given at run time).
struct PictureButton {
  std::string glyph;
  QIcon own;
  bool pictureOnly = false;
  bool isButton = false;
};

PictureButton Describe(ui::Control& control) {
  if (auto* bitBtn = dynamic_cast<ui::BitBtn*>(&control)) {
    return {bitBtn->Glyph,
            bitBtn->Glyph.empty() ? qtfront::KindGlyphIcon(bitBtn->Kind) : qtfront::GlyphIcon(bitBtn->Glyph),
            bitBtn->Caption.empty() && (!bitBtn->Glyph.empty() || bitBtn->Kind != ui::BitBtnKind::Custom), true};
  }
  if (auto* speed = dynamic_cast<ui::SpeedButton*>(&control)) {
    return {speed->Glyph, qtfront::GlyphIcon(speed->Glyph), speed->Caption.empty(), true};
  }
  return {};
}

TEST_F(GlyphWindowsTest, EveryPictureButtonOfEveryWindowShowsItsPictureOfTheSetWhateverTheTheme) {
  ASSERT_TRUE(ThemeOfTheDesktop::Active());
  std::vector<std::string> faults;
  int pictureButtons = 0;
  int shownPictures = 0;
  for (ui::Form* form : app->ctx.forms) {
    User([form] { form->Show(); });
    front->Sync();
    for (ui::Control* control : form->AllControls()) {
      const std::string where = form->ClassName + "." + control->Name;
      const PictureButton button = Describe(*control);
      if (button.isButton) {
        if (!button.glyph.empty() && button.own.isNull()) {
          faults.push_back(where + " names the picture \"" + button.glyph + "\", which nobody drew");
        } else if (button.pictureOnly && button.glyph.empty() && dynamic_cast<ui::SpeedButton*>(control)) {
          faults.push_back(where + " has neither caption nor picture");
        }
        pictureButtons += button.pictureOnly ? 1 : 0;
        // A hidden control's widget learns only that it is hidden; a shown one carries the icon.
        auto* widget = qobject_cast<QAbstractButton*>(front->WidgetOf(*control));
        if (button.pictureOnly && (widget == nullptr || (widget->isVisible() && widget->icon().isNull()))) {
          faults.push_back(where + " shows no icon");
        } else if (!button.own.isNull() && widget != nullptr && widget->isVisible()) {
          ++shownPictures;
          if (widget->icon().pixmap(16, 16).toImage() != button.own.pixmap(16, 16).toImage()) {
            faults.push_back(where + " shows a picture that is not the program's own");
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
  EXPECT_GT(shownPictures, 32);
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
