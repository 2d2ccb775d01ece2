// The numbers the monster turn's rules are written in: the actions and
// targets beyond those of the record, the tiles and features a monster meets,
// the level kinds with rules of their own, and the kinds named by the rules.
// Shared by the modules of the monster turn only. Tiles, features and level
// kinds are those of state/tile_codes.h.
#pragma once

#include <cstdint>

#include "data/monster_kinds.h"
#include "state/tile_codes.h"

namespace varn {

// Actions (the major and minor action words).
inline constexpr int kMonsterActionIdle = 1;    // major: stay or wander
inline constexpr int kMonsterActionFollow = 2;  // major: follow the target
inline constexpr int kMonsterActionWait = 1;    // minor
inline constexpr int kMonsterActionGoTo = 3;    // minor
inline constexpr int kMonsterActionWander = 5;  // minor
inline constexpr int kTargetNoneToo = -3;       // the other "no target"
inline constexpr int kNoLimit = -1;             // the value of an action without a time limit

// Traits of doors: kinds that open doors, and heavy kinds that break locked ones.
inline constexpr uint32_t kMonsterTraitOpensDoors = 0x1000;
inline constexpr uint32_t kMonsterTraitBreaksDoors = 0x2000;

// Bits of the monster's own flag words that only the turn's rules name.
inline constexpr uint32_t kMonsterExtraSeenByPC = 0x4000;
inline constexpr uint32_t kMonsterExtraPackAttack = 0x200000;  // an attack spreads to the group
inline constexpr uint32_t kMonsterExtraHeldInPlace = 0x80000;
inline constexpr uint32_t kMonsterExtraStandingOrder = 0x4000000;
inline constexpr uint32_t kMonsterExtraMeleeBoutDone = 0x800000;  // has fought the PC in melee
inline constexpr uint32_t kMonsterExtraHealthy = 0x20000;  // regenerates faster while set
inline constexpr uint32_t kMonsterExtraDecays = 0x200;
inline constexpr uint32_t kMonsterExtraRoomBound = 0x8000;
inline constexpr uint32_t kMonsterExtraRoomKept = 0x10000;
inline constexpr uint32_t kMonsterExtraLonely = 16;
inline constexpr uint32_t kMonsterExtraHungry = 32;
inline constexpr uint32_t kMonsterExtraNoDesertion = 8;
inline constexpr uint32_t kMonsterExtraTurnedAggressive = 0x40000;

// One of two draws Random(n) comes up 0; n of 0 or less never fires.
bool EitherRollIsZero(int n);
// Random(n) comes up 0; n of 0 or less never fires.
bool RollIsZero(int n);

}  // namespace varn
