// Four values of the player character that the game asks for many times per
// turn, each computed on every call and none stored: the carrying capacity
// with its burden level, the hunger state from the nutrition counter, the
// speed and the sight range. Also the nutrition setters, the per-turn hunger
// messages and the nutrition cost of worn items. Nothing here allocates.
#pragma once

#include <cstdint>
#include <string>

#include "state/hunger_states.h"

namespace varn {

struct Item;

inline constexpr int kBurdenLevelCount = 6;

// At least 10.
int64_t GetPCCarryingCapacity();
// 0 unencumbered .. 5 crushed.
int GetBurdenLevelForWeight(int64_t weight);
int GetPCBurdenLevel();
std::string PCBurdenName();
std::string PCBurdenAbbreviation();
std::string BurdenNameForWeight(int64_t weight);
std::string BurdenAbbreviationForWeight(int64_t weight);
// Twice the capacity less what is carried; may be negative.
int64_t GetPCFreeCarryingCapacity();
bool IsTooHeavyForPC(const Item* item);
int64_t GetPCGoldWeight();

int GetPCDrunkThreshold();
bool IsPCDrunk();

void SetPCNutrition(int nutrition);
// With the hunger option off (0) the result is raised to at least 1000.
void AddPCNutrition(int amount);
int GetPCStarvationLimit();
// 1 bloated .. 7 starved; 3 is normal. 0 (overfed) has words but is never
// the state.
int GetPCHungerState();
std::string HungerStateName();
std::string HungerStateAbbreviation();
// The per-turn hunger messages.
void AnnounceHungerState();
// A new game or a load: the state last told is the one a new character has.
void ResetAnnouncedHungerState();
// The per-turn nutrition cost of worn artifacts and invisibility, and the
// corruption of corrupting worn items.
void DrainNutritionForWornItems();
// Off while a meal is eaten over several turns.
void SetUpkeepWarningsEnabled(int enabled);
// The same switch turns digestion on.
bool AreUpkeepWarningsEnabled();

// Both at least 10.
int GetPCBaseSpeed();
int GetPCSpeed();
int GetPCSightRange();

}  // namespace varn
