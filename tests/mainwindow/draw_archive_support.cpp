// Draws for the main window's tests.
#include "draw_archive_support.h"

#include <chrono>

#include "archive/archive_window.h"
#include "mainwindow/main_window.h"
#include "ui/convert.h"

namespace mwtest {

// Writes the layout that ParseLines reads back, 43 characters when the values fit their widths. A
// change of width or order here must be made there too.
std::string LineOf(const Draw& d) {
  std::string line;
  for (int n : d.N) line += ui::IntToStrPad(n, 2) + " ";
  line += ui::IntToStrPad(d.Jolly, 2) + " " + ui::IntToStrPad(d.ContestNo, 3) + " " +
          ui::IntToStrPad(d.ContestYear, 4) + " " + ui::IntToStrPad(d.WeekdayCode, 2) + " " +
          ui::IntToStrPad(d.Day, 2) + " " + ui::IntToStrPad(d.Month, 2) + " " + ui::IntToStrPad(d.Year, 4);
  return line;
}

std::vector<std::string> SampleArchive(int count) {
  std::vector<std::string> lines;
  for (int k = 1; k <= count; ++k) {
    Draw d;
    // The offsets 0, 13 and so on to 65, with 78 for the Jolly, differ modulo 90, so the seven
    // numbers are distinct for any draw. Draw 1 gives 8 21 34 47 60 73 and Jolly 86.
    for (int i = 0; i < 6; ++i) d.N[static_cast<std::size_t>(i)] = (k * 7 + i * 13) % 90 + 1;
    d.Jolly = (k * 7 + 78) % 90 + 1;  // apart from the six
    // Contests restart after 150: draw 151 is contest 1 of 2001.
    d.ContestNo = (k - 1) % 150 + 1;
    d.ContestYear = 2000 + (k - 1) / 150;
    // Stays within 1 to 28, so the day exists in every month.
    d.Day = k % 28 + 1;
    d.Month = k % 12 + 1;
    d.Year = d.ContestYear;
    // The date's own weekday, so that a draw taken back from the viewer is one the windows accept.
    const std::chrono::year_month_day date{std::chrono::year{d.Year},
                                           std::chrono::month{static_cast<unsigned>(d.Month)},
                                           std::chrono::day{static_cast<unsigned>(d.Day)}};
    // ISO numbering, Monday 1 to Sunday 7: draw 1 falls on 2 February 2000, a Wednesday, and gets
    // 3.
    d.WeekdayCode = static_cast<int>(std::chrono::weekday{std::chrono::sys_days{date}}.iso_encoding());
    lines.push_back(LineOf(d));
  }
  return lines;
}

DrawTable ParseLines(const std::vector<std::string>& lines) {
  DrawTable table;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    // Columns count from 1, so field(22, 3) takes offsets 21 to 23.
    auto field = [&line](std::size_t column, std::size_t width) {
      return ui::StrToInt(line.substr(column - 1, width));
    };
    Draw d;
    for (std::size_t i = 0; i < 6; ++i) d.N[i] = field(1 + 3 * i, 2);
    d.Jolly = field(19, 2);
    d.ContestNo = field(22, 3);
    d.ContestYear = field(26, 4);
    d.WeekdayCode = field(31, 2);
    d.Day = field(34, 2);
    d.Month = field(37, 2);
    d.Year = field(40, 4);
    table.draws.push_back(d);
  }
  return table;
}

// Sets up memory alone and touches no file. The table goes in before the positions, which are
// taken from its count, and ShowDraw comes last to display them.
void LoadArchive(App& app, const std::vector<std::string>& lines) {
  app.Formestra->RichEdit1->Lines.Assign(lines);
  app.Formestra->ArchiveLoaded = true;
  app.state.table = ParseLines(lines);
  app.state.main.DrawPos = app.state.DrawCount();
  app.state.main.ShownDraw = app.state.DrawCount();
  app.Form1->ShowDraw();
}

}  // namespace mwtest
