// The *.MEM document: the header "memorandum", the 32 slot texts, then the 32 slot hints, one a line.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "memorandum/memo_state.h"

inline constexpr const char* kMemoHeader = "memorandum";
inline constexpr int kMemoDocumentLines = 1 + 2 * kMemoSlots;

struct MemoDocument {
  std::array<std::string, kMemoSlots> texts;  // slot k at k - 1
  std::array<std::string, kMemoSlots> hints;
};

// The 65 lines of the document.
std::vector<std::string> MemoDocumentLines(const MemoDocument& document);

// The document held by `lines`, or nothing when line 1 is not exactly the header or a line of the
// 65 is missing; lines after the 65th are not read.
std::optional<MemoDocument> ReadMemoDocument(const std::vector<std::string>& lines);
