// Alchemy: mixing potions and ingredients.
#pragma once

namespace varn {

void FreeAlchemy();
// The random recipes of a new game.
void ShuffleRecipes();
// The mixing action of the Alchemy skill.
void AlchemyCommand();
// The PC knows a recipe, so the recipes display has something to show.
bool KnowsAnyRecipe();

}  // namespace varn
