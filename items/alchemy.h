// Alchemy: mixing potions and ingredients.
#pragma once

namespace varn {

void FreeAlchemy();
// The random recipes of a new game.
void ShuffleRecipes();

}  // namespace varn
