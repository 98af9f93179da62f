// File and font dialogs.
#include "qtfront/qt_file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QRawFont>
#include <cstdlib>

#include "qtfront/front_end.h"
#include "qtfront/qt_dialogs.h"
#include "qtfront/qt_style.h"

namespace qtfront {

QStringList QtNameFilters(const std::string& filter) {
  const QStringList parts = Q(filter).split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    QString patterns = parts[i + 1].trimmed();
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // A description that already shows its patterns ("Testo (*.txt)") is kept as it is.
    if (description.contains(QLatin1Char('(') + patterns + QLatin1Char(')'))) {
      out.append(description);
    } else {
      out.append(description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
  }
  return out;
}

void ConfigureFileDialog(QFileDialog& dialog, const ui::FileDialogOptions& options, bool save) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!options.title.empty()) dialog.setWindowTitle(PlainTitle(Q(options.title)));
  if (!options.initialDir.empty()) dialog.setDirectory(Q(options.initialDir));
  const QStringList filters = QtNameFilters(options.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const int index = options.filterIndex >= 1 && options.filterIndex <= filters.size() ? options.filterIndex - 1 : 0;
    dialog.selectNameFilter(filters[index]);
  }
  if (!options.defaultExt.empty()) dialog.setDefaultSuffix(Q(options.defaultExt));
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.overwritePrompt);
  if (!options.fileName.empty()) dialog.selectFile(Q(options.fileName));
}

std::optional<std::string> QtFileDialogs::Run(const ui::FileDialogOptions& options, bool save) {
  if (front_ != nullptr) front_->Sync();
  QWidget* owner = front_ != nullptr ? front_->DialogOwner() : QApplication::activeWindow();
  QFileDialog dialog(owner);
  ConfigureFileDialog(dialog, options, save);
  KeepInFront(dialog);
  const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  if (front_ != nullptr) front_->DialogClosed(owner);
  if (!accepted) return std::nullopt;
  return S(dialog.selectedFiles().constFirst());
}

std::optional<std::string> QtFileDialogs::Open(const ui::FileDialogOptions& options) { return Run(options, false); }

std::optional<std::string> QtFileDialogs::Save(const ui::FileDialogOptions& options) { return Run(options, true); }

namespace {

QFont FontDialogStart(const ui::Font& current) {
  QFont font = ToQFont(current);
  // The font dialog selects its style row by the font's style name. Without one it asks for the generic
  // "Normal", which families such as DejaVu call "Book" or "Condensed": nothing matches, and the dialog
  // falls to the first row of the family's unordered style list, often "Oblique", which OK would then take.
  // So the dialog is given the name of the face the text is really drawn with.
  const QString family = font.family();
  const QStringList styles = QFontDatabase::styles(family);
  const QFontInfo drawn(font);
  if (drawn.family() == family && styles.contains(drawn.styleName())) {
    font.setStyleName(drawn.styleName());
    return font;
  }
  // Otherwise the family's style nearest in slant, weight and width.
  QString best;
  int bestDistance = 0;
  for (const QString& style : styles) {
    const QFont face = QFontDatabase::font(family, style, font.pointSize());
    const int distance = (face.italic() != font.italic() ? 100000 : 0) + 100 * std::abs(face.weight() - font.weight()) +
                         std::abs(face.stretch() - font.stretch());
    if (best.isEmpty() || distance < bestDistance) {
      best = style;
      bestDistance = distance;
    }
  }
  if (!best.isEmpty()) font.setStyleName(best);
  return font;
}

// Whether two fonts are drawn with the same face of the same file.
bool SameFace(const QFont& a, const QFont& b) {
  const QRawFont first = QRawFont::fromFont(a);
  const QRawFont second = QRawFont::fromFont(b);
  return first.isValid() && second.isValid() && first.styleName() == second.styleName() &&
         first.fontTable("head") == second.fontTable("head") && first.fontTable("name") == second.fontTable("name");
}

// The font name that draws the face chosen in the dialog: the program's own name where the family only
// stands in for it and draws that face (its width included: the stand-in for "MS Sans Serif" is a
// condensed face); else the family, or the family of the face's own width where fontconfig names one
// ("DejaVu Sans Condensed"); else the family as the dialog names it.
std::string NameDrawing(const QFont& chosen, ui::Font font, const std::string& current) {
  const auto draws = [&](const std::string& name) {
    font.Name = name;
    return SameFace(ToQFont(font), chosen);
  };
  const QString family = chosen.family();
  if (family == FontFamilyFor(current) && draws(current)) return current;
  if (draws(S(family))) return S(family);
  // Narrower or wider widths before the plain word they hold.
  static const char* const kWidths[] = {"UltraCondensed", "Ultra Condensed", "ExtraCondensed", "Extra Condensed",
                                        "SemiCondensed",  "Semi Condensed",  "Condensed",      "UltraExpanded",
                                        "Ultra Expanded", "ExtraExpanded",   "Extra Expanded", "SemiExpanded",
                                        "Semi Expanded",  "Expanded"};
  const QString style = QFontInfo(chosen).styleName();
  for (const char* width : kWidths) {
    const QString named = family + QLatin1Char(' ') + QLatin1String(width);
    if (style.contains(QLatin1String(width)) && QFontDatabase::hasFamily(named) && draws(S(named))) return S(named);
  }
  return S(family);
}

}  // namespace

std::optional<ui::Font> QtFileDialogs::ChooseFont(const ui::Font& current) {
  if (front_ != nullptr) front_->Sync();
  QWidget* owner = front_ != nullptr ? front_->DialogOwner() : QApplication::activeWindow();
  QFontDialog dialog(FontDialogStart(current), owner);
  // Qt's own dialog, as for files: the desktop's may pick a face of its own for the font it is given.
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  KeepInFront(dialog);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  if (front_ != nullptr) front_->DialogClosed(owner);
  if (!accepted) return std::nullopt;
  const QFont chosen = dialog.selectedFont();
  ui::Font font = FromQFont(chosen, current.Color);
  font.Name = NameDrawing(chosen, font, current.Name);
  return font;
}

}  // namespace qtfront
