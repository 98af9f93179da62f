// The number lists the decade and final-digit windows send to the memorandum.
#pragma once

#include <string>
#include <vector>

enum class MemoSetKind { Decade, FinalDigit };

// The numbers of the decade or final digit named exactly `name`, as texts in writing order: a
// decade's with two digits ("90", "01", ..., "09"), a final digit's without a leading zero ("10",
// ..., "90"; "9", "19", ...). Empty when no set of the kind has that name.
std::vector<std::string> MemoSetTexts(MemoSetKind kind, const std::string& name);

// Characters `from` .. `from + length - 1` (counted from 1) of `caption`, as far as it reaches.
std::string CaptionPart(const std::string& caption, int from, int length);
