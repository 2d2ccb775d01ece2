// The keywords that a wish can name besides monsters, items, spellbooks and
// skills (data/special_wish_table.cpp); the index chooses the grant.
#pragma once

namespace varn {

inline constexpr int kSpecialWishCount = 35;

extern const char* const SpecialWishTable[kSpecialWishCount];

}  // namespace varn
