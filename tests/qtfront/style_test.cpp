// Colours, fonts, captions, masks, caret offsets and the drawing of charts, as the front end turns
// the model's values into Qt's.
#include "qtfront/qt_style.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include "qtfront/edit_views.h"
#include "qtfront/painted_widgets.h"

namespace {

using qtfront::Q;

TEST(Style, ExactColoursKeepTheirValueAndSystemColoursFollowThePalette) {
  EXPECT_EQ(qtfront::ToQColor(ui::clRed), QColor(255, 0, 0));
  EXPECT_EQ(qtfront::ToQColor(ui::clNavy), QColor(0, 0, 128));
  EXPECT_EQ(qtfront::ToQColor(ui::clMoneyGreen), QColor(192, 220, 192));
  EXPECT_EQ(qtfront::ToQColor(ui::Rgb(1, 2, 3)), QColor(1, 2, 3));
  const QPalette palette = QApplication::palette();
  EXPECT_EQ(qtfront::ToQColor(ui::clBtnFace), palette.color(QPalette::Button));
  EXPECT_EQ(qtfront::ToQColor(ui::clWindow), palette.color(QPalette::Base));
  EXPECT_EQ(qtfront::ToQColor(ui::clWindowText), palette.color(QPalette::Text));
  EXPECT_EQ(qtfront::ToQColor(ui::clHighlight), palette.color(QPalette::Highlight));
}

TEST(Style, WindowsFontNamesBecomeLinuxFamilies) {
  const struct {
    const char* name;
    const char* family;
  } cases[] = {
      {"MS Sans Serif", "DejaVu Sans"},    {"Arial", "DejaVu Sans"},
      {"tahoma", "DejaVu Sans"},           {"Verdana", "DejaVu Sans"},
      {"Courier New", "DejaVu Sans Mono"}, {"Times New Roman", "DejaVu Serif"},
      {"Nessun Font Così", "DejaVu Sans"}, {"", "DejaVu Sans"},
      {"DejaVu Serif", "DejaVu Serif"},
  };
  for (const auto& c : cases) EXPECT_EQ(qtfront::FontFamilyFor(c.name), QString::fromUtf8(c.family)) << c.name;

  // The sans-serif and serif stand-ins are set semi-condensed, as narrow as the faces the windows
  // were drawn with; fixed-pitch text keeps its width.
  EXPECT_EQ(qtfront::FontStretchFor("MS Sans Serif"), QFont::Condensed);
  EXPECT_EQ(qtfront::FontStretchFor("Times New Roman"), QFont::Condensed);
  EXPECT_EQ(qtfront::FontStretchFor("Courier New"), QFont::Unstretched);
  EXPECT_EQ(qtfront::FontStretchFor("Verdana"), QFont::Unstretched);

  ui::Font font;
  font.Name = "Arial";
  font.Size = 14;
  font.Style = ui::fsBold | ui::fsItalic | ui::fsUnderline | ui::fsStrikeOut;
  const QFont q = qtfront::ToQFont(font);
  EXPECT_EQ(q.pointSize(), 14);
  EXPECT_TRUE(q.bold() && q.italic() && q.underline() && q.strikeOut());
  const ui::Font back = qtfront::FromQFont(q, ui::clRed);
  EXPECT_EQ(back.Size, 14);
  EXPECT_EQ(back.Style, font.Style);
  EXPECT_EQ(back.Color, ui::clRed);
}

TEST(Style, LabelCaptionsDropTheirMnemonicMarks) {
  EXPECT_EQ(qtfront::WithoutMnemonics(QStringLiteral("&Apri")), QStringLiteral("Apri"));
  EXPECT_EQ(qtfront::WithoutMnemonics(QStringLiteral("Ritardi && Frequenze")), QStringLiteral("Ritardi & Frequenze"));
  EXPECT_EQ(qtfront::WithoutMnemonics(QStringLiteral("fine&")), QStringLiteral("fine&"));
  EXPECT_EQ(qtfront::WithoutMnemonics(QStringLiteral("niente")), QStringLiteral("niente"));
}

TEST(Style, EditMasksBecomeQtInputMasks) {
  EXPECT_EQ(qtfront::QtInputMask("!99/99/0000;1;_"), QStringLiteral("00/00/9999;_"));
  EXPECT_EQ(qtfront::QtInputMask("00:00;0"), QStringLiteral("99:99;_"));
  EXPECT_EQ(qtfront::QtInputMask(">LL-000;1;*"), QStringLiteral(">AA-999;*"));
  // Literal characters that Qt reads as mask characters are escaped.
  EXPECT_EQ(qtfront::QtInputMask("Dd 00"), QStringLiteral("\\D\\d 99;_"));
  EXPECT_EQ(qtfront::QtInputMask("\\L0"), QStringLiteral("\\L9;_"));
  EXPECT_EQ(qtfront::QtInputMask(""), QString());
}

TEST(Style, CaretOffsetsCountTheModelsBytesAndLineBreaks) {
  const QString text = QStringLiteral("ab\nè\nc");
  // Model text: "ab\r\nè\r\nc": è is two bytes, each break two.
  const int cases[][2] = {{0, 0}, {2, 2}, {3, 4}, {4, 6}, {5, 8}, {6, 9}};
  for (const auto& c : cases) {
    EXPECT_EQ(qtfront::ModelOffset(text, c[0]), c[1]) << c[0];
    EXPECT_EQ(qtfront::WidgetPosition(text, c[1]), c[0]) << c[1];
  }
  EXPECT_EQ(qtfront::WidgetPosition(text, 1000), text.size());
}

// Counts the runs of strongly coloured pixels along row `y`.
int ColouredRuns(const QImage& image, int y) {
  int runs = 0;
  bool inside = false;
  for (int x = 0; x < image.width(); ++x) {
    const QColor c = image.pixelColor(x, y);
    const bool coloured = std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 100;
    if (coloured && !inside) ++runs;
    inside = coloured;
  }
  return runs;
}

TEST(Style, ABarChartOfNinetyNumbersDrawsNinetySeparateBars) {
  qtfront::ChartData chart;
  chart.title = QStringLiteral("Frequenze");
  for (int n = 1; n <= 90; ++n) {
    chart.bars.push_back({QString::number(n), 10.0 + n % 7, n % 2 == 0 ? QColor(Qt::red) : QColor(Qt::blue)});
  }
  QImage image(800, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    qtfront::PaintBarChart(painter, image.rect(), chart, QFont(QStringLiteral("DejaVu Sans"), 8));
  }
  int most = 0;
  for (int y = 0; y < image.height(); ++y) most = std::max(most, ColouredRuns(image, y));
  EXPECT_EQ(most, 90);
}

}  // namespace
