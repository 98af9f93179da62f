// Texts, colours, fonts, cursors and alignments for Qt.
#include "qtfront/qt_style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "qtfront/text_clusters.h"

namespace qtfront {

QColor ToQColor(ui::Color color) {
  if (!ui::IsSystemColor(color)) return QColor(ui::RedOf(color), ui::GreenOf(color), ui::BlueOf(color));
  const QPalette palette = QApplication::palette();
  switch (color & 0xFF) {
    case 0:   // scroll bar
    case 15:  // button face
      return palette.color(QPalette::Button);
    case 1:   // desktop
    case 12:  // application work space
    case 16:  // button shadow
      return palette.color(QPalette::Dark);
    case 2:   // active caption
    case 13:  // highlight
      return palette.color(QPalette::Highlight);
    case 3:  // inactive caption
      return palette.color(QPalette::Mid);
    case 5:  // window
      return palette.color(QPalette::Base);
    case 6:   // window frame
    case 21:  // dark 3-D shadow
      return palette.color(QPalette::Shadow);
    case 7:   // menu text
    case 19:  // inactive caption text
      return palette.color(QPalette::WindowText);
    case 8:  // window text
      return palette.color(QPalette::Text);
    case 9:   // caption text
    case 14:  // highlight text
      return palette.color(QPalette::HighlightedText);
    case 17:  // grey text
      return palette.color(QPalette::Disabled, QPalette::Text);
    case 18:  // button text
      return palette.color(QPalette::ButtonText);
    case 20:  // button highlight
      return palette.color(QPalette::Light);
    case 22:  // 3-D light
      return palette.color(QPalette::Midlight);
    case 23:  // tooltip text
      return palette.color(QPalette::ToolTipText);
    case 24:  // tooltip background
      return palette.color(QPalette::ToolTipBase);
    default:  // menu, borders and the rest
      return palette.color(QPalette::Window);
  }
}

namespace {

struct Substitute {
  const char* windowsName;
  const char* family;
  int stretch;  // percent: the program's windows were laid out for narrower faces
};

// DejaVu Sans is about a fifth wider than the sans-serif faces the windows were drawn with, and
// DejaVu Serif than Times; their condensed faces keep captions within the designed sizes.
constexpr std::array<Substitute, 15> kSubstitutes = {{
    {"ms sans serif", "DejaVu Sans", QFont::Condensed},
    {"microsoft sans serif", "DejaVu Sans", QFont::Condensed},
    {"ms shell dlg", "DejaVu Sans", QFont::Condensed},
    {"ms shell dlg 2", "DejaVu Sans", QFont::Condensed},
    {"arial", "DejaVu Sans", QFont::Condensed},
    {"tahoma", "DejaVu Sans", QFont::Condensed},
    {"segoe ui", "DejaVu Sans", QFont::Condensed},
    {"system", "DejaVu Sans", QFont::Condensed},
    {"verdana", "DejaVu Sans", QFont::Unstretched},
    {"courier new", "DejaVu Sans Mono", QFont::Unstretched},
    {"courier", "DejaVu Sans Mono", QFont::Unstretched},
    {"lucida console", "DejaVu Sans Mono", QFont::Unstretched},
    {"fixedsys", "DejaVu Sans Mono", QFont::Unstretched},
    {"times new roman", "DejaVu Serif", QFont::Condensed},
    {"times", "DejaVu Serif", QFont::Condensed},
}};

const Substitute* SubstituteFor(const QString& lower) {
  for (const Substitute& substitute : kSubstitutes) {
    if (lower == QLatin1String(substitute.windowsName)) return &substitute;
  }
  return nullptr;
}

}  // namespace

QString FontFamilyFor(const std::string& name) {
  const QString family = Q(name).trimmed();
  if (const Substitute* substitute = SubstituteFor(family.toLower())) return QString::fromLatin1(substitute->family);
  if (!family.isEmpty() && QFontDatabase::hasFamily(family)) return family;
  return QStringLiteral("DejaVu Sans");
}

int FontStretchFor(const std::string& name) {
  const QString family = Q(name).trimmed();
  if (const Substitute* substitute = SubstituteFor(family.toLower())) return substitute->stretch;
  if (!family.isEmpty() && QFontDatabase::hasFamily(family)) return QFont::Unstretched;
  return QFont::Condensed;
}

QFont ToQFont(const ui::Font& font) {
  QFont out(FontFamilyFor(font.Name));
  out.setStretch(FontStretchFor(font.Name));
  out.setPointSize(font.Size > 0 ? font.Size : (font.Size < 0 ? -font.Size : 8));
  out.setBold((font.Style & ui::fsBold) != 0);
  out.setItalic((font.Style & ui::fsItalic) != 0);
  out.setUnderline((font.Style & ui::fsUnderline) != 0);
  out.setStrikeOut((font.Style & ui::fsStrikeOut) != 0);
  // Widths by the face's design, not widened to whole pixels by the screen's hinting: text takes the
  // same room on every display, as the layout check measures it.
  out.setHintingPreference(QFont::PreferVerticalHinting);
  return out;
}

ui::Font FromQFont(const QFont& font, ui::Color color) {
  ui::Font out;
  out.Name = S(font.family());
  out.Size = font.pointSize() > 0 ? font.pointSize() : (font.pixelSize() > 0 ? font.pixelSize() * 72 / 96 : 8);
  out.Color = color;
  out.Style = (font.bold() ? ui::fsBold : 0u) | (font.italic() ? ui::fsItalic : 0u) |
              (font.underline() ? ui::fsUnderline : 0u) | (font.strikeOut() ? ui::fsStrikeOut : 0u);
  return out;
}

Qt::CursorShape ToCursorShape(ui::Cursor cursor) {
  switch (cursor) {
    case ui::Cursor::HandPoint:
      return Qt::PointingHandCursor;
    case ui::Cursor::HourGlass:
      return Qt::WaitCursor;
    case ui::Cursor::IBeam:
      return Qt::IBeamCursor;
    case ui::Cursor::Cross:
      return Qt::CrossCursor;
    case ui::Cursor::No:
      return Qt::ForbiddenCursor;
    case ui::Cursor::Default:
    case ui::Cursor::Arrow:
      break;
  }
  return Qt::ArrowCursor;
}

Qt::Alignment ToHorizontalAlignment(ui::Alignment alignment) {
  switch (alignment) {
    case ui::Alignment::RightJustify:
      return Qt::AlignRight;
    case ui::Alignment::Center:
      return Qt::AlignHCenter;
    case ui::Alignment::LeftJustify:
      break;
  }
  return Qt::AlignLeft;
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto channel = [](int v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Mix(const QColor& a, const QColor& b, double t) {
  const auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

QColor DisabledTextColor(const QColor& text, const QColor& behind) {
  // About as faded as grey text on the button face, and always a quarter fainter than the text of
  // the enabled control, as long as it keeps a contrast that reads.
  constexpr double kGreyTextContrast = 2.5;
  const double floor =
      std::max(kLeastReadableContrast, std::min(kGreyTextContrast, 0.75 * ContrastRatio(text, behind)));
  for (double t = 0.8; t > 0.0; t -= 0.02) {
    const QColor faded = Mix(text, behind, t);
    if (ContrastRatio(faded, behind) >= floor) return faded;
  }
  return text;
}

QColor DisabledMarkColor(const QColor& face, const QColor& behind) { return Mix(face, behind, 0.5); }

QString LeastShownPart(const QString& text) {
  constexpr qsizetype kShownCharacters = 7;
  constexpr qsizetype kShownDecimals = 4;
  qsizetype i = text.startsWith(QLatin1Char('-')) ? 1 : 0;
  const qsizetype digits = i;
  while (i < text.size() && text[i].isDigit()) ++i;
  if (i > digits && i + 1 < text.size() && (text[i] == QLatin1Char(',') || text[i] == QLatin1Char('.')) &&
      text[i + 1].isDigit()) {
    return text.left(std::max(kShownCharacters, i + 1 + kShownDecimals));
  }
  return text.left(kShownCharacters);
}

QString WithoutMnemonics(const QString& caption) {
  if (!caption.contains(QLatin1Char('&'))) return caption;
  QString out;
  out.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
      ++i;
    }
    out += caption[i];
  }
  return out;
}

QString PlainToolTip(const QString& text) {
  // A tool tip is read as markup when it looks like markup: then its text goes escaped, kept on its lines.
  if (!Qt::mightBeRichText(text)) return text;
  return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QString PlainTitle(const QString& title) {
  // "[*]" can't overlap itself, nor be formed anew where a doubled one meets the text around it.
  if (!title.contains(QLatin1String("[*]"))) return title;
  QString out = title;
  out.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
  return out;
}

namespace {

// A line of a message: its text and the break that ends it (none after the last line).
struct BoxLine {
  QStringView text;
  QStringView end;
  bool gap = false;  // the line "…" that stands for the lines left out
  qsizetype rows = 1;
};

bool IsLineBreak(QChar c) {
  return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
         c == QChar::ParagraphSeparator;
}

std::vector<BoxLine> SplitLines(const QString& text) {
  std::vector<BoxLine> lines;
  const QStringView all(text);
  qsizetype begin = 0;
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (!IsLineBreak(text[at])) continue;
    const qsizetype after =
        text[at] == QLatin1Char('\r') && at + 1 < text.size() && text[at + 1] == QLatin1Char('\n') ? at + 2 : at + 1;
    lines.push_back({all.sliced(begin, at - begin), all.sliced(at, after - at)});
    begin = after;
    at = after - 1;
  }
  lines.push_back({all.sliced(begin), QStringView()});
  return lines;
}

qsizetype RowsOf(qsizetype characters) {
  return std::max<qsizetype>(1, (characters + kBoxRowCharacters - 1) / kBoxRowCharacters);
}

// Qt makes a message box as wide as the longest run of characters it may not wrap inside, up to the
// whole screen: every run longer than kLongestBoxWord characters is given places to wrap, a
// zero-width space each, which show as nothing.
QString WithWrapPlaces(const QString& text) {
  if (text.size() <= kLongestBoxWord) return text;
  const std::vector<qsizetype> starts = CharacterStarts(text);
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  QString out;
  qsizetype from = 0;
  qsizetype run = 1;  // characters since the last place to wrap
  for (std::size_t i = 1; i < starts.size(); ++i) {
    breaks.setPosition(starts[i]);
    if (breaks.isAtBoundary()) {
      run = 1;
    } else if (run < kLongestBoxWord) {
      ++run;
    } else {
      out += QStringView(text).sliced(from, starts[i] - from);
      out += QChar(0x200B);
      from = starts[i];
      run = 1;
    }
  }
  if (from == 0) return text;
  out += QStringView(text).sliced(from);
  return out;
}

// The text with each character of more than kLongestBoxCharacter code points cut after them, and the
// whole cut after the last character within kMostBoxCodePoints code points, each cut marked "…".
QString WithinCodePoints(const QString& text) {
  if (text.size() <= kLongestBoxCharacter) return text;
  const QChar ellipsis(0x2026);
  const std::vector<qsizetype> starts = CharacterStarts(text);
  QString out;
  qsizetype points = 0;
  bool cut = false;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const qsizetype from = starts[i];
    const qsizetype to = i + 1 < starts.size() ? starts[i + 1] : text.size();
    qsizetype end = from;  // the end of the code points kept of this character
    qsizetype count = 0;
    for (; end < to && count < kLongestBoxCharacter; ++count) {
      end += CodePointUnits(CodePointAt(text, end));
    }
    const bool shortened = end < to;
    if (points + count + (shortened ? 1 : 0) > kMostBoxCodePoints) {
      out += ellipsis;
      cut = true;
      break;
    }
    out += QStringView(text).sliced(from, end - from);
    points += count;
    if (shortened) {
      out += ellipsis;
      ++points;
      cut = true;
    }
  }
  return cut ? out : text;
}

}  // namespace

QString BoxText(const QString& text, qsizetype mostRows) {
  mostRows = std::max<qsizetype>(mostRows, 3);
  const QChar ellipsis(0x2026);
  std::vector<BoxLine> lines = SplitLines(text);
  // Every line takes a row at least: of too many, the first and the last are kept.
  const bool manyLines = static_cast<qsizetype>(lines.size()) > mostRows;
  if (manyLines) {
    const qsizetype kept = std::min(kMostBoxLines, mostRows);
    const qsizetype first = kept / 2;
    const qsizetype last = kept - first - 1;
    lines.erase(lines.begin() + first, lines.end() - last);
    lines.insert(lines.begin() + first, BoxLine{QStringView(), lines[static_cast<std::size_t>(first - 1)].end, true});
  }
  std::vector<qsizetype> starts;
  qsizetype rows = 0;
  qsizetype widest = 1;
  for (BoxLine& line : lines) {
    // A line no longer in units than a row takes one row, however its units make up characters.
    if (line.text.size() > kBoxRowCharacters) {
      CharacterStarts(line.text.toString(), starts);
      line.rows = RowsOf(static_cast<qsizetype>(starts.size()));
    }
    rows += line.rows;
    widest = std::max(widest, line.rows);
  }
  if (!manyLines && rows <= mostRows) return WithWrapPlaces(WithinCodePoints(text));

  // The longest lines are cut to one number of rows, the most at which the whole text fits.
  const auto rowsWithin = [&lines](qsizetype cap) {
    qsizetype sum = 0;
    for (const BoxLine& line : lines) sum += std::min(line.rows, cap);
    return sum;
  };
  qsizetype most = widest;
  while (most > 1 && rowsWithin(most) > mostRows) --most;
  const qsizetype kept = most * kBoxRowCharacters - 1;  // and the "…": `most` rows
  // The tail too, for the end of a message often says what its quote is about.
  const qsizetype tail = kept / 3;

  QString out;
  for (const BoxLine& line : lines) {
    if (line.gap) {
      out += ellipsis;
    } else if (line.rows <= most) {
      out += line.text;
    } else {
      const QString whole = line.text.toString();
      CharacterStarts(whole, starts);
      const auto count = static_cast<qsizetype>(starts.size());
      out += QStringView(whole).first(starts[static_cast<std::size_t>(kept - tail)]);
      out += ellipsis;
      out += QStringView(whole).sliced(starts[static_cast<std::size_t>(count - tail)]);
    }
    out += line.end;
  }
  return WithWrapPlaces(WithinCodePoints(out));
}

}  // namespace qtfront
