// The real services: file-dialog filters, the settings file, text and image printing, questions,
// the clipboard, the clock and the stand-in download.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "qt_test_support.h"
#include "qtfront/desktop_browser.h"
#include "qtfront/print/qt_printer.h"
#include "qtfront/qt_clipboard.h"
#include "qtfront/qt_dialogs.h"
#include "qtfront/qt_file_dialogs.h"
#include "qtfront/qt_settings.h"
#include "qtfront/system_clock.h"
#include "qtfront/unavailable_http.h"
#include "support/app_fixture.h"

namespace {

using testsupport::TempDir;

// fromStdString reads the bytes as UTF-8, so the path's narrow string must be UTF-8 for accented
// folder names to survive.
QString Path(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The program's filters alternate label and pattern, separated by bars. A label that already ends
// in its pattern keeps a single pair of parentheses, while "Tutti i file" with "*.*" gains one;
// the semicolon in "*.SIS;*.TSR" becomes the space Qt expects between patterns.
TEST(FileDialogs, TheProgramsFiltersBecomeQtNameFilters) {
  EXPECT_EQ(qtfront::QtNameFilters("Cruciverba (*.CRU)|*.CRU|Tutti i file|*.*"),
            (QStringList{QStringLiteral("Cruciverba (*.CRU)"), QStringLiteral("Tutti i file (*.*)")}));
  EXPECT_EQ(qtfront::QtNameFilters("Sistemi|*.SIS;*.TSR"), (QStringList{QStringLiteral("Sistemi (*.SIS *.TSR)")}));
  EXPECT_TRUE(qtfront::QtNameFilters("").isEmpty());
  // A label with no pattern after it yields no filter at all, just like the empty string.
  EXPECT_TRUE(qtfront::QtNameFilters("senza modello").isEmpty());
}

TEST(FileDialogs, AFilterInCapitalsFindsFilesInSmallLetters) {
  TempDir dir;
  dir.Write("schema.cru", "CRU");
  dir.Write("altro.txt", "");
  QFileDialog dialog;
  ui::FileDialogOptions options;
  options.initialDir = dir.path().string();
  options.filter = "Cruciverba|*.CRU";
  qtfront::ConfigureFileDialog(dialog, options, false);
  // The model belongs to Qt's own widget dialog. A native dialog need not have one, so the assert
  // stops the test before the pointer is used.
  auto* model = dialog.findChild<QFileSystemModel*>();
  ASSERT_NE(model, nullptr);
  // The model lists the folder in the background; the file counts as shown once its row is enabled.
  const QModelIndex root = model->index(Path(dir.path()));
  // The row was there at the first look in every run measured, idle or with two busy loops a core
  // beside it (scripts/busy_test.sh; the whole test takes 0.8 s at most beside other tests as well);
  // the guard against a listing that never comes is 30 s, 36 times that, within ctest's five minutes.
  qttest::WaitUntil([&] { return model->index(Path(dir.path() / "schema.cru")).isValid(); }, std::chrono::seconds(30));
  QStringList shown;
  for (int i = 0; i < model->rowCount(root); ++i) {
    const QModelIndex index = model->index(i, 0, root);
    // QFileSystemModel can either hide the files a filter rejects or list them disabled. Counting
    // only enabled rows gives the same answer both ways, and folders are left out because name
    // filters do not apply to them.
    if (!model->isDir(index) && model->flags(index).testFlag(Qt::ItemIsEnabled)) shown << model->fileName(index);
  }
  EXPECT_EQ(shown, QStringList{QStringLiteral("schema.cru")});
  EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("Cruciverba (*.CRU)"));
}

TEST(Settings, IntegersAndTextsKeepTheirNamesInTheUsersFile) {
  TempDir dir;
  const QString file = Path(dir.path() / "zandoria.conf");
  {
    // The inner scope destroys this object before a second one opens the same file, so nothing it
    // kept in its own members can answer the later reads.
    qtfront::QtSettings settings(file);
    EXPECT_TRUE(settings.Available());
    // A name never written answers an empty optional rather than 0, so a caller can tell a missing
    // value from a stored zero.
    EXPECT_FALSE(settings.ReadInt("zdropen").has_value());
    EXPECT_TRUE(settings.WriteInt("zdropen", 333333333));
    EXPECT_TRUE(settings.WriteInt("zdrsel", 999999999));
    EXPECT_TRUE(settings.WriteString("MakerSiteUrl", "https://esempio.it/più"));
  }
  qtfront::QtSettings again(file);
  EXPECT_EQ(again.ReadInt("zdropen"), 333333333);
  EXPECT_EQ(again.ReadInt("zdrsel"), 999999999);
  EXPECT_EQ(again.ReadString("MakerSiteUrl"), "https://esempio.it/più");
  EXPECT_FALSE(again.ReadInt("MakerSiteUrl").has_value());  // not a number
  const std::string text = dir.Read("zandoria.conf");
  // The raw text is checked too, because a round trip alone would still pass if the names or
  // numbers were encoded differently on disk.
  EXPECT_NE(text.find("zdropen=333333333"), std::string::npos);
  EXPECT_NE(text.find("zdrsel=999999999"), std::string::npos);
}

TEST(Settings, TheUsersFileLivesInTheConfigurationFolder) {
  TempDir dir;
  const QByteArray before = qgetenv("XDG_CONFIG_HOME");
  // The variable holds for the whole process and must be set before the settings object without a
  // path is built.
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.path().string()));
  {
    qtfront::QtSettings settings;
    EXPECT_TRUE(settings.WriteInt("zdropen", 999999999));
  }
  EXPECT_NE(dir.Read("zandoria/zandoria.conf").find("zdropen=999999999"), std::string::npos);
  // qgetenv gives an empty array both for an unset variable and for an empty one, so either case
  // ends as unset here. Without this step later tests would write into a folder that TempDir has
  // abandoned.
  if (before.isEmpty()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", before);
  }
}

TEST(Settings, AFileThatCannotBeWrittenIsNotAvailableAndRefusesWrites) {
  TempDir dir;
  // An ordinary file stands where a folder is needed, so no folder can be created beneath it.
  // Unlike a permission bit, this also stops a test run as root.
  dir.Write("not-a-folder", "x");
  qtfront::QtSettings settings(Path(dir.path() / "not-a-folder" / "zandoria.conf"));
  EXPECT_FALSE(settings.Available());
  EXPECT_FALSE(settings.WriteInt("zdropen", 1));
  EXPECT_FALSE(settings.WriteString("zdrsel", "1"));
}

// On real metrics: what the plain layout tests show with an even-width font of their own.
TEST(Printer, TextGoesInDejaVuSansMonoInsideTwelveMillimetreMargins) {
  TempDir dir;
  QPrinter printer(QPrinter::HighResolution);
  qttest::PdfPrinter(printer, Path(dir.path() / "x.pdf"));
  // QFontInfo reports the font actually matched, not the one asked for, so this fails on a machine
  // where DejaVu Sans Mono is not installed.
  EXPECT_EQ(QFontInfo(qtfront::TextFont(10)).family(), QStringLiteral("DejaVu Sans Mono"));
  const QRectF portrait = qtfront::TextPageLayout(printer, QPageLayout::Portrait).paintRect(QPageLayout::Millimeter);
  EXPECT_NEAR(portrait.left(), 12, 0.01);
  EXPECT_NEAR(portrait.width(), 210 - 24, 0.01);
  EXPECT_NEAR(portrait.height(), 297 - 24, 0.01);
  const QRectF landscape = qtfront::TextPageLayout(printer, QPageLayout::Landscape).paintRect(QPageLayout::Millimeter);
  EXPECT_NEAR(landscape.width(), 297 - 24, 0.01);

  // Type goes by whole printer dots: at 1200 dpi, 166 dots is the most within 10 points and 134 the
  // least of 8 points or more.
  const qtfront::TextPagePlan eighty = qtfront::PlanTextPagesFor(printer, {std::string(80, 'x')});
  EXPECT_EQ(eighty.orientation, QPageLayout::Portrait);
  // 166 dots make 9.96 points; 167 would make 10.02 and pass the limit.
  EXPECT_NEAR(eighty.points, 166 * 72.0 / 1200, 1e-9);
  EXPECT_GT(eighty.linesPerPage, 60);
  const qtfront::TextPagePlan wide = qtfront::PlanTextPagesFor(printer, {std::string(180, 'x')});
  EXPECT_EQ(wide.orientation, QPageLayout::Landscape);
  // 134 dots make 8.04 points; 133 would make 7.98, below the minimum.
  EXPECT_NEAR(wide.points, 134 * 72.0 / 1200, 1e-9);
  // Even across the 273 mm of a landscape page, 180 characters of this size do not fit, so the one
  // line becomes two rows.
  EXPECT_EQ(wide.pages[0].size(), 2u);
}

TEST(Printer, TextRunsOverAsManyPagesAsItNeedsInOneJob) {
  TempDir dir;
  QPrinter printer(QPrinter::HighResolution);
  qttest::PdfPrinter(printer, Path(dir.path() / "testo.pdf"));
  std::vector<std::string> lines(1, std::string(180, '-'));
  // The page is measured with a full-width line so that the plan has the same type size and
  // orientation as the final job.
  const int perPage = qtfront::PlanTextPagesFor(printer, lines).linesPerPage;
  // One line more than two full pages hold: at 40 a page, 81 lines fall as 40, 40 and 1. The three
  // pages expected below rest on each line of dashes taking one row, unlike the 180 letters of the
  // test above.
  lines.resize(static_cast<std::size_t>(2 * perPage + 1), std::string(180, '-'));
  lines[0] = "Zandoria: città\tcolonna";
  // An empty string means success. The file is read straight afterwards, so the job must be
  // finished when the call returns.
  EXPECT_EQ(qtfront::PrintLinesOn(printer, lines), "");
  EXPECT_EQ(qttest::PdfPages(dir.Read("testo.pdf")), 3);
}

TEST(Printer, AFormImagePrintsOnOnePage) {
  TempDir dir;
  QPrinter printer(QPrinter::HighResolution);
  qttest::PdfPrinter(printer, Path(dir.path() / "finestra.pdf"));
  QImage image(640, 480, QImage::Format_RGB32);
  // A new QImage has uninitialised pixels, so it is filled before use.
  image.fill(Qt::yellow);
  EXPECT_EQ(qtfront::PrintImageOn(printer, image, 96), "");
  EXPECT_EQ(qttest::PdfPages(dir.Read("finestra.pdf")), 1);
}

TEST(Printer, WithoutADefaultPrinterNothingPrintsAndTheUserIsTold) {
  // With a default printer present, the calls below could put real paper through it, so the test
  // runs only where there is none.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
  qtfront::QtPrinter printer;
  EXPECT_EQ(printer.PrintText("Ritardi", {"riga"}), "Nessuna stampante predefinita: impossibile stampare.");
  ui::testing::ScriptedServices services;
  ui::Context ctx(services.services);
  ui::Form form(ctx, "TForm2", "Form2");
  EXPECT_EQ(printer.PrintForm(form), "Nessuna stampante predefinita: impossibile stampare.");
}

// Acts on the message box that the next call opens.
void OnNextBox(std::function<void(QMessageBox&)> act) {
  // The dialog call blocks in its own event loop, so the action is queued beforehand and runs once
  // that loop turns. The lambda copies `act`, since the parameter is gone by then. Queue one
  // action before each call.
  QTimer::singleShot(0, [act] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    act(*box);
  });
}

// The whole caption must match, including any mnemonic ampersand, so the tests also fix the
// Italian wording of the buttons.
QAbstractButton* ButtonWithText(QMessageBox& box, const QString& text) {
  for (QAbstractButton* button : box.buttons()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

TEST(Dialogs, AQuestionAnswersYesNoOrClosed) {
  qtfront::QtDialogs dialogs;
  OnNextBox([](QMessageBox& box) {
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Conferma"));
    EXPECT_EQ(box.text(), QStringLiteral("Vuoi salvare?"));
    ButtonWithText(box, QStringLiteral("Sì"))->click();
  });
  EXPECT_EQ(dialogs.Question("Vuoi salvare?", "Conferma"), ui::Answer::Yes);
  OnNextBox([](QMessageBox& box) { ButtonWithText(box, QStringLiteral("No"))->click(); });
  EXPECT_EQ(dialogs.Question("Vuoi salvare?", "Conferma"), ui::Answer::No);
  // QMessageBox by default treats a lone button with the No role as its escape button. These last
  // two cases require that Escape and closing the window stay distinct from a clicked No.
  OnNextBox([](QMessageBox& box) { qttest::Key(&box, Qt::Key_Escape); });
  EXPECT_EQ(dialogs.Question("Vuoi salvare?", "Conferma"), ui::Answer::Closed);
  OnNextBox([](QMessageBox& box) { box.close(); });
  EXPECT_EQ(dialogs.Question("Vuoi salvare?", "Conferma"), ui::Answer::Closed);
}

TEST(Dialogs, AMessageShowsItsTextCaptionAndIcon) {
  qtfront::QtDialogs dialogs;
  OnNextBox([](QMessageBox& box) {
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Zandoria"));
    EXPECT_EQ(box.text(), QStringLiteral("Attenzione, numero non valido."));
    EXPECT_EQ(box.icon(), QMessageBox::Warning);
    // The click ends the modal loop; without it Message would not return.
    ButtonWithText(box, QStringLiteral("OK"))->click();
  });
  dialogs.Message("Attenzione, numero non valido.", "Zandoria", ui::MsgIcon::Warning);
}

TEST(Desktop, TheClipboardKeepsText) {
  qtfront::QtClipboard clipboard;
  clipboard.SetText("01 05 17 33 48 62");
  EXPECT_EQ(clipboard.Text(), "01 05 17 33 48 62");
}

TEST(Desktop, RandomNumbersStayInRangeAndRandomizeReseeds) {
  qtfront::SystemClock a;
  qtfront::SystemClock b;
  std::vector<int> first;
  std::vector<int> second;
  for (int i = 0; i < 200; ++i) {
    const int value = a.Random(90);
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 90);
    first.push_back(value);
    // The two clocks draw in turn, so a generator shared between them would split one sequence and
    // the lists would differ. Equality shows that each has its own state and the same starting
    // seed.
    second.push_back(b.Random(90));
  }
  EXPECT_EQ(first, second);  // one fixed sequence until Randomize, like the platform's generator
  // A range of zero holds no number to draw, and the answer is 0.
  EXPECT_EQ(a.Random(0), 0);
  b.Randomize();
  std::vector<int> third;
  for (int i = 0; i < 200; ++i) third.push_back(b.Random(90));
  EXPECT_NE(third, std::vector<int>(first.begin(), first.end()));
  // The time of day, read between two readings of the system's clock: no bound that a busy machine could
  // overstep.
  const auto before = std::chrono::system_clock::now();
  const auto now = a.Now();
  const auto after = std::chrono::system_clock::now();
  // Equal readings pass, since the clock may not advance between two close calls.
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
}

TEST(Desktop, WithoutADownloadClientTheDownloadFailsPlainly) {
  qtfront::UnavailableHttp http;
  const ui::HttpResult result = http.Get("http://esempio.it/estrazioni.dat", "/tmp/x", 1000, {});
  // The failure comes back in the result, so a caller tests `ok` and can show `error` as it
  // stands.
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "Download non disponibile");
}

}  // namespace
