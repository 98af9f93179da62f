// Caret and clipboard arithmetic of the notepad's text.
#include "documents/notepad_text.h"

#include <algorithm>

namespace {

// Works on the memo's text by byte offsets and keeps no state between calls. Offsets coming from
// the caret or the selection pass through Clamp first, so one outside the text falls on its nearer
// end and the cuts that follow stay in range. Pasting also brings line ends to CR LF.
std::size_t Clamp(std::string_view text, int pos) {
  return static_cast<std::size_t>(std::clamp(pos, 0, static_cast<int>(text.size())));
}

// Every line end (CR LF, LF or CR alone) as CR LF.
std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += "\r\n";
      // The LF of a CR LF pair is skipped, so the pair gives one line end and not two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      out += "\r\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

CaretPlace CaretLineColumn(std::string_view text, int pos) {
  const std::size_t end = Clamp(text, pos);
  CaretPlace place;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++place.line;
      lineStart = i + 1;
    }
  }
  for (std::size_t i = lineStart; i < end; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b & 0xC0) != 0x80 && b != '\r') ++place.column;  // UTF-8 continuation bytes are no characters
  }
  return place;
}

std::string SelectedText(std::string_view text, int selStart, int selLength) {
  if (selLength <= 0) return {};
  const std::size_t start = Clamp(text, selStart);
  return std::string(text.substr(start, static_cast<std::size_t>(selLength)));
}

PastedText PasteText(std::string_view text, int selStart, int selLength, std::string_view pasted) {
  const std::size_t start = Clamp(text, selStart);
  const std::size_t end = std::max(start, Clamp(text, selStart + std::max(selLength, 0)));
  // Converted before the caret is measured, so the added CRs count: pasting "a", LF, "b" into an
  // empty text leaves the caret at 4, not 3.
  std::string before = WithCrLf(std::string(text.substr(0, start)) + std::string(pasted));
  PastedText out;
  out.caret = static_cast<int>(before.size());
  out.text = std::move(before) + std::string(text.substr(end));
  return out;
}
