// The archive the program ships (data/estrazioni.dat): every draw is a possible one, the file
// runs from the first draw of 2009 to the last one it holds, and a new data folder starts on it.
// The only tests that depend on that file's content.
#include <chrono>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/data_folder.h"
#include "archive/archive_file.h"
#include "mainwindow/main_window.h"
#include "support/app_fixture.h"

namespace {

const std::filesystem::path kShipped = std::filesystem::path(ZANDORIA_SOURCE_DIR) / "data";

constexpr int kDraws = 2855;
constexpr const char* kFirst = "16 19 29 34 48 64 53 001 2009 05 02 01 2009";
constexpr const char* kLast = "14 29 34 57 59 69 20 083 2026 06 23 05 2026";

std::chrono::year_month_day DateOf(const Draw& d) {
  using namespace std::chrono;
  return year(d.Year) / month(static_cast<unsigned>(d.Month)) / day(static_cast<unsigned>(d.Day));
}

TEST(ShippedArchive, EveryDrawIsPossibleAndTheEndsAreKnown) {
  const ArchiveFile file = ReadArchiveFile(kShipped / "estrazioni.dat");
  ASSERT_TRUE(file.ok()) << file.error;
  const std::vector<std::string>& lines = *file.lines;
  const DrawTable& table = file.parse.table;
  ASSERT_EQ(table.DrawCount(), kDraws);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kDraws));
  EXPECT_EQ(lines.front(), kFirst);
  EXPECT_EQ(lines.back(), kLast);

  std::chrono::sys_days previous{};
  for (int d = 1; d <= table.DrawCount(); ++d) {
    const Draw& draw = table.At(d);
    const std::string& line = lines[static_cast<std::size_t>(d - 1)];
    EXPECT_EQ(line.size(), 43u) << line;
    std::set<int> numbers(draw.N.begin(), draw.N.end());
    numbers.insert(draw.Jolly);
    EXPECT_EQ(numbers.size(), 7u) << "repeated number: " << line;
    EXPECT_GE(*numbers.begin(), 1) << line;
    EXPECT_LE(*numbers.rbegin(), 90) << line;
    EXPECT_EQ(draw.ContestYear, draw.Year) << line;
    const auto date = DateOf(draw);
    ASSERT_TRUE(date.ok()) << line;
    const std::chrono::sys_days day{date};
    EXPECT_EQ(static_cast<int>(std::chrono::weekday(day).iso_encoding()), draw.WeekdayCode) << line;
    EXPECT_GT(day, previous) << "not after the draw before: " << line;
    previous = day;
  }
}

// A first start writes the shipped archive (compiled into the program) into the new data folder and
// shows its last draw.
TEST(ShippedArchive, NewDataFolderStartsOnItsLastDraw) {
  testsupport::TempDir dir;
  const auto folder = dir.path() / "nuova";
  ASSERT_EQ(StartOnDataFolder(folder).error, "");
  ui::testing::ScriptedServices services;
  App app(services.services, folder);
  app.Start();
  EXPECT_EQ(services.dialogs.Texts(), std::vector<std::string>{});
  ASSERT_EQ(app.state.table.DrawCount(), kDraws);
  const TForm1& main = *app.Form1;
  EXPECT_EQ(main.tot->Caption, "2855");
  EXPECT_EQ(main.concorso->Caption, "83");
  EXPECT_EQ(main.annoconcorso->Caption, "2026");
  EXPECT_EQ(main.giornoo->Caption, "sabato");
  EXPECT_EQ(main.gg->Caption + "/" + main.mm->Caption + "/" + main.aa->Caption, "23/5/2026");
}

}  // namespace
