// Active skill uses on traps, locks, monsters and the PC's own wounds:
// climbing, disarming traps, first aid, healing, haggling, picking locks,
// picking pockets and ventriloquism. `h` is the handicap of GetSkillHandicap.
#pragma once

namespace varn {

struct Item;

void UseClimbingSkill(int h);
void UseDisarmTrapsSkill(int h);
// First aid on the PC (a high-level Healer may choose a monster instead).
void UseFirstAidSkill(int h);
void ApplyFirstAidToMonster();
void ApplyHealingSkill();
void UseHagglingSkill(int h);
// Asks for a lock tool and a direction, then PickLock.
void UsePickLocksSkill(int h);
// The lock work on the square in `direction` with a lock tool (the door
// dialog calls it as well).
void PickLock(Item* tool, int direction);
void UsePickPocketsSkill(int h);
void UseVentriloquismSkill(int h);

}  // namespace varn
