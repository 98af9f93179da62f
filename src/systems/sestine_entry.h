// The sestine window's number rules: the count a system takes, when its numbers are complete, the
// two-digit form, the random fill, and the system the memorandum's guarantee asks for.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

namespace systems {

inline constexpr int kSestineEdits = 32;

// The count of numbers a system button's caption names: its first two characters when the second
// is not a blank, else its first ("8 numeri in 12 sestine" 8, "10 numeri ..." 10, "0" 0); 0 for
// a text that names no count.
int RequiredSestineCount(const std::string& systemSizeText);

// True when texts 1..v (texts[0..v-1]) all hold text; never for v below 1 (no system chosen).
bool SestineEntriesComplete(std::span<const std::string> texts, int v);

// "1".."9" become "01".."09"; every other text stays as it is.
std::string PadSestineNumber(const std::string& text);

// The random fill: v values (1..32 of them) each drawn as random(90) with 0 read as 1, then
// raised by passes over the pairs i < j until all differ (a value above 90 wraps to 1..90);
// cells beyond v hold 0.
std::array<int, kSestineEdits> DrawSestineNumbers(int v, const std::function<int(int)>& random);

// The system of guarantee t (3, 4 or 5) that takes exactly n numbers, among those the one
// needing the fewest drawn numbers; 0 when the catalogue has none.
int GuaranteeSystem(int t, int n);

}  // namespace systems
