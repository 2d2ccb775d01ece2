// Special monster behaviours: breeding, mimics, the reactions to the PC and
// the surroundings (hatred, fear, sheriffs, altars), the per-kind stories of
// single monsters (the lovers' scene, bosses introducing themselves, web
// spinning) and the building habits tried before a step (traps, walls).
#pragma once

namespace varn {

struct Monster;

// 1 when the monster multiplied (its turn ends).
int MonsterTryToBreed(Monster* monster);
// 1 while a mimic keeps lurking (its turn ends).
int UpdateMimic(Monster* monster);
void ReactToSurroundings(Monster* monster);
// 1 when the monster's turn must end (it was destroyed, left or acted).
int UpdateSpecialMonster(Monster* monster);
void ReuniteLovers(Monster* queen, Monster* fool);
void IntroduceBoss(Monster* monster);
// Each 1 when the monster spent its move on it.
int MonsterPlantsTrap(Monster* monster);
int MonsterRemovesTrap(Monster* monster);
int MonsterBuildsWall(Monster* monster);

}  // namespace varn
