// The predefined sets of numbers of the group windows: the 11 groups of ten- and nine-number
// intervals and the 15 groups of cinquine and sestine.
#pragma once

#include <string>
#include <vector>

namespace groups {

// One interval: its name (first and last number, "1-10") and its numbers in slot order; a slot
// beyond the group's width holds 0, which never equals a drawn number.
struct CatalogueInterval {
  std::string name;
  std::vector<int> numbers;  // as many slots as the catalogue has (10 or 6)
};

struct CatalogueGroup {
  std::string name;
  int width = 0;  // numbers per interval: 10 or 9 in the group catalogue, 5 or 6 in the other
  std::vector<CatalogueInterval> intervals;
};

using Catalogue = std::vector<CatalogueGroup>;

inline constexpr int kGroupSlots = 10;
inline constexpr int kCinqSestSlots = 6;

// 11 groups, 102 intervals of ten or nine numbers, ten slots each.
const Catalogue& GroupCatalogue();
// 15 groups, 215 cinquine and sestine, six slots each.
const Catalogue& CinqSestCatalogue();

// The group of exactly that name (case and blanks count), nullptr when there is none.
const CatalogueGroup* FindGroup(const Catalogue& catalogue, const std::string& name);
// The interval of exactly that name within `group`, nullptr when there is none.
const CatalogueInterval* FindInterval(const CatalogueGroup& group, const std::string& name);

}  // namespace groups
