// The heroes whose legends the tome of donors tells (data/hero_names.cpp).
#pragma once

#include <span>
#include <string_view>

namespace varn {

inline constexpr int kHeroNameCount = 1023;

extern const std::span<const std::string_view> HeroNameTable;

}  // namespace varn
