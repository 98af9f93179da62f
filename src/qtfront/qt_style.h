// How the model's texts, colours, fonts, cursors and alignments become Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "qtfront/utf8.h"
#include "ui/color.h"
#include "ui/control.h"
#include "ui/font.h"

namespace qtfront {

// An exact colour as it is; a system colour resolved through the application's palette.
QColor ToQColor(ui::Color color);

// The Linux family that stands in for a font name of the program ("MS Sans Serif" -> "DejaVu Sans");
// a family installed here keeps its name.
QString FontFamilyFor(const std::string& name);
// The width, in percent, at which that family stands in for the program's font.
int FontStretchFor(const std::string& name);
QFont ToQFont(const ui::Font& font);
// A font chosen in a font dialog, with the colour it keeps from before.
ui::Font FromQFont(const QFont& font, ui::Color color);

Qt::CursorShape ToCursorShape(ui::Cursor cursor);
Qt::Alignment ToHorizontalAlignment(ui::Alignment alignment);

// How far apart two colours read (1 the same, 21 black on white), by their luminance.
double ContrastRatio(const QColor& a, const QColor& b);
// Below this a text can't be read on its background.
inline constexpr double kLeastReadableContrast = 2.0;

// `a` moved the share `t` (0..1) of the way towards `b`.
QColor Mix(const QColor& a, const QColor& b, double t);
// The text of a disabled control: faded towards what lies behind it, so that it looks unavailable,
// but never so far that it can't be read.
QColor DisabledTextColor(const QColor& text, const QColor& behind);
// The face of a disabled check box or radio button's mark: half way into what lies behind it.
QColor DisabledMarkColor(const QColor& face, const QColor& behind);

// What of a text wider than its edit must show at least: a decimal number's whole part and four
// decimals ("142,857142857143" -> "142,8571"), else its first seven characters.
QString LeastShownPart(const QString& text);

// A caption as a label shows it: "&&" stands for "&", a single "&" marks a mnemonic and is not shown.
QString WithoutMnemonics(const QString& caption);

// A hint as a tool tip shows it as it stands: a text that Qt would read as markup is escaped.
QString PlainToolTip(const QString& text);

// A window title as the title bar shows it as it stands: Qt reads "[*]" in a title as the place of the
// modified mark, and each "[*][*]" as one "[*]" shown, so every "[*]" goes doubled.
QString PlainTitle(const QString& title);

// What a message box shows of a message, so that the box stays well within the screen with its
// buttons in reach. A text that would take more than `mostRows` rows of kBoxRowCharacters characters
// (each line a row at least) is shown cut: a text of more lines than that keeps its first and its last
// lines, kMostBoxLines at most with a line "…" between them; then its longest lines are cut to one
// number of rows, the most at which the whole fits, each keeping its head, "…" and a tail half as
// long as the head. Cuts fall between whole characters. A run of more than kLongestBoxWord characters
// with no place to wrap (a path, a long typed word) is given places to wrap, zero-width spaces that
// show as nothing. The program's own messages (at most 1,414 characters on one line, or 5 lines, and
// words of about 20 characters at most) show whole and unchanged.
inline constexpr qsizetype kBoxRowCharacters = 50;
inline constexpr qsizetype kMostBoxRows = 32;
inline constexpr qsizetype kMostBoxLines = 20;
inline constexpr qsizetype kLongestBoxWord = 40;
// Nor does a box show more code points than these: a character of more than kLongestBoxCharacter (a
// letter carrying thousands of accents is one character, which no count of characters shortens) is
// cut after them, and a text of more than kMostBoxCodePoints after its last character within them,
// each cut marked "…", so that every box opens at once.
inline constexpr qsizetype kLongestBoxCharacter = 300;
inline constexpr qsizetype kMostBoxCodePoints = 2 * kMostBoxRows * kBoxRowCharacters;
QString BoxText(const QString& text, qsizetype mostRows = kMostBoxRows);

}  // namespace qtfront
