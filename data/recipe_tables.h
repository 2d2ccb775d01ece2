// The two fixed tables every game deals its alchemy recipes from
// (data/recipe_tables.cpp): the ten recipes with the ingredient group of
// each ingredient, and the four groups of six ingredient kinds.
#pragma once

#include <cstdint>

namespace varn {

inline constexpr int kRecipeBaseCount = 10;
inline constexpr int kIngredientGroupCount = 4;
inline constexpr int kIngredientGroupSize = 6;

struct RecipeBase {
  int32_t product;  // an item kind
  int32_t first_group;
  int32_t second_group;
};

extern const RecipeBase RecipeBaseTable[kRecipeBaseCount];
extern const int32_t IngredientGroupTable[kIngredientGroupCount][kIngredientGroupSize];

}  // namespace varn
