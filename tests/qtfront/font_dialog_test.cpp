// The font dialog through Qt's real QFontDialog: it opens on the font it is given with that font's own
// style selected, OK without a change gives that font back, and a style picked in its list is taken.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "qt_test_support.h"
#include "qtfront/qt_file_dialogs.h"
#include "qtfront/qt_style.h"

namespace {

// The dialog's list of the current family's styles.
QListView* StyleList(QFontDialog& dialog) {
  const QStringList styles = QFontDatabase::styles(dialog.currentFont().family());
  for (QListView* view : dialog.findChildren<QListView*>()) {
    const QAbstractItemModel* model = view->model();
    if (model != nullptr && model->rowCount() == styles.size() && styles.contains(model->index(0, 0).data().toString()))
      return view;
  }
  return nullptr;
}

struct Shown {
  bool bold = false;
  bool italic = false;
};

// Opens the font dialog on `start`; once it is up, `act` may work in it, then the user presses OK. `shown`
// gets the style the dialog had selected on opening.
std::optional<ui::Font> ChooseFont(const ui::Font& start, Shown* shown = nullptr,
                                   const std::function<void(QFontDialog&)>& act = {}) {
  QTimer::singleShot(0, [shown, act] {
    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      ADD_FAILURE() << "no font dialog";
      if (QWidget* other = QApplication::activeModalWidget()) other->close();
      return;
    }
    if (shown != nullptr) *shown = {dialog->currentFont().bold(), dialog->currentFont().italic()};
    if (act) act(*dialog);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    if (buttons == nullptr || buttons->button(QDialogButtonBox::Ok) == nullptr) {
      ADD_FAILURE() << "no OK button";
      dialog->reject();
      return;
    }
    buttons->button(QDialogButtonBox::Ok)->click();
  });
  qtfront::QtFileDialogs files;
  return files.ChooseFont(start);
}

// A click on the row of the style list named `style`; false if the family has none.
bool PickStyle(QFontDialog& dialog, const QString& style) {
  QListView* list = StyleList(dialog);
  if (list == nullptr) return false;
  for (int row = 0; row < list->model()->rowCount(); ++row) {
    const QModelIndex index = list->model()->index(row, 0);
    if (index.data().toString() != style) continue;
    list->scrollTo(index);
    qttest::Click(list->viewport(), list->visualRect(index).center());
    return list->currentIndex() == index;
  }
  return false;
}

std::string Describe(const ui::Font& font) {
  return font.Name + " " + std::to_string(font.Size) + " style " + std::to_string(font.Style) + " colour " +
         std::to_string(static_cast<long long>(font.Color));
}

TEST(FontDialog, OkWithoutAChangeGivesBackTheStartFontWithItsOwnStyleSelected) {
  // The notepad's start font first; then the program's other names, whose stand-in families call their
  // upright face "Book" or "Condensed", and fonts that are bold, slanted or underlined already.
  const ui::Font cases[] = {
      {"MS Sans Serif", 8},
      {"MS Sans Serif", 8, ui::clBlue, ui::fsBold},
      {"Arial", 10, ui::clRed, ui::fsItalic},
      {"Times New Roman", 12},
      {"Times New Roman", 12, ui::clBlack, ui::fsBold | ui::fsItalic},
      {"Courier New", 9, ui::clBlack, ui::fsUnderline},
      {"Verdana", 11},
      {"DejaVu Sans", 14, ui::clGreen, ui::fsStrikeOut},
  };
  for (const ui::Font& start : cases) {
    Shown shown;
    const auto chosen = ChooseFont(start, &shown);
    ASSERT_TRUE(chosen.has_value()) << Describe(start);
    EXPECT_EQ(shown.bold, (start.Style & ui::fsBold) != 0) << Describe(start);
    EXPECT_EQ(shown.italic, (start.Style & ui::fsItalic) != 0) << Describe(start);
    EXPECT_EQ(*chosen, start) << Describe(*chosen) << " from " << Describe(start);
  }
}

TEST(FontDialog, AStylePickedByHandIsTakenAndReopensAsTheLastChoice) {
  // The program's "MS Sans Serif" stands in as DejaVu Sans, condensed: a condensed face keeps the program's
  // name, a face of the family's own width is that family, and a condensed face of a family of ordinary
  // width is the family of that width.
  struct Case {
    const char* start;
    unsigned startStyle;
    const char* style;
    const char* name;
    unsigned chosenStyle;
  };
  const Case cases[] = {
      {"MS Sans Serif", 0, "Condensed Bold", "MS Sans Serif", ui::fsBold},
      {"MS Sans Serif", 0, "Condensed Oblique", "MS Sans Serif", ui::fsItalic},
      {"MS Sans Serif", 0, "Condensed Bold Oblique", "MS Sans Serif", ui::fsBold | ui::fsItalic},
      {"MS Sans Serif", ui::fsItalic, "Condensed", "MS Sans Serif", 0},
      {"MS Sans Serif", 0, "Book", "DejaVu Sans", 0},
      {"MS Sans Serif", 0, "Bold Oblique", "DejaVu Sans", ui::fsBold | ui::fsItalic},
      {"DejaVu Sans", 0, "Condensed", "DejaVu Sans Condensed", 0},
      {"DejaVu Sans", ui::fsBold, "Book", "DejaVu Sans", 0},
  };
  for (const Case& c : cases) {
    const ui::Font start{c.start, 8, ui::clNavy, c.startStyle};
    bool picked = false;
    const auto chosen = ChooseFont(
        start, nullptr, [&](QFontDialog& dialog) { picked = PickStyle(dialog, QString::fromLatin1(c.style)); });
    ASSERT_TRUE(picked) << c.style;
    ASSERT_TRUE(chosen.has_value());
    const ui::Font want{c.name, 8, ui::clNavy, c.chosenStyle};
    EXPECT_EQ(*chosen, want) << Describe(*chosen) << " for " << c.style;
    // Drawn with the face picked.
    EXPECT_EQ(QFontInfo(qtfront::ToQFont(*chosen)).styleName().toStdString(), c.style);

    // The notepad opens the dialog on its last choice: it shows that style, and OK keeps it.
    Shown shown;
    const auto again = ChooseFont(*chosen, &shown);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(shown.bold, (c.chosenStyle & ui::fsBold) != 0) << c.style;
    EXPECT_EQ(shown.italic, (c.chosenStyle & ui::fsItalic) != 0) << c.style;
    EXPECT_EQ(*again, want) << Describe(*again);
  }
}

}  // namespace
