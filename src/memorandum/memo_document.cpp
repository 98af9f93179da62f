// The *.MEM document.
#include "memorandum/memo_document.h"

// Puts a document into lines and reads it back in one fixed order, so the writer and the reader
// have to change together.
std::vector<std::string> MemoDocumentLines(const MemoDocument& document) {
  std::vector<std::string> lines;
  lines.reserve(kMemoDocumentLines);
  lines.emplace_back(kMemoHeader);
  lines.insert(lines.end(), document.texts.begin(), document.texts.end());
  lines.insert(lines.end(), document.hints.begin(), document.hints.end());
  return lines;
}

std::optional<MemoDocument> ReadMemoDocument(const std::vector<std::string>& lines) {
  if (lines.size() < static_cast<std::size_t>(kMemoDocumentLines) || lines[0] != kMemoHeader) return std::nullopt;
  MemoDocument document;
  for (std::size_t k = 0; k < kMemoSlots; ++k) {
    // Slot 1, at k = 0, has its text in lines[1] and its hint in lines[33].
    document.texts[k] = lines[1 + k];
    document.hints[k] = lines[1 + kMemoSlots + k];
  }
  return document;
}
