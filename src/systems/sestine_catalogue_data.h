// The rows of the built-in sestine systems, compiled in from data/sestine_catalogue.txt.
#pragma once

#include <cstdint>
#include <span>

namespace systems {

struct CatalogueEntry {
  std::uint8_t system;        // 1..77
  std::uint8_t positions[6];  // ascending, 1..v
};

// Every row of every system present, by system number and, within a system, in catalogue order.
std::span<const CatalogueEntry> CatalogueEntries();

}  // namespace systems
