#include "data/recipe_tables.h"

namespace varn {

// Poison, insight, longevity, youth, extra healing, cure poison, blindness,
// deafness, booze and gain attributes; the last one always comes last.
const RecipeBase RecipeBaseTable[kRecipeBaseCount] = {
    {63, 0, 1},  {384, 1, 1}, {260, 1, 2}, {259, 2, 3}, {49, 2, 2},
    {369, 0, 2}, {307, 0, 0}, {308, 0, 0}, {64, 0, 0},  {106, 3, 3},
};

const int32_t IngredientGroupTable[kIngredientGroupCount][kIngredientGroupSize] = {
    // booze, water, carrot juice, burb root, pepper petal, demon daisy
    {64, 96, 98, 178, 182, 184},
    // healing, insight, troll blood, oil, stomafillia, curaria mancox
    {61, 384, 507, 509, 177, 179},
    // extra healing, invisibility, balance, cure poison, wonder, raw mana
    {49, 102, 104, 369, 387, 508},
    // strength, youth, longevity, ultra healing, cure corruption, boost speed
    {242, 259, 260, 306, 538, 575},
};

}  // namespace varn
