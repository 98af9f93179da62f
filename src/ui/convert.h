// Text and number conversions with the program's own rules and error texts.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ui {

// Any error the platform reports to the user in its error box. Text() is the whole message, also
// where it holds a NUL byte (a typed or read field), which what() would cut there.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& text) : std::runtime_error(text), text_(text) {}
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// A text that is not a valid number.
class ConvertError : public Error {
 public:
  using Error::Error;
};

// Decimal text to int: leading blanks and a sign are accepted, nothing else;
// throws ConvertError "'<text>' is not a valid integer value".
int StrToInt(std::string_view text);
// StrToInt's value (same texts, same error) widened to 64 bits: a typed number may reach the int
// limits, so a sum or difference with it is computed in 64 bits, where it can't overflow.
inline long long StrToWideInt(std::string_view text) { return StrToInt(text); }
// Like StrToInt but answers `fallback` instead of throwing.
int StrToIntDef(std::string_view text, int fallback);
bool TryStrToInt(std::string_view text, int& value);

std::string IntToStr(long long value);
// Zero-padded to `width` digits ("05"); negative values keep their sign in front.
std::string IntToStrPad(long long value, int width);

// The shortest text that reads back as the same value; whole values carry no decimals
// ("210", "0.5"); `decimalComma` writes a comma as decimal separator.
std::string FloatToStr(double value, bool decimalComma = false);
// Fixed number of decimals ("12,50" with a comma).
std::string FloatToStrF(double value, int decimals, bool decimalComma = false);

std::string Trim(std::string_view text);
std::string UpperCase(std::string_view text);

}  // namespace ui
