// The active class powers that act on monsters and on the PC.
#pragma once

#include <cstdint>

namespace varn {

// A melee blow that costs `energy`: sets `pending` so that the next hit is
// the special blow, and attacks in the chosen direction.
void SpecialBlow(const char* message, int energy, int32_t* pending);
// The Fighter's bash and the Barbarian's mighty and tremendous blows.
void BashAttack();
void MightyBlowAttack();
void TremendousBlowAttack();
// The Fighter's attack on every neighbouring monster.
void WhirlwindAttack();
// The Monk's kick at every neighbouring monster.
void CircularKick();
// Turning undead (the class power and any holy symbol).
void TurnUndead();
// The Priest's destruction of undead up to `max_level`.
void DestroyUndead(int max_level);
// The Paladin's healing touch.
void HealingTouch();
// The Merchant's calming gift.
void CalmByBribing();
// The Mindcrafter's count of enemies around.
void SenseEnemies();
// Calls `count` companions of `type_a` or `type_b` for a permanent loss of
// `mana_cost` points of Mana.
void SummonHelp(int mana_cost, int count, int type_a, int type_b);
// Summoning companions: the Druid's animals, the Elementalist's elementals,
// the Beastfighter's beasts.
void SummonMajorAnimals();
void SummonElemental();
void SummonBeasts();
// The Elementalist's storm of bolts.
void ElementalStorm();
// The Necromancer raises the corpses in sight as `monster_type`, at
// `power_points` each.
void AnimateCorpses(int monster_type, int power_points);
// The Necromancer's ghuls and wraiths.
void AnimateGhuls();
void AnimateWraiths();

}  // namespace varn
