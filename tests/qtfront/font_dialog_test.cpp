// The font dialog through Qt's real QFontDialog: it opens on the font it is given with that font's own
// style selected, OK without a change gives that font back, and a style picked in its list is taken.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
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

// A click on the first row of the style list in the regular or bold weight and the slant asked; false if the
// family has none.
bool PickStyle(QFontDialog& dialog, bool bold, bool italic) {
  QListView* list = StyleList(dialog);
  if (list == nullptr) return false;
  const QString family = dialog.currentFont().family();
  for (int row = 0; row < list->model()->rowCount(); ++row) {
    const QModelIndex index = list->model()->index(row, 0);
    const QString style = index.data().toString();
    // The face itself: the database's italic() leaves out oblique faces.
    const QFont face = QFontDatabase::font(family, style, 8);
    if (face.weight() != (bold ? QFont::Bold : QFont::Normal) || face.italic() != italic) continue;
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
  struct Case {
    unsigned startStyle;
    bool bold;
    bool italic;
  };
  const Case cases[] = {
      {0, true, false},              // Bold
      {0, false, true},              // Oblique
      {0, true, true},               // Bold Oblique
      {ui::fsItalic, false, false},  // back to upright
  };
  for (const Case& c : cases) {
    const ui::Font start{"MS Sans Serif", 8, ui::clNavy, c.startStyle};
    bool picked = false;
    const auto chosen =
        ChooseFont(start, nullptr, [&](QFontDialog& dialog) { picked = PickStyle(dialog, c.bold, c.italic); });
    ASSERT_TRUE(picked) << "bold " << c.bold << " italic " << c.italic;
    ASSERT_TRUE(chosen.has_value());
    const ui::Font want{"MS Sans Serif", 8, ui::clNavy, (c.bold ? ui::fsBold : 0u) | (c.italic ? ui::fsItalic : 0u)};
    EXPECT_EQ(*chosen, want) << Describe(*chosen);

    // The notepad opens the dialog on its last choice: it shows that style, and OK keeps it.
    Shown shown;
    const auto again = ChooseFont(*chosen, &shown);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(shown.bold, c.bold);
    EXPECT_EQ(shown.italic, c.italic);
    EXPECT_EQ(*again, want) << Describe(*again);
  }
}

}  // namespace
