// What gives a level its character while the PC is on it: the feelings
// printed on arrival, the per-turn effects of particular kinds (heat, cold,
// lightning, webs, pneumonia), the hives whose inhabitants come out over
// time, the growth of herb patches, the trees of the moving forest, and
// the four memorial statues of ancient heroes.
#pragma once

namespace varn {

// ---- Arrival --------------------------------------------------------------------------

// The arrival messages of the current level. Called before the slot's kept
// mark is set, so that a first visit finds it at 0.
void ShowLevelFeeling();

// ---- Level effects ---------------------------------------------------------------------

// The current level's environment acts, once every 1000 time units.
void ApplyLevelEnvironment();
// Once per turn of the PC: the heavenly energies and the hive.
void UpdateHive();
// Once per turn of the PC: the herb patches grow and wither.
void GrowHerbs();
// A monster of the level's hive was hurt or killed.
void DisturbHive(int monster_type);
// The type belongs to the current level's hive: giant ants (10..12) in an
// ant hole, giant bees (20..22) in a bee hive.
bool IsHiveMonsterType(int type);
// The kick command on a bee hive feature.
void KickBeeHive(int x, int y);
// Fire on the level of the moving forest wakes its trees.
void AwakenForest();

// ---- Memorial statues ------------------------------------------------------------------

// The current slot is one of the four places and has a hero.
bool IsMemorialStatuePlace();
// The hero byte of the current slot; -1 when the slot is no place.
int MemorialStatueHero();
// The text of the memorial statue the PC looks at or bumps into.
void DescribeMemorialStatue();
// Praying on a level with a memorial statue.
void PrayAtMemorialStatue();

}  // namespace varn
