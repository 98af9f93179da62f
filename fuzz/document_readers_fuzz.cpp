// Fuzzes the reading of a typed document: the decoded lines, the header check of every kind and
// the lines read as numbers, as the notepad's open hands them to an owner window.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ui/convert.h"
#include "ui/strings.h"
#include "ui/text_file.h"
#include "windowkit/document_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const DocumentLines lines(ui::SplitLines(ui::Cp1252ToUtf8(bytes)));
  for (const DocumentKind kind : {DocumentKind::ReducedSystem, DocumentKind::Method, DocumentKind::Tickets,
                                  DocumentKind::Crossword, DocumentKind::Memorandum, DocumentKind::SestineSystems}) {
    const DocumentKindInfo* info = FindDocumentKind(kind);
    if (info == nullptr) std::abort();
    HeaderMatches(*info, lines);
  }
  // Every index a reader may ask for, those past the end and before the start included.
  for (int i = -1; i <= lines.Count(); ++i) {
    const std::string& line = lines[i];
    try {
      const int value = lines.Number(i);
      if (ui::StrToInt(line) != value) std::abort();
    } catch (const ui::ConvertError& e) {
      // The message carries the whole line, a NUL byte in it too.
      if (e.Text().find(line) == std::string::npos) std::abort();
    }
  }
  DocumentDisplayName(lines[0]);
  return 0;
}
