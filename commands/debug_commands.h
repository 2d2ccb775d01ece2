// Developer commands for driver programs: shortcuts that set up a scene in a
// few calls. Bound to no key, and compiled only into the build that carries
// the tests, so no player can reach them.
#pragma once

#ifdef VARN_TEST_SEAMS

namespace varn::debug {

// A random monster of the higher of the PC's and the dungeon's level joins
// the PC as a companion on the first free square around it; false when
// every square is taken.
bool SummonTamedMonster();
// Every talent, every skill learned, then the number of levels the player
// asks for (up to level 50) gained one by one.
void GainLevelsCommand();
// Every weapon skill 15 levels higher.
void TrainAllWeaponSkills();
// Every monster of the level killed, every door open, the view updated.
void ClearLevel();

}  // namespace varn::debug

#endif  // VARN_TEST_SEAMS
