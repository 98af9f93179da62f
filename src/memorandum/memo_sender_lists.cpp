// The number lists the decade and final-digit windows send to the memorandum.
#include "memorandum/memo_sender_lists.h"

#include "statistics/number_set_analysis.h"
#include "ui/convert.h"

// Cuts a set's name out of a caption and turns the set of that name into slot texts, using an
// empty result for a failed step.
std::vector<std::string> MemoSetTexts(MemoSetKind kind, const std::string& name) {
  const bool decade = kind == MemoSetKind::Decade;
  const NumberSet* set = FindNumberSet(decade ? Decades() : FinalDigits(), name);
  std::vector<std::string> texts;
  if (set == nullptr) return texts;
  for (int n : set->numbers) texts.push_back(decade ? ui::IntToStrPad(n, 2) : ui::IntToStr(n));
  return texts;
}

std::string CaptionPart(const std::string& caption, int from, int length) {
  const auto start = static_cast<std::size_t>(from - 1);
  // These tests come before substr, which throws when start lies past the end; a length that
  // reaches too far is merely cut short.
  if (from < 1 || length < 1 || start >= caption.size()) return {};
  return caption.substr(start, static_cast<std::size_t>(length));
}
