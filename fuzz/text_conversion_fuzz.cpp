// Fuzzes the Windows-1252 conversion both ways and the splitting of text into lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ui/strings.h"
#include "ui/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Every byte of a file comes back as it was read.
  const std::string utf8 = ui::Cp1252ToUtf8(bytes);
  if (ui::Utf8ToCp1252(utf8) != bytes) std::abort();
  // Any text, valid UTF-8 or not, becomes one byte per character at most.
  if (ui::Utf8ToCp1252(bytes).size() > bytes.size()) std::abort();
  for (const std::string& line : ui::SplitLines(utf8)) {
    if (line.find('\n') != std::string::npos) std::abort();
  }
  return 0;
}
