// Alchemy: mixing potions and ingredients.
#pragma once

namespace varn {

void FreeAlchemy();

}  // namespace varn
