// The stand-in for hb_buffer_add_utf16: a definition in the program comes before the one in
// HarfBuzz's library, so Qt's calls reach it, and it hands each on to HarfBuzz's own.
#include "shaped_units.h"

#include <dlfcn.h>

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <atomic>
#include <cstdint>

namespace {

std::atomic<long long> shaped{0};

}  // namespace

extern "C" {

struct hb_buffer_t;

__attribute__((visibility("default"))) void hb_buffer_add_utf16(hb_buffer_t* buffer, const std::uint16_t* text,
                                                                int textLength, unsigned int itemOffset,
                                                                int itemLength) {
  using Add = void (*)(hb_buffer_t*, const std::uint16_t*, int, unsigned int, int);
  static const Add harfBuzz = reinterpret_cast<Add>(dlsym(RTLD_NEXT, "hb_buffer_add_utf16"));
  // A length of -1 runs to the end of the text, which itself may end at its first 0.
  long long units = itemLength;
  if (units < 0) {
    long long length = textLength;
    if (length < 0) {
      length = 0;
      while (text[length] != 0) ++length;
    }
    units = length - static_cast<long long>(itemOffset);
  }
  shaped += units;
  harfBuzz(buffer, text, textLength, itemOffset, itemLength);
}

}  // extern "C"

namespace qttest {

long long ShapedUnits() { return shaped; }

bool ShapingIsCounted() {
  const long long before = shaped;
  QTextLayout layout(QStringLiteral("shaped"), QFont());
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  return shaped - before >= 6;
}

}  // namespace qttest
