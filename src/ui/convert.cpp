// Text and number conversions.
#include "ui/convert.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace ui {

// Converts between text and numbers and tidies text. StrToInt and StrToIntDef both rest on this
// parser and differ only on failure: one throws ConvertError, the other returns the fallback.
// Leading blanks and one sign are accepted, but a trailing blank fails, as does text without
// digits, and `value` is written only on success.
bool TryStrToInt(std::string_view text, int& value) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return false;
  long long acc = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    acc = acc * 10 + (c - '0');
    // Lets 2147483648 through, because with a minus sign it is the smallest int; the exact range
    // is tested once the sign is applied. Stopping here also keeps `acc` from overflowing on long
    // input.
    if (acc > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
  }
  if (negative) acc = -acc;
  if (acc > std::numeric_limits<int>::max() || acc < std::numeric_limits<int>::min()) return false;
  value = static_cast<int>(acc);
  return true;
}

int StrToInt(std::string_view text) {
  int value = 0;
  if (!TryStrToInt(text, value)) {
    throw ConvertError("'" + std::string(text) + "' is not a valid integer value");
  }
  return value;
}

int StrToIntDef(std::string_view text, int fallback) {
  int value = 0;
  return TryStrToInt(text, value) ? value : fallback;
}

std::string IntToStr(long long value) { return std::to_string(value); }

std::string IntToStrPad(long long value, int width) {
  // The magnitude in unsigned arithmetic: the most negative value has no positive counterpart.
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  // The width counts digits without the sign: -5 with width 3 gives "-005". Longer numbers are
  // never cut.
  if (static_cast<int>(digits.size()) < width) {
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  }
  return value < 0 ? "-" + digits : digits;
}

namespace {
std::string WithComma(std::string text, bool decimalComma) {
  if (decimalComma) {
    for (char& c : text) {
      if (c == '.') c = ',';
    }
  }
  return text;
}
}  // namespace

std::string FloatToStr(double value, bool decimalComma) {
  // Fifteen significant digits, as the program's float-to-text conversion gives.
  char buf[64];
  // Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0.3". Very large or small values come
  // out with an exponent.
  std::snprintf(buf, sizeof buf, "%.15g", value);
  std::string text = buf;
  // A negative zero would otherwise show its sign.
  if (text == "-0") text = "0";
  return WithComma(text, decimalComma);
}

std::string FloatToStrF(double value, int decimals, bool decimalComma) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  return WithComma(buf, decimalComma);
}

// Strips every byte up to the blank from both ends, so tabs, line ends and NULs go too. The
// unsigned comparison keeps bytes above 127, which may be negative as plain char. Text made only
// of such blanks gives an empty string.
std::string Trim(std::string_view text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return std::string(text.substr(b, e - b));
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Only a to z change; accented letters keep their bytes, whatever the locale.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace ui
