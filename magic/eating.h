// Eating food: the eat command, the meal itself with its taboos and length,
// and the effect of every kind of food.
#pragma once

#include <memory>

namespace varn {

struct Item;

// Food is at hand (preselected, in the backpack or on the PC's square), no
// web holds the PC and it is not bloated.
bool CanEat();
// Command 20.
void EatCommand();
// Picks the food, from the floor first, and eats it.
void ChooseFoodToEat();
// Eats one piece of the item: a one-piece copy for the caller to delete,
// null when nothing was eaten (refused, too full, or the meal interrupted).
std::unique_ptr<Item> ConsumeFood(Item* item);
// The turns a meal of this nutrition lasts.
int MealTurns(int nutrition);
// The nutrition and the effect of one eaten piece; always 1. A food kind
// without its own effect row (magic/food_effects.cpp) gives its nutrition and
// "That was a plain meal.".
int EatFoodEffect(Item* item);
// The kind has a row of its own in the food effects.
bool HasOwnFoodEffect(int kind);
// Tries to raise the attribute `tries` times, the harder the higher it is;
// returns the number of gains.
int RaisePCAttributeByEating(int attribute, int tries);
// Tries to raise the PC's base speed; returns the number of gains.
int TrainPCBaseSpeed(int tries);
// The stomacemptia herb empties the stomach by the herb's status.
void EmptyStomach(Item* item);
// Shivering makes the PC drop up to `count` held items (2: they fly away).
void DropHeldItemsFromShivering(int count);

}  // namespace varn
