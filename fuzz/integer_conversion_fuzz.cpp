// Fuzzes the text-to-integer conversion and the integer texts the program writes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "ui/convert.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int value = 0;
  const bool ok = ui::TryStrToInt(text, value);
  if (ok) {
    // A whole number reads back from its own text, and from its padded text.
    if (ui::StrToInt(ui::IntToStr(value)) != value) std::abort();
    if (ui::StrToInt(ui::IntToStrPad(value, static_cast<int>(size % 12))) != value) std::abort();
  } else {
    try {
      ui::StrToInt(text);
      std::abort();
    } catch (const ui::ConvertError& e) {
      if (e.Text() != "'" + std::string(text) + "' is not a valid integer value") std::abort();
    }
  }
  if (ui::StrToIntDef(text, -7) != (ok ? value : -7)) std::abort();
  // Any 64-bit value writes as text, the most negative too.
  if (size >= sizeof(long long)) {
    long long wide = 0;
    std::memcpy(&wide, data, sizeof wide);
    const std::string padded = ui::IntToStrPad(wide, static_cast<int>(data[0] % 24));
    if (padded.empty() || (wide < 0) != (padded[0] == '-')) std::abort();
  }
  return 0;
}
