// The astral count and the ten-number wheel.
#include "methods/astral_method.h"

#include <algorithm>
#include <utility>

#include "statistics/exchange_sort.h"

// Counts which numbers share draws with the given ones, ranks 1..90 by that count, and lays ten
// numbers out as a wheel of ten sestine. The ranking works directly on the column that the
// counting returns, and the repeat check decides how the wheel's text opens. No state is kept
// between calls.
NumberColumn CountCompanions(const DrawTable& table, const std::vector<int>& inputs, int from, int to) {
  NumberColumn counts{};
  from = std::max(from, 1);
  to = std::min(to, table.DrawCount());
  for (int d = from; d <= to; ++d) {
    const auto& n = table.At(d).N;
    for (std::size_t p = 0; p < 6; ++p) {
      // Other inputs are counted too: with inputs 12 and 33, the draw 5 12 33 47 60 88 gives 5,
      // 47, 60 and 88 two each, 12 and 33 one each.
      if (std::find(inputs.begin(), inputs.end(), n[p]) == inputs.end()) continue;
      for (std::size_t q = 0; q < 6; ++q) {
        if (q != p && n[q] >= 1 && n[q] <= 90) ++counts[static_cast<std::size_t>(n[q])];
      }
    }
  }
  return counts;
}

NumberColumn RankByCount(NumberColumn& counts) {
  NumberColumn order{};
  for (int k = 1; k <= 90; ++k) order[static_cast<std::size_t>(k)] = k;
  ExchangeSort(
      1, 90, [&](int i, int j) { return counts[static_cast<std::size_t>(j)] > counts[static_cast<std::size_t>(i)]; },
      [&](int i, int j) {
        // Both columns swap together, so counts[k] stays the count of number order[k].
        std::swap(counts[static_cast<std::size_t>(i)], counts[static_cast<std::size_t>(j)]);
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
      });
  return order;
}

bool HasRepeatedNumber(const std::array<std::string, 10>& numbers) {
  // Texts are compared, so "7" and "07" differ while two empty ones match.
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    for (std::size_t j = i + 1; j < numbers.size(); ++j) {
      if (numbers[i] == numbers[j]) return true;
    }
  }
  return false;
}

std::vector<std::string> TenNumberWheelLines(const std::array<std::string, 10>& numbers) {
  // Entries are 1-based positions in numbers; each position stands in six of the ten rows.
  static constexpr int kWheel[10][6] = {
      {1, 2, 3, 4, 5, 6},  {1, 5, 6, 7, 8, 9},  {1, 2, 3, 5, 7, 10}, {2, 3, 4, 8, 9, 10}, {1, 2, 7, 8, 9, 10},
      {2, 4, 5, 6, 7, 10}, {1, 3, 4, 6, 7, 10}, {2, 5, 6, 8, 9, 10}, {1, 3, 4, 6, 8, 9},  {3, 4, 5, 7, 8, 9}};
  auto sestina = [&](int s) {
    std::string text;
    for (int k = 0; k < 6; ++k) {
      if (k > 0) text += ' ';
      text += numbers[static_cast<std::size_t>(kWheel[s][k] - 1)];
    }
    return text;
  };
  std::vector<std::string> lines;
  if (HasRepeatedNumber(numbers)) {
    lines.emplace_back("ATTENZIONE SONO PRESENTI UNO O PIU' NUMERI DOPPI");
  } else {
    lines.emplace_back();
    lines.emplace_back();
  }
  for (int m = 0; m < 5; ++m) lines.push_back(sestina(2 * m) + std::string(13, ' ') + sestina(2 * m + 1));
  return lines;
}
