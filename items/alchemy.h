// Alchemy: every game deals ten recipes, each mixing two ingredients
// (potions and herbs) into a potion. The PC knows as many of them, from the
// front, as a tenth of the Alchemy skill; mixing anything else explodes.
#pragma once

namespace varn {

struct Item;

void FreeAlchemy();
// Deals the recipes of a new game into the game state's recipe table.
void ShuffleRecipes();
// min(10, Alchemy / 10).
int KnownRecipeCount();
// The PC knows a recipe, so the recipes display has something to show.
bool KnowsAnyRecipe();
// The recipes display.
void ShowKnownRecipes();
// The mixing action of the Alchemy skill.
void AlchemyCommand();
// Mixes two one-piece ingredients: a known recipe makes its potion, anything
// else explodes. The caller deletes both pieces afterwards.
void MixIngredients(const Item* first, const Item* second);
// Set only while a failed mixture's explosion runs.
bool IsAlchemicalExplosionActive();

}  // namespace varn
