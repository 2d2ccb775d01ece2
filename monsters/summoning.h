// Summoning, teleporting and wandering monsters.
#pragma once

namespace varn {

// The per-turn chance of a new random monster on the current level.
void GenerateWanderingMonster();
// On the antediluvian dwarven palace: guards grow out of the ground on
// fixed squares.
void RaiseStatueGuardians();

struct Monster;
// Teleports the monster on (x, y); 1 when it moved.
int TeleportMonsterAt(int x, int y, int power, int forced);
}  // namespace varn
