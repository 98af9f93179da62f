// Fuzzes the archive parser with any bytes as a file or a downloaded copy would hold them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "archive/archive_download.h"
#include "archive/archive_format.h"
#include "ui/strings.h"
#include "ui/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = ui::SplitLines(ui::Cp1252ToUtf8(bytes));
  const ArchiveParse parse = ParseArchiveLines(lines);
  // All or nothing: a failed parse names its line and keeps no draw.
  if (!parse.ok() && (parse.table.DrawCount() != 0 || parse.badLine < 1 || parse.error.empty())) std::abort();
  if (parse.ok() && parse.table.DrawCount() != CountArchiveLines(lines)) std::abort();
  // A copy taken as whole is one that parses with at least one draw.
  if (DownloadedArchiveProblem(bytes).empty() && (!parse.ok() || parse.table.DrawCount() == 0)) std::abort();
  // A draw that fits its line reads back from its line unchanged.
  for (const Draw& draw : parse.table.draws) {
    if (!FitsDrawLine(draw)) continue;
    const Draw again = ParseDrawLine(FormatDrawLine(draw));
    if (FormatDrawLine(again) != FormatDrawLine(draw)) std::abort();
  }
  return 0;
}
