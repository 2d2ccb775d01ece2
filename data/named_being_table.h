// The beings of legend that the recall command describes by name
// (data/named_being_table.cpp).
#pragma once

#include <span>
#include <string_view>

namespace varn {

struct NamedBeing {
  std::string_view name;      // matched without regard to case
  std::string_view portrait;  // the paragraph of its page
};

extern const std::span<const NamedBeing> NamedBeingTable;

}  // namespace varn
