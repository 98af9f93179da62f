// Colours, fonts, captions, masks, caret offsets and the drawing of charts, as the front end turns
// the model's values into Qt's.
#include "qtfront/qt_style.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "layout_check.h"
#include "qt_test_support.h"
#include "qtfront/edit_views.h"
#include "qtfront/painted_widgets.h"
#include "qtfront/text_clusters.h"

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

TEST(Style, ALongTextShowsAtLeastItsStartAndANumberItsWholePartAndFourDecimals) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"142,857142857143", "142,8571"},
      {"12,8026915636210", "12,8026"},
      {"10000", "10000"},
      {"-3,25", "-3,25"},
      {"Prima Estrazione", "Prima E"},
      {"12,", "12,"},
  };
  for (const auto& c : cases) EXPECT_EQ(qtfront::LeastShownPart(Q(c.text)), Q(c.shown)) << c.text;
}

// The title bar shows the platform window's title: each title as it stands, marked modified or not.
TEST(Style, WindowTitlesShowAsTheyStand) {
  const char* const titles[] = {"[*]", "a[*][*]b", "[[*]]", "nota[*]1.txt", "[*][*][*]", "[*", "Blocco Notes"};
  for (const char* title : titles) {
    for (const bool modified : {false, true}) {
      if (modified && !Q(title).contains(QLatin1String("[*]"))) continue;  // Qt warns: nowhere to mark
      QWidget window;
      window.setWindowTitle(qtfront::PlainTitle(Q(title)));
      window.winId();  // the platform window
      window.setWindowModified(modified);
      ASSERT_NE(window.windowHandle(), nullptr);
      EXPECT_EQ(window.windowHandle()->title().toStdString(), title) << (modified ? "modified" : "");
    }
  }
}

// `count` characters of words and blanks.
QString Words(qsizetype count) {
  QString out;
  while (out.size() < count) out += QStringLiteral("numero estratto ritardo ");
  out.truncate(count);
  return out;
}

QString Lines(int count, const QString& separator) {
  QStringList lines;
  for (int i = 1; i <= count; ++i) lines << QStringLiteral("riga %1").arg(i);
  return lines.join(separator);
}

TEST(Style, AMessageBoxShowsAShortTextWhole) {
  const qsizetype most = qtfront::kMostBoxRows * qtfront::kBoxRowCharacters;
  QString emoji;  // characters of two units each
  for (qsizetype i = 0; i < most; ++i) emoji += QStringLiteral("\U0001F600");
  const std::vector<std::pair<const char*, QString>> texts = {
      {"empty", QString()},
      {"a word", QStringLiteral("Fatto")},
      {"as many characters as rows hold", Words(most)},
      {"as many emoji as rows hold", emoji},
      {"as many lines as rows", Lines(static_cast<int>(qtfront::kMostBoxRows), QStringLiteral("\r\n"))},
      {"blank lines", QStringLiteral("a\n\n\nb\r\n")},
  };
  for (const auto& [name, text] : texts) EXPECT_EQ(qtfront::BoxText(text), text) << name;
  // A run of letters too long to fit across the box is given places to wrap, which show as nothing.
  const QString word(1000, QLatin1Char('x'));
  const QString wrapped = qtfront::BoxText(word);
  EXPECT_EQ(QString(wrapped).remove(QChar(0x200B)), word);
  for (const QString& part : wrapped.split(QChar(0x200B))) EXPECT_LE(part.size(), qtfront::kLongestBoxWord);
  // One more character, or one more line, and the text no longer fits.
  EXPECT_NE(qtfront::BoxText(Words(most + 1)), Words(most + 1));
  EXPECT_NE(qtfront::BoxText(Lines(static_cast<int>(qtfront::kMostBoxRows) + 1, QStringLiteral("\n"))),
            Lines(static_cast<int>(qtfront::kMostBoxRows) + 1, QStringLiteral("\n")));
}

// A long line keeps its head and its tail, each made of whole characters, with "…" between them.
TEST(Style, AMessageBoxCutsALongLineBetweenWholeCharacters) {
  // An accented "e" of two code points, an emoji, a letter, an emoji with its skin tone: wherever the
  // cuts fall, one of them lies right at each cut in one of the four texts.
  const QString group = QStringLiteral("e\u0301\U0001F600a\U0001F44D\U0001F3FD");
  for (int offset = 0; offset < 4; ++offset) {
    SCOPED_TRACE(offset);
    QString text(offset, QLatin1Char('x'));
    while (text.size() < 20000) text += group;
    const QString shown = qtfront::BoxText(text);
    const qsizetype gap = shown.indexOf(QChar(0x2026));
    ASSERT_GT(gap, 0);
    const QString head = shown.left(gap);
    const QString tail = shown.mid(gap + 1);
    EXPECT_TRUE(text.startsWith(head));
    EXPECT_TRUE(text.endsWith(tail));
    ASSERT_FALSE(tail.isEmpty());
    const std::vector<qsizetype> starts = qtfront::CharacterStarts(text);
    EXPECT_TRUE(std::binary_search(starts.begin(), starts.end(), head.size())) << head.size();
    EXPECT_TRUE(std::binary_search(starts.begin(), starts.end(), text.size() - tail.size())) << tail.size();
    EXPECT_LE(static_cast<qsizetype>(qtfront::CharacterStarts(shown).size()),
              qtfront::kMostBoxRows * qtfront::kBoxRowCharacters);
  }
}

// A letter carrying a hundred thousand accents is one character: the box quotes only its first code
// points, cut with "…", and a text of too many code points is cut after its last whole character.
TEST(Style, AMessageBoxQuotesAtMostItsShareOfCodePoints) {
  const QString accents(100000, QChar(0x0301));
  const QString shown = qtfront::BoxText(QStringLiteral("Numero non valido: a") + accents + QStringLiteral(" fine"));
  EXPECT_EQ(QString(shown).remove(QChar(0x200B)), QStringLiteral("Numero non valido: a") +
                                                      accents.first(qtfront::kLongestBoxCharacter - 1) + QChar(0x2026) +
                                                      QStringLiteral(" fine"));
  // Letters of three code points each, few enough for the rows but too many code points: cut between
  // two of them.
  QString letters;
  while (letters.size() <= qtfront::kMostBoxCodePoints) letters += QStringLiteral("e\u0301\u0308");
  const QString cut = qtfront::BoxText(letters);
  const QString head = QString(cut).remove(QChar(0x200B)).chopped(1);
  EXPECT_TRUE(cut.endsWith(QChar(0x2026)));
  EXPECT_TRUE(letters.startsWith(head));
  EXPECT_EQ(head.size() % 3, 0);
  EXPECT_GE(head.size(), qtfront::kMostBoxCodePoints - 2);
}

// A text of very many lines keeps its first lines, a line "…" and its last lines, with its breaks.
TEST(Style, AMessageBoxShowsTheFirstAndLastLinesOfAVeryLongText) {
  for (const QString& separator : {QStringLiteral("\n"), QStringLiteral("\r\n")}) {
    const QStringList shown = qtfront::BoxText(Lines(1000, separator)).split(separator);
    ASSERT_LE(shown.size(), qtfront::kMostBoxRows);
    const qsizetype gap = shown.indexOf(QString(QChar(0x2026)));
    ASSERT_GE(gap, 5);
    ASSERT_LE(gap, shown.size() - 6);
    for (qsizetype i = 0; i < gap; ++i) EXPECT_EQ(shown[i], QStringLiteral("riga %1").arg(i + 1));
    for (qsizetype i = gap + 1; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i], QStringLiteral("riga %1").arg(1000 - (shown.size() - 1 - i)));
    }
  }
  // Lines too many and too long: the first and the last, each cut, within the rows.
  const QString text = Words(500) + QStringLiteral("\n") + Lines(100, QStringLiteral("\n")) + QStringLiteral("\n") +
                       Words(500) + QStringLiteral(" fine");
  const QStringList shown = qtfront::BoxText(text).split(QLatin1Char('\n'));
  ASSERT_LE(shown.size(), qtfront::kMostBoxRows);
  EXPECT_TRUE(shown.front().startsWith(Words(20)) && shown.front().contains(QChar(0x2026)));
  EXPECT_TRUE(shown.back().endsWith(QStringLiteral(" fine")) && shown.back().contains(QChar(0x2026)));
  EXPECT_TRUE(shown.contains(QString(QChar(0x2026))));
  EXPECT_LE(shown.join(QLatin1Char('\n')).size(), qtfront::kMostBoxRows * qtfront::kBoxRowCharacters);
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

// What a control shows of itself, with what shines through it, in the window's coordinates.
QImage Shown(QWidget* content, QWidget* widget) {
  return content->grab(QRect(widget->mapTo(content, QPoint(0, 0)), widget->size())).toImage();
}

// How well a button's caption reads as drawn: the pixels the caption changes, against the colour
// that shows around them where the button is drawn without it. 0 when no caption shows.
double CaptionContrast(QWidget* content, QAbstractButton* button) {
  const QImage with = Shown(content, button);
  const QString text = button->text();
  button->setText(QString());
  const QImage without = Shown(content, button);
  button->setText(text);
  QRect changed;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) != without.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    }
  }
  if (changed.isEmpty()) return 0;
  const QColor behind =
      qttest::MostCommonColour(without, without.rect(), [&](int x, int y) { return changed.contains(x, y); });
  double best = 0;
  for (int y = changed.top(); y <= changed.bottom(); ++y) {
    for (int x = changed.left(); x <= changed.right(); ++x) {
      if (with.pixel(x, y) != without.pixel(x, y))
        best = std::max(best, qtfront::ContrastRatio(with.pixelColor(x, y), behind));
    }
  }
  return best;
}

enum class Look { Rest, UnderMouse, Pressed, Focused, HeldDown, Disabled };

std::string Name(Look look) {
  switch (look) {
    case Look::Rest:
      return "at rest";
    case Look::UnderMouse:
      return "under the mouse";
    case Look::Pressed:
      return "pressed";
    case Look::Focused:
      return "focused";
    case Look::HeldDown:
      return "held down";
    case Look::Disabled:
      return "disabled";
  }
  return {};
}

// Every kind of button, on the colours the windows give them: a flat system button with white
// lettering on an olive shape (the sestine window), a flat arrow with yellow lettering on navy, a
// raised speed button, a bit button with coloured lettering, check boxes and radio buttons with a
// colour of their own or their panel's.
class ButtonLooks : public qttest::FormFixture {
 protected:
  ButtonLooks() {
    auto* olive = form.Make<ui::Panel>(&form, "PanelOlive", 0, 0, 420, 150);
    olive->Color = ui::clOlive;
    olive->BevelOuter = ui::Bevel::None;
    auto* navy = form.Make<ui::Panel>(&form, "PanelNavy", 0, 150, 420, 150);
    navy->Color = ui::clNavy;
    navy->BevelOuter = ui::Bevel::None;
    // The sestine window's system buttons lie on a page of the button-face colour, on an olive shape.
    auto* page = form.Make<ui::Panel>(olive, "TabSheet1", 0, 0, 125, 40);
    page->BevelOuter = ui::Bevel::None;
    auto* shape = form.Make<ui::Shape>(page, "Shape1", 0, 0, 125, 40);
    shape->Align = ui::Align::Client;
    shape->BrushColor = ui::clOlive;
    shape->PenColor = ui::clOlive;
    Add(form.Make<ui::SpeedButton>(page, "b44", 10, 10, 110, 22), "32 numeri in 40 sestine", ui::clWhite, true);
    Add(form.Make<ui::SpeedButton>(navy, "SpeedButton1", 10, 10, 110, 22), "Successiva", ui::clYellow, true);
    Add(form.Make<ui::SpeedButton>(olive, "SpeedButton49", 130, 10, 110, 26), "Elabora", ui::clBlack, false);
    Add(form.Make<ui::BitBtn>(olive, "BitBtn1", 250, 10, 150, 26), "Esporta i Numeri", ui::clNavy);
    Add(form.Make<ui::Button>(navy, "Button1", 250, 10, 150, 26), "Vai", ui::clBlack);
    auto* check = Add(form.Make<ui::CheckBox>(olive, "CheckBox1", 10, 60, 180, 20), "Garanzia Terno", ui::clWhite);
    check->ParentColor = true;
    Add(form.Make<ui::CheckBox>(navy, "CheckBox2", 10, 60, 180, 20), "AutoElabora", ui::clWhite)->Color = ui::clTeal;
    Add(form.Make<ui::RadioButton>(olive, "RadioButton1", 200, 60, 180, 20), "Ordina per Ritardo", ui::clYellow);
    Add(form.Make<ui::RadioButton>(navy, "RadioButton2", 200, 60, 180, 20), "Ordina per Numero", ui::clBlack)->Color =
        ui::clSilver;
    ShowForm();
  }

  template <class T>
  T* Add(T* control, const std::string& caption, ui::Color color, bool flat = false) {
    control->Caption = caption;
    control->Font.Color = color;
    control->Font.Style = ui::fsBold;
    if constexpr (std::is_same_v<T, ui::SpeedButton>) control->Flat = flat;
    controls.push_back(control);
    return control;
  }

  // The button shown as it looks in `look`.
  QAbstractButton* Put(ui::Control& control, Look look) {
    User([&] { control.Enabled = look != Look::Disabled; });
    auto* button = WidgetOf<QAbstractButton>(control);
    button->setAttribute(Qt::WA_UnderMouse, look == Look::UnderMouse);
    button->setDown(look == Look::Pressed);
    if (button->isCheckable() && dynamic_cast<ui::SpeedButton*>(&control) != nullptr) {
      button->setChecked(look == Look::HeldDown);
    }
    if (look == Look::Focused) {
      QApplication::setActiveWindow(front->WindowOf(form));
      button->setFocus(Qt::OtherFocusReason);
    } else {
      button->clearFocus();
    }
    return button;
  }

  std::vector<ui::Control*> controls;
};

TEST_F(ButtonLooks, EveryLookOfEveryButtonKindKeepsItsCaptionReadable) {
  QWidget* content = front->ContentOf(form);
  for (ui::Control* control : controls) {
    for (Look look : {Look::Rest, Look::UnderMouse, Look::Pressed, Look::Focused, Look::HeldDown, Look::Disabled}) {
      QAbstractButton* button = Put(*control, look);
      EXPECT_GE(CaptionContrast(content, button), qtfront::kLeastReadableContrast)
          << control->Name << " " << Name(look);
    }
  }
}

TEST_F(ButtonLooks, ADisabledControlLooksFadedYetReadsAndItsMarkSinksIntoItsBackground) {
  QWidget* content = front->ContentOf(form);
  for (ui::Control* control : controls) {
    const double enabled = CaptionContrast(content, Put(*control, Look::Rest));
    const double disabled = CaptionContrast(content, Put(*control, Look::Disabled));
    EXPECT_LT(disabled, enabled * 0.8) << control->Name << " looks enabled";
    EXPECT_GE(disabled, qtfront::kLeastReadableContrast) << control->Name;
  }
  // The guarantee dialog's boxes have no caption of their own: the mark's face shows the state.
  auto* check = static_cast<ui::CheckBox*>(form.FindControl("CheckBox1"));
  const auto markContrast = [&](Look look) {
    QAbstractButton* button = Put(*check, look);
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect mark = button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button);
    const QImage image = Shown(content, button);
    return qtfront::ContrastRatio(image.pixelColor(mark.center()), qtfront::ToQColor(ui::clOlive));
  };
  EXPECT_LT(markContrast(Look::Disabled), markContrast(Look::Rest) * 0.6);
}

}  // namespace
