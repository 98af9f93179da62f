// Caret and clipboard arithmetic of the notepad's text: positions are offsets into the memo's Text()
// (its UTF-8 bytes, every line ended by CR LF).
#pragma once

#include <string>
#include <string_view>

struct CaretPlace {
  int line = 0;    // 0-based line that holds the caret
  int column = 0;  // 0-based characters between the line's start and the caret
};

// Where `pos` lies in `text`; a position outside the text is taken at its nearer end.
CaretPlace CaretLineColumn(std::string_view text, int pos);

// The selected part of `text`, empty for an empty or misplaced selection.
std::string SelectedText(std::string_view text, int selStart, int selLength);

struct PastedText {
  std::string text;  // with CR LF line ends, as the memo keeps it
  int caret = 0;     // just after the pasted text
};

// `text` with the selection replaced by `pasted`.
PastedText PasteText(std::string_view text, int selStart, int selLength, std::string_view pasted);
